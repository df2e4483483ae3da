#pragma once

// The one main() of the Qt Test executables: an application of the given kind,
// prepared the way the program prepares its own, then the test class run on it.
// Most tests say which with one of the macros below; a test that must set
// something up before Qt starts calls RunQtTest from its own main().

#include <QGuiApplication>
#include <QTest>
#include <utility>

#include "plot/fonts.h"

template <typename Test, typename Application, typename Prepare, typename... TestArguments>
int RunQtTest(int argc, char* argv[], Prepare prepare, TestArguments&&... test_arguments) {
  Application app(argc, argv);
  prepare(app);
  Test test(std::forward<TestArguments>(test_arguments)...);
  return QTest::qExec(&test, argc, argv);
}

// The plot needs no widgets: a GUI application with the program's font substitutes.
inline void PrepareForThePlot(QGuiApplication&) {
  InstallFontSubstitutes();
}

#define TOCHKA_PLOT_TEST_MAIN(TestClass)                                         \
  int main(int argc, char* argv[]) {                                             \
    return RunQtTest<TestClass, QGuiApplication>(argc, argv, PrepareForThePlot); \
  }
