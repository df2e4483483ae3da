#include "ui/frm1.h"
#include "plot/fonts.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <limits>

#include "logic/membership.h"
#include "logic/query.h"
#include "logic/query_check.h"
#include "logic/region.h"
#include "plot/base_picture.h"
#include "plot/drawing_picture.h"
#include "plot/font_check.h"
#include "plot/geometry.h"
#include "plot/search_plot.h"
#include "ui/accessible_roles.h"
#include "ui/appearance.h"
#include "ui/desktop_id.h"
#include "ui/export/drawing_export.h"
#include "ui/fields/exact_paste.h"
#include "ui/fields/field_length_guard.h"
#include "ui/fields/field_rules.h"
#include "ui/pick/point_picker.h"
#include "ui/print/question_print.h"
#include "ui/solution/solution_window.h"
#include "ui/verdict/refusal_notice.h"
#include "ui/verdict/verdict_reason.h"
#include "ui/window_icon.h"
#include "ui/window_placement.h"
#include "ui/window_size.h"
#include "ui/x11/fixed_dialog_hints.h"

namespace {

// Where the window opens: its outer top-left corner on the screen.
constexpr QPoint kWindowPosition{210, 132};

// The right-hand panels and the search button line up on the column where the
// drawing ends.
constexpr int kPanelsLeft = kDrawingWidth;

// What the plot field shows, for screen readers.
const QString kRegionDescription = QStringLiteral(
    "Оси координат X и Y. Область размера R: четверть круга радиуса R слева сверху, "
    "четверть кольца между радиусами R/2 и R справа сверху и треугольник между осями "
    "и прямой x + y = -R слева снизу.");

QString PointDescription(const PointQuery& query, const QString& verdict) {
  return QStringLiteral(" Масштаб %1, размер %2. Точка (%3;%4): %5.")
      .arg(query.scale)
      .arg(query.size)
      .arg(query.x)
      .arg(query.y)
      .arg(verdict.toLower());
}

// The answer as the focused window tells it: the verdict, then its reason,
// which names the point.
QString AnswerDescription(const QString& verdict, const QString& why) {
  return verdict + QStringLiteral(". ") + why;
}

// Labels are opaque: they fill their rectangle with their parent's colour before
// drawing their text. As the layout's labels do, they size themselves to their
// text: from their top-left corner, as wide as the text and as tall as the font's
// cell, so a caption keeps its font size even where the text comes out a few
// pixels wider than the layout's rectangle.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint position, const QString& text,
                  const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  const QFontMetrics metrics(font);
  label->setGeometry(QRect(position, QSize(metrics.horizontalAdvance(text), metrics.height())));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  return label;
}

// Panels have no caption and a raised one-pixel bevel.
QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(geometry);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  return panel;
}

// Ordinary single-line fields, empty at start. Qt's own length limit would cut a
// pasted text short, so it is lifted; the input fields refuse an over-long edit
// whole instead (GuardFieldLength), and a text is validated exactly as pasted.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, const QFont& font) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  edit->setFont(font);
  edit->setMaxLength(std::numeric_limits<int>::max());
  return edit;
}

// Neither button is a default button: Enter in an input field presses the
// search button itself (TFrm1::PressSearchFromField), and nothing else.
QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setFont(WindowFont());
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

TFrm1::TFrm1()
    : client_(kClientWidth, kClientHeight, clBtnFace), font_(WindowFont()), Canvas(client_, font_) {
  setWindowTitle(QStringLiteral("Нахождение точки на графике"));
  PresentAsWindow(*this);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  FixWindowSize(*this, QSize(kClientWidth, kClientHeight));
  setFont(WindowFont());
  setAttribute(Qt::WA_OpaquePaintEvent);
  PlaceOnScreen();

  CreateControls();
  ShowBasePicture();

  connect(bt_poisk, &QPushButton::clicked, this, &TFrm1::bt_poiskClick);
  connect(bt_clr, &QPushButton::clicked, this, &TFrm1::bt_clrClick);
  for (QLineEdit* field : {edt_M, edt_R, edt_X, edt_Y}) {
    connect(field, &QLineEdit::textChanged, this, &TFrm1::FieldTextChanged);
    connect(field, &QLineEdit::returnPressed, this, &TFrm1::PressSearchFromField);
  }
  // Beyond the layout: picking the point with the mouse, copying, saving and
  // printing the drawing. The plot field and the window own them.
  new PointPicker(Pole, {edt_M, edt_X, edt_Y, &state_, [this] { ReturnToReady(); }});
  auto* drawing_export = new DrawingExport(this, Pole, [this] { return DrawingPicture(client_); });
  // Printing takes the answered question; any edit returns the window to ready
  // first, so the fields still hold that question's texts.
  auto* question_print = new QuestionPrint(this, [this]() -> std::optional<PointQuery> {
    if (state_.state() != SearchState::State::kAnswered)
      return std::nullopt;
    return CheckQuery(edt_M->text().toStdString(), edt_R->text().toStdString(),
                      edt_X->text().toStdString(), edt_Y->text().toStdString())
        .query;
  });
  drawing_export->AddMenuAction(question_print->Action());
  connect(&state_, &SearchState::changed, question_print, &QuestionPrint::Update);
  edt_X->setFocus();
}

TFrm1::~TFrm1() = default;

void TFrm1::CreateControls() {
  const QFont window_font = WindowFont();
  const QFont large = LayoutFont(kSansSerifFamily, -24);

  // Every caption keeps its layout font. Sized to their text, all labels stay
  // inside their panels and clear of the other controls, so none is made smaller;
  // the one overlap is the layout's own, the result field over Label3's spaces.
  //
  // Creation order is stacking order: later controls lie above earlier ones.
  osh = MakeLabel(this, "osh", {16, 176}, QString::fromUtf8(kInvalidQueryText),
                  LayoutFont(kCaptionFamily, 32, FontStyle::kBold));
  osh->hide();

  pnl_T = MakePanel(this, "pnl_T", {kPanelsLeft, 136, 217, 145});
  lbl_X = MakeLabel(pnl_T, "lbl_X", {7, 48}, QStringLiteral("Х точки"), large);
  lbl_Y = MakeLabel(pnl_T, "lbl_Y", {8, 92}, QStringLiteral("Y точки"), large);
  lbl_PT = MakeLabel(pnl_T, "lbl_PT", {32, 8}, QStringLiteral("Поиск точки:"),
                     LayoutFont(kCaptionFamily, 29, FontStyle::kBoldUnderlined));
  Label1 = MakeLabel(pnl_T, "Label1", {8, 128}, QStringLiteral("На графике точка обозначена ->"),
                     window_font);
  // The layout asks for a 5-pixel "o", but its typeface has no size below the
  // window font's, which is what the layout's 6 x 13 box holds: an "o" as large
  // as the letters of the caption before it.
  lbl_t = MakeLabel(pnl_T, "lbl_t", {178, 128}, QStringLiteral("o"), window_font);
  edt_X = MakeEdit(pnl_T, "edt_X", {104, 56, 89, 21}, window_font);
  edt_Y = MakeEdit(pnl_T, "edt_Y", {104, 96, 89, 21}, window_font);

  bt_poisk = MakeButton(this, "bt_poisk", {kPanelsLeft, 288, 137, 33},
                        QStringLiteral("Поиск положения точки"));
  bt_clr = MakeButton(this, "bt_clr", {560, 288, 73, 33}, QStringLiteral("Очистка"));

  Pnl1 = MakePanel(this, "Pnl1", {kPanelsLeft, 328, 217, 81});
  Label4 = MakeLabel(Pnl1, "Label4", {63, 9}, QStringLiteral("Результат:"),
                     LayoutFont(kSansSerifFamily, -19));
  // The result field lies over the gap of spaces, so that the two words and the
  // verdict between them read as one sentence.
  Label3 = MakeLabel(Pnl1, "Label3", {2, 45},
                     QStringLiteral("Точка") + QString(25, u' ') + QStringLiteral("области"),
                     LayoutFont(kSansSerifFamily, -16));
  edt_Rez = MakeEdit(Pnl1, "edt_Rez", {48, 44, 97, 21}, window_font);
  PresentAsReadOnlyText(*edt_Rez);
  edt_Rez->setReadOnly(true);
  reason_ = new VerdictReason(*edt_Rez);
  solution_ = new SolutionWindow(*this);
  reason_->SetSolutionRoute([this] { solution_->Open(); });
  // After an answer the solution opens by its key anywhere in the window, and from
  // the result field by its menu and F1.
  connect(new QShortcut(SolutionKey(), this), &QShortcut::activated, solution_,
          &SolutionWindow::Open);

  Pnl2 = MakePanel(this, "Pnl2", {kPanelsLeft, 8, 217, 41});
  lbl1 = MakeLabel(Pnl2, "lbl1", {19, 4}, QStringLiteral("Нахождение принадлежности точки"),
                   window_font);
  lbl2 = MakeLabel(Pnl2, "lbl2", {65, 20}, QStringLiteral("данному графику"), window_font);

  pnl_shet = MakePanel(this, "pnl_shet", {kPanelsLeft, 56, 217, 73});
  Lbl_M = MakeLabel(pnl_shet, "Lbl_M", {9, 4}, QStringLiteral("Масштаб"), large);
  lbl_R = MakeLabel(pnl_shet, "lbl_R", {9, 36}, QStringLiteral("Размер"), large);
  edt_M = MakeEdit(pnl_shet, "edt_M", {120, 12, 89, 21}, window_font);
  edt_R = MakeEdit(pnl_shet, "edt_R", {120, 44, 89, 21}, window_font);

  // The point's fields come first and the scale and size fields last.
  QWidget::setTabOrder(edt_X, edt_Y);
  QWidget::setTabOrder(edt_Y, bt_poisk);
  QWidget::setTabOrder(bt_poisk, bt_clr);
  QWidget::setTabOrder(bt_clr, edt_Rez);
  QWidget::setTabOrder(edt_Rez, edt_M);
  QWidget::setTabOrder(edt_M, edt_R);

  // The input fields hold texts of a bounded length and paste exactly what was
  // copied, and each says the rule its text must meet.
  for (QLineEdit* field : {edt_M, edt_R, edt_X, edt_Y}) {
    GuardFieldLength(*field);
    PasteExactly(*field);
  }
  refusal_ = std::make_unique<RefusalNotice>(*osh, std::array{edt_M, edt_R, edt_X, edt_Y});
  StateFieldRule(*edt_M, ScaleFieldRule());
  StateFieldRule(*edt_R, SizeFieldRule());
  StateFieldRule(*edt_X, CoordinateFieldRule(lbl_X->text()));
  StateFieldRule(*edt_Y, CoordinateFieldRule(lbl_Y->text()));

  // Screen readers name each field after the caption beside it, and the
  // caption labels the field, so that each can be reached from the other.
  edt_M->setAccessibleName(Lbl_M->text());
  edt_R->setAccessibleName(lbl_R->text());
  edt_X->setAccessibleName(lbl_X->text());
  edt_Y->setAccessibleName(lbl_Y->text());
  edt_Rez->setAccessibleName(QStringLiteral("Результат"));
  Lbl_M->setBuddy(edt_M);
  lbl_R->setBuddy(edt_R);
  lbl_X->setBuddy(edt_X);
  lbl_Y->setBuddy(edt_Y);
  Label4->setBuddy(edt_Rez);

  // Captions drawn for the eye read as words: the arrow and the little "o" are
  // a picture of the marker, and the run of spaces in Label3 is room for the
  // result field, whose own name and text say the verdict.
  Label1->setAccessibleName(QStringLiteral("На графике точка обозначена кружком"));
  LeaveOutOfTree(*lbl_t);
  LeaveOutOfTree(*Label3);

  // The panels group their controls under their captions; the scale and size
  // panel, which has none, under what it asks for.
  PresentAsGroup(*pnl_T, QStringLiteral("Поиск точки"));
  PresentAsGroup(*Pnl1, QStringLiteral("Результат"));
  PresentAsGroup(*Pnl2, lbl1->text() + u' ' + lbl2->text());
  PresentAsGroup(*pnl_shet, QStringLiteral("Масштаб и размер"));

  // The plot field is part of the client image; this stand-in, which draws
  // nothing and takes no focus, lies over it to describe it to assistive
  // technology and to take the mouse clicks on the field.
  Pole = new QWidget(this);
  Pole->setObjectName(QStringLiteral("Pole"));
  Pole->setGeometry(kFieldFirst, kFieldFirst, kFieldSize, kFieldSize);
  PresentAsPicture(*Pole);
  Pole->setAccessibleName(QStringLiteral("График"));
  Pole->setAccessibleDescription(kRegionDescription);
  Pole->lower();
}

void TFrm1::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::screenAt(kWindowPosition);
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  move(screen != nullptr
           ? FittingPosition(kWindowPosition, frameGeometry().size(), screen->availableGeometry())
           : kWindowPosition);
}

void TFrm1::ShowBasePicture() {
  FormPaint();
  update();
}

void TFrm1::FormPaint() {
  DrawBasePicture(client_, Canvas);
}

void TFrm1::bt_poiskClick() {
  // One check gives the query, or every reason it was refused.
  const QueryCheck check = CheckQuery(edt_M->text().toStdString(), edt_R->text().toStdString(),
                                      edt_X->text().toStdString(), edt_Y->text().toStdString());
  const std::optional<PointQuery>& query = check.query;
  if (query) {
    CheckPlotFont();
    DrawSearchPlot(Canvas, *query);
    update();
    const MembershipReason reason = DecideMembership(query->size, query->x, query->y);
    // The verdict is the solution's (RegionContains), which the reason agrees with.
    edt_Rez->setText(
        QString::fromUtf8(VerdictText(RegionContains(query->size, query->x, query->y))));
    // The reason stands beside the verdict for whoever expected the other answer.
    const QString why = QString::fromStdString(ExplainReason(reason));
    reason_->Set(why, true);
    solution_->Follow(*query, why);
    Pole->setAccessibleDescription(kRegionDescription + PointDescription(*query, edt_Rez->text()));
    // The focus moves to the window itself below, and a screen reader says what
    // has the focus: the window tells the answer while it stands.
    setAccessibleDescription(AnswerDescription(edt_Rez->text(), why));
  } else {
    // The refusal's reason is read the ways the verdict's is, and the window
    // tells it once the focus is there, so the last word heard is the refusal.
    const QString why = refusal_->Show(check);
    reason_->Set(why, false);
    setAccessibleDescription(osh->text() + u' ' + why);
  }
  // Keep the focus on the window itself, so that greying the button does not
  // hand it on to the next control; the next Tab goes to the first field.
  setFocus(Qt::OtherFocusReason);
  bt_poisk->setEnabled(false);
  state_.Set(query ? SearchState::State::kAnswered : SearchState::State::kRejected);
}

void TFrm1::FieldTextChanged() {
  // An outcome belongs to the texts it was given: once one of them changes, the
  // verdict or the refusal goes, and the changed question can be searched.
  if (state_.state() != SearchState::State::kReady)
    ReturnToReady();
}

void TFrm1::PressSearchFromField() {
  if (bt_poisk->isEnabled())
    bt_poisk->click();
}

void TFrm1::CheckPlotFont() {
  if (plot_font_checked_)
    return;
  plot_font_checked_ = true;
  font_ = PlotFont(WindowFont());
}

void TFrm1::bt_clrClick() {
  // Ready first, so that emptying the fields, which changes their texts, finds
  // no outcome left to end and the base picture is drawn once.
  ReturnToReady();
  // Setting the text, unlike clear(), also drops the field's undo history, so
  // Ctrl+Z cannot bring back the last question, and its record of edits is freed.
  for (QLineEdit* field : {edt_M, edt_R, edt_X, edt_Y})
    field->setText(QString());
  solution_->close();
}

void TFrm1::ReturnToReady() {
  edt_Rez->setText(QString());
  reason_->Clear();
  solution_->Forget();
  refusal_->Clear();
  bt_poisk->setEnabled(true);
  Pole->setAccessibleDescription(kRegionDescription);
  setAccessibleDescription(QString());
  // The base picture asks for a paint of the whole window, which shows it as soon
  // as the handler returns to the event loop.
  ShowBasePicture();
  state_.Set(SearchState::State::kReady);
}

void TFrm1::paintEvent(QPaintEvent* event) {
  picture_.Paint(*this, event->region());
  // Where a compositor gives the window a larger size (FixWindowSize), the area
  // beyond the client image shows the background.
  const QRegion beyond = event->region() - QRect(0, 0, kClientWidth, kClientHeight);
  if (!beyond.isEmpty()) {
    QPainter painter(this);
    for (const QRect& rect : beyond)
      painter.fillRect(rect, palette().window());
  }
  // Looking the icon up in the icon theme reads the theme's index and folders,
  // which would hold the first frame back; the icon follows it instead.
  if (!icon_requested_) {
    icon_requested_ = true;
    QTimer::singleShot(0, this, &TFrm1::TakeLauncherIcon);
  }
}

// The icon of the installed launcher, so that a theme's icon replaces it as it
// replaces the launcher's; the same picture is built in for a program that runs
// uninstalled.
void TFrm1::TakeLauncherIcon() {
  setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopId), BuiltInWindowIcon()));
}

// The native window exists by now and is not yet mapped, so the window manager
// reads the hints before it puts a frame around the window.
void TFrm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  OfferOnlyMoveAndClose(*this);
  // Where the platform knows the frame by now, the window is placed again with
  // its frame.
  if (!placed_with_frame_) {
    placed_with_frame_ = true;
    if (frameGeometry().size() != size())
      PlaceOnScreen();
  }
}
