#include "plot/picture_file.h"

#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>

namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

// Why the written data did not reach the disk, as far as the disk tells.
QString WriteFailure(const QString& folder, qint64 needed) {
  const QStorageInfo storage(folder);
  if (storage.isValid() && storage.isReadOnly())
    return QStringLiteral("Диск с папкой %1 доступен только для чтения.").arg(Quoted(folder));
  if (storage.isValid() && storage.bytesAvailable() < needed)
    return QStringLiteral("На диске с папкой %1 не хватает места.").arg(Quoted(folder));
  return QStringLiteral("Данные не удалось записать на диск.");
}

// Why nothing can be saved at a symbolic link whose chain of links never ends
// in a file: a link to itself, or links that lead round in a circle. Written
// as any other path, the link would be replaced by a file. Nothing for any
// other path.
std::optional<QString> LinkLoop(const QString& path) {
  struct stat status;
  if (stat(QFile::encodeName(path).constData(), &status) == 0 || errno != ELOOP)
    return std::nullopt;
  return QStringLiteral(
             "%1 — это символическая ссылка, которая ведёт по кругу, а не к файлу: рисунок в "
             "неё не сохраняется.")
      .arg(Quoted(path));
}

// JPEG is lossy: at its best quality the thin lines and the one-pixel font keep
// their colours nearly unchanged.
constexpr int kBestJpegQuality = 100;

void Encode(QImageWriter& writer, const QByteArray& format) {
  writer.setFormat(format);
  if (format == "jpeg" || format == "jpg")
    writer.setQuality(kBestJpegQuality);
}

}  // namespace

QString SaveTarget(const QString& path) {
  QFileInfo info(path);
  // A chain of links ends somewhere, even where its last target does not
  // exist yet; a loop is cut short and reported as it stands.
  for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
    info.setFile(info.symLinkTarget());
  return info.absoluteFilePath();
}

std::optional<QString> UnusableSaveTarget(const QString& path) {
  if (path.isEmpty())
    return QStringLiteral("Имя файла пустое.");
  if (std::optional<QString> loop = LinkLoop(path))
    return loop;
  const QFileInfo target(path);
  if (target.isDir())
    return QStringLiteral("%1 — это папка, а не файл.").arg(Quoted(path));
  if (target.exists() && !target.isFile()) {
    return QStringLiteral(
               "%1 — это не обычный файл (канал, устройство или сокет): рисунок в него не "
               "сохраняется.")
        .arg(Quoted(path));
  }
  // The nearest part of the path that exists tells what is wrong on the way.
  QString existing = target.absolutePath();
  while (!QFileInfo::exists(existing) && !QDir(existing).isRoot()) {
    const QString parent = QFileInfo(existing).absolutePath();
    if (parent == existing)
      break;  // a path that names no folder at all
    existing = parent;
  }
  if (!QFileInfo(existing).isDir())
    return QStringLiteral("%1 — это файл, а не папка.").arg(Quoted(existing));
  if (existing != target.absolutePath())
    return QStringLiteral("Папки %1 нет.").arg(Quoted(target.absolutePath()));
  return std::nullopt;
}

std::optional<QByteArray> PictureFormatOfName(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
  if (suffix.isEmpty())
    return QByteArrayLiteral("png");
  if (!QImageWriter::supportedImageFormats().contains(suffix))
    return std::nullopt;
  return suffix;
}

std::optional<QString> WritePng(const QImage& picture, const QString& path) {
  return WritePicture(picture, path, QByteArrayLiteral("png"));
}

std::optional<QString> WritePicture(const QImage& picture, const QString& path,
                                    const QByteArray& format) {
  const QString target = SaveTarget(path);
  if (std::optional<QString> unusable = UnusableSaveTarget(target))
    return unusable;

  const QString folder = QFileInfo(target).absolutePath();
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) {
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isWritable())
      return QStringLiteral("Файл %1 доступен только для чтения.").arg(Quoted(target));
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly())
      return QStringLiteral("Диск с папкой %1 доступен только для чтения.").arg(Quoted(folder));
    if (!QFileInfo(folder).isWritable())
      return QStringLiteral("Нет прав на запись в папку %1.").arg(Quoted(folder));
    return QStringLiteral("Файл не удалось создать в папке %1.").arg(Quoted(folder));
  }
  QImageWriter writer(&file, format);
  Encode(writer, format);
  const bool encoded = writer.write(picture);
  const bool device_failed = file.error() != QFileDevice::NoError;
  if (device_failed || !encoded) {
    // Without commit() the temporary file is removed and the target stays as it was.
    const qint64 written = file.pos();
    file.cancelWriting();
    return device_failed ? WriteFailure(folder, written + 1)
                         : QStringLiteral("Рисунок не удалось записать в формате %1.")
                               .arg(QString::fromLatin1(format.toUpper()));
  }
  const qint64 written = file.size();
  if (!file.commit())
    return WriteFailure(folder, written);
  return std::nullopt;
}

QByteArray PictureData(const QImage& picture, const QByteArray& format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  Encode(writer, format);
  if (!writer.write(picture))
    return {};
  return data;
}

QByteArray PngData(const QImage& picture) {
  return PictureData(picture, QByteArrayLiteral("png"));
}
