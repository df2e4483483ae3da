// A class file read for its questions alone, as a worksheet or the practice asks
// them again: the valid questions with the pupils' names and their lines, and a
// sentence for every line that asks none.

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/class_questions.h"
#include "tests/cli/batch_run.h"

namespace {

struct Read {
  std::optional<std::string> error;
  ClassFile file;
};

Read ReadFile(const std::string& text) {
  TemporaryFile in;
  EXPECT_EQ(write(in.fd(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
  lseek(in.fd(), 0, SEEK_SET);
  Read read;
  read.error = ReadClassQuestions(in.fd(), read.file);
  return read;
}

struct Expected {
  std::int32_t size, x, y;
  const char* name;
  int line;
};

void ExpectQuestions(const ClassFile& file, const std::vector<Expected>& expected) {
  ASSERT_EQ(file.questions.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ClassQuestion& question = file.questions[i];
    EXPECT_EQ(question.size, expected[i].size) << i;
    EXPECT_EQ(question.x, expected[i].x) << i;
    EXPECT_EQ(question.y, expected[i].y) << i;
    EXPECT_EQ(question.name, QString::fromUtf8(expected[i].name)) << i;
    EXPECT_EQ(question.line, expected[i].line) << i;
  }
}

TEST(ClassQuestions, ReadsTheNamedColumnsAndRefusesWrongLines) {
  const Read read = ReadFile(
      "\xEF\xBB\xBF№;Фамилия;М;Р;Х;У;Ответ ученика\r\n"
      "1;Иванов;20;5;-2;3;да\r\n"
      "2;Петрова;20;5;1,5;0;нет\r\n"
      "\r\n"
      "3;\"Орлова, Анна\";10;8;0;-8;\r\n"
      "4;Сидоров;9;5;0;0;да\r\n"
      "Итого;;;;;;;верно 1 из 2\r\n"
      "\xEF\xBB\xBF№;Фамилия;М;Р;Х;У;Ответ ученика\r\n"
      "5;Кузнецова;20;5;0;0;\r\n");
  EXPECT_FALSE(read.error);
  ExpectQuestions(
      read.file,
      {{5, -2, 3, "Иванов", 2}, {8, 0, -8, "Орлова, Анна", 5}, {5, 0, 0, "Кузнецова", 9}});
  EXPECT_EQ(read.file.refusals,
            (std::vector<std::string>{"Строка 3: В поле X дробное число с запятой, а нужно целое.",
                                      "Строка 6: Масштаб M меньше 10."}));
}

TEST(ClassQuestions, ReadsFilesWithoutAHeaderOrAScale) {
  // Without a header, each line is M, R, X and Y, as `check` reads it.
  Read read = ReadFile("20 5 -2 3\n20;5;2;-3;7\n");
  EXPECT_FALSE(read.error);
  ExpectQuestions(read.file, {{5, -2, 3, "", 1}});
  EXPECT_EQ(read.file.refusals.size(), 1U);
  // Without a column of M, at the smallest scale: sizes up to 20.
  read = ReadFile("R;X;Y;Ученик\n20;0;20;Аня\n21;0;0;Боря\n");
  ExpectQuestions(read.file, {{20, 0, 20, "Аня", 2}});
  ASSERT_EQ(read.file.refusals.size(), 1U);
  EXPECT_TRUE(read.file.refusals[0].starts_with("Строка 3: ")) << read.file.refusals[0];
  // A file saved on a Russian Windows: the name in Windows-1251.
  read = ReadFile("\xD4\xE0\xEC\xE8\xEB\xE8\xFF;M;R;X;Y\r\n\xDF\xF8\xE0;20;5;1;1\r\n");
  ExpectQuestions(read.file, {{5, 1, 1, "Яша", 2}});
}

TEST(ClassQuestions, RefusesAFileOfMoreQuestionsThanAnyWorksheetAsks) {
  std::string file = "R;X;Y\n";
  for (std::size_t i = 0; i <= kMostClassQuestions; ++i)
    file += "5;1;1\n";
  const Read read = ReadFile(file);
  ASSERT_TRUE(read.error);
  EXPECT_EQ(*read.error, "В файле больше 16000 вопросов.");
}

}  // namespace
