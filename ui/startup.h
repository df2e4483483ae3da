#pragma once

// The program's start-up: the main window, made ready to be shown, for the
// program and the plot fuzzer alike.

#include <memory>

#include "ui/frm1.h"

class QApplication;

// Tells the desktop which launcher the program belongs to, gives the application
// its fixed look and creates the main window, not yet shown: whoever calls it
// shows the window and runs the message loop. With TOCHKA_EXIT_AFTER_FIRST_PAINT=1
// in the environment, the window ends the application after its first painted
// frame (ui/first_paint_exit.h), for the start-up benchmark.
std::unique_ptr<TFrm1> StartProgram(QApplication& app);
