#pragma once

// What the program is asked to do on its command line.
//
//   tochka [Qt's options]                 the window
//   tochka -h | --help                    this program's help, on standard output
//   tochka -v | --version                 its name and version
//   tochka check [--explain] [--format csv] M R X Y
//                                         one question, answered in one line
//   tochka check --solution M R X Y       one question with its solution
//   tochka check [--explain | --solution] [--format csv]
//                                         questions from standard input, one a line
//   tochka draw [-o FILE] [--scale N] [--figure] [--no-point] M R X Y
//   tochka draw [-o FILE] [--scale N] [--figure] --no-point M R
//                                         the drawing of one question, as a picture
//   tochka worksheet [-o FILE] [--variants K] [--points N] [--seed S] [--size R]
//                    [--large] [--no-key]
//                                         a worksheet with its key, as an A4 PDF
//   tochka worksheet [-o FILE] --class FILE [--large] [--no-key]
//                                         one of a class file's questions
//   tochka practice [--questions N] [--size R] [--seed S] [--name NAME]
//                   [--results FILE] [--class FILE]
//                                         the practice window
//
// Before the command, options are words as long as they are written: "-help" is
// "--help" and "-platform" is "--platform", as Qt reads its own options. Qt's
// options (-platform, -display, -style, ...) are known by name, so that their
// values are never taken for commands; the window's application then reads them
// itself. An argument that starts with "-" but not with "-" or "--" and a letter
// is no option there either: negative numbers and "-x1F" are texts.
//
// After a command, only that command's own options are options (written
// with one dash or two); every other argument is a text, however it begins, so a
// script passing a pupil's "-v" gets the answer to "-v", never the version.
// "--" ends the command's options: what follows is texts alone.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "logic/practice_round.h"

enum class Command { kWindow, kHelp, kVersion, kCheck, kDraw, kWorksheet, kPractice };

// What worksheet makes: how many variants with how many points each, from which
// seed (none: one drawn afresh), for one size or each its own, or the questions
// of a class file instead, in large print or not, with its key or without.
struct WorksheetRequest {
  int variants = 2;
  int points = 8;
  std::optional<std::uint32_t> seed;
  std::optional<std::int32_t> size;
  // The class file whose questions the variants ask, a file name byte for byte
  // as given, or "-" for standard input; none for drawn points.
  std::optional<std::string> class_file;
  bool large = false;
  bool key = true;
};

// What practice asks: how many questions (none: kDefaultPracticeQuestions), of
// which size (none: drawn), from which seed (none: one drawn afresh), or the
// questions of a class file; by whom (none: asked in the
// window), and where the results go (empty: the day's file in the documents
// folder).
struct PracticeRequest {
  std::optional<int> questions;
  std::optional<std::int32_t> size;
  std::optional<std::uint32_t> seed;
  // The class file whose questions are asked, as for a worksheet.
  std::optional<std::string> class_file;
  std::optional<std::string> name;
  std::string results;
};

// The most variants one worksheet holds.
inline constexpr int kMostWorksheetVariants = 1000;

struct CommandLine {
  Command command = Command::kWindow;
  // The texts after check or draw, byte for byte as given.
  std::vector<std::string> texts;
  // Where draw writes its picture, or worksheet its PDF: a file name byte for
  // byte as given, or "-" for standard output.
  std::string output;
  // How many picture pixels draw writes for one pixel of the window, across and
  // down: 1 to kLargestPictureScale.
  int picture_scale = 1;
  // Whether draw marks and labels the point; without them a picture asks the
  // question instead of answering it.
  bool draw_point = true;
  // Whether draw draws the print figure (plot/region_figure.h) in place of the
  // window's plot.
  bool print_figure = false;
  // How many arguments come before the command: the options the window's
  // application reads, Qt's among them; every argument when there is no command.
  // The practice window's application is given these alone, since Qt takes its
  // options wherever they stand and would read the practice's «--name Аня» as
  // its own «-name».
  std::size_t leading_arguments = 0;
  // Whether a platform or a display was named for Qt (-platform, -display), so
  // that the window may open without the display variables.
  bool platform_named = false;
  // Their values as given, empty when not given, for messages about the display.
  QString platform;
  QString display;
  // Whether check says, after each valid answer, why the point lies where it does.
  bool explain = false;
  // Whether check gives the textbook's solution (logic/solution.h) with each
  // valid answer instead.
  bool solution = false;
  // How check writes its answers.
  AnswerFormat format = AnswerFormat::kLines;
  WorksheetRequest worksheet;
  PracticeRequest practice;
};

// The largest value of draw --scale, as the window's largest zoom, 400 %.
inline constexpr int kLargestPictureScale = 4;

struct ParsedCommandLine {
  CommandLine command_line;
  // Why the arguments make no command: one Russian sentence, empty when they do.
  QString error;
};

// Reads the arguments that follow the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The help that --help prints, ending in a newline.
QString HelpText();

// The line --version prints: the program's name and version.
QString VersionText();

// The picture file draw writes when no -o is given, in UTF-8.
std::string DefaultDrawingFile();

// The PDF file worksheet writes when no -o is given, in UTF-8.
std::string DefaultWorksheetFile();
