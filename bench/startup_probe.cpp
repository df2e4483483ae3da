// The program's start-up, exactly as app/main.cpp performs it, ending at the first
// painted frame of its window. bench/measure-startup times it from outside.

#include <QApplication>
#include <cstdio>

#include "appearance.h"
#include "first_paint_probe.h"
#include "frm1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tochka.Tochka"));
  ApplyFixedLook(app);
  TFrm1 Frm1;
  FirstPaintProbe probe(Frm1);
  Frm1.show();
  app.exec();
  if (!probe.painted())
    return 1;
  std::puts(FirstPaintProbe::kPaintedLine);
  return 0;
}
