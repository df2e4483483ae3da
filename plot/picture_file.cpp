#include "plot/picture_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

const QString kWriteFailed = QStringLiteral("Данные не удалось записать: возможно, диск заполнен.");

QString Quoted(const QString& path) {
  return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

// Why no file can be made at the path, as far as the names on the way tell: the
// target is a folder, a folder on the way is missing or is a file.
std::optional<QString> UnusablePath(const QString& path) {
  const QFileInfo target(path);
  if (target.isDir())
    return QStringLiteral("%1 — это папка, а не файл.").arg(Quoted(path));
  // The nearest part of the path that exists tells which of the two it is.
  QString existing = target.absolutePath();
  while (!QFileInfo::exists(existing) && !QDir(existing).isRoot())
    existing = QFileInfo(existing).absolutePath();
  if (!QFileInfo(existing).isDir())
    return QStringLiteral("%1 — это файл, а не папка.").arg(Quoted(existing));
  if (existing != target.absolutePath())
    return QStringLiteral("Папки %1 нет.").arg(Quoted(target.absolutePath()));
  return std::nullopt;
}

}  // namespace

std::optional<QString> WritePng(const QImage& picture, const QString& path) {
  if (std::optional<QString> unusable = UnusablePath(path))
    return unusable;

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isWritable())
      return QStringLiteral("Нет прав на запись в папку %1.").arg(Quoted(folder));
    return QStringLiteral("Файл не удалось создать в папке %1.").arg(Quoted(folder));
  }
  QImageWriter writer(&file, "png");
  const bool encoded = writer.write(picture);
  const bool device_failed = file.error() != QFileDevice::NoError;
  if (device_failed || !encoded) {
    // Without commit() the temporary file is removed and the target stays as it was.
    file.cancelWriting();
    return device_failed ? kWriteFailed
                         : QStringLiteral("Рисунок не удалось записать в формате PNG.");
  }
  if (!file.commit())
    return kWriteFailed;
  return std::nullopt;
}

QByteArray PngData(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(picture);
  return png;
}
