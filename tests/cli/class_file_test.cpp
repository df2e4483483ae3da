// A teacher's class file with a header row: the questions read from the
// columns it names, in any order, the other columns kept in their places, and a
// first line that names no columns answered as a question, as without a header.

#include <string>

#include <gtest/gtest.h>

#include "cli/batch.h"
#include "logic/query.h"
#include "logic/region.h"
#include "tests/cli/batch_run.h"

namespace {

const std::string kMark = "\xEF\xBB\xBF";
const std::string kInside(VerdictText(true));
const std::string kOutside(VerdictText(false));
const std::string kInvalid(kInvalidQueryText);

struct ClassFileCase {
  const char* name;
  std::string file;
  std::string lines;  // the answers, one a line
  std::string table;  // the table, without its byte-order mark
};

TEST(ClassFile, ReadsTheColumnsTheHeaderNames) {
  const ClassFileCase cases[] = {
      {"Latin letters, in order", "M;R;X;Y\r\n20;5;-2;3\r\n20;5;2;-3\r\n",
       kInside + "\n" + kOutside + "\n",
       "M;R;X;Y;Верный ответ\r\n20;5;-2;3;" + kInside + "\r\n20;5;2;-3;" + kOutside + "\r\n"},
      {"Cyrillic names, any case, another order", "у;Х;Размер;МАСШТАБ\r\n3;-2;5;20\r\n",
       kInside + "\n", "у;Х;Размер;МАСШТАБ;Верный ответ\r\n3;-2;5;20;" + kInside + "\r\n"},
      {"Cyrillic letters, spaces between", "М Р Х У\n20 5 2 -3\n", kOutside + "\n",
       "М;Р;Х;У;Верный ответ\r\n20;5;2;-3;" + kOutside + "\r\n"},
      {"a pupil's name and a column no question needs",
       "Фамилия;M;R;X;Y;Класс\r\nИванова;20;5;-2;3;8 Б\r\nПетров;20;5;2;-3;8 Б\r\n",
       kInside + "\n" + kOutside + "\n",
       "Фамилия;M;R;X;Y;Класс;Верный ответ\r\nИванова;20;5;-2;3;8 Б;" + kInside +
           "\r\nПетров;20;5;2;-3;8 Б;" + kOutside + "\r\n"},
      {"quoted, with a separator inside a name",
       "\"Ученик\";\"M\";\"R\";\"X\";\"Y\"\r\n\"Сидоров; Пётр\";\"20\";\"5\";\"-2\";\"3\"\r\n",
       kInside + "\n",
       "Ученик;M;R;X;Y;Верный ответ\r\n\"Сидоров; Пётр\";20;5;-2;3;" + kInside + "\r\n"},
      {"a row shorter than the header, an empty row", "Имя;M;R;X;Y\nАня;20;5\n\n",
       kInvalid + "\n" + kInvalid + "\n",
       "Имя;M;R;X;Y;Верный ответ\r\nАня;20;5;;;" + kInvalid + "\r\n\r\n"},
      {"a name over two lines", "Имя;M;R;X;Y\r\n\"Анна\r\nМария\";20;5;-2;3\r\n", kInside + "\n",
       "Имя;M;R;X;Y;Верный ответ\r\n\"Анна\r\nМария\";20;5;-2;3;" + kInside + "\r\n"},
      {"a header alone", "M;R;X;Y\n", "", "M;R;X;Y;Верный ответ\r\n"},
      {"a number among the names: a question", "M;R;X;5\n", kInvalid + "\n",
       "M;R;X;Y;Верный ответ\r\nM;R;X;5;" + kInvalid + "\r\n"},
      {"words that name no columns: a question", "a;b;c;d\n20;5;-2;3\n",
       kInvalid + "\n" + kInside + "\n",
       "M;R;X;Y;Верный ответ\r\na;b;c;d;" + kInvalid + "\r\n20;5;-2;3;" + kInside + "\r\n"},
      {"a name given twice: a question", "M;R;X;Y;x\n", kInvalid + "\n",
       "M;R;X;Y;Верный ответ\r\nM;R;X;Y;" + kInvalid + "\r\n"},
      {"a header only on the first line", "20;5;-2;3\nM;R;X;Y\n", kInside + "\n" + kInvalid + "\n",
       "M;R;X;Y;Верный ответ\r\n20;5;-2;3;" + kInside + "\r\nM;R;X;Y;" + kInvalid + "\r\n"},
  };
  for (const ClassFileCase& test : cases) {
    const BatchRun lines = RunBatch(test.file);
    EXPECT_FALSE(lines.error) << test.name;
    EXPECT_EQ(lines.output, test.lines) << test.name;
    const BatchRun table = RunBatch(test.file, nullptr, AnswerFormat::kCsv);
    EXPECT_FALSE(table.error) << test.name;
    EXPECT_EQ(table.output, kMark + test.table) << test.name;
  }
}

}  // namespace

namespace {

std::string Table(const std::string& file, ReasonFunction reason = nullptr) {
  const BatchRun run = RunBatch(file, reason, AnswerFormat::kCsv);
  EXPECT_FALSE(run.error) << run.error.value_or("");
  return run.output;
}

TEST(ClassFile, MarksEachWayAPupilWritesAnAnswer) {
  const struct {
    const char* question;
    const char* pupil_answer;
    bool right;
  } cases[] = {
      {"20;5;-2;3", "Принадлежит", true},
      {"20;5;-2;3", "да", true},
      {"20;5;-2;3", " ДА ", true},
      {"20;5;-2;3", "+", true},
      {"20;5;-2;3", "принадлежит!", true},
      {"20;5;-2;3", "нет", false},
      {"20;5;-2;3", "не знаю", false},
      {"20;5;2;-3", "Не принадлежит", true},
      {"20;5;2;-3", "НЕТ.", true},
      {"20;5;2;-3", "−", true},
      {"20;5;2;-3", "-", true},
      {"20;5;2;-3", "да", false},
      {"9;5;0;0", "Введены неверные данные!", true},
      {"9;5;0;0", "неверные данные", true},
      {"9;5;0;0", "нет", false},
  };
  for (const auto& test : cases) {
    const std::string table =
        Table(std::string("M;R;X;Y;Ответ\n") + test.question + ";" + test.pupil_answer + "\n");
    const std::string mark_cell = std::string(";") + (test.right ? "верно" : "неверно") + "\r\n";
    EXPECT_NE(table.find(mark_cell), std::string::npos)
        << test.question << " answered «" << test.pupil_answer << "»: " << table;
    EXPECT_NE(table.find(std::string("Итого;;;;;;верно ") + (test.right ? "1" : "0") + " из 1\r\n"),
              std::string::npos)
        << test.pupil_answer << ": " << table;
  }
}

// A class of 30 pupils, each with a question and an answer: the marks against
// the answers worked out here, and the summary against their count.
TEST(ClassFile, MarksAClassOfThirtyPupils) {
  std::string file = "Ученик;Масштаб;Размер;Х;У;Ответ ученика\r\n";
  std::string expected =
      kMark + "Ученик;Масштаб;Размер;Х;У;Ответ ученика;Верный ответ;Проверка\r\n";
  int right = 0;
  int given = 0;
  for (int pupil = 1; pupil <= 30; ++pupil) {
    const int x = pupil % 7 - 3;
    const int y = pupil % 5 - 2;
    const bool inside = RegionContains(5, x, y);
    // Every fourth pupil answers wrongly, every tenth gives no answer.
    const bool answers_rightly = pupil % 4 != 0;
    const bool gives_answer = pupil % 10 != 0;
    const bool says_inside = answers_rightly ? inside : !inside;
    const std::string answer = gives_answer ? (says_inside ? "да" : "нет") : "";
    const std::string name = "Ученик " + std::to_string(pupil);
    const std::string texts = "20;5;" + std::to_string(x) + ";" + std::to_string(y);
    file += name + ";" + texts + ";" + answer + "\r\n";
    expected += name + ";" + texts + ";" + answer + ";" + std::string(VerdictText(inside)) + ";" +
                (gives_answer ? (answers_rightly ? "верно" : "неверно") : "") + "\r\n";
    given += gives_answer ? 1 : 0;
    right += gives_answer && answers_rightly ? 1 : 0;
  }
  expected +=
      "Итого;;;;;;;верно " + std::to_string(right) + " из " + std::to_string(given) + "\r\n";
  EXPECT_EQ(given, 27);
  EXPECT_EQ(right, 21);
  EXPECT_EQ(Table(file), expected);
}

std::string TestReason(const PointQuery& query) {
  return "(" + std::to_string(query.x) + "; " + std::to_string(query.y) + ")";
}

// The program's own tables read back, plain or marked, give themselves again:
// its own columns and summary made anew rather than echoed, and its answer
// column never taken for a pupil's.
TEST(ClassFile, ReadsItsOwnTablesBack) {
  const std::string class_file =
      "Ученик;M;R;X;Y;Ответ\r\n\"Иванов, Иван\";20;5;-2;3;да\r\nПетрова;20;5;2;-3;да\r\n"
      "Сидоров;20;5;\"2,5\";1;нет\r\n";
  const std::string questions = "20 5 -2 3\n20;5;2;-3\n9 5 0 0\n";
  for (const ReasonFunction reason : {ReasonFunction{nullptr}, ReasonFunction{TestReason}}) {
    const std::string marked = Table(class_file, reason);
    EXPECT_EQ(Table(marked, reason), marked);
    const std::string plain = Table(questions, reason);
    EXPECT_EQ(Table(plain, reason), plain);
  }
  EXPECT_EQ(Table(questions), kMark + "M;R;X;Y;Верный ответ\r\n" + "20;5;-2;3;" + kInside + "\r\n" +
                                  "20;5;2;-3;" + kOutside + "\r\n" + "9;5;0;0;" + kInvalid +
                                  "\r\n");
}

// A file that asks about the region alone names no scale: its questions are
// asked at the smallest, so every size up to kLargestRegion / kSmallestScale is
// valid and a larger one is not.
TEST(ClassFile, AsksAtTheSmallestScaleWhenNoneIsNamed) {
  EXPECT_EQ(Table("Имя;R;X;Y;Ответ ученика\nАня;5;-2;3;да\nБоря;20;0;20;нет\nВера;21;0;0;да\n"),
            kMark + "Имя;R;X;Y;Ответ ученика;Верный ответ;Проверка\r\n" + "Аня;5;-2;3;да;" +
                kInside + ";верно\r\n" + "Боря;20;0;20;нет;" + kInside + ";неверно\r\n" +
                "Вера;21;0;0;да;" + kInvalid + ";неверно\r\n" + "Итого;;;;;;верно 1 из 3\r\n");
}

// The practice window's results, which name no column of M: read back, each
// pupil's answer is marked anew, whatever the file's own marks say, the
// questions asked at the smallest scale, so a size past what it allows is wrong
// input. Two pupils' files joined with cat: the second header is no question.
TEST(ClassFile, ReadsPracticeResultsBack) {
  const std::string header = "Время;Имя;R;X;Y;Ответ ученика;Верный ответ;Проверка\r\n";
  const std::string anya = kMark + header + "2027-01-05 09:00:01;Аня;5;-2;3;" + kInside + ";" +
                           kInside + ";верно\r\n" + "2027-01-05 09:00:09;Аня;5;3;0;" + kInside +
                           ";" + kOutside + ";верно\r\n";
  const std::string petya = kMark + header + "2027-01-05 09:01:00;Петя;20;0;-20;" + kInside +
                            ";;\r\n" + "2027-01-05 09:01:05;Петя;21;0;0;" + kInside + ";;\r\n";
  EXPECT_EQ(Table(anya + petya),
            kMark + "Время;Имя;R;X;Y;Ответ ученика;Верный ответ;Проверка\r\n" +
                "2027-01-05 09:00:01;Аня;5;-2;3;" + kInside + ";" + kInside + ";верно\r\n" +
                "2027-01-05 09:00:09;Аня;5;3;0;" + kInside + ";" + kOutside + ";неверно\r\n" +
                "2027-01-05 09:01:00;Петя;20;0;-20;" + kInside + ";" + kInside + ";верно\r\n" +
                "2027-01-05 09:01:05;Петя;21;0;0;" + kInside + ";" + kInvalid + ";неверно\r\n" +
                "Итого;;;;;;;верно 2 из 4\r\n");
  const BatchRun lines = RunBatch(anya + petya);
  EXPECT_EQ(lines.output, kInside + "\n" + kOutside + "\n" + kInside + "\n" + kInvalid + "\n");
  // With a column of M the scale is the file's own.
  EXPECT_EQ(RunBatch("M;R;X;Y\n9;5;0;0\n").output, kInvalid + "\n");
}

}  // namespace
