#pragma once

// `tochka draw`: the drawing of one question as a PNG picture, made without a
// display: the same 416 x 419 pixels the window saves with «Сохранить рисунок…»
// after the same search.

#include <QString>
#include <string>
#include <vector>

// Draws the question of the four texts and writes the picture to the file named
// `output`, through a temporary file that takes the name only once it is whole,
// or to standard output when `output` is "-". Gives 0 once it is written. When
// the texts make no query, writes the error caption's text to standard error and
// no file, and gives 2; when the picture cannot be written, says why and gives 2.
int RunDraw(const std::vector<std::string>& texts, const QString& output);
