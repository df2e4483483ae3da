// Reading the command line: commands, options, texts that look like options, and
// the arguments that make no command.

#include "cli/command_line.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

// Runs ParseCommandLine over tables of argument lists and compares what it returns with each row:
// the command, its texts and options, or the error message. Each test declares its table, loops
// over it and streams the row's name into the checks, so a failure says which row broke. The
// checks are EXPECT ones, so one bad field doesn't hide the other fields or the later rows. An
// accepted row must leave the error empty, and a refused row must name the offending word on one
// line. The last two tests pin the wording of the help and of the version.
struct CommandCase {
  const char* name;
  // The arguments without the program's own name: the first element is already a command or an
  // option, and an empty list opens the window.
  Arguments arguments;
  Command command;
  // What is left for the command once its word, its options with their values and the first «--»
  // are taken out, in the order given.
  Arguments texts;
  // Filled for draw: «график.png» when no output is named, otherwise the value as given, even an
  // empty one. The other commands leave it empty.
  std::string output;
  // True when Qt's platform option was among the arguments. Qt's other options, such as -style,
  // leave it false.
  bool platform_named;
};

TEST(ParseCommandLine, ReadsEachCommand) {
  // The word after -o is its value whatever it looks like: in «draw -o --help 20 5 -2 3» the
  // output is «--help» and four texts remain. A «--» ends the options and is dropped itself, so
  // «check -- -a --help 3 4» has the texts -a, --help, 3 and 4. The value "\x01" "0" is written as
  // two literals because in "\x010" the 0 would be read as part of the hexadecimal escape, giving
  // one character instead of two.
  const CommandCase cases[] = {
      {"nothing opens the window", {}, Command::kWindow, {}, {}, false},
      {"help", {"--help"}, Command::kHelp, {}, {}, false},
      {"short help", {"-h"}, Command::kHelp, {}, {}, false},
      {"help written with one dash", {"-help"}, Command::kHelp, {}, {}, false},
      {"help before a command", {"--help", "check"}, Command::kHelp, {}, {}, false},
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
       "график.png",
       false},
      {"draw to a file",
       {"draw", "-o", "plot.png", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "plot.png",
       false},
      {"draw to a file named after the texts",
       {"draw", "20", "5", "-2", "3", "--output=a.png"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "a.png",
       false},
      {"draw to standard output",
       {"draw", "-o", "-", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "-",
       false},
      {"draw to a file with a negative name",
       {"draw", "-o", "-7", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "-7",
       false},
      {"draw to a file whose name is no UTF-8",
       {"draw", "-o", "\xff.png", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "\xff.png",
       false},
      {"draw to a file whose name looks like a stand-in",
       {"draw",
        "--output=\x01"
        "0",
        "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "\x01"
       "0",
       false},
      {"draw to a file named like an option",
       {"draw", "-o", "--help", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "--help",
       false},
      {"draw to a file with an empty name, refused when drawn",
       {"draw", "--output=", "20", "5", "-2", "3"},
       Command::kDraw,
       {"20", "5", "-2", "3"},
       "",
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
    // The message is printed on failure, because an unexpected refusal explains the mismatches
    // that follow it.
    EXPECT_TRUE(parsed.error.isEmpty()) << test.name << ": " << parsed.error.toStdString();
    EXPECT_EQ(parsed.command_line.command, test.command) << test.name;
    // Compared as bytes, so a text such as "\xff", which is no valid UTF-8, must come through
    // without being replaced or dropped.
    EXPECT_EQ(parsed.command_line.texts, test.texts) << test.name;
    EXPECT_EQ(parsed.command_line.output, test.output) << test.name;
    EXPECT_EQ(parsed.command_line.platform_named, test.platform_named) << test.name;
  }
}

// The platform and display that Qt's options name are kept as given, for the
// line that says why the display could not be opened.
TEST(ParseCommandLine, KeepsThePlatformAndDisplayNamed) {
  // One option has two dashes and its value joined, the other has one dash and its value apart, so
  // both ways of writing Qt's options are read in one call.
  const CommandLine named = ParseCommandLine({"--platform=xcb", "-display", ":7"}).command_line;
  EXPECT_EQ(named.platform, QStringLiteral("xcb"));
  EXPECT_EQ(named.display, QStringLiteral(":7"));
  // A value that looks like the parser's stand-ins is still itself.
  EXPECT_EQ(ParseCommandLine({"-display=\x01"
                              "0",
                              "check"})
                .command_line.display,
            QStringLiteral("\x01"
                           "0"));
  // -style takes a value too, but names neither a platform nor a display, so «fusion» must end up
  // in neither field.
  const CommandLine unnamed = ParseCommandLine({"-style", "fusion"}).command_line;
  EXPECT_TRUE(unnamed.platform.isEmpty());
  EXPECT_TRUE(unnamed.display.isEmpty());
  // The arguments Qt reads are those before the command, and all of them
  // without one; a command's own options, «--name» among them, are not Qt's.
  EXPECT_EQ(unnamed.leading_arguments, 2U);
  // The platform option and its value make 2. The count stops at «practice», so --name and its
  // value don't raise it to 4.
  EXPECT_EQ(ParseCommandLine({"-platform", "xcb", "practice", "--name", "Аня"})
                .command_line.leading_arguments,
            2U);
  // «-reverse» is accepted among Qt's options when it stands before a command, but here it is the
  // value of --name. The command comes first, so nothing leads it and the count is 0.
  EXPECT_EQ(ParseCommandLine({"practice", "--name", "-reverse"}).command_line.leading_arguments,
            0U);
}

// Both flags are off unless given, may stand before or after the texts, and work with one dash or
// two. After «--» they are plain texts: «check -- --explain 5 -2 3» has four texts and leaves
// explain false.
TEST(ParseCommandLine, ExplainsOrSolvesOnlyWhenAsked) {
  const struct {
    const char* name;
    Arguments arguments;
    // At most one of the two flags is true in a row, since asking for both is an error, checked
    // after the loop.
    bool explain;
    bool solution;
  } cases[] = {
      {"one question", {"check", "20", "5", "-2", "3"}, false, false},
      {"one question explained", {"check", "--explain", "20", "5", "-2", "3"}, true, false},
      {"explained after the texts", {"check", "20", "5", "-2", "3", "--explain"}, true, false},
      {"questions from standard input explained", {"check", "--explain"}, true, false},
      {"explained with one dash", {"check", "-explain", "20", "5", "-2", "3"}, true, false},
      {"explain after -- is a text", {"check", "--", "--explain", "5", "-2", "3"}, false, false},
      {"one question solved", {"check", "--solution", "20", "5", "-2", "3"}, false, true},
      {"solved after the texts", {"check", "20", "5", "-2", "3", "-solution"}, false, true},
      {"questions from standard input solved in a table",
       {"check", "--solution", "--format", "csv"},
       false,
       true},
      {"solution after -- is a text", {"check", "--", "--solution", "5", "-2", "3"}, false, false},
  };
  for (const auto& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    EXPECT_TRUE(parsed.error.isEmpty()) << test.name << ": " << parsed.error.toStdString();
    // Neither flag changes the command, also when there are no texts and the questions come from
    // standard input.
    EXPECT_EQ(parsed.command_line.command, Command::kCheck) << test.name;
    EXPECT_EQ(parsed.command_line.explain, test.explain) << test.name;
    EXPECT_EQ(parsed.command_line.solution, test.solution) << test.name;
  }
  // The solution and the explanation both fill the place after the answer.
  EXPECT_FALSE(ParseCommandLine({"check", "--explain", "--solution"}).error.isEmpty());
  // The option belongs to check. After draw it isn't taken as an option, so it stands beside the
  // four texts as a fifth one, and the line is refused.
  EXPECT_FALSE(ParseCommandLine({"draw", "--solution", "20", "5", "-2", "3"}).error.isEmpty());
}

// After check or draw, an argument that is not one of that command's own
// options is a text, wherever it stands: a script passing a pupil's texts gets
// the answer to them, never the help or the version.
TEST(ParseCommandLine, TextsAfterACommandAreNeverOptions) {
  // A complete question. Replacing one text by an odd word keeps the number of texts at four, so
  // the line is accepted exactly when the word counts as a text. Read as an option, it would leave
  // three texts or fewer.
  const Arguments query{"20", "5", "-2", "3"};
  // The words are the help and version options, a Qt option, options of the other command, and
  // flags with a value joined. «--explain=1» and «--no-point=1» are texts even for the command
  // that owns the flag, because a flag takes no value.
  const struct {
    Command command;
    const char* word;
  } words[] = {
      {Command::kCheck, "-v"},         {Command::kCheck, "-h"},
      {Command::kCheck, "--version"},  {Command::kCheck, "--help"},
      {Command::kCheck, "-help"},      {Command::kCheck, "-platform"},
      {Command::kCheck, "-o"},         {Command::kCheck, "--scale"},
      {Command::kCheck, "--no-point"}, {Command::kCheck, "--explain=1"},
      {Command::kDraw, "-v"},          {Command::kDraw, "--help"},
      {Command::kDraw, "--explain"},   {Command::kDraw, "--format"},
      {Command::kDraw, "-x1F"},        {Command::kDraw, "--no-point=1"},
  };
  for (const auto& test : words) {
    // The word is tried in each of the four places, from directly after the command to the end of
    // the line. With 16 words that makes 64 command lines.
    for (std::size_t position = 0; position < query.size(); ++position) {
      // A fresh copy for each position, otherwise the word put in the place before would still be
      // there and two texts would differ from the question.
      Arguments texts = query;
      texts[position] = test.word;
      // The table holds just check and draw, so one condition is enough. A row for another command
      // would need its word added here, or it would be run as draw.
      Arguments arguments{test.command == Command::kCheck ? "check" : "draw"};
      arguments.insert(arguments.end(), texts.begin(), texts.end());
      const ParsedCommandLine parsed = ParseCommandLine(arguments);
      // Places are counted from 1 in the failure message, as a reader counts the texts.
      const std::string name = std::string(test.word) + " as text " + std::to_string(position + 1);
      EXPECT_TRUE(parsed.error.isEmpty()) << name << ": " << parsed.error.toStdString();
      EXPECT_EQ(parsed.command_line.command, test.command) << name;
      // The whole list is compared, so the odd word must keep both its spelling and its place
      // among the other texts.
      EXPECT_EQ(parsed.command_line.texts, texts) << name;
      // Catches a word that is kept as a text but switches the option on as well, as --explain
      // after draw or --explain=1 after check might.
      EXPECT_FALSE(parsed.command_line.explain) << name;
      // The point is drawn by default. Neither --no-point after check nor --no-point=1 after draw
      // may turn it off.
      EXPECT_TRUE(parsed.command_line.draw_point) << name;
    }
  }
}

// Options may stand before, between or after the texts. In «draw 20 --no-point 5 --scale=4 -2 -o
// x.bmp 3» the three options are lifted out, --scale takes 4 and -o takes x.bmp, which leaves 20,
// 5, -2 and 3.
TEST(ParseCommandLine, ReadsTheCommandsOwnOptions) {
  const struct {
    const char* name;
    Arguments arguments;
    // kLines is the value without --format, so the rows for draw expect it too. «--format text»
    // asks for the same value by name.
    AnswerFormat format;
    // 1 unless --scale is given. The accepted values run from 1 to 4: a row below reads 4, and
    // RefusesArgumentsThatMakeNoCommand has 0 and 5 refused.
    int picture_scale;
    bool draw_point;
    std::string output;
  } cases[] = {
      {"check as a table", {"check", "--format", "csv"}, AnswerFormat::kCsv, 1, true, ""},
      {"the format joined",
       {"check", "20", "5", "-2", "3", "--format=csv"},
       AnswerFormat::kCsv,
       1,
       true,
       ""},
      {"the format of lines", {"check", "-format", "text"}, AnswerFormat::kLines, 1, true, ""},
      {"draw enlarged",
       {"draw", "--scale", "3", "20", "5", "-2", "3"},
       AnswerFormat::kLines,
       3,
       true,
       "график.png"},
      {"draw without the point, all options",
       {"draw", "20", "--no-point", "5", "--scale=4", "-2", "-o", "x.bmp", "3"},
       AnswerFormat::kLines,
       4,
       false,
       "x.bmp"},
      {"draw's texts after --",
       {"draw", "--scale", "2", "--", "--no-point", "5", "-2", "3"},
       AnswerFormat::kLines,
       2,
       true,
       "график.png"},
  };
  for (const auto& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    // The texts aren't compared in this test. If an option or its value were left among them,
    // their number would be wrong and the error would show it.
    EXPECT_TRUE(parsed.error.isEmpty()) << test.name << ": " << parsed.error.toStdString();
    EXPECT_EQ(parsed.command_line.format, test.format) << test.name;
    EXPECT_EQ(parsed.command_line.picture_scale, test.picture_scale) << test.name;
    // In the last row --no-point follows «--», so it is the first text, the point stays on, and
    // the scale of 2 given before the «--» still holds.
    EXPECT_EQ(parsed.command_line.draw_point, test.draw_point) << test.name;
    EXPECT_EQ(parsed.command_line.output, test.output) << test.name;
  }
}

// practice's options, each as given, and what the round takes without them.
TEST(ParseCommandLine, ReadsPracticesOptions) {
  const struct {
    const char* name;
    Arguments arguments;
    // Empty when the option isn't given, which keeps «not chosen» apart from any number the pupil
    // could type. The default itself is not filled in by the parser.
    std::optional<int> questions;
    std::optional<std::int32_t> size;
    // The row with 4294967295 uses the largest 32-bit unsigned value. Reading the seed through a
    // signed 32-bit integer would fail on it.
    std::optional<std::uint32_t> seed;
    // An empty optional means that no name was given, while "" means that an empty one was. The
    // rows write the first as {} and the second as "", and mixing them up changes what is
    // expected.
    std::optional<std::string> pupil;
    // A plain string is enough here, since «--results=» is refused: an empty value can only mean
    // that the option is absent.
    std::string results;
    // The value «-» is kept as it stands and is not taken for an option or a missing value.
    std::optional<std::string> class_file;
  } cases[] = {
      {"none", {"practice"}, {}, {}, {}, {}, "", {}},
      {"all that choose",
       {"practice", "--questions", "16", "--size=20", "-seed", "4294967295"},
       16,
       20,
       4294967295u,
       {},
       "",
       {}},
      {"the name, empty, and the results",
       {"practice", "--name", "", "--results", "7б.csv"},
       {},
       {},
       {},
       "",
       "7б.csv",
       {}},
      {"a name that starts with a dash",
       {"practice", "--name", "-Аня-"},
       {},
       {},
       {},
       "-Аня-",
       "",
       {}},
      {"a class file", {"practice", "--class", "-", "--name=Петя"}, {}, {}, {}, "Петя", "", "-"},
  };
  for (const auto& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    EXPECT_TRUE(parsed.error.isEmpty()) << test.name << ": " << parsed.error.toStdString();
    // A reference into parsed, valid for the rest of this loop step because parsed is a named
    // local variable.
    const PracticeRequest& practice = parsed.command_line.practice;
    EXPECT_EQ(parsed.command_line.command, Command::kPractice) << test.name;
    EXPECT_EQ(practice.questions, test.questions) << test.name;
    EXPECT_EQ(practice.size, test.size) << test.name;
    EXPECT_EQ(practice.seed, test.seed) << test.name;
    // An empty optional equals only another empty one, so this check tells a missing name from an
    // empty one. Comparing value_or("") instead would lose that.
    EXPECT_EQ(practice.name, test.pupil) << test.name;
    EXPECT_EQ(practice.results, test.results) << test.name;
    EXPECT_EQ(practice.class_file, test.class_file) << test.name;
  }
}

// A refused command line and the part of the message that must point at the cause. The rest of the
// wording is free to change.
struct ErrorCase {
  const char* name;
  Arguments arguments;
  // A word the message must hold, to tell the user what is wrong.
  QString names;
};

// Covers unknown and repeated options, missing values, a wrong number of texts, numbers out of
// range, and options that exclude each other.
TEST(ParseCommandLine, RefusesArgumentsThatMakeNoCommand) {
  // Limits are tested one step outside: 17 questions where 16 are accepted, size 21 where 20 is.
  // An option counts as repeated across its spellings, so «-o a.png» followed by «--output=b.png»
  // is refused. For a wrong number of texts the message must hold the count: «check 20 5 -2» has
  // three texts and expects «3». In «check -o x.png 20 5 -2 3» the first two words are texts as
  // well, and the message must still name -o.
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
      {"help after a command is a text", {"check", "--help"}, QStringLiteral("--help")},
      {"version after a command is a text",
       {"check", "-v", "20", "5", "-2", "3"},
       QStringLiteral("-v")},
      {"an option repeated", {"check", "--explain", "--explain"}, QStringLiteral("--explain")},
      {"an option with a value repeated",
       {"draw", "-o", "a.png", "--output=b.png", "20", "5", "-2", "3"},
       QStringLiteral("--output")},
      {"an unknown format", {"check", "--format", "xlsx"}, QStringLiteral("xlsx")},
      {"a format without its value", {"check", "--format"}, QStringLiteral("--format")},
      {"scale 0", {"draw", "--scale", "0", "20", "5", "-2", "3"}, QStringLiteral("0")},
      {"scale 5", {"draw", "--scale=5", "20", "5", "-2", "3"}, QStringLiteral("5")},
      {"scale 22", {"draw", "--scale", "22", "20", "5", "-2", "3"}, QStringLiteral("22")},
      {"scale that is no number",
       {"draw", "--scale", "x", "20", "5", "-2", "3"},
       QStringLiteral("«x»")},
      {"draw's option before the command",
       {"-o", "x.png", "draw", "20", "5", "-2", "3"},
       QStringLiteral("o")},
      {"output without its value", {"draw", "20", "5", "-2", "3", "-o"}, QStringLiteral("o")},
      {"explain without check",
       {"draw", "--explain", "20", "5", "-2", "3"},
       QStringLiteral("--explain")},
      {"Qt's platform without its value", {"-platform"}, QStringLiteral("platform")},
      {"no questions", {"practice", "--questions", "0"}, QStringLiteral("от 1 до 16")},
      {"more questions than different points",
       {"practice", "--questions=17"},
       QStringLiteral("«17»")},
      {"a practice size past the scale's limit",
       {"practice", "--size", "21"},
       QStringLiteral("от 1 до 20")},
      {"an empty results file", {"practice", "--results="}, QStringLiteral("--results")},
      {"a name without its value", {"practice", "--name"}, QStringLiteral("--name")},
      {"a class file with a seed",
       {"practice", "--class", "класс.csv", "--seed", "3"},
       QStringLiteral("--class")},
      {"a class file with as many questions as chosen ones",
       {"practice", "--questions", "10", "--class=-"},
       QStringLiteral("--questions")},
      {"practice with a number", {"practice", "5"}, QStringLiteral("practice")},
      {"worksheet's option after practice",
       {"practice", "--points", "3"},
       QStringLiteral("--points")},
  };
  for (const ErrorCase& test : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(test.arguments);
    EXPECT_FALSE(parsed.error.isEmpty()) << test.name;
    // A case-sensitive search anywhere in the message. Where a bare letter would say little, the
    // row asks for the quoted form, as with «x».
    EXPECT_TRUE(parsed.error.contains(test.names))
        << test.name << ": " << parsed.error.toStdString();
    // The message must be a single line without an end of its own, so whoever prints it adds the
    // line break.
    EXPECT_FALSE(parsed.error.contains(u'\n')) << test.name << ": " << parsed.error.toStdString();
  }
}

// The usage lines are matched word for word, with their spaces and brackets. A new option in a
// command's usage line must therefore be added both to the help and to this list.
TEST(HelpText, NamesEveryCommandAndOption) {
  const QString help = HelpText();
  for (const char* word : {"check [--explain] [--format csv] M R X Y",
                           "--explain",
                           "--format csv",
                           "draw [-o ФАЙЛ] [--scale N] [--figure] [--no-point] M R X Y",
                           "--scale N",
                           "--no-point",
                           "--figure",
                           "worksheet [-o ФАЙЛ] [--variants K] [--points N] [--seed S] [--size R]",
                           "--variants K",
                           "--points N",
                           "--seed S",
                           "--size R",
                           "--large",
                           "--no-key",
                           "worksheet [-o ФАЙЛ] --class ФАЙЛ [--large] [--no-key]",
                           "practice [--questions N] [--size R] [--seed S] [--name ИМЯ]",
                           "--questions N",
                           "--name ИМЯ",
                           "--results ФАЙЛ",
                           "--help",
                           "--version",
                           "--output",
                           "xvfb-run -a tochka",
                           "tochka check 20 5 -v 3",
                           "UTF-16",
                           "CR LF",
                           "Коды выхода",
                           "четверти круга"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(word))) << word;
  // Qt's own options are taken but not offered.
  EXPECT_FALSE(help.contains(QStringLiteral("--platform")));
  // The help brings its own last line break, unlike the error messages.
  EXPECT_TRUE(help.endsWith(u'\n'));
}

TEST(VersionText, NamesTheProgramAndItsVersion) {
  // The space belongs to the check: it separates the program's name from what follows.
  EXPECT_TRUE(VersionText().startsWith(QStringLiteral("tochka ")));
  // TOCHKA_VERSION has to be a macro that gives a string literal, since QStringLiteral accepts
  // nothing else. It isn't defined in this file, so the build or a header must supply it.
  EXPECT_TRUE(VersionText().contains(QStringLiteral(TOCHKA_VERSION)));
}

}  // namespace
