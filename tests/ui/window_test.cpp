// The window as a user meets it: layout, fonts, states, focus and keys.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <algorithm>
#include <optional>

#include "logic/membership.h"
#include "plot/colors.h"
#include "plot/fonts.h"
#include "plot/geometry.h"
#include "raster/area_scaling.h"
#include "tests/support/plot_pictures.h"
#include "tests/support/window_controls.h"
#include "tests/support/window_test_main.h"
#include "ui/fields/field_length_guard.h"
#include "ui/frm1.h"
#include "ui/state/search_state.h"

namespace {

using State = SearchState::State;

// The colour shown on screen at a client pixel, at whatever screen scale.
QRgb ShownPixel(QWidget& widget, int x, int y) {
  const QImage screen = widget.grab().toImage();
  const qreal scale = screen.devicePixelRatio();
  return screen.pixel(static_cast<int>(x * scale + scale / 2),
                      static_cast<int>(y * scale + scale / 2));
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFrm1> window_;
  std::optional<WindowControls> controls_;

  void Type(const char* m, const char* r, const char* x, const char* y) {
    controls_->Type(QString::fromUtf8(m), QString::fromUtf8(r), QString::fromUtf8(x),
                    QString::fromUtf8(y));
  }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // What a state is made of: the picture, the five texts, the search button,
  // the error caption and the focus.
  struct WindowDriverSnapshot {
    std::vector<Rgb> pixels;
    QStringList texts;
    bool search_enabled;
    bool caption_visible;
    QWidget* focus;
    friend bool operator==(const WindowDriverSnapshot&, const WindowDriverSnapshot&) = default;
  };
  WindowDriverSnapshot Take() const {
    const WindowControls& c = *controls_;
    WindowDriverSnapshot snapshot{PixelsOf(window_->ClientImage()),
                                  {},
                                  c.bt_poisk->isEnabled(),
                                  c.osh->isVisible(),
                                  window_->focusWidget()};
    for (const QLineEdit* field : {c.edt_M, c.edt_R, c.edt_X, c.edt_Y, c.edt_Rez})
      snapshot.texts << field->text();
    return snapshot;
  }

  // The message box that shows the verdict's reason, while it is open.
  static QMessageBox* ReasonBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  }

  void ExpectState(State state, const QString& verdict = {}) {
    QCOMPARE(controls_->bt_poisk->isEnabled(), state == State::kReady);
    QCOMPARE(controls_->osh->isVisible(), state == State::kRejected);
    QCOMPARE(controls_->edt_Rez->text(), state == State::kAnswered ? verdict : QString());
    QCOMPARE(window_->State().state(), state);
  }

 private slots:
  void init() {
    window_ = std::make_unique<TFrm1>();
    controls_.emplace(*window_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    controls_.reset();
    window_.reset();
  }

  // Every control of the layout is there under its layout name, as what the
  // layout makes it: a caption, a panel, a field, a button or the plot field.
  void controlsCarryTheirLayoutNames_data() {
    QTest::addColumn<QString>("kind");
    const std::pair<const char*, const char*> controls[] = {
        {"Pole", "QWidget"},         {"Lbl_M", "QLabel"},      {"lbl_R", "QLabel"},
        {"pnl_T", "QFrame"},         {"lbl_X", "QLabel"},      {"lbl_Y", "QLabel"},
        {"edt_M", "QLineEdit"},      {"edt_R", "QLineEdit"},   {"edt_X", "QLineEdit"},
        {"edt_Y", "QLineEdit"},      {"lbl_PT", "QLabel"},     {"Label1", "QLabel"},
        {"bt_poisk", "QPushButton"}, {"edt_Rez", "QLineEdit"}, {"Label3", "QLabel"},
        {"Label4", "QLabel"},        {"osh", "QLabel"},        {"bt_clr", "QPushButton"},
        {"Pnl1", "QFrame"},          {"Pnl2", "QFrame"},       {"lbl1", "QLabel"},
        {"lbl2", "QLabel"},          {"lbl_t", "QLabel"},      {"pnl_shet", "QFrame"}};
    for (const auto& [name, kind] : controls)
      QTest::newRow(name) << QString::fromLatin1(kind);
  }
  void controlsCarryTheirLayoutNames() {
    QFETCH(QString, kind);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QList<QWidget*> found = window_->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.front()->metaObject()->className()), kind);
  }

  void substituteFontsResolve_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Sans Serif") << kSansSerifFamily << kSansSerifSubstitute;
    QTest::newRow("Myriad Web Pro") << kCaptionFamily << kCaptionSubstitute;
  }
  void substituteFontsResolve() {
    QFETCH(QString, family);
    QFETCH(QString, installed);
    QFont bold(family);
    bold.setBold(true);
    QCOMPARE(QFontInfo(QFont(family)).family(), installed);
    QCOMPARE(QFontInfo(bold).family(), installed);
    QVERIFY(QFontInfo(bold).bold());
  }

  // Every caption keeps the pixel size of its layout font, the captions in the
  // window font all at one size, and sizes itself to its text.
  void captionsKeepTheirLayoutFonts_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixel_size");
    const QString sans = kSansSerifSubstitute;
    const QString caption = kCaptionSubstitute;
    // The layout's heights: -24, -19 and -16 are pixel sizes; 32 and 29 are cell
    // heights, which the caption font's cells fill at 25 and 23 pixels.
    QTest::newRow("osh") << caption << 25;
    QTest::newRow("lbl_X") << sans << 24;
    QTest::newRow("lbl_Y") << sans << 24;
    QTest::newRow("lbl_PT") << caption << 23;
    QTest::newRow("Label1") << sans << 11;
    QTest::newRow("lbl_t") << sans << 11;
    QTest::newRow("Label4") << sans << 19;
    QTest::newRow("Label3") << sans << 16;
    QTest::newRow("lbl1") << sans << 11;
    QTest::newRow("lbl2") << sans << 11;
    QTest::newRow("Lbl_M") << sans << 24;
    QTest::newRow("lbl_R") << sans << 24;
  }
  void captionsKeepTheirLayoutFonts() {
    QFETCH(QString, family);
    QFETCH(int, pixel_size);
    const QLabel* label = FindControl<QLabel>(*window_, QTest::currentDataTag());
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), pixel_size);
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
  }

  // A positive layout height is met by the largest pixel size whose cell fits.
  void cellHeightsGiveTheLargestSizeThatFits_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    for (const char* family : {kSansSerifFamily, kCaptionFamily}) {
      for (int height : {2, 13, 29, 32, 64}) {
        QTest::addRow("%s, %d", family, height) << QString(family) << height;
      }
    }
  }
  void cellHeightsGiveTheLargestSizeThatFits() {
    QFETCH(QString, family);
    QFETCH(int, height);
    QFont font = LayoutFont(family, height, FontStyle::kBold);
    const int size = font.pixelSize();
    QVERIFY2(QFontMetrics(font).height() <= height, "the cell is too tall");
    font.setPixelSize(size + 1);
    QVERIFY2(QFontMetrics(font).height() > height, "a larger size fits too");
    QCOMPARE(LayoutFont(family, -height).pixelSize(), height);
  }

  // Sized to its text, no caption leaves its parent or lies over another control
  // beside it; the only overlap is the layout's own, the result field over the
  // spaces of Label3, and the two words keep clear of that field.
  void captionsStayInsideAndClearOfOtherControls() {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      const QWidget* parent = label->parentWidget();
      const auto* panel = qobject_cast<const QFrame*>(parent);
      const QRect inside = panel != nullptr ? panel->contentsRect() : parent->rect();
      QVERIFY2(inside.contains(label->geometry()), qPrintable(label->text()));
      for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool control = qobject_cast<const QFrame*>(other) != nullptr ||
                             qobject_cast<const QLineEdit*>(other) != nullptr ||
                             qobject_cast<const QPushButton*>(other) != nullptr;
        if (other == label || !control ||
            (label->objectName() == u"Label3" && other == controls_->edt_Rez))
          continue;
        QVERIFY2(!label->geometry().intersects(other->geometry()),
                 qPrintable(label->text() + QStringLiteral(" / ") + other->objectName() +
                            other->metaObject()->className()));
      }
    }

    constexpr int kClearance = 2;
    const QLabel& label = *FindControl<QLabel>(*window_, "Label3");
    const QRect field = controls_->edt_Rez->geometry();
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    const QString first_word = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const QString last_word = text.section(u' ', -1, -1, QString::SectionSkipEmpty);
    const int first_word_end = label.x() + metrics.horizontalAdvance(first_word);
    const int last_word_start =
        label.x() + metrics.horizontalAdvance(text.left(text.size() - last_word.size()));
    QCOMPARE(first_word, QStringLiteral("Точка"));
    QCOMPARE(last_word, QStringLiteral("области"));
    QVERIFY2(field.left() - first_word_end >= kClearance,
             qPrintable(QString::number(first_word_end)));
    QVERIFY2(last_word_start - (field.right() + 1) >= kClearance,
             qPrintable(QString::number(last_word_start)));
  }

  void opensAtItsPlaceWithFixedSize() {
    // The place is that of the outer corner, frame included, as the desktop
    // shows it; the client area lies inside the frame. Where the screen has no
    // room for the whole window there (at 200 % on 1920 x 1080), the window
    // moves no further than it must to lie wholly on the screen.
    const QRect room = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(room.width())
                                                  .arg(room.height())));
    const QPoint pinned(210, 132);
    const QPoint expected(pinned.x(), std::min(pinned.y(), room.bottom() + 1 - frame.height()));
    QCOMPARE(window_->pos(), expected);
    QCOMPARE(frame.topLeft(), expected);
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Нахождение точки на графике"));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowCloseButtonHint);
  }

  // A request to maximize, as Wayland's title bar sends it, leaves the window as
  // it was.
  void maximizeIsTurnedDown() {
    window_->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!(window_->windowState() & Qt::WindowMaximized));
    QCOMPARE(window_->size(), QSize(kClientWidth, kClientHeight));
  }

  // The window carries the launcher's icon, built in where no theme has it: the
  // very pixels of the PNG the package installs.
  void windowHasTheLaunchersIcon() {
    // It follows the first frame.
    QTRY_VERIFY(!window_->windowIcon().isNull());
    const QPixmap icon = window_->windowIcon().pixmap(QSize(128, 128));
    QCOMPARE(icon.size(), QSize(128, 128));
    const QImage installed(QStringLiteral(TOCHKA_ICON_PNG));
    QVERIFY(!installed.isNull());
    // Compared as premultiplied, as the pixmap keeps its pixels.
    QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void startsReadyWithFocusInTheXField() {
    ExpectState(State::kReady);
    QCOMPARE(QApplication::focusWidget(), controls_->edt_X);
  }

  void tabRunsThroughTheFieldsInLayoutOrder() {
    const QWidget* expected[] = {controls_->edt_Y,   controls_->bt_poisk, controls_->bt_clr,
                                 controls_->edt_Rez, controls_->edt_M,    controls_->edt_R,
                                 controls_->edt_X};
    for (const QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void searchLeadsToItsState_data() {
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("r");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("verdict");  // empty: rejected
    const struct {
      const char* tag;
      const char *m, *r, *x, *y, *verdict;
    } rows[] = {
        {"typical question inside", "20", "5", "-2", "3", "Принадлежит"},
        {"outside, lower right", "20", "5", "1", "-1", "Не принадлежит"},
        {"origin", "10", "20", "0", "0", "Принадлежит"},
        {"32-bit extremes", "200", "1", "-2147483648", "2147483647", "Не принадлежит"},
        {"all empty", "", "", "", "", ""},
        {"scale too small", "9", "5", "0", "0", ""},
        {"region too large", "10", "21", "0", "0", ""},
        {"x not an integer", "20", "5", "1.5", "0", ""},
        {"trailing space", "20", "5 ", "1", "0", ""},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.tag) << QString::fromUtf8(row.m) << QString::fromUtf8(row.r)
                             << QString::fromUtf8(row.x) << QString::fromUtf8(row.y)
                             << QString::fromUtf8(row.verdict);
    }
  }
  void searchLeadsToItsState() {
    QFETCH(QString, m);
    QFETCH(QString, r);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, verdict);
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    Type(qPrintable(m), qPrintable(r), qPrintable(x), qPrintable(y));
    Click(c.bt_poisk);
    ExpectState(verdict.isEmpty() ? State::kRejected : State::kAnswered, verdict);

    // A greyed button ignores clicks while the texts are the ones it was given,
    // and setting a text to what it holds changes none.
    c.edt_R->setText(c.edt_R->text());
    const std::vector<Rgb> before = PixelsOf(w.ClientImage());
    Click(c.bt_poisk);
    ExpectState(verdict.isEmpty() ? State::kRejected : State::kAnswered, verdict);
    QVERIFY(PixelsOf(w.ClientImage()) == before);

    // The clear button returns to the ready state from either.
    Click(c.bt_clr);
    ExpectState(State::kReady);
    for (QLineEdit* field : {c.edt_M, c.edt_R, c.edt_X, c.edt_Y})
      QVERIFY(field->text().isEmpty());
  }

  void rejectedSearchDrawsNothing() {
    const std::vector<Rgb> before = PixelsOf(window_->ClientImage());
    Type("20", "5", "x", "3");
    Click(controls_->bt_poisk);
    QVERIFY(PixelsOf(window_->ClientImage()) == before);
  }

  // The plot stays until the clear, which restores the whole base picture.
  void clearRestoresTheWholeBasePicture() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    const std::vector<Rgb> base = PixelsOf(w.ClientImage());
    Type("10", "20", "-7", "19");
    Click(c.bt_poisk);
    QVERIFY(PixelsOf(w.ClientImage()) != base);
    w.hide();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(ShownPixel(w, 150, 150), QColor(Qt::white).rgb());
    Click(c.bt_clr);
    QVERIFY(PixelsOf(w.ClientImage()) == base);
    QCOMPARE(ShownPixel(w, 150, 150), clBtnFace);
  }

  // What is on screen is the client image; the error caption covers the axis.
  void errorCaptionCoversTheVerticalAxis() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QCOMPARE(ShownPixel(w, kPlotOrigin, 190), clRed);
    Click(c.bt_poisk);
    QVERIFY(c.osh->isVisible());
    QCOMPARE(ShownPixel(w, kPlotOrigin, 190), clBtnFace);
    QCOMPARE(w.ClientImage().Pixel(kPlotOrigin, 190), clRed);
  }

  // At any screen scale the client image is drawn scaled with the controls, so
  // the axes and the frame stay where the controls expect them. (This test also
  // runs under QT_SCALE_FACTOR=2.)
  void clientImageScalesWithTheControls() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    const auto at = [&](int x, int y) { return ShownPixel(w, x, y); };
    QCOMPARE(at(kPlotOrigin, 100), clRed);
    QCOMPARE(at(100, kPlotOrigin), clRed);
    QCOMPARE(at(kPlotOrigin + 1, 100), clBtnFace);
    QCOMPARE(at(kFieldFirst, kFieldFirst), clBlack);
    QCOMPARE(at(kFieldFirst - 1, kFieldFirst + 1), clBtnFace);
    QCOMPARE(c.edt_M->mapTo(&w, QPoint(0, 0)), QPoint(416 + 120, 56 + 12));
  }

  // The screen shows the client image scaled by area at the screen's scale: at 2
  // each pixel as a 2 x 2 block, at 1.5 with every line of the picture 1.5
  // screen pixels wide. (This test also runs under QT_SCALE_FACTOR=2 and 1.5.)
  void screenShowsTheClientImageScaledByArea() {
    TFrm1& w = *window_;
    Type("20", "5", "-2", "3");
    Click(controls_->bt_poisk);
    const QImage screen = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    const Raster& client = w.ClientImage();
    const ScaledPicture expected =
        ScaleByArea(client.data(), client.width(), client.height(), ratio);
    // The plot field and its margin, left of the panels.
    const int right = static_cast<int>(kFieldLast * ratio);
    const int bottom = std::min(screen.height(), expected.height);
    for (int y = 0; y < bottom; ++y) {
      for (int x = 0; x < right; ++x) {
        const QRgb shown = screen.pixel(x, y);
        const QRgb wanted = expected.pixels[static_cast<std::size_t>(y * expected.width + x)];
        if (shown != wanted)
          QFAIL(qPrintable(QStringLiteral("screen pixel (%1, %2) is %3, expected %4")
                               .arg(x)
                               .arg(y)
                               .arg(shown, 0, 16)
                               .arg(wanted, 0, 16)));
      }
    }
  }

  // The surface's colours are set by each drawing step and never restored, so
  // they carry over from one handler to the next.
  void surfaceSettingsCarryOverBetweenHandlers() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QCOMPARE(w.Surface().PenColor(), clRed);
    QCOMPARE(w.Surface().FontColor(), clRed);
    QCOMPARE(w.Surface().BrushColor(), clBtnFace);
    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    QCOMPARE(w.Surface().PenColor(), clRed);
    QCOMPARE(w.Surface().FontColor(), clBlack);
    QCOMPARE(w.Surface().BrushColor(), clBtnFace);
    Click(c.bt_clr);
    QCOMPARE(w.Surface().FontColor(), clRed);
  }

  void focusRestsOnTheWindowAfterASearch() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    Type("20", "5", "1", "1");
    Click(c.bt_poisk);
    QCOMPARE(QApplication::focusWidget(), &w);
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.edt_X);
  }

  void focusStaysOnTheClearButton() {
    Click(controls_->bt_clr);
    QCOMPARE(QApplication::focusWidget(), controls_->bt_clr);
  }

  // Enter, of either key, in an input field presses the search button while it
  // is enabled, and does nothing while it is grey; Esc starts nothing; Enter in
  // the result field starts nothing either.
  void enterInAnInputFieldPressesTheSearchButton_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    for (const char* field : {"edt_M", "edt_R", "edt_X", "edt_Y"}) {
      QTest::addRow("%s, Return", field) << QString::fromLatin1(field) << int{Qt::Key_Return};
      QTest::addRow("%s, Enter", field) << QString::fromLatin1(field) << int{Qt::Key_Enter};
    }
  }
  void enterInAnInputFieldPressesTheSearchButton() {
    QFETCH(QString, field);
    QFETCH(int, key);
    const WindowControls& c = *controls_;
    auto* edit = window_->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    Type("20", "5", "1", "1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    ExpectState(State::kReady);
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    ExpectState(State::kAnswered, QStringLiteral("Не принадлежит"));
    // As after a click, the focus rests on the window.
    QCOMPARE(QApplication::focusWidget(), window_.get());

    const WindowDriverSnapshot answered = Take();
    edit->setFocus();
    QTest::keyClick(edit, static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), edit);
    window_->setFocus();
    QVERIFY(Take() == answered);

    Click(c.bt_clr);
    Type("20", "5", "1", "1");
    c.edt_Rez->setFocus();
    QTest::keyClick(c.edt_Rez, static_cast<Qt::Key>(key));
    ExpectState(State::kReady);
  }

  // Once a text changes after an answer or a refusal, that outcome goes: the
  // verdict, the reason, the caption and the plot; the search button is
  // enabled, and every field keeps its text, the changed one its new text.
  void changedTextEndsTheOutcome_data() {
    QTest::addColumn<QStringList>("texts");  // M, R, X, Y
    QTest::addColumn<int>("changed");        // which of the four
    QTest::addColumn<QString>("typed");      // what is typed at its end
    const QStringList answered{"20", "5", "-2", "3"};
    const QStringList refused{"20", "5", "", "3"};
    const char* names[] = {"M", "R", "X", "Y"};
    for (int i = 0; i < 4; ++i) {
      QTest::addRow("answered, %s changed", names[i]) << answered << i << QStringLiteral("1");
      QTest::addRow("refused, %s changed", names[i]) << refused << i << QStringLiteral("-");
    }
  }
  void changedTextEndsTheOutcome() {
    QFETCH(QStringList, texts);
    QFETCH(int, changed);
    QFETCH(QString, typed);
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QLineEdit* const fields[] = {c.edt_M, c.edt_R, c.edt_X, c.edt_Y};
    const std::vector<Rgb> base = PixelsOf(w.ClientImage());
    Type(qPrintable(texts[0]), qPrintable(texts[1]), qPrintable(texts[2]), qPrintable(texts[3]));
    Click(c.bt_poisk);
    QVERIFY(w.State().state() != State::kReady);
    QVERIFY(!c.edt_Rez->accessibleDescription().isEmpty());

    // Typed as a user types: a key at the end of the field.
    fields[changed]->setFocus();
    fields[changed]->end(false);
    QTest::keyClicks(fields[changed], typed);
    ExpectState(State::kReady);
    QVERIFY(PixelsOf(w.ClientImage()) == base);
    QVERIFY(c.edt_Rez->toolTip().isEmpty());
    QVERIFY(c.edt_Rez->accessibleDescription().isEmpty());
    QVERIFY(c.osh->toolTip().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->text(QAccessible::Description),
             QString());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(fields[i]->text(), i == changed ? texts[i] + typed : texts[i]);
    // The typing goes on where it was.
    QCOMPARE(QApplication::focusWidget(), fields[changed]);
  }

  // After a refusal the wrong field alone is mended and searched: no clear, and
  // the other three texts are not typed again.
  void refusedFieldIsMendedAndSearched() {
    const WindowControls& c = *controls_;
    Type("20", "5", "", "3");
    Click(c.bt_poisk);
    ExpectState(State::kRejected);
    c.edt_X->setFocus();
    QTest::keyClicks(c.edt_X, QStringLiteral("-2"));
    ExpectState(State::kReady);
    QTest::keyClick(c.edt_X, Qt::Key_Return);
    ExpectState(State::kAnswered, QStringLiteral("Принадлежит"));
    QVERIFY(c.edt_Rez->accessibleDescription().startsWith(QStringLiteral("Точка (−2;\u00A03)")));

    // A point picked on the plot after a refusal starts the next question too.
    Click(c.bt_clr);
    Type("20", "5", "x", "3");
    Click(c.bt_poisk);
    QWidget* field = window_->findChild<QWidget*>(QStringLiteral("Pole"));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(228, 188) - field->pos());
    ExpectState(State::kReady);
    QCOMPARE(c.edt_X->text(), QStringLiteral("1"));
    QCOMPARE(c.edt_Y->text(), QStringLiteral("1"));
  }

  void spaceClicksTheFocusedButton() {
    const WindowControls& c = *controls_;
    Type("20", "5", "0", "3");
    c.bt_poisk->setFocus();
    QTest::keyClick(c.bt_poisk, Qt::Key_Space);
    ExpectState(State::kAnswered, QStringLiteral("Принадлежит"));
    c.bt_clr->setFocus();
    QTest::keyClick(c.bt_clr, Qt::Key_Space);
    ExpectState(State::kReady);
  }

  // The longest text a field takes is validated whole: cut short anywhere, this
  // one would read as zero and fail the size check instead of giving a verdict.
  void pastedLongTextIsValidatedWhole() {
    const WindowControls& c = *controls_;
    const QString long_size = QString(kFieldLengthLimit - 1, u'0') + QStringLiteral("5");
    QApplication::clipboard()->setText(long_size);
    c.edt_R->setFocus();
    QTest::keyClick(c.edt_R, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.edt_R->text(), long_size);
    c.edt_M->setText(QStringLiteral("20"));
    c.edt_X->setText(QStringLiteral("0"));
    c.edt_Y->setText(QStringLiteral("5"));
    Click(c.bt_poisk);
    ExpectState(State::kAnswered, QStringLiteral("Принадлежит"));
  }

  void resultFieldIsReadOnlyButSelectable() {
    const WindowControls& c = *controls_;
    Type("20", "5", "0", "3");
    Click(c.bt_poisk);
    QVERIFY(c.edt_Rez->isReadOnly());
    QVERIFY(c.edt_Rez->focusPolicy() & Qt::TabFocus);
    c.edt_Rez->setFocus();
    QTest::keyClick(c.edt_Rez, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.edt_Rez, "xyz");
    QCOMPARE(c.edt_Rez->selectedText(), QStringLiteral("Принадлежит"));
    QTest::keyClick(c.edt_Rez, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Принадлежит"));
  }

  void fieldsAndButtonsHaveAccessibleNames() {
    const WindowControls& c = *controls_;
    const std::pair<QWidget*, QString> named[] = {
        {c.edt_M, "Масштаб"}, {c.edt_R, "Размер"},      {c.edt_X, "Х точки"},
        {c.edt_Y, "Y точки"}, {c.edt_Rez, "Результат"}, {c.bt_poisk, "Поиск положения точки"},
        {c.bt_clr, "Очистка"}};
    for (const auto& [widget, name] : named) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // The plot field describes the region, and after a search the point and verdict.
  void plotFieldDescribesWhatItShows() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    QAccessibleInterface* field =
        window->childAt(w.mapToGlobal(QPoint(100, 100)).x(), w.mapToGlobal(QPoint(100, 100)).y());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("График"));
    const QString base = field->text(QAccessible::Description);
    QVERIFY(base.contains(QStringLiteral("четверть круга")));
    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    QVERIFY(field->text(QAccessible::Description)
                .endsWith(QStringLiteral("Точка (-2;3): принадлежит.")));
    Click(c.bt_clr);
    QCOMPARE(field->text(QAccessible::Description), base);
  }

  // After a search the result field carries the verdict's reason as its tooltip
  // and as its description for screen readers; a clear takes it away, and a
  // refused search gives none.
  void resultFieldExplainsItsVerdict_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("reason");
    // Formulas keep to one line by no-break spaces.
    QTest::newRow("in the quarter disc")
        << "-2"
        << "3"
        << "Точка (−2;\u00A03) лежит во II координатной четверти. Здесь область — четверть круга "
           "радиуса R: X²\u00A0+\u00A0Y²\u00A0≤\u00A0R². R\u00A0=\u00A05, R²\u00A0=\u00A025. "
           "X²\u00A0+\u00A0Y²\u00A0=\u00A0(−2)²\u00A0+\u00A03²\u00A0=\u00A013. "
           "13\u00A0<\u00A025: точка внутри круга радиуса R. Точка принадлежит области.";
    QTest::newRow("in the ring's hole")
        << "1"
        << "1"
        << "Точка (1;\u00A01) лежит в I координатной четверти. Здесь область — четверть кольца "
           "между радиусами R/2 и R: R²/4\u00A0≤\u00A0X²\u00A0+\u00A0Y²\u00A0≤\u00A0R². "
           "R\u00A0=\u00A05, R²\u00A0=\u00A025, R²/4\u00A0=\u00A06,25. "
           "X²\u00A0+\u00A0Y²\u00A0=\u00A01²\u00A0+\u00A01²\u00A0=\u00A02. "
           "2\u00A0<\u00A06,25: точка внутри малого круга радиуса R/2, а он в область не входит. "
           "Точка не принадлежит области.";
    QTest::newRow("in the fourth quarter")
        << "1"
        << "-1"
        << "Точка (1;\u00A0−1) лежит в IV координатной четверти. В этой четверти нет ни одной "
           "точки области. Точка не принадлежит области.";
  }
  void resultFieldExplainsItsVerdict() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, reason);
    const WindowControls& c = *controls_;
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(c.edt_Rez);
    QVERIFY(result);
    const auto expect_reason = [&](const QString& expected) {
      // Rich text, so that the tooltip wraps, which reads as the sentence.
      const QString tooltip = c.edt_Rez->toolTip();
      QVERIFY(expected.isEmpty() ? tooltip.isEmpty() : Qt::mightBeRichText(tooltip));
      // The raw text, since the plain text would turn the no-break spaces into spaces.
      QCOMPARE(QTextDocumentFragment::fromHtml(tooltip).toRawText(), expected);
      QCOMPARE(result->text(QAccessible::Description), expected);
    };
    expect_reason(QString());

    Type("20", "5", x.toUtf8().constData(), y.toUtf8().constData());
    Click(c.bt_poisk);
    expect_reason(reason);

    Click(c.bt_clr);
    expect_reason(QString());

    // A refusal's reason stands there in the verdict's place.
    Type("20", "50", x.toUtf8().constData(), y.toUtf8().constData());
    Click(c.bt_poisk);
    ExpectState(State::kRejected);
    expect_reason(QStringLiteral("Произведение M·R\u00A0=\u00A01000 больше 200."));
  }

  // The reason is found from the result field itself: the first entry of its
  // context menu, «Почему?», shows it in a message box, and the second,
  // «Решение», opens the solution (tests/ui/solution_window_test.cpp); both are
  // greyed while there is no verdict, and the field's own entries follow. Nothing of the window's
  // state changes on the way there and back.
  void reasonIsInTheResultFieldsMenu() {
    const WindowControls& c = *controls_;
    const auto open_menu = [&]() -> QMenu* {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              c.edt_Rez->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(c.edt_Rez, &event);
      QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu;
    };
    QMenu* menu = open_menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("Почему?"));
    QVERIFY(!menu->actions().value(0)->isEnabled());
    QCOMPARE(menu->actions().value(1)->text(), QStringLiteral("Решение"));
    QVERIFY(!menu->actions().value(1)->isEnabled());
    menu->close();

    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    const QString reason = c.edt_Rez->accessibleDescription();
    QVERIFY(!reason.isEmpty());
    const WindowDriverSnapshot before = Take();
    menu = open_menu();
    QVERIFY(menu);
    QAction* why = menu->actions().value(0);
    QVERIFY(why->isEnabled());
    QVERIFY(menu->actions().value(1)->isEnabled());
    QVERIFY(menu->actions().value(2)->isSeparator());
    // The field's own entries: copy and select all, and nothing that edits.
    QStringList rest;
    for (QAction* action : menu->actions().mid(3))
      if (!action->isSeparator())
        rest << action->text().section(u'\t', 0, 0);
    QCOMPARE(rest.size(), 2);
    menu->setActiveAction(why);
    QTest::keyClick(menu, Qt::Key_Return);
    QMessageBox* box = ReasonBox();
    QVERIFY(box);
    QCOMPARE(box->text(), reason);
    QCOMPARE(box->windowTitle(), QStringLiteral("Почему?"));
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(ReasonBox() == nullptr);
    QVERIFY(Take() == before);

    Click(c.bt_clr);
    menu = open_menu();
    QVERIFY(menu);
    QVERIFY(!menu->actions().value(0)->isEnabled());
    QVERIFY(!menu->actions().value(1)->isEnabled());
    menu->close();

    // After a refusal the entry shows the refusal's reason.
    Type("20", "5", "\u22122", "3");
    Click(c.bt_poisk);
    menu = open_menu();
    QVERIFY(menu);
    why = menu->actions().value(0);
    QVERIFY(why->isEnabled());
    menu->setActiveAction(why);
    QTest::keyClick(menu, Qt::Key_Return);
    box = ReasonBox();
    QVERIFY(box);
    QCOMPARE(box->text(),
             QStringLiteral("В поле X вместо минуса «-» с клавиатуры стоит тире или знак «−»."));
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_VERIFY(ReasonBox() == nullptr);
  }

  // F1 shows a refusal's reason wherever the focus is in the window: on the
  // window itself, where it rests after a search, and in every field. The box
  // opens beside, below or above the window, off the plot field, where the
  // screen has room, and otherwise over the controls' side; it is kept on the
  // screen.
  void f1ExplainsARefusalAnywhere() {
    const QString reason = QStringLiteral("В поле X пробел после числа.");
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    Type("20", "5", "-2 ", "3");
    Click(c.bt_poisk);
    const WindowDriverSnapshot before = Take();
    QWidget* const places[] = {&w, c.edt_X, c.edt_Y, c.edt_Rez, c.edt_M, c.edt_R};
    for (QWidget* place : places) {
      place->setFocus();
      QTest::keyClick(place, Qt::Key_F1);
      QMessageBox* box = ReasonBox();
      QVERIFY2(box, qPrintable(place->objectName()));
      QCOMPARE(box->text(), reason);

      const QRect screen = w.screen()->availableGeometry();
      const QRect frame = box->frameGeometry();
      QVERIFY(screen.contains(frame));
      const QRect plot(w.mapToGlobal(QPoint(kFieldFirst, kFieldFirst)),
                       QSize(kFieldSize, kFieldSize));
      const QRect window_frame = w.frameGeometry();
      const bool room_beside = window_frame.right() + frame.width() <= screen.right() ||
                               window_frame.left() - frame.width() >= screen.left() ||
                               window_frame.bottom() + frame.height() <= screen.bottom() ||
                               window_frame.top() - frame.height() >= screen.top();
      if (room_beside)
        QVERIFY(!frame.intersects(window_frame));
      else
        QCOMPARE(frame.right(), window_frame.right());
      QVERIFY(!frame.contains(plot.center()));

      QTest::keyClick(box, Qt::Key_Escape);
      QTRY_VERIFY(ReasonBox() == nullptr);
      QTRY_COMPARE(QApplication::focusWidget(), place);
    }
    w.setFocus();
    QVERIFY(Take() == before);
  }

  // After a verdict F1 opens the solution wherever the focus is in the window,
  // and Esc closes it again.
  void f1OpensTheSolutionAnywhereAfterAVerdict() {
    TFrm1& w = *window_;
    const WindowControls& c = *controls_;
    Type("20", "5", "9", "9");
    Click(c.bt_poisk);
    auto* solution = w.findChild<QWidget*>(QStringLiteral("solution"));
    QVERIFY(solution);
    QWidget* const places[] = {&w, c.edt_X, c.edt_Y, c.edt_Rez, c.edt_M, c.edt_R};
    for (QWidget* place : places) {
      place->setFocus();
      QTest::keyClick(place, Qt::Key_F1);
      QTRY_VERIFY2(solution->isVisible() && solution->isActiveWindow(),
                   qPrintable(place->objectName()));
      QVERIFY2(ReasonBox() == nullptr, qPrintable(place->objectName()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QTRY_VERIFY2(!solution->isVisible(), qPrintable(place->objectName()));
      // Closed, the solution hands the keyboard back to the main window.
      QTRY_VERIFY2(w.isActiveWindow(), qPrintable(place->objectName()));
    }
  }

  // From the keyboard: Tab to the result field and F1 there opens the solution,
  // whose text starts with the reason; Esc closes it, and the focus is back in
  // the field, the state as it was.
  void reasonIsOneKeyAwayInTheResultField() {
    const WindowControls& c = *controls_;
    Type("20", "5", "1", "1");
    Click(c.bt_poisk);
    // From the window, which holds the focus after a search, Tab runs to the
    // result field as the tab order has it.
    while (QApplication::focusWidget() != c.edt_Rez)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const WindowDriverSnapshot before = Take();
    QTest::keyClick(c.edt_Rez, Qt::Key_F1);
    auto* solution = window_->findChild<QWidget*>(QStringLiteral("solution"));
    QVERIFY(solution);
    QTRY_VERIFY(solution->isActiveWindow());
    auto* text = solution->findChild<QPlainTextEdit*>(QStringLiteral("solution_text"));
    // The plain text gives the formulas' no-break spaces as spaces.
    const QString reason = c.edt_Rez->accessibleDescription().replace(QChar(0xA0), u' ');
    QVERIFY(text->toPlainText().startsWith(reason + u'\n'));
    QVERIFY(text->toPlainText().contains(QStringLiteral("не принадлежит")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!solution->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), c.edt_Rez);
    QVERIFY(Take() == before);

    // Without a verdict there is nothing to show.
    Click(c.bt_clr);
    c.edt_Rez->setFocus();
    QTest::keyClick(c.edt_Rez, Qt::Key_F1);
    QVERIFY(ReasonBox() == nullptr);
    QVERIFY(!solution->isVisible());
  }

  // Each input field says the rule its text must meet, to the mouse and to
  // screen readers alike; the limits are the search's own.
  void fieldsStateTheirRules_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rule");
    // Numbers as Russian texts write them: the minus sign, digits grouped by
    // no-break spaces.
    QTest::newRow("scale") << "edt_M"
                           << "Масштаб M — целое число от 10 (пикселей на единицу); произведение "
                              "M·R не больше 200.";
    QTest::newRow("size") << "edt_R"
                          << "Размер R — целое число от 1; произведение M·R не больше 200.";
    QTest::newRow("x") << "edt_X"
                       << "Х точки — целое число от \u22122\u00A0147\u00A0483\u00A0648 до "
                          "2\u00A0147\u00A0483\u00A0647.";
    QTest::newRow("y") << "edt_Y"
                       << "Y точки — целое число от \u22122\u00A0147\u00A0483\u00A0648 до "
                          "2\u00A0147\u00A0483\u00A0647.";
  }
  void fieldsStateTheirRules() {
    QFETCH(QString, field);
    QFETCH(QString, rule);
    const QLineEdit* edit = FindControl<QLineEdit>(*window_, field.toLatin1().constData());
    QCOMPARE(edit->toolTip(), rule);
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(edit))
                 ->text(QAccessible::Description),
             rule);
    // A search and a clear leave the rules as they are.
    Type("20", "5", "-2", "3");
    Click(controls_->bt_poisk);
    Click(controls_->bt_clr);
    QCOMPARE(edit->toolTip(), rule);
    QCOMPARE(edit->accessibleDescription(), rule);
  }

  // What each control is to a screen reader: the window a window named by its
  // title, the panels groups, the plot field a picture, the result field
  // read-only text, and each field labelled by its caption.
  void controlsPresentTheirRoles() {
    const WindowControls& c = *controls_;
    const std::pair<QWidget*, QAccessible::Role> roles[] = {
        {window_.get(), QAccessible::Window},
        {window_->findChild<QFrame*>(QStringLiteral("pnl_T")), QAccessible::Grouping},
        {window_->findChild<QFrame*>(QStringLiteral("Pnl1")), QAccessible::Grouping},
        {window_->findChild<QWidget*>(QStringLiteral("Pole")), QAccessible::Graphic},
        {c.edt_Rez, QAccessible::EditableText},
        {c.edt_M, QAccessible::EditableText}};
    for (const auto& [widget, role] : roles) {
      QVERIFY(widget);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(accessible, qPrintable(widget->objectName()));
      QVERIFY2(accessible->role() == role, qPrintable(widget->objectName()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->text(QAccessible::Name),
             QStringLiteral("Нахождение точки на графике"));

    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(c.edt_Rez);
    QVERIFY(verdict->state().readOnly);
    QVERIFY(!verdict->state().editable);
    QVERIFY(verdict->editableTextInterface() == nullptr);
    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    QAccessibleTextInterface* text = verdict->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Принадлежит"));
    QVERIFY(QAccessible::queryAccessibleInterface(c.edt_M)->state().editable);

    const std::pair<QWidget*, QString> captions[] = {{c.edt_M, "Масштаб"},
                                                     {c.edt_R, "Размер"},
                                                     {c.edt_X, "Х точки"},
                                                     {c.edt_Y, "Y точки"},
                                                     {c.edt_Rez, "Результат:"}};
    for (const auto& [field, caption] : captions) {
      const auto labels =
          QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    }
  }

  // A refused search explains itself: the caption, an alert to screen readers,
  // carries the sentence naming each wrong text and why, as its tooltip and its
  // description; each wrong field's description
  // begins with its own part before its rule. The clear takes all of it away.
  void refusedSearchExplainsItself_data() {
    QTest::addColumn<QStringList>("texts");      // M, R, X, Y
    QTest::addColumn<QString>("sentence");       // the whole refusal
    QTest::addColumn<QStringList>("own_parts");  // per field, empty where it is right
    const QString product = QStringLiteral("M·R\u00A0=\u00A0");
    QTest::newRow("all empty") << QStringList{"", "", "", ""}
                               << QStringLiteral(
                                      "Поле масштаба M пустое; поле размера R пустое; "
                                      "поле X пустое; поле Y пустое.")
                               << QStringList{"Поле масштаба M пустое.", "Поле размера R пустое.",
                                              "Поле X пустое.", "Поле Y пустое."};
    // The product is the pair's fault: both fields are wrong.
    QTest::newRow("region too large")
        << QStringList{"10", "21", "0", "0"}
        << QStringLiteral("Произведение ") + product + QStringLiteral("210 больше 200.")
        << QStringList{
               QStringLiteral("Произведение ") + product + QStringLiteral("210 больше 200."),
               QStringLiteral("Произведение ") + product + QStringLiteral("210 больше 200."), "",
               ""};
    QTest::newRow("x not an integer")
        << QStringList{"20", "5", "1.5", "0"}
        << QStringLiteral("В поле X дробное число с точкой, а нужно целое.")
        << QStringList{"", "", "В поле X дробное число с точкой, а нужно целое.", ""};
    QTest::newRow("scale small and region large")
        << QStringList{"5", "50", "1", "1"}
        << QStringLiteral("Масштаб M меньше 10; произведение ") + product +
               QStringLiteral("250 больше 200.")
        << QStringList{
               QStringLiteral("Масштаб M меньше 10; произведение ") + product +
                   QStringLiteral("250 больше 200."),
               QStringLiteral("Произведение ") + product + QStringLiteral("250 больше 200."), "",
               ""};
  }
  void refusedSearchExplainsItself() {
    QFETCH(QStringList, texts);
    QFETCH(QString, sentence);
    QFETCH(QStringList, own_parts);
    const WindowControls& c = *controls_;
    QLineEdit* const fields[] = {c.edt_M, c.edt_R, c.edt_X, c.edt_Y};
    QStringList rules;
    for (QLineEdit* field : fields)
      rules << field->accessibleDescription();
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(c.osh);
    QCOMPARE(caption->role(), QAccessible::AlertMessage);
    QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Введены неверные данные!"));

    // Qt sends accessibility events only through a platform's bridge, which the
    // offscreen platform lacks; the alert as the bus carries it is checked by the
    // end-to-end accessibility test.
    Type(qPrintable(texts[0]), qPrintable(texts[1]), qPrintable(texts[2]), qPrintable(texts[3]));
    Click(c.bt_poisk);

    ExpectState(State::kRejected);
    QCOMPARE(c.osh->text(), QStringLiteral("Введены неверные данные!"));
    QCOMPARE(c.osh->toolTip(), sentence);
    QCOMPARE(caption->text(QAccessible::Description), sentence);
    for (int i = 0; i < 4; ++i) {
      const QString expected = own_parts[i].isEmpty() ? rules[i] : own_parts[i] + u' ' + rules[i];
      QCOMPARE(QAccessible::queryAccessibleInterface(fields[i])->text(QAccessible::Description),
               expected);
    }

    Click(c.bt_clr);
    ExpectState(State::kReady);
    QVERIFY(c.osh->toolTip().isEmpty());
    QVERIFY(caption->text(QAccessible::Description).isEmpty());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(fields[i]->accessibleDescription(), rules[i]);

    // An answered search leaves the caption without an explanation.
    Type("20", "5", "-2", "3");
    Click(c.bt_poisk);
    QVERIFY(c.osh->toolTip().isEmpty());
    for (int i = 0; i < 4; ++i)
      QCOMPARE(fields[i]->accessibleDescription(), rules[i]);
  }

  // A refusal marks a field whose description the length guard holds for a
  // refused paste; the clear leaves the field its rule, not the paste's message.
  void clearAfterARefusedPasteGivesTheFieldItsRule() {
    const WindowControls& c = *controls_;
    const QString rule = c.edt_X->accessibleDescription();
    Type("20", "5", "abc", "3");
    QApplication::clipboard()->setText(QString(kFieldLengthLimit, u'7'));
    c.edt_X->setFocus();
    c.edt_X->end(false);
    QTest::keyClick(c.edt_X, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.edt_X->text(), QStringLiteral("abc"));
    const QString refused_paste = c.edt_X->accessibleDescription();
    QVERIFY(refused_paste != rule);
    Click(c.bt_poisk);
    QCOMPARE(c.edt_X->accessibleDescription(),
             QStringLiteral("В поле X не целое число. ") + refused_paste);
    Click(c.bt_clr);
    QCOMPARE(c.edt_X->accessibleDescription(), rule);
  }

  // After a search the focus rests on the window, which a screen reader then
  // reads out: its description tells the verdict and the reason while the
  // answer stands, the refusal and its reason after a refused search, and
  // nothing before the search or after the clear.
  void answerIsToldWhereTheFocusRests_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("inside") << "-2"
                            << "Принадлежит";
    QTest::newRow("outside") << "7"
                             << "Не принадлежит";
  }
  void answerIsToldWhereTheFocusRests() {
    QFETCH(QString, x);
    QFETCH(QString, verdict);
    const WindowControls& c = *controls_;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(window->text(QAccessible::Description), QString());
    Type("20", "5", qPrintable(x), "3");
    Click(c.bt_poisk);
    QCOMPARE(QApplication::focusWidget(), window_.get());
    const QString reason = c.edt_Rez->accessibleDescription();
    QVERIFY(reason.contains(verdict.toLower() + QStringLiteral(" области")));
    QCOMPARE(window->text(QAccessible::Description), verdict + QStringLiteral(". ") + reason);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Нахождение точки на графике"));
    Click(c.bt_clr);
    QCOMPARE(window->text(QAccessible::Description), QString());
    // A refused search tells the refusal, never an empty description.
    Type("20", "5", "x", "3");
    Click(c.bt_poisk);
    QCOMPARE(QApplication::focusWidget(), window_.get());
    QCOMPARE(window->text(QAccessible::Description),
             QStringLiteral("Введены неверные данные! В поле X не целое число."));
  }

  // Captions drawn for the eye read as words or are not read: the arrow and
  // the little "o" become the word for the marker, and the little "o" and the
  // result sentence's run of spaces are no child of their panels. Every panel
  // has a name.
  void drawnCaptionsReadAsWordsOrNotAtAll() {
    // The names of a panel's children, each of which must know its place.
    bool consistent = true;
    const auto children_of = [this, &consistent](const char* panel) {
      QStringList names;
      QAccessibleInterface* group =
          QAccessible::queryAccessibleInterface(window_->findChild<QFrame*>(panel));
      for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* child = group->child(i);
        names << child->object()->objectName();
        consistent = consistent && group->indexOfChild(child) == i &&
                     child->parent()->object() == group->object();
      }
      return names;
    };
    QCOMPARE(children_of("pnl_T"),
             QStringList({"lbl_X", "lbl_Y", "lbl_PT", "Label1", "edt_X", "edt_Y"}));
    QCOMPARE(children_of("Pnl1"), QStringList({"Label4", "edt_Rez"}));
    QVERIFY(consistent);
    QCOMPARE(QAccessible::queryAccessibleInterface(window_->findChild<QLabel*>("Label1"))
                 ->text(QAccessible::Name),
             QStringLiteral("На графике точка обозначена кружком"));
    // What the eye sees stays as it was.
    QCOMPARE(window_->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("На графике точка обозначена ->"));
    QVERIFY(window_->findChild<QLabel*>("lbl_t")->isVisible());
    for (const char* panel : {"pnl_T", "Pnl1", "Pnl2", "pnl_shet"}) {
      QVERIFY2(!QAccessible::queryAccessibleInterface(window_->findChild<QFrame*>(panel))
                    ->text(QAccessible::Name)
                    .isEmpty(),
               panel);
    }
  }

  // The caption reaches screen readers when, and only when, it is shown.
  void errorCaptionIsExposedWhenShown() {
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(controls_->osh);
    QVERIFY(caption);
    QVERIFY(caption->state().invisible);
    Click(controls_->bt_poisk);
    QVERIFY(!caption->state().invisible);
    QCOMPARE(controls_->osh->text(), QStringLiteral("Введены неверные данные!"));
    QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("Введены неверные данные!"));
    Click(controls_->bt_clr);
    QVERIFY(caption->state().invisible);
  }
};

TOCHKA_WINDOW_TEST_MAIN(WindowTest)

#include "window_test.moc"
