#pragma once

// The window and the draw command live in a module of their own, loaded only
// when one of them runs. The program itself links Qt Core alone, so that a check
// starts as fast as any program on Qt Core: the Gui and Widgets libraries, with
// everything they load, cost more than the check itself.
//
// The module lies at a fixed place relative to the program, the same in the build
// tree and where it is installed (TOCHKA_GUI_MODULE, set by app/CMakeLists.txt).

#include "cli/command_line.h"

extern "C" {

// Runs the window until it is closed (app/window.h); gives the exit status.
int TochkaRunWindow(int* argc, char** argv, const CommandLine* command_line);

// Runs the draw command (cli/draw/draw_command.h); gives the exit status.
int TochkaRunDraw(const CommandLine* command_line);
}

using RunWindowFunction = decltype(&TochkaRunWindow);
using RunDrawFunction = decltype(&TochkaRunDraw);
