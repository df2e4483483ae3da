// Answering questions line by line: every answer is what ValidateQuery and
// RegionContains give for the line's four texts, whatever separates them, and one
// line of input always gets one line of answer.

#include "cli/batch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "logic/query.h"
#include "logic/region.h"
#include "tests/cli/batch_run.h"

namespace {

// Leaves the answer format at RunBatch's default, so each test that calls this compares plain
// lines.
BatchRun Answer(std::string_view input, ReasonFunction reason = nullptr) {
  return RunBatch(input, reason);
}

// The texts of one line, worked out apart from the batch reader: the whole line
// split at once, into cells at ';' and tabs when it has any, otherwise at every
// space and comma.
std::vector<std::string_view> ExpectedTexts(std::string_view line) {
  std::vector<std::string_view> texts;
  // Takes off one CR only, the half of a CR LF that stays on the line when the input is split at
  // its LF. A second CR would remain part of the last text.
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  // A single ';' or tab anywhere turns the whole line into cells. Spaces and commas then no longer
  // split, so "20 5;-2;3;4" has the first cell "20 5", which is no number.
  if (line.find_first_of(";\t") != std::string_view::npos) {
    std::size_t start = 0;
    for (;;) {
      // Without a further separator the search gives npos, and the minimum turns that into the end
      // of the line, so the last cell needs no case of its own.
      const std::size_t end = std::min(line.find_first_of(";\t", start), line.size());
      std::string_view cell = line.substr(start, end - start);
      // In a cell of nothing but spaces the search gives npos, and the minimum limits the cut to
      // the cell's length, which leaves it empty. For that empty cell the next line gets npos + 1,
      // which wraps to 0, and so removes nothing.
      cell.remove_prefix(std::min(cell.find_first_not_of(' '), cell.size()));
      cell.remove_suffix(cell.size() - (cell.find_last_not_of(' ') + 1));
      texts.push_back(cell);
      // Checked after the cell is stored, so a separator at the very end still yields one more,
      // empty cell: "3;" gives "3" and "".
      if (end == line.size())
        break;
      start = end + 1;
    }
    // Only empty cells at the end are dropped: "20;5;-2;3;;" comes down to four texts, while
    // ";20;5;-2;3" keeps its empty first cell and counts five.
    while (!texts.empty() && texts.back().empty())
      texts.pop_back();
    return texts;
  }
  constexpr std::string_view kSeparators = " ,";
  std::size_t start = line.find_first_not_of(kSeparators);
  // Skipping to the next byte that is no separator makes a run such as " ,, " count as one, so
  // this form yields no empty texts. Separators at either end of the line add nothing either.
  while (start != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(kSeparators, start), line.size());
    texts.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSeparators, end);
  }
  return texts;
}

// The answer the window gives for one line's texts.
std::string ExpectedAnswer(std::string_view line) {
  const std::vector<std::string_view> texts = ExpectedTexts(line);
  std::optional<PointQuery> query;
  // The lengths are measured after the spaces around a cell are gone, so a million spaces before a
  // 5 do no harm, while spaces between two characters of a cell count towards its limit.
  if (texts.size() == 4 && texts[0].size() <= kLongestFieldText &&
      texts[1].size() <= kLongestFieldText && texts[2].size() <= kLongestFieldText &&
      texts[3].size() <= kLongestFieldText)
    query = ValidateQuery(texts[0], texts[1], texts[2], texts[3]);
  // A wrong number of texts, a text that is too long and a query that ValidateQuery refuses all
  // end in the same answer.
  if (!query)
    return std::string(kInvalidQueryText);
  return std::string(VerdictText(RegionContains(query->size, query->x, query->y)));
}

// Splits at LF. The LF that ends the text opens no further line, so "a\n" gives one line and an
// empty text none, but an empty line in the middle is kept. The callers rely on this when they
// compare the number of answers with the number of questions.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// `text` followed by spaces to `length` bytes.
std::string PaddedTo(std::string_view text, std::size_t length) {
  // `length` must be at least the size of `text`; the subtraction is unsigned and would otherwise
  // wrap to a huge count.
  return std::string(text) + std::string(length - text.size(), ' ');
}

// The size of the blocks the batch reads its input in, so that a line may be
// made to end exactly where one block does.
constexpr std::size_t kInputBlock = 64 * 1024;

// The expected answers are built from the library's own texts, so a change of wording there does
// not break the comparisons here.
const std::string kInside(VerdictText(true));
const std::string kOutside(VerdictText(false));
const std::string kInvalid(kInvalidQueryText);

// What `answers` holds depends on the table: the whole output, line ends included, in the first
// one, but only what follows the refusal text, without the line end, in the table of explanations.
struct LineCase {
  std::string_view name;
  std::string input;
  std::string answers;
};

TEST(AnswerLines, AnswersEachLineAsTheWindowWould) {
  // Both texts have the value 5 and differ by a single leading zero: the first has exactly
  // kLongestFieldText characters, the second one more. A refusal of the second can therefore only
  // come from its length.
  const std::string longest_size = std::string(kLongestFieldText - 1, '0') + "5";
  const std::string too_long_size = "0" + longest_size;
  // Some inputs are counted to the byte. In the split pair of quotes, the opening quote, 65534
  // letters and the first of the pair fill the block of 65536 bytes, so the second quote opens the
  // next block. For the split CR LF, 65535 bytes of padded text put the CR last in its block. The
  // input with a zero byte gives its length, 10, since a string made from the literal alone would
  // end at that byte. Cases about an overlong or quoted line add an ordinary line to show that
  // reading resumes in the right place.
  const LineCase cases[] = {
      {"spaces", "20 5 -2 3\n", kInside + "\n"},
      {"commas and spaces", "20, 5, -2, 3\n", kInside + "\n"},
      {"semicolons", "20;5;-2;3\n", kInside + "\n"},
      {"runs of spaces and commas", " 20 ,, 5,-2   3 ,\n", kInside + "\n"},
      {"spaces around cells", " 20 ; 5 ;-2;  3  \n", kInside + "\n"},
      {"an empty cell is a text", "20;;5;-2;3\n;20;5;-2;3\n", kInvalid + "\n" + kInvalid + "\n"},
      {"empty cells that fill a row", "20;5;-2;3;;\n20\t5\t-2\t3\t\t \n",
       kInside + "\n" + kInside + "\n"},
      {"a fifth cell", "20;5;-2;3;0\n", kInvalid + "\n"},
      {"a tab and a semicolon both split", "20\t5;-2\t3\n", kInside + "\n"},
      {"a cell with spaces inside", "20 5;-2;3;4\n", kInvalid + "\n"},
      {"outside", "20 5 2 -3\n", kOutside + "\n"},
      {"invalid query", "9 5 0 0\n", kInvalid + "\n"},
      {"hexadecimal forms", "$14 0x5 -x2 X3\n", kInside + "\n"},
      {"empty line", "\n", kInvalid + "\n"},
      {"separators only", " ,;\t\n", kInvalid + "\n"},
      {"a cell longer than a field holds", "20;" + too_long_size + ";-2;3\n20;5;-2;3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"spaces that make a cell too long",
       "20;5" + std::string(kLongestFieldText, ' ') + "0;-2;3\n", kInvalid + "\n"},
      {"a cell of a million spaces", "20;" + std::string(1'000'000, ' ') + "5;-2;3\n",
       kInside + "\n"},
      {"three texts", "20 5 -2\n", kInvalid + "\n"},
      {"five texts", "20 5 -2 3 4\n", kInvalid + "\n"},
      {"last line without newline", "20 5 -2 3\n20 5 2 -3", kInside + "\n" + kOutside + "\n"},
      {"no input", "", ""},
      {"32-bit extremes", "20 5 -2147483648 2147483647\n10 20 0 -2147483648\n",
       kOutside + "\n" + kOutside + "\n"},
      {"one past the extremes", "20 5 2147483648 0\n", kInvalid + "\n"},
      {"longest text a field holds", "20 " + longest_size + " -2 3\n", kInside + "\n"},
      {"one character longer", "20 " + too_long_size + " -2 3\n20 5 -2 3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"a first cell longer than is kept, then cells",
       "20" + std::string(kLongestFieldText, ' ') + ";5;-2;3\n", kInside + "\n"},
      {"the length kept ends inside a text",
       "20" + std::string(kLongestFieldText - 4, ',') + "5 -2 3\n", kInside + "\n"},
      {"a million separators", "20" + std::string(1'000'000, ' ') + "5 -2 3\n", kInside + "\n"},
      {"a text of a million characters", "20 5 " + std::string(1'000'000, '7') + " 3\n20 5 -2 3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"bytes that make no text", std::string("20 5 \xff\x00 3\n", 10), kInvalid + "\n"},
      {"the longest line read", PaddedTo("20 5 -2 3", kLongestLine) + "\r\n", kInside + "\n"},
      {"a line one byte longer, refused whole",
       PaddedTo("20 5 -2 3", kLongestLine + 1) + "\n20 5 2 -3\n",
       kInvalid + "\n" + kOutside + "\n"},
      {"a line of ten times the longest, without its end",
       "20;5;-2;3\r" + std::string(10 * kLongestLine, '7'), kInside + "\n" + kInvalid + "\n"},
      {"a line end inside quotes is the cell's", "\"20\r\n\";5;-2;3\n20 5 -2 3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"a line end inside quotes after a joined file's byte-order mark",
       "20;5;-2;3\n\xEF\xBB\xBF\"20\r\n\";5;-2;3\n20 5 -2 3\n",
       kInside + "\n" + kInvalid + "\n" + kInside + "\n"},
      {"two quotes in a quoted cell split between two blocks",
       "\"" + std::string(kInputBlock - 2, 'a') + "\"\"\n\";5;-2;3\n20;5;-2;3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"a quote left open holds no line past the longest",
       "\"" + std::string(kLongestLine + 1, 'a') + "\n20;5;-2;3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"a quote inside a text opens nothing", "20 5\" -2 3\n20 5 -2 3\n",
       kInvalid + "\n" + kInside + "\n"},
      {"CR LF split between two blocks of input",
       PaddedTo("20 5 -2 3", kInputBlock - 1) + "\r\n20 5 2 -3\n",
       kInside + "\n" + kOutside + "\n"},
  };
  for (const LineCase& test : cases) {
    const BatchRun run = Answer(test.input);
    EXPECT_FALSE(run.error) << test.name << ": " << run.error.value_or("");
    // Comparing the whole output also catches an answer too many or too few.
    EXPECT_EQ(run.output, test.answers) << test.name;
  }
}

// Lines made of texts and separators of every kind, some of them invalid or
// empty, and the 32-bit extremes, each answered as the library answers it.
TEST(AnswerLines, GeneratedFileMatchesTheLibrary) {
  const std::vector<std::string> texts{
      "20", "5",         "-2",         "3",           "10",         "200",         "1",
      "0",  "-0",        "+4",         "007",         "$1F",        "0x10",        "-x10",
      "X3", "$FFFFFFFF", "2147483647", "-2147483648", "2147483648", "-2147483649", "4",
      "-4", "65536",     "-3",         "1.5",         "abc",        "--5",         "$",
      "0x", "12a",       "40000",      "-40000",      "\xd0\x96"};
  // Not every pair makes a valid query: scale 200 passes with size 1, but with size 2 the product
  // is 400, beyond the limit of 200. Refusals thus come up among the usual texts too.
  const std::vector<std::string> scales{"10", "20", "$14", "+40", "200"};
  const std::vector<std::string> sizes{"1", "5", "0x5", "2", "4"};
  const std::vector<std::string> points{"0",  "1", "-1",  "2",         "-2",         "3",
                                        "-3", "4", "-4",  "$FFFFFFFF", "2147483647", "-2147483648",
                                        "-5", "5", "-x3", "40000",     "-40000"};
  // Separators are picked anew for each gap, so one line may mix both forms. A ";;" between texts
  // makes an empty cell, and a comma beside a ';' or tab becomes part of a cell; both spoil the
  // line.
  const std::vector<std::string> separators{" ", "\t", ",", ";", ", ", " ; ", "\t,\t", ";;", "   "};
  // The fixed seed gives the same sequence of random numbers in every run, so a failing line comes
  // up again.
  std::mt19937 random(20);
  // `from` must not be empty, or size() - 1 would wrap.
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  std::string input;
  std::vector<std::string> lines;
  for (int i = 0; i < 20'000; ++i) {
    std::string line;
    // One number from 0 to 19 settles the line's shape, and the remainders below let traits
    // overlap. Kind 18 has a separator in front (18 % 5 = 3) and one behind (18 % 7 = 4). Kind 13
    // has one in front and takes its texts from the list of odd ones (13 % 4 = 1).
    const int kind = std::uniform_int_distribution<int>(0, 19)(random);
    if (kind == 0) {
      lines.push_back(line);  // an empty line
      continue;
    }
    // Mostly four texts, sometimes three or five.
    const int count = kind == 1 ? 3 : kind == 2 ? 5 : 4;
    if (kind % 5 == 3)
      line += pick(separators);
    for (int t = 0; t < count; ++t) {
      if (t > 0)
        line += pick(separators);
      // Mostly texts of a valid query, so that every verdict comes up often.
      const bool usual = kind % 4 != 1;
      line += !usual ? pick(texts) : t == 0 ? pick(scales) : t == 1 ? pick(sizes) : pick(points);
    }
    if (kind % 7 == 4)
      line += pick(separators);
    if (kind == 6)
      line += '\r';
    lines.push_back(line);
  }
  // Lines end in LF, CR LF or CR, but an empty line never follows a CR with an
  // LF, which would make the two one line end.
  const std::vector<std::string> line_ends{"\n", "\r\n", "\r"};
  std::string previous_end;
  // By reference, because a CR removed below must also be gone from the line that ExpectedAnswer
  // is given later.
  for (std::string& line : lines) {
    std::string end = pick(line_ends);
    if (previous_end == "\r" && line.empty())
      end = "\r";
    if (end != "\n" && !line.empty() && line.back() == '\r')
      line.pop_back();  // a CR of its own would end the line early
    input += line;
    input += end;
    // Remembers the end as written, not as first picked, so in a run of empty lines after a CR
    // each one sees the CR before it and ends in CR as well.
    previous_end = end;
  }

  const BatchRun run = Answer(input);
  ASSERT_FALSE(run.error) << *run.error;
  const std::vector<std::string> answers = Lines(run.output);
  // Must stop the test when it fails, since the loop below uses one index for both lists.
  ASSERT_EQ(answers.size(), lines.size());
  int inside = 0;
  int outside = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(answers[i], ExpectedAnswer(lines[i])) << "line " << i + 1 << ": " << lines[i];
    inside += answers[i] == kInside;
    outside += answers[i] == kOutside;
  }
  // The file asks every kind of question.
  EXPECT_GT(inside, 100);
  EXPECT_GT(outside, 100);
  // Whatever is neither inside nor outside was refused. The cast keeps the subtraction signed.
  EXPECT_GT(static_cast<int>(lines.size()) - inside - outside, 100);
}

// Lines whose texts and separators run to about the length a field holds, so
// that the reader's limit falls anywhere in them: in a text, in a run of spaces
// or commas, in a cell, before or after the first ';'.
TEST(AnswerLines, LongLinesMatchTheLibrary) {
  std::mt19937 random(27);
  // Seventeen lengths are possible, from eight below the limit to eight above it, and eight of
  // them are too long.
  const auto length_near_limit = [&] {
    return std::uniform_int_distribution<std::size_t>(kLongestFieldText - 8,
                                                      kLongestFieldText + 8)(random);
  };
  // A number written with leading zeros to about the limit, or as it is.
  const auto number = [&](std::string_view digits, bool long_form) {
    // `digits` must hold at least one character. The sign is split off so that the zeros go behind
    // it, and it counts towards the length: for "-2" and a drawn length of 10000 the result is
    // '-', 9998 zeros and '2'.
    const std::string sign = digits.front() == '-' ? "-" : "";
    const std::string magnitude(digits.substr(sign.size()));
    if (!long_form)
      return sign + magnitude;
    // The maximum keeps the number of zeros from going below zero, which would wrap.
    const std::size_t length = std::max(length_near_limit() - sign.size(), magnitude.size());
    return sign + std::string(length - magnitude.size(), '0') + magnitude;
  };
  const std::string_view scales[] = {"10", "20"};
  const std::string_view sizes[] = {"1", "5"};
  const std::string_view points[] = {"-2", "3", "0", "-4", "1"};
  const auto pick = [&](const auto& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
  };
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) {
    // Kinds 0 to 2 are split by spaces and commas, 3 to 5 into cells. Kind 1 has long runs of
    // separators, kind 4 long runs of spaces behind its cells, and kind 5 a long run after the
    // last text; the others use short separators.
    const int kind = std::uniform_int_distribution<int>(0, 5)(random);
    const bool cells = kind >= 3;
    std::string line;
    // Mostly four texts, now and then three or five.
    const int count = i % 10 == 0 ? 3 : i % 10 == 1 ? 5 : 4;
    for (int t = 0; t < count; ++t) {
      if (t > 0) {
        if (cells) {
          // The spaces come before the separator and so belong to the cell it ends. They are
          // trimmed away, so a cell may run far past the limit while its text stays within it.
          line += std::string(kind == 4 ? length_near_limit() : 1, ' ');
          line += (t % 2 == 0) ? ';' : '\t';
        } else {
          line += kind == 1 ? std::string(length_near_limit(), t % 2 == 0 ? ' ' : ',') : " ";
        }
      }
      const bool long_text = std::uniform_int_distribution<int>(0, 3)(random) == 0;
      // The largest product of scale and size is 20 * 5 = 100, so no line is refused for its
      // product.
      line += number(t == 0 ? pick(scales) : t == 1 ? pick(sizes) : pick(points), long_text);
    }
    // The spaces are trimmed from the last text and the empty cell after the ';' is dropped, so
    // the number of texts stays as it was.
    if (kind == 5)
      line += std::string(length_near_limit(), ' ') + ";";
    lines.push_back(line);
  }
  std::string input;
  for (const std::string& line : lines)
    input += line + "\n";

  const BatchRun run = Answer(input);
  ASSERT_FALSE(run.error) << *run.error;
  const std::vector<std::string> answers = Lines(run.output);
  ASSERT_EQ(answers.size(), lines.size());
  int answered = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(answers[i], ExpectedAnswer(lines[i])) << "line " << i + 1;
    answered += answers[i] != kInvalid;
  }
  // Long texts within the limit are read as the numbers they are.
  EXPECT_GT(answered, 40);
}

// Repeats the query's coordinates, so the output shows that the function was given the query of
// that very line.
std::string TestReason(const PointQuery& query) {
  return "причина " + std::to_string(query.x) + ";" + std::to_string(query.y);
}

TEST(AnswerLines, ReasonFollowsEveryAnswerAfterATab) {
  // The third line holds a single text, and its explanation is the reader's own: there is no valid
  // query to give to TestReason. The three texts it lacks are reported as empty.
  const BatchRun run = Answer("20 5 -2 3\n20 5 2 -3\nпять\n", TestReason);
  ASSERT_FALSE(run.error);
  EXPECT_EQ(run.output, kInside + "\tпричина -2;3\n" + kOutside + "\tпричина 2;-3\n" + kInvalid +
                            "\tВ поле масштаба M не целое число; поле размера R пустое; поле X "
                            "пустое; поле Y пустое.\n");
}

// A refused line is explained as the window explains a refused search, and a line
// that is no question at all says so; the texts a line lacks are empty.
TEST(AnswerLines, ExplainsEveryRefusal) {
  const std::string too_long_size = std::string(kLongestFieldText, '0') + "5";
  const std::string million = std::string(1'000'000, '7');
  // Some lines have two faults and show which is named. Five texts are reported before the
  // overlong one among them, and a line beyond the longest is refused for its length although it
  // also holds five texts. Faults of single fields are listed together, in the order M, R, X, Y.
  const LineCase cases[] = {
      {"empty line", "\n",
       "\tПоле масштаба M пустое; поле размера R пустое; поле X пустое; поле Y пустое."},
      {"three texts", "20 5 -2\n", "\tПоле Y пустое."},
      {"five texts", "20 5 -2 3 4\n",
       "\tВ строке больше четырёх значений: нужны только M, R, X и Y."},
      {"a product past 200", "25;10;0;0\n", "\tПроизведение M·R\u00A0=\u00A0250 больше 200."},
      {"several wrong", "9 0 1.5 2147483648\n",
       "\tМасштаб M меньше 10; размер R меньше 1; в поле X дробное число с точкой, а нужно "
       "целое; число в поле Y слишком велико по модулю (программа принимает числа от "
       "−2147483648 до 2147483647)."},
      {"a text one character longer than a field", "20 " + too_long_size + " -2 3\n",
       "\tВ поле размера R больше 10000 знаков."},
      {"a text of a million characters and an empty one", million + " 5 0\n",
       "\tВ поле масштаба M больше 10000 знаков; поле Y пустое."},
      {"a million characters and five texts", "20 5 " + million + " 3 4\n",
       "\tВ строке больше четырёх значений: нужны только M, R, X и Y."},
      {"a line longer than is read", PaddedTo("20 5 -2 3 4", kLongestLine + 1) + "\n",
       "\tСтрока длиннее 1048576 байт."},
  };
  for (const LineCase& test : cases) {
    const BatchRun run = Answer(test.input, TestReason);
    EXPECT_FALSE(run.error) << test.name << ": " << run.error.value_or("");
    EXPECT_EQ(run.output, kInvalid + test.answers + "\n") << test.name;
  }
}

TEST(AnswerLines, AnswersEachLineBeforeTheNextArrives) {
  // The test writes to questions[1] and reads from answers[0]; the reader thread holds the
  // opposite ends.
  int questions[2];
  int answers[2];
  ASSERT_EQ(pipe(questions), 0);
  ASSERT_EQ(pipe(answers), 0);
  // Written by the reader thread and read only after join(), so it needs no lock.
  std::optional<std::string> error;
  std::thread reader([&] {
    error = AnswerLines(questions[0], answers[1], nullptr);
    // If the reader stops early, this ends the answers' pipe, and the waiting test sees that at
    // once rather than after the whole timeout.
    close(answers[1]);
  });
  // Each answer must come while the input stays open, as at a terminal.
  for (const auto& [question, answer] :
       {std::pair{"20 5 -2 3\n", kInside}, {"20;5;2;-3\n", kOutside}}) {
    ASSERT_EQ(write(questions[1], question, std::strlen(question)),
              static_cast<ssize_t>(std::strlen(question)));
    pollfd ready{answers[0], POLLIN, 0};
    // Waits up to 20 seconds. A reader that held its answer back until more input came would fail
    // here instead of hanging the test in read().
    ASSERT_EQ(poll(&ready, 1, 20'000), 1) << "no answer to " << question;
    std::string got(answer.size() + 1, '\0');
    ASSERT_EQ(read(answers[0], got.data(), got.size()), static_cast<ssize_t>(got.size()));
    EXPECT_EQ(got, answer + "\n");
  }
  // Closing the only writing end is what ends the input. It must come before join(), as
  // AnswerLines would otherwise go on waiting for another line.
  close(questions[1]);
  reader.join();
  close(questions[0]);
  close(answers[0]);
  EXPECT_FALSE(error);
}

TEST(AnswerLines, SaysWhyWhenReadingOrWritingFails) {
  // A folder can be opened for reading, but read() on it fails, which gives a read error without
  // any special file.
  const int folder = open("/tmp", O_RDONLY | O_DIRECTORY);
  TemporaryFile out;
  const std::optional<std::string> read_error = AnswerLines(folder, out.fd(), nullptr);
  close(folder);
  ASSERT_TRUE(read_error);
  EXPECT_NE(read_error->find("прочитать"), std::string::npos) << *read_error;

  TemporaryFile in;
  ASSERT_EQ(write(in.fd(), "20 5 -2 3\n", 10), 10);
  // Writing and reading share one file offset, so without going back to the start the reader would
  // find no input.
  lseek(in.fd(), 0, SEEK_SET);
  // Opening /dev/full succeeds, and each write to it fails as on a full disk. The input here is
  // valid, so the error can only come from writing the answer.
  const int full = open("/dev/full", O_WRONLY);
  const std::optional<std::string> write_error = AnswerLines(in.fd(), full, nullptr);
  close(full);
  ASSERT_TRUE(write_error);
  EXPECT_NE(write_error->find("записать"), std::string::npos) << *write_error;
}

}  // namespace
