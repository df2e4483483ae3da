/*
 * Normalises a pupil's answer and looks it up whole in the word list that the program's exit
 * status selects, so a partial or longer phrase does not match.
 */
#include "cli/pupil_answer.h"

#include <QString>
#include <QStringList>

#include "cli/answer.h"

namespace {

// The words of each answer, in lower case, without a closing sign.
const QStringList kInsideWords{QStringLiteral("принадлежит"), QStringLiteral("да"),
                               QStringLiteral("+")};
const QStringList kOutsideWords{QStringLiteral("не принадлежит"), QStringLiteral("нет"),
                                QStringLiteral("-"), QStringLiteral("−")};
const QStringList kInvalidWords{QStringLiteral("введены неверные данные"),
                                QStringLiteral("неверные данные")};

}  // namespace

bool PupilAnswerIsRight(std::string_view pupil_answer, int status) {
  QString words =
      QString::fromUtf8(pupil_answer.data(), static_cast<qsizetype>(pupil_answer.size()))
          .trimmed()
          .toLower();
  // One closing sign comes off, so «да!» matches and «да!!» does not.
  if (words.size() > 1 && (words.endsWith(u'!') || words.endsWith(u'.')))
    words.chop(1);
  const QStringList& right = status == kInsideStatus    ? kInsideWords
                             : status == kOutsideStatus ? kOutsideWords
                                                        : kInvalidWords;
  // Trimmed again because a space may stand before the sign taken off: «Да !» is «да » by now.
  return right.contains(words.trimmed());
}
