// The least a Qt Widgets program does to show a window of the program's size with
// one line of text, ending at its first painted frame: the baseline that
// bench/measure-startup compares the program's start-up with.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(645, 419);
  QLabel label(QStringLiteral("Нахождение точки на графике"), &window);
  label.move(8, 8);
  FirstPaintProbe probe(window);
  window.show();
  app.exec();
  if (!probe.painted())
    return 1;
  std::puts(FirstPaintProbe::kPaintedLine);
  return 0;
}
