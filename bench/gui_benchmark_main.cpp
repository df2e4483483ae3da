// Entry point of the drawing's benchmarks: fonts are only available once an
// application object exists, and the plot needs no more than Qt Gui and the
// program's font substitutes.

#include <QGuiApplication>

#include "benchmark_runner.h"
#include "plot/fonts.h"

int main(int argc, char* argv[]) {
  UseOffscreenUnlessChosen();
  QGuiApplication app(argc, argv);
  InstallFontSubstitutes();
  return RunBenchmarks(argc, argv);
}
