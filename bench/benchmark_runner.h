#pragma once

// What the benchmark mains that start a Qt application share: the offscreen
// platform unless the caller chose one, so that bench/run works the same on a
// desktop and on a headless machine, and the run of every benchmark.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

inline void UseOffscreenUnlessChosen() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline int RunBenchmarks(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
