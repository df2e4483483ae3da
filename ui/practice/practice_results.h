#pragma once

// The results of practice for the teacher: one CSV row per answer, appended to a
// file as soon as the answer is given, so that a window closed in the middle of a
// round loses nothing. The file is what spreadsheets in Russian open as it
// stands (UTF-8 with a byte-order mark, cells separated by ';', rows ending in
// CR LF), and its header names the columns that `tochka check` reads from a
// class file (cli/header_row.h): R, X and Y, the pupil's answer «Ответ ученика»,
// and «Верный ответ» and «Проверка», which the check makes anew, so that a
// teacher can join the pupils' files and have them marked.

#include <QDateTime>
#include <QString>

#include "logic/practice_round.h"

// The file in the user's documents folder named for the program and the day:
// ~/Documents/tochka-тренировка-2027-01-05.csv.
QString DefaultResultsFile(const QDate& day);

class PracticeResults {
 public:
  explicit PracticeResults(QString path) : path_(std::move(path)) {}

  const QString& Path() const { return path_; }

  // Appends the row of one answer given at `when` by the pupil named
  // `pupil_name` (which may be empty), after the byte-order mark and the header
  // when the file is new or empty; the folder is made when it is missing. Gives
  // why the row could not be written, in one Russian sentence, or an empty text.
  QString Append(const QString& pupil_name, const PracticeAnswer& answer,
                 const QDateTime& when) const;

 private:
  QString path_;
};
