#pragma once

// `tochka draw`: the drawing of one question as a picture, made without a
// display: the same 416 x 419 pixels the window saves with «Сохранить рисунок…»
// after the same search, each pixel enlarged to a square if asked.

#include "cli/command_line.h"

// Draws the question of the command line's four texts and writes the picture to
// its output file, all or nothing (plot/picture_file.h), in the format the
// suffix of the file finally written (where symbolic links lead) names, or as
// PNG to standard output when the output is "-". Gives 0 once it is written.
// When the texts make no query, writes the error caption's text to standard
// error and no file, and gives 2; when the picture cannot be written under that
// name, says why in one line and gives 2, leaving no file.
int RunDraw(const CommandLine& command_line);
