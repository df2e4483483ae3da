#pragma once

// The program's windows: the application on the platform Qt finds (or is told
// with its own options, which it takes out of the arguments), the main window or
// the practice window, the message loop.

#include <vector>

#include "cli/command_line.h"
#include "logic/practice_round.h"

// Runs the window until it is closed and gives the exit status; when no window can
// be opened, says so in one line (app/display.h) and gives kNoDisplayExitStatus.
int RunWindow(int& argc, char** argv, const CommandLine& line);

// Runs the practice window for the round of `questions` as RunWindow runs the
// main one.
int RunPractice(int& argc, char** argv, const CommandLine& line,
                std::vector<PracticeQuestion> questions);
