// The program's window rebuilt as a plain Qt Widgets program: the same controls
// with the same texts, in the same typefaces and pixel sizes, at the same places,
// in Qt's Fusion style, the plot field showing what the program's first frame
// shows there (painted with QPainter), and nothing of the program's own (no
// drawing surface, no field guards, no screen-reader roles, no X11 glue). The texts include Qt's
// own, the entries of the fields' context menus, which the program shows in Russian from Qt's
// translation; the twin loads that translation the way any Qt program in Russian does.
// bench/measure-startup compares the program's start-up with it, so that what the window's controls
// and fonts cost in any Qt program is not counted against the program. It ends at its first painted
// frame the same way as the program, through ui/first_paint_exit.h.
//
// The places and sizes are the ones the program's window gives its controls; the
// labels are as wide as their text and as tall as their font's cell there.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QRect>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

#include "ui/first_paint_exit.h"

namespace {

QFont PixelFont(const char* family, int pixel_size, bool bold = false, bool underline = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

QFont Sans(int pixel_size) {
  return PixelFont("Liberation Sans", pixel_size);
}

// The plot field as the window's first frame shows it, painted the plain Qt way:
// the face colour, the dashed frame, the red axes with their arrowheads, and the
// letters X and Y in the window's font without smoothing, as the program writes
// its one-bit text.
class PlotField : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    constexpr int kLast = 399;
    constexpr int kOrigin = 200;
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(0xF0, 0xF0, 0xF0));
    QPen frame(Qt::black);
    frame.setDashPattern({18, 6});
    painter.setPen(frame);
    painter.drawRect(0, 0, kLast, kLast);
    painter.setPen(Qt::red);
    painter.drawLine(1, kOrigin, kLast, kOrigin);
    painter.drawLine(kLast - 7, kOrigin - 4, kLast, kOrigin);
    painter.drawLine(kLast - 7, kOrigin + 4, kLast, kOrigin);
    painter.drawLine(kOrigin, 1, kOrigin, kLast);
    painter.drawLine(kOrigin - 4, 9, kOrigin, 1);
    painter.drawLine(kOrigin + 4, 9, kOrigin, 1);
    QFont letters = Sans(11);
    letters.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(letters);
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(kOrigin + 5, 3 + ascent, QStringLiteral("Y"));
    painter.drawText(kLast - 7, kOrigin + 5 + ascent, QStringLiteral("X"));
  }
};

QLabel* Label(QWidget* parent, QRect geometry, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  return label;
}

QFrame* Panel(QWidget* parent, QRect geometry) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(geometry);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  return panel;
}

QLineEdit* Edit(QWidget* parent, QRect geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(geometry);
  return edit;
}

QPushButton* Button(QWidget* parent, QRect geometry, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

void CreateControls(QWidget& window) {
  // Creation order is stacking order, as in the program's window.
  Label(&window, {16, 176, 310, 32}, QStringLiteral("Введены неверные данные!"),
        PixelFont("PT Sans", 25, true))
      ->hide();

  QFrame* point = Panel(&window, {416, 136, 217, 145});
  Label(point, {7, 48, 83, 27}, QStringLiteral("Х точки"), Sans(24));
  Label(point, {8, 92, 82, 27}, QStringLiteral("Y точки"), Sans(24));
  Label(point, {32, 8, 129, 29}, QStringLiteral("Поиск точки:"),
        PixelFont("PT Sans", 23, true, true));
  Label(point, {8, 128, 166, 12}, QStringLiteral("На графике точка обозначена ->"), Sans(11));
  Label(point, {178, 128, 6, 12}, QStringLiteral("o"), Sans(11));
  QLineEdit* x = Edit(point, {104, 56, 89, 21});
  Edit(point, {104, 96, 89, 21});

  Button(&window, {416, 288, 137, 33}, QStringLiteral("Поиск положения точки"));
  Button(&window, {560, 288, 73, 33}, QStringLiteral("Очистка"));

  QFrame* result = Panel(&window, {416, 328, 217, 81});
  Label(result, {63, 9, 92, 21}, QStringLiteral("Результат:"), Sans(19));
  Label(result, {2, 45, 212, 17},
        QStringLiteral("Точка") + QString(25, u' ') + QStringLiteral("области"), Sans(16));
  Edit(result, {48, 44, 97, 21})->setReadOnly(true);

  QFrame* title = Panel(&window, {416, 8, 217, 41});
  Label(title, {19, 4, 182, 12}, QStringLiteral("Нахождение принадлежности точки"), Sans(11));
  Label(title, {65, 20, 89, 12}, QStringLiteral("данному графику"), Sans(11));

  QFrame* scale = Panel(&window, {416, 56, 217, 73});
  Label(scale, {9, 4, 103, 27}, QStringLiteral("Масштаб"), Sans(24));
  Label(scale, {9, 36, 82, 27}, QStringLiteral("Размер"), Sans(24));
  Edit(scale, {120, 12, 89, 21});
  Edit(scale, {120, 44, 89, 21});

  auto* field = new PlotField(&window);
  field->setGeometry(8, 8, 400, 400);
  field->lower();

  x->setFocus();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QTranslator qt_texts;
  if (qt_texts.load(QStringLiteral("qtbase_ru"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_texts);
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QColor face = QColor::fromRgb(0xF0, 0xF0, 0xF0);
  QPalette palette(face, face);
  palette.setColor(QPalette::Base, Qt::white);
  app.setPalette(palette);
  app.setFont(Sans(11));

  QWidget window;
  window.setWindowTitle(QStringLiteral("Нахождение точки на графике"));
  window.setFixedSize(645, 419);
  CreateControls(window);
  ExitAfterFirstPaintIfAsked(window);
  window.show();
  return app.exec();
}
