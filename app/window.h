#pragma once

// The program's window: the application on the platform Qt finds (or is told with
// its own options, which it takes out of the arguments), the main window, the
// message loop.

#include "cli/command_line.h"

// Runs the window until it is closed and gives the exit status; when no window can
// be opened, says so in one line (app/display.h) and gives kNoDisplayExitStatus.
int RunWindow(int& argc, char** argv, const CommandLine& line);
