#pragma once

// The program's start-up: the main window, made ready to be shown, for the
// program and the plot fuzzer alike, and the practice window.

#include <memory>
#include <optional>
#include <vector>

#include "logic/practice_round.h"
#include "ui/frm1.h"
#include "ui/practice/practice_window.h"

class QApplication;

// Tells the desktop which launcher the program belongs to, gives the application
// its fixed look and creates the main window, not yet shown: whoever calls it
// shows the window and runs the message loop. With TOCHKA_EXIT_AFTER_FIRST_PAINT=1
// in the environment, the window ends the application after its first painted
// frame (ui/first_paint_exit.h), for the start-up benchmark.
std::unique_ptr<TFrm1> StartProgram(QApplication& app);

// Tells the desktop that the program runs as the practice launcher, gives the
// application the same fixed look and creates the practice window for the
// round of `questions` (ui/practice/practice_window.h), not yet shown.
std::unique_ptr<PracticeWindow> StartPractice(QApplication& app,
                                              std::vector<PracticeQuestion> questions,
                                              std::optional<QString> pupil_name,
                                              PracticeResults results);
