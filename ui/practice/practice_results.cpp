#include "ui/practice/practice_results.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "logic/region.h"

namespace {

const QString kHeader = QStringLiteral("Время;Имя;R;X;Y;Ответ ученика;Верный ответ;Проверка\r\n");

// A cell as RFC 4180 quotes it where it holds a separator, a quote or a line
// end; a name a spreadsheet would run as a formula is kept a text by a leading
// apostrophe.
QString Cell(QString text) {
  if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
    text.prepend(u'\'');
  if (!text.contains(u';') && !text.contains(u',') && !text.contains(u'"') &&
      !text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n'))
    return text;
  text.replace(u'"', QStringLiteral("\"\""));
  return u'"' + text + u'"';
}

QString Verdict(bool inside) {
  return QString::fromUtf8(VerdictText(inside));
}

}  // namespace

QString DefaultResultsFile(const QDate& day) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(
      QStringLiteral("tochka-тренировка-%1.csv").arg(day.toString(QStringLiteral("yyyy-MM-dd"))));
}

QString PracticeResults::Append(const QString& pupil_name, const PracticeAnswer& answer,
                                const QDateTime& when) const {
  const PracticeQuestion& question = answer.question;
  // The numbers in ASCII, with the hyphen-minus, as the check reads them.
  const QStringList cells{when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                          Cell(pupil_name.simplified()),
                          QString::number(question.size),
                          QString::number(question.x),
                          QString::number(question.y),
                          Verdict(answer.pupil_says_inside),
                          Verdict(answer.inside),
                          answer.Right() ? QStringLiteral("верно") : QStringLiteral("неверно")};
  QString row = cells.join(u';') + QStringLiteral("\r\n");

  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) {
    return QStringLiteral("Не удалось создать папку «%1» для результатов.")
        .arg(QDir::toNativeSeparators(folder));
  }
  QFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
    return QStringLiteral("Не удалось открыть файл результатов «%1»: %2.")
        .arg(QDir::toNativeSeparators(path_), file.errorString());
  }
  QByteArray bytes;
  if (file.size() == 0)
    bytes = QByteArrayLiteral("\xEF\xBB\xBF") + kHeader.toUtf8();
  bytes += row.toUtf8();
  // The row goes out in one write and is flushed at once, so that a full disk
  // is told at this answer rather than at some later one.
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  if (!written || file.error() != QFileDevice::NoError) {
    return QStringLiteral("Не удалось записать результат в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path_), file.errorString());
  }
  return {};
}
