// Answers as a table beside their questions: the header, a row per line with
// the line's texts as read, quoting where a spreadsheet needs it, and UTF-8
// whatever the input's bytes.

#include "cli/csv_answers.h"

#include <string>

#include <gtest/gtest.h>

#include "cli/batch.h"
#include "logic/query.h"
#include "logic/region.h"
#include "tests/cli/batch_run.h"

namespace {

// Sends input through RunBatch in the kCsv format and compares the complete output, byte for byte,
// with a byte-order mark, a header and one row per input line. A null reason gives five columns,
// and a reason function adds a sixth. An error of the run is reported by a non-fatal check, and
// the output is returned and compared all the same.
std::string AnswerAsTable(const std::string& input, ReasonFunction reason) {
  const BatchRun run = RunBatch(input, reason, AnswerFormat::kCsv);
  EXPECT_FALSE(run.error) << run.error.value_or("");
  return run.output;
}

// The UTF-8 byte-order mark. It is expected once, at the very start, even when the input is empty.
const std::string kMark = "\xEF\xBB\xBF";
// Made into strings so that the rows below can join them with +.
const std::string kInside(VerdictText(true));
const std::string kOutside(VerdictText(false));
const std::string kInvalid(kInvalidQueryText);

TEST(CsvAnswers, WritesEachLineBesideItsAnswer) {
  // One character over the limit. Since all its characters are the same, substr(1) equals the
  // first kLongestFieldText of them, which is what the cut text keeps before its «…».
  const std::string too_long(kLongestFieldText + 1, '7');
  // The cell "2""" is read as 2" and written as "2""" again. An apostrophe goes before -2+3 but
  // not before -2, which is a number. The bytes D0 96 are Ж in UTF-8, but after a line read as
  // Windows-1251 they come out as Р–. The UTF-16 input needs its length of 10, as it contains zero
  // bytes.
  const struct {
    const char* name;
    std::string input;
    // Without the final line end, which the loop adds. An empty row thus stands for a bare CR LF.
    std::string row;
  } cases[] = {
      {"valid, spaces", "20 5 -2 3\n", "20;5;-2;3;" + kInside},
      {"valid, cells", "20;5;2;-3\n", "20;5;2;-3;" + kOutside},
      {"32-bit extremes", "20 5 -2147483648 2147483647\n",
       "20;5;-2147483648;2147483647;" + kOutside},
      {"past the extremes", "20;5;2147483648;0\n", "20;5;2147483648;0;" + kInvalid},
      {"an invalid query", "9 5 0 0\n", "9;5;0;0;" + kInvalid},
      {"the decimal comma quoted", "20;5;2,5;1\n", "20;5;\"2,5\";1;" + kInvalid},
      {"quoted cells read without their quotes", "\"20\";\"5\";\"-2\";\"3\"\n",
       "20;5;-2;3;" + kInside},
      {"a quote inside a text, doubled again", "20;5;\"2\"\"\";1\n",
       "20;5;\"2\"\"\";1;" + kInvalid},
      {"an empty line, an empty row", "\n", ""},
      {"a row of empty cells, an empty row", ";;;\n", ""},
      {"three texts", "20 5 -2\n", "20;5;-2;;" + kInvalid},
      {"five texts: the first four", "20 5 -2 3 4\n", "20;5;-2;3;" + kInvalid},
      {"a text too long, cut", "20 5 " + too_long + " 3\n",
       "20;5;" + too_long.substr(1) + "…;3;" + kInvalid},
      {"texts a spreadsheet would run as formulas", "=1+1;+2+3;-2+3;@SUM(A1)\n",
       "'=1+1;'+2+3;'-2+3;'@SUM(A1);" + kInvalid},
      {"signed numbers stay numbers", "+20;5;-2;3\n", "+20;5;-2;3;" + kInside},
      {"bytes that are no UTF-8, read as Windows-1251", "20 \xff\xd0 -2 3\n",
       "20;яР;-2;3;" + kInvalid},
      {"a Windows-1251 text, and the lines after it in Windows-1251 too",
       "20;5;\xef\xff\xf2\xfc;1\r\n20;5;-2;\xd0\x96\r\n",
       "20;5;пять;1;" + kInvalid + "\r\n20;5;-2;Р–;" + kInvalid},
      {"UTF-8 Cyrillic stays itself", "20;5;\xd0\x96;1\n", "20;5;Ж;1;" + kInvalid},
      {"UTF-16 input, Cyrillic",
       std::string("\xFF\xFE"
                   "2\0"
                   "0\0"
                   "\t\0"
                   "\x3F\x04",
                   10),
       "20;\xD0\xBF;;;" + kInvalid},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(AnswerAsTable(test.input, nullptr),
              kMark + "M;R;X;Y;Верный ответ\r\n" + test.row + "\r\n")
        << test.name;
  }
  // No lines give no rows, while a single "\n" in the table above still gives an empty one.
  EXPECT_EQ(AnswerAsTable("", nullptr), kMark + "M;R;X;Y;Верный ответ\r\n");
}

// Puts both a separator and quotation marks into the reason, so its cell has to be quoted and its
// inner quotes doubled.
std::string ReasonWithSeparators(const PointQuery& query) {
  return "точка (" + std::to_string(query.x) + "; " + std::to_string(query.y) + "), \"да\"";
}

// The reason «точка (-2; 3), "да"» must stay one cell despite its semicolon. The second question
// has no line end and still gets a complete row.
TEST(CsvAnswers, PutsTheReasonInACellOfItsOwn) {
  EXPECT_EQ(AnswerAsTable("20 5 -2 3\r\n20;5;2;-3", ReasonWithSeparators),
            kMark + "M;R;X;Y;Верный ответ;Объяснение\r\n" + "20;5;-2;3;" + kInside +
                ";\"точка (-2; 3), \"\"да\"\"\"\r\n" + "20;5;2;-3;" + kOutside +
                ";\"точка (2; -3), \"\"да\"\"\"\r\n");
}

}  // namespace
