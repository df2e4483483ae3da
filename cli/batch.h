#pragma once

// Answering many questions, one a line, as `tochka check` does with its standard
// input.
//
// A line holds the four texts scale, size, X and Y, separated by any run of
// spaces, tabs, commas and semicolons; separators before the first text and after
// the last are ignored, and so is a carriage return, so that files with Windows
// line ends read the same. Each line, the empty one included, gets exactly one
// answer line, in order (see AppendAnswer): a line with other than four texts, or
// with a text longer than an input field holds, is invalid; a line with fewer
// texts is checked with the missing ones empty. A last line without a newline is
// a line too.
//
// Memory stays the same however long the input or any line in it: a text is held
// only up to one byte past the length an input field holds, and a line found to
// have too many texts is read to its end without being kept. Answers are collected and written in
// blocks, and whatever has been answered is written before more input is waited for, so that a
// question typed at a terminal, or sent through a pipe, is answered at once.

#include <optional>
#include <string>

#include "cli/answer.h"

// Reads questions from `input_fd` to its end and writes their answers to
// `output_fd`. Gives nothing when every line has been answered, otherwise why not:
// a Russian sentence naming the error of reading or writing.
std::optional<std::string> AnswerLines(int input_fd, int output_fd, ReasonFunction reason);
