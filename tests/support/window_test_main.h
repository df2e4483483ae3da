#pragma once

// main() of the Qt Test executables that open the window: a widget application
// with the program's fixed look (fonts, style, palette), as the program has it.

#include <QApplication>

#include "tests/support/qt_test_main.h"
#include "ui/appearance.h"

#define TOCHKA_WINDOW_TEST_MAIN(TestClass)                                 \
  int main(int argc, char* argv[]) {                                       \
    return RunQtTest<TestClass, QApplication>(argc, argv, ApplyFixedLook); \
  }
