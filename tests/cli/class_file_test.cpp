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
       "M;R;X;Y;Ответ\r\n20;5;-2;3;" + kInside + "\r\n20;5;2;-3;" + kOutside + "\r\n"},
      {"Cyrillic names, any case, another order", "у;Х;Размер;МАСШТАБ\r\n3;-2;5;20\r\n",
       kInside + "\n", "у;Х;Размер;МАСШТАБ;Ответ\r\n3;-2;5;20;" + kInside + "\r\n"},
      {"Cyrillic letters, spaces between", "М Р Х У\n20 5 2 -3\n", kOutside + "\n",
       "М;Р;Х;У;Ответ\r\n20;5;2;-3;" + kOutside + "\r\n"},
      {"a pupil's name and a column no question needs",
       "Фамилия;M;R;X;Y;Класс\r\nИванова;20;5;-2;3;8 Б\r\nПетров;20;5;2;-3;8 Б\r\n",
       kInside + "\n" + kOutside + "\n",
       "Фамилия;M;R;X;Y;Класс;Ответ\r\nИванова;20;5;-2;3;8 Б;" + kInside +
           "\r\nПетров;20;5;2;-3;8 Б;" + kOutside + "\r\n"},
      {"quoted, with a separator inside a name",
       "\"Ученик\";\"M\";\"R\";\"X\";\"Y\"\r\n\"Сидоров; Пётр\";\"20\";\"5\";\"-2\";\"3\"\r\n",
       kInside + "\n", "Ученик;M;R;X;Y;Ответ\r\n\"Сидоров; Пётр\";20;5;-2;3;" + kInside + "\r\n"},
      {"a row shorter than the header, an empty row", "Имя;M;R;X;Y\nАня;20;5\n\n",
       kInvalid + "\n" + kInvalid + "\n",
       "Имя;M;R;X;Y;Ответ\r\nАня;20;5;;;" + kInvalid + "\r\n\r\n"},
      {"a header alone", "M;R;X;Y\n", "", "M;R;X;Y;Ответ\r\n"},
      {"a number among the names: a question", "M;R;X;5\n", kInvalid + "\n",
       "M;R;X;Y;Ответ\r\nM;R;X;5;" + kInvalid + "\r\n"},
      {"words that name no columns: a question", "a;b;c;d\n20;5;-2;3\n",
       kInvalid + "\n" + kInside + "\n",
       "M;R;X;Y;Ответ\r\na;b;c;d;" + kInvalid + "\r\n20;5;-2;3;" + kInside + "\r\n"},
      {"a name given twice: a question", "M;R;X;Y;x\n", kInvalid + "\n",
       "M;R;X;Y;Ответ\r\nM;R;X;Y;" + kInvalid + "\r\n"},
      {"a header only on the first line", "20;5;-2;3\nM;R;X;Y\n", kInside + "\n" + kInvalid + "\n",
       "M;R;X;Y;Ответ\r\n20;5;-2;3;" + kInside + "\r\nM;R;X;Y;" + kInvalid + "\r\n"},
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
