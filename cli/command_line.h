#pragma once

// What the program is asked to do on its command line.
//
//   tochka [Qt's options]                 the window
//   tochka -h | --help                    this program's help, on standard output
//   tochka -v | --version                 its name and version
//   tochka check [--explain] M R X Y      one question, answered in one line
//   tochka check [--explain]              questions from standard input, one a line
//   tochka draw [-o FILE] M R X Y         the drawing of one question, as PNG
//
// Options are words as long as they are written: "-help" is "--help" and
// "-platform" is "--platform", as Qt reads its own options. Qt's options
// (-platform, -display, -style, ...) are known by name, so that their values are
// never taken for commands; the window's application then reads them itself.
//
// An argument that starts with "-" but not with "-" or "--" and a letter is a
// text, never an option, so negative numbers need no "--": in
// `tochka check 20 5 -2 3` the "-2" is the point's X. So are "-$1F" and "-x10",
// the window's hexadecimal forms.

#include <QString>
#include <string>
#include <vector>

enum class Command { kWindow, kHelp, kVersion, kCheck, kDraw };

struct CommandLine {
  Command command = Command::kWindow;
  // The texts after check or draw, byte for byte as given.
  std::vector<std::string> texts;
  // Where draw writes its picture: a file name, or "-" for standard output.
  QString output;
  // Whether a platform or a display was named for Qt (-platform, -display), so
  // that the window may open without the display variables.
  bool platform_named = false;
  // Their values as given, empty when not given, for messages about the display.
  QString platform;
  QString display;
  // Whether check says, after each valid answer, why the point lies where it does.
  bool explain = false;
};

struct ParsedCommandLine {
  CommandLine command_line;
  // Why the arguments make no command: one Russian sentence, empty when they do.
  // Qt's own sentences (an unknown option, a missing value) are Russian once its
  // translation is installed in the application (InstallRussianQtTexts).
  QString error;
};

// Reads the arguments that follow the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The help that --help prints, ending in a newline. Its usage line names the
// program as the application's first argument does, and its headings are Qt's,
// in Russian once InstallRussianQtTexts is done.
QString HelpText();

// The line --version prints: the program's name and version.
QString VersionText();

// The picture file draw writes when no -o is given.
QString DefaultDrawingFile();
