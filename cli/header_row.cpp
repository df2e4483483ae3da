/*
 * Recognises a class file's header row and uses it to rearrange the rows beneath. ReadHeaderRow
 * matches each text, lowered, against the lists of names and records where each column stands; the
 * other two functions take that record, one to pass over rows without a question, the other to put
 * a row's texts into the order M, R, X, Y.
 */
#include "cli/header_row.h"

#include <QString>
#include <QStringList>
#include <string>

#include "logic/integer_text.h"
#include "logic/query.h"

namespace {

// The scale of a question whose file names none.
const std::string kSmallestScaleText = std::to_string(kSmallestScale);

// The names each column of a question may have, in lower case.
const std::array<QStringList, kTextsPerLine> kColumnNames{
    QStringList{QStringLiteral("m"), QStringLiteral("м"), QStringLiteral("масштаб")},
    QStringList{QStringLiteral("r"), QStringLiteral("р"), QStringLiteral("размер")},
    QStringList{QStringLiteral("x"), QStringLiteral("х")},
    QStringList{QStringLiteral("y"), QStringLiteral("у")},
};

const QStringList kPupilAnswerNames{QStringLiteral("ответ"), QStringLiteral("ответ ученика")};

const QStringList kPupilNameNames{
    QStringLiteral("фамилия"),      QStringLiteral("имя"),
    QStringLiteral("фио"),          QStringLiteral("ф. и. о."),
    QStringLiteral("ф.и.о."),       QStringLiteral("фамилия и имя"),
    QStringLiteral("фамилия, имя"), QStringLiteral("имя и фамилия"),
    QStringLiteral("ученик"),       QStringLiteral("ученица"),
    QStringLiteral("учащийся"),     QStringLiteral("name"),
};

// Taken from the headers the program writes and lowered like the text compared with them, so that
// the two cannot drift apart.
const QStringList kOwnColumnNames{
    QString::fromUtf8(kRightAnswerColumn).toLower(), QString::fromUtf8(kMarkColumn).toLower(),
    QString::fromUtf8(kReasonColumn).toLower(), QString::fromUtf8(kSolutionColumn).toLower()};

}  // namespace

std::optional<ClassColumns> ReadHeaderRow(const QuestionLine& line) {
  // The echoed flags have room for kMostTextsKept columns, so a wider line must be turned away
  // before the loop indexes them.
  if (line.too_long || line.text_count > kMostTextsKept)
    return std::nullopt;
  ClassColumns columns;
  columns.width = line.text_count;
  columns.first_text = line.texts[0];
  std::array<bool, kTextsPerLine> named{};
  for (std::size_t column = 0; column < line.text_count; ++column) {
    const std::string_view text = line.texts[column];
    // A number, even one past the 32-bit range, makes the line a question.
    const IntegerTextFault fault = ReadIntegerText(text).fault;
    // An empty text passes, so a header may have unnamed columns; they are echoed.
    if (fault != IntegerTextFault::kEmpty && fault != IntegerTextFault::kNotInteger)
      return std::nullopt;
    const QString name =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower();
    columns.echoed[column] = !kOwnColumnNames.contains(name);
    if (!columns.pupil_name && kPupilNameNames.contains(name))
      columns.pupil_name = column;
    if (kPupilAnswerNames.contains(name)) {
      // A second answer column makes the line no header, while a second name column is merely
      // passed over.
      if (columns.pupil_answer)
        return std::nullopt;
      columns.pupil_answer = column;
    }
    for (std::size_t field = 0; field < kTextsPerLine; ++field) {
      if (!kColumnNames[field].contains(name))
        continue;
      if (named[field])
        return std::nullopt;
      named[field] = true;
      columns.question[field] = column;
    }
  }
  // The scale may be left out; the region's size and the point may not.
  for (std::size_t field = 1; field < kTextsPerLine; ++field) {
    // For example, "Y;Фамилия;R;X" passes with R in column 2, X in 3, Y in 0, names in 1 and no M.
    if (!named[field])
      return std::nullopt;
  }
  return columns;
}

bool RowAsksNothing(const QuestionLine& row, const ClassColumns& columns) {
  if (columns.pupil_answer && row.text_count > 0 && row.texts[0] == kSummaryText)
    return true;
  // The same first text is not enough: a row under a header that begins with an empty text may
  // begin so too, and its numbers then show it to be a question.
  return row.texts[0] == columns.first_text && ReadHeaderRow(row);
}

QuestionLine QuestionOfRow(const QuestionLine& row, const ClassColumns& columns) {
  QuestionLine question;
  question.too_long = row.too_long;
  // Four texts even for a shorter row. Under "Y;Фамилия;R;X" the row "2;;5;1" becomes the smallest
  // scale, 5, 1, 2.
  question.text_count = kTextsPerLine;
  for (std::size_t field = 0; field < kTextsPerLine; ++field) {
    const std::optional<std::size_t> column = columns.question[field];
    if (column && *column < row.text_count)
      question.texts[field] = row.texts[*column];
  }
  if (!columns.question[0])
    question.texts[0] = kSmallestScaleText;
  return question;
}
