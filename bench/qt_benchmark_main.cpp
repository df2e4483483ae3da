// Entry point of the window's benchmarks: they need a QApplication with the
// program's look, so that glyphs and widgets cost what they cost there.

#include <QApplication>

#include "benchmark_runner.h"
#include "ui/appearance.h"

int main(int argc, char* argv[]) {
  UseOffscreenUnlessChosen();
  QApplication app(argc, argv);
  ApplyFixedLook(app);
  return RunBenchmarks(argc, argv);
}
