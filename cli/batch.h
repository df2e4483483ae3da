#pragma once

// Answering many questions, one a line, as `tochka check` does with its standard
// input.
//
// The input may be saved by a spreadsheet (cli/input_encoding.h: a byte-order
// mark, UTF-16); CR, LF and CR LF each end a line, and a line is split into its
// texts as cli/line_texts.h says. Each line, the empty one included, gets exactly
// one answer, in order: a line longer than kLongestLine, with more than four
// texts, or with a text longer than an input field holds, is invalid; a line with
// fewer texts is checked with the missing ones empty. A last line without a line
// end is a line too.
//
// Memory stays the same however long the input or any line in it: no more than
// kLongestLine bytes of a line are held. Answers are collected and written
// in blocks, and whatever has been answered is written before more input is
// waited for, so that a question typed at a terminal, or sent through a pipe, is
// answered at once.

#include <optional>
#include <string>

#include "cli/answer.h"

// How the answers are written: one a line (AppendAnswer), or as a table beside
// their questions (cli/csv_answers.h).
enum class AnswerFormat { kLines, kCsv };

// Reads questions from `input_fd` to its end and writes their answers to
// `output_fd`. Gives nothing when every line has been answered, otherwise why not:
// a Russian sentence naming the error of reading or writing.
std::optional<std::string> AnswerLines(int input_fd, int output_fd, ReasonFunction reason,
                                       AnswerFormat format = AnswerFormat::kLines);
