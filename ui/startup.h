#pragma once

// The program's start-up, shared by the program and the start-up probe that times
// it, so that what is measured is what the program does.

#include <memory>

#include "ui/frm1.h"

class QApplication;

// Tells the desktop which launcher the program belongs to, gives the application
// its fixed look and creates the main window, not yet shown: whoever calls it
// shows the window and runs the message loop.
std::unique_ptr<TFrm1> StartProgram(QApplication& app);
