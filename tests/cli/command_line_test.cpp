// Reading the command line: commands, options, texts that look like options, and
// the arguments that make no command.

#include "cli/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

struct CommandCase {
  const char* name;
  Arguments arguments;
  Command command;
  Arguments texts;
  QString output;
  bool platform_named;
};

TEST(ParseCommandLine, ReadsEachCommand) {
  const CommandCase cases[] = {
      {"nothing opens the window", {}, Command::kWindow, {}, {}, false},
      {"help", {"--help"}, Command::kHelp, {}, {}, false},
      {"short help", {"-h"}, Command::kHelp, {}, {}, false},
      {"help written with one dash", {"-help"}, Command::kHelp, {}, {}, false},
      {"help after a command", {"check", "--help"}, Command::kHelp, {}, {}, false},
      {"version", {"--version"}, Command::kVersion, {}, {}, false},
      {"short version", {"-v"}, Command::kVersion, {}, {}, false},
      {"one question",
       {"check", "20", "5", "-2", "3"},
       Command::kCheck,
       {"20", "5", "-2", "3"},
       {},
       false},
      {"negative numbers everywhere",
       {"check", "-20", "-5", "-2", "-3"},
       Command::kCheck,
       {"-20", "-5", "-2", "-3"},
       {},
       false},
      {"the window's other number forms",
       {"check", "-$14", "-x5", "-X2", "-0x3"},
       Command::kCheck,
       {"-$14", "-x5", "-X2", "-0x3"},
       {},
       false},
      {"texts that are no numbers",
       {"check", "--5", "- 5", "-", " 7"},
       Command::kCheck,
       {"--5", "- 5", "-", " 7"},
       {},
       false},
      {"texts after --",
       {"check", "--", "-a", "--help", "3", "4"},
       Command::kCheck,
       {"-a", "--help", "3", "4"},
       {},
       false},
      {"bytes as given",
       {"check", "\xd0\x96", "\xff", "1", "2"},
       Command::kCheck,
       {"\xd0\x96", "\xff", "1", "2"},
       {},
       false},
      {"questions from standard input", {"check"}, Command::kCheck, {}, {}, false},
      {"draw to the default file",
       {"draw", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       QStringLiteral("график.png"),
       false},
      {"draw to a file",
       {"draw", "-o", "plot.png", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       QStringLiteral("plot.png"),
       false},
      {"draw to a file named after the texts",
       {"draw", "20", "5", "-2", "3", "--output=a.png"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       QStringLiteral("a.png"),
       false},
      {"draw to standard output",
       {"draw", "-o", "-", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       QStringLiteral("-"),
       false},
      {"draw to a file with a negative name",
       {"draw", "-o", "-7", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       QStringLiteral("-7"),
       false},
      {"Qt's platform", {"-platform", "offscreen"}, Command::kWindow, {}, {}, true},
      {"Qt's platform with two dashes",
       {"--platform", "offscreen"},
       Command::kWindow,
       {},
       {},
       true},
      {"Qt's display", {"-platform", "xcb", "-display", ":1"}, Command::kWindow, {}, {}, true},
      {"Qt's style with its value joined",
       {"-style=fusion", "-reverse"},
       Command::kWindow,
       {},
       {},
       false},
      {"Qt's options before a command",
       {"-platform", "offscreen", "check", "20", "5", "-2", "3"},
       Command::kCheck,
       {"20", "5", "-2", "3"},
       {},
       true},
  };
  for (const CommandCase& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    EXPECT_TRUE(parsed.error.isEmpty()) << test.name << ": " << parsed.error.toStdString();
    EXPECT_EQ(parsed.command_line.command, test.command) << test.name;
    EXPECT_EQ(parsed.command_line.texts, test.texts) << test.name;
    EXPECT_EQ(parsed.command_line.output, test.output) << test.name;
    EXPECT_EQ(parsed.command_line.platform_named, test.platform_named) << test.name;
  }
}

// The platform and display that Qt's options name are kept as given, for the
// line that says why the display could not be opened.
TEST(ParseCommandLine, KeepsThePlatformAndDisplayNamed) {
  const CommandLine named = ParseCommandLine({"--platform=xcb", "-display", ":7"}).command_line;
  EXPECT_EQ(named.platform, QStringLiteral("xcb"));
  EXPECT_EQ(named.display, QStringLiteral(":7"));
  const CommandLine unnamed = ParseCommandLine({"-style", "fusion"}).command_line;
  EXPECT_TRUE(unnamed.platform.isEmpty());
  EXPECT_TRUE(unnamed.display.isEmpty());
}

TEST(ParseCommandLine, ExplainsOnlyWhenAsked) {
  const struct {
    const char* name;
    Arguments arguments;
    bool explain;
  } cases[] = {
      {"one question", {"check", "20", "5", "-2", "3"}, false},
      {"one question explained", {"check", "--explain", "20", "5", "-2", "3"}, true},
      {"explained after the texts", {"check", "20", "5", "-2", "3", "--explain"}, true},
      {"questions from standard input explained", {"check", "--explain"}, true},
  };
  for (const auto& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    EXPECT_TRUE(parsed.error.isEmpty()) << test.name << ": " << parsed.error.toStdString();
    EXPECT_EQ(parsed.command_line.command, Command::kCheck) << test.name;
    EXPECT_EQ(parsed.command_line.explain, test.explain) << test.name;
  }
}

struct ErrorCase {
  const char* name;
  Arguments arguments;
  // A word the message must hold, to tell the user what is wrong.
  QString names;
};

TEST(ParseCommandLine, RefusesArgumentsThatMakeNoCommand) {
  const ErrorCase cases[] = {
      {"unknown option", {"--frobnicate"}, QStringLiteral("frobnicate")},
      {"unknown option with one dash", {"-q"}, QStringLiteral("q")},
      {"unknown option after a command",
       {"check", "--verbose", "20", "5", "-2", "3"},
       QStringLiteral("verbose")},
      {"unknown command", {"chek"}, QStringLiteral("chek")},
      {"stray argument for the window", {"20"}, QStringLiteral("20")},
      {"too few texts", {"check", "20", "5", "-2"}, QStringLiteral("3")},
      {"too many texts", {"check", "20", "5", "-2", "3", "4"}, QStringLiteral("5")},
      {"draw without texts", {"draw"}, QStringLiteral("draw")},
      {"draw with too few texts", {"draw", "20", "5"}, QStringLiteral("2")},
      {"output without draw", {"check", "-o", "x.png", "20", "5", "-2", "3"}, QStringLiteral("-o")},
      {"output without its value", {"draw", "20", "5", "-2", "3", "-o"}, QStringLiteral("o")},
      {"explain without check",
       {"draw", "--explain", "20", "5", "-2", "3"},
       QStringLiteral("--explain")},
      {"Qt's platform without its value", {"-platform"}, QStringLiteral("platform")},
  };
  for (const ErrorCase& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    EXPECT_FALSE(parsed.error.isEmpty()) << test.name;
    EXPECT_TRUE(parsed.error.contains(test.names))
        << test.name << ": " << parsed.error.toStdString();
    EXPECT_FALSE(parsed.error.contains(u'\n')) << test.name << ": " << parsed.error.toStdString();
  }
}

TEST(HelpText, NamesEveryCommandAndOption) {
  const QString help = HelpText();
  for (const char* word : {"check [--explain] M R X Y", "--explain", "draw [-o ФАЙЛ] M R X Y",
                           "--help", "--version", "--output", "xvfb-run -a tochka"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(word))) << word;
  // Qt's own options are taken but not offered.
  EXPECT_FALSE(help.contains(QStringLiteral("--platform")));
  EXPECT_TRUE(help.endsWith(u'\n'));
}

TEST(VersionText, NamesTheProgramAndItsVersion) {
  EXPECT_TRUE(VersionText().startsWith(QStringLiteral("tochka ")));
  EXPECT_TRUE(VersionText().contains(QStringLiteral(TOCHKA_VERSION)));
}

}  // namespace
