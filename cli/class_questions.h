#pragma once

// The questions of a class file, for what asks them again rather than answering
// them: a worksheet's points and the practice's questions. The file is read as
// `tochka check` reads its standard input (cli/line_reader.h, cli/header_row.h):
// a header row naming R, X and Y (and M, and a pupil's name, if it likes) and a
// question a row, or, without a header, M, R, X and Y on each line.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The most questions a class file may hold: as many as the largest worksheet asks.
inline constexpr std::size_t kMostClassQuestions = 16000;

struct ClassQuestion {
  std::int32_t size;
  std::int32_t x;
  std::int32_t y;
  // The pupil's name in the row, empty when the file has no name column.
  QString name;
  // The line of the file that asks it, counted from 1, the header included.
  int line;
};

struct ClassFile {
  // The valid questions, in the file's order.
  std::vector<ClassQuestion> questions;
  // A sentence for each line that asks no valid question, in the file's order,
  // such as «Строка 4: В поле X не целое число.» Empty lines, the summary row
  // of a marked table and the header of each file after the first in files
  // joined one after another ask nothing and are not refused.
  std::vector<std::string> refusals;
};

// Reads the class file on `input_fd` to its end. Gives nothing when it was
// read, otherwise why not: a Russian sentence naming the error of reading, or
// saying that the file holds more than kMostClassQuestions questions.
std::optional<std::string> ReadClassQuestions(int input_fd, ClassFile& file);

// Reads the class file of the name given, byte for byte as the command line gave
// it, or standard input for "-", as ReadClassQuestions does; a file that cannot
// be opened is said with its name.
std::optional<std::string> ReadClassFile(const std::string& path, ClassFile& file);

// The questions of ReadClassFile for a command that asks them: the error, or
// each refusal, said on standard error as the command line says its messages
// (ReportError); none when the file could not be read.
std::optional<std::vector<ClassQuestion>> ReadClassFileQuestions(const std::string& path);
