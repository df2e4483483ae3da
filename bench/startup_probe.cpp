// The program's start-up, through the same function as app/main.cpp, ending at the
// first painted frame of its window. bench/measure-startup times it from outside.

#include <QApplication>
#include <cstdio>

#include "first_paint_probe.h"
#include "ui/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::unique_ptr<TFrm1> Frm1 = StartProgram(app);
  FirstPaintProbe probe(*Frm1);
  Frm1->show();
  app.exec();
  if (!probe.painted())
    return 1;
  std::puts(FirstPaintProbe::kPaintedLine);
  return 0;
}
