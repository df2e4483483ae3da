// Entry point of the benchmarks that need Qt: fonts are only available once an
// application object exists, and the window benchmarks need a QApplication. The
// offscreen platform is chosen unless the caller chose one, so that bench/run works
// the same on a desktop and on a headless machine.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/appearance.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The same fonts and look as the program, so glyphs and widgets cost what they
  // cost there.
  ApplyFixedLook(app);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
