// The least a Qt Widgets program does to show a window of the program's size with
// one line of text, which bench/measure-startup shows beside the program's
// start-up for information: its controls and two typefaces are a fixed cost that a
// bare window does not pay, so the twin (startup_twin.cpp) is the baseline. It ends at its first
// painted frame the same way as the program, through ui/first_paint_exit.h.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "ui/first_paint_exit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(645, 419);
  QLabel label(QStringLiteral("Нахождение точки на графике"), &window);
  label.move(8, 8);
  ExitAfterFirstPaintIfAsked(window);
  window.show();
  return app.exec();
}
