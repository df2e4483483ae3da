#pragma once

// The end point of the start-up benchmark (bench/measure-startup), which times a
// window program from the start of its process to its window's first painted
// frame. Started with TOCHKA_EXIT_AFTER_FIRST_PAINT=1 in its environment, the
// program prints kFirstPaintLine on standard output as soon as its window's first
// frame is done, the moment the benchmark's clock stops, and ends at once with
// status 0, without tearing anything down.
// Without the variable nothing changes: no user sets it, and the window runs as
// ever.

#include <QObject>

inline constexpr char kExitAfterFirstPaintVariable[] = "TOCHKA_EXIT_AFTER_FIRST_PAINT";
inline constexpr char kFirstPaintLine[] = "first paint";

// When the environment asks for it, watches `window`, a top-level widget not yet
// shown, and ends the application after its first painted frame.
void ExitAfterFirstPaintIfAsked(QObject& window);
