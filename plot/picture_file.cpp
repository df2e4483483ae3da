#include "plot/picture_file.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>
#include <cerrno>

#include "plot/whole_file.h"

namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

// The formats that keep every pixel: lossless, in full colour and at any size.
// JPEG changes colours, the icon formats take at most 256 pixels a side, and
// PBM, PGM and XBM keep one bit or grey.
constexpr const char* kWholePictureFormats[] = {"png", "bmp", "ppm", "xpm"};

std::optional<QString> NameTooLong(qsizetype bytes, long limit) {
  return QStringLiteral(
             "Для этой папки имя файла длиннее, чем допускает файловая система: байтов в имени — "
             "%1, а предел — %2.")
      .arg(bytes)
      .arg(limit);
}

// Why the name or the whole path does not fit the file system: the name, or
// the temporary file's beside it, takes more bytes than the folder's file
// system allows, or the path more than the system does.
std::optional<QString> UnfitName(const QString& target) {
  const QFileInfo info(target);
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  const qsizetype name_bytes = QFile::encodeName(info.fileName()).size();
  const long name_limit = pathconf(folder.constData(), _PC_NAME_MAX);
  if (name_limit > 0 && std::max<qsizetype>(name_bytes, kTemporaryNameLength) > name_limit)
    return NameTooLong(name_bytes, name_limit);
  const qsizetype path_bytes =
      std::max(folder.size() + 1 + std::max<qsizetype>(name_bytes, kTemporaryNameLength),
               QFile::encodeName(target).size());
  if (path_bytes >= PATH_MAX) {
    return QStringLiteral(
               "Путь к файлу длиннее, чем допускает система: байтов в нём — %1, а предел — %2.")
        .arg(path_bytes)
        .arg(PATH_MAX - 1);
  }
  return std::nullopt;
}

// Why the target's name asks for no format that keeps the picture whole.
std::optional<QString> UnfitFormat(const QString& path, const QString& target) {
  if (PictureFormatOfName(target))
    return std::nullopt;
  QString reason =
      QStringLiteral(
          "Расширение «.%1» не называет формат, в котором рисунок сохраняется целиком, в своём "
          "размере и цветах; можно %2.")
          .arg(QFileInfo(target).suffix(), PictureSuffixes().join(QStringLiteral(", ")));
  if (QFileInfo(path).absoluteFilePath() != target)
    reason.prepend(QStringLiteral("Ссылка ведёт в файл %1. ").arg(Quoted(target)));
  return reason;
}

// Why an existing target is not to be replaced: it is read-only, or it has
// other names.
std::optional<QString> UnfitExisting(const QString& target) {
  const QByteArray bytes = QFile::encodeName(target);
  struct stat status;
  if (stat(bytes.constData(), &status) != 0)
    return std::nullopt;
  if (access(bytes.constData(), W_OK) != 0 && errno == EROFS) {
    return QStringLiteral("Диск с папкой %1 доступен только для чтения.")
        .arg(Quoted(QFileInfo(target).absolutePath()));
  }
  // Root may write to any file; a file nobody may write to stays as it is all
  // the same.
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(bytes.constData(), W_OK) != 0)
    return QStringLiteral("Файл %1 доступен только для чтения.").arg(Quoted(target));
  if (status.st_nlink > 1) {
    return QStringLiteral(
               "У файла %1 есть и другие имена (жёсткие ссылки: %2): заменённый, он перестал бы "
               "быть с ними одним файлом, поэтому рисунок в него не сохраняется.")
        .arg(Quoted(target))
        .arg(status.st_nlink);
  }
  return std::nullopt;
}

// Why the written data did not reach the disk, by the errno value of the step
// that failed.
QString WriteFailure(const QString& target, int error) {
  const QString folder = QFileInfo(target).absolutePath();
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("На диске с папкой %1 не хватает места.").arg(Quoted(folder));
    case EROFS:
      return QStringLiteral("Диск с папкой %1 доступен только для чтения.").arg(Quoted(folder));
    case EACCES:
    case EPERM:
      return QStringLiteral("Нет прав на запись в папку %1.").arg(Quoted(folder));
    case ENAMETOOLONG:
      return NameTooLong(QFile::encodeName(QFileInfo(target).fileName()).size(),
                         pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX))
          .value();
    case EIO:
      return QStringLiteral("Данные не удалось записать на диск.");
    default:
      return QStringLiteral("Файл не удалось записать в папку %1 (ошибка системы %2).")
          .arg(Quoted(folder))
          .arg(error);
  }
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

// Why the path, or where it leads, is no place for a file: a folder, or a
// FIFO, a device or a socket.
std::optional<QString> NoRegularFile(const QString& path) {
  struct stat status;
  if (stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
    return std::nullopt;
  if (S_ISDIR(status.st_mode))
    return QStringLiteral("%1 — это папка, а не файл.").arg(Quoted(path));
  return QStringLiteral(
             "%1 — это не обычный файл (канал, устройство или сокет): рисунок в него не "
             "сохраняется.")
      .arg(Quoted(path));
}

// Why a folder on the way to the target is missing or is a file: the nearest
// part of the path that exists tells.
std::optional<QString> MissingFolder(const QString& target) {
  const QString folder = QFileInfo(target).absolutePath();
  QString existing = folder;
  while (!QFileInfo::exists(existing) && !QDir(existing).isRoot()) {
    const QString parent = QFileInfo(existing).absolutePath();
    if (parent == existing)
      break;  // a path that names no folder at all
    existing = parent;
  }
  if (!QFileInfo(existing).isDir())
    return QStringLiteral("%1 — это файл, а не папка.").arg(Quoted(existing));
  if (existing != folder)
    return QStringLiteral("Папки %1 нет.").arg(Quoted(folder));
  return std::nullopt;
}

// UnusableSaveTarget, or the same checks but the one of the picture's format.
std::optional<QString> UnusableTarget(const QString& path, bool picture) {
  if (path.isEmpty())
    return QStringLiteral("Имя файла пустое.");
  const QString target = SaveTarget(path);
  if (std::optional<QString> loop = LinkLoop(target))
    return loop;
  if (std::optional<QString> special = NoRegularFile(target))
    return special;
  // A descriptor's path leads to a pipe or a socket through a link that names
  // no file.
  if (std::optional<QString> special = NoRegularFile(path))
    return special;
  const std::optional<QString> format =
      picture ? UnfitFormat(path, target) : std::optional<QString>();
  for (std::optional<QString> reason :
       {MissingFolder(target), UnfitName(target), format, UnfitExisting(target)}) {
    if (reason)
      return reason;
  }
  return std::nullopt;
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
  return UnusableTarget(path, true);
}

std::optional<QString> UnusableDocumentTarget(const QString& path) {
  return UnusableTarget(path, false);
}

std::optional<QString> WriteDocument(const QByteArray& data, const QString& path) {
  return WriteDocument(MadeBytes(data), path);
}

std::optional<QString> WriteDocument(const ByteSource& source, const QString& path) {
  if (std::optional<QString> unusable = UnusableDocumentTarget(path))
    return unusable;
  const QString target = SaveTarget(path);
  if (const int error = WriteWholeFile(target, source))
    return WriteFailure(target, error);
  return std::nullopt;
}

QStringList PictureSuffixes() {
  const QList<QByteArray> written = QImageWriter::supportedImageFormats();
  QStringList suffixes;
  for (const char* format : kWholePictureFormats) {
    if (written.contains(format))
      suffixes << QStringLiteral(".") + QString::fromLatin1(format);
  }
  return suffixes;
}

std::optional<QByteArray> PictureFormatOfName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix.isEmpty())
    return QByteArrayLiteral("png");
  if (!PictureSuffixes().contains(QStringLiteral(".") + suffix))
    return std::nullopt;
  return suffix.toLatin1();
}

std::optional<QString> WritePicture(const QImage& picture, const QString& path) {
  if (std::optional<QString> unusable = UnusableSaveTarget(path))
    return unusable;
  const QString target = SaveTarget(path);
  const QByteArray format = *PictureFormatOfName(target);
  const QByteArray data = PictureData(picture, format);
  if (data.isEmpty()) {
    return QStringLiteral("Рисунок не удалось записать в формате %1.")
        .arg(QString::fromLatin1(format.toUpper()));
  }
  if (const int error = WriteWholeFile(target, data))
    return WriteFailure(target, error);
  return std::nullopt;
}

QByteArray PictureData(const QImage& picture, const QByteArray& format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(picture))
    return {};
  return data;
}

QByteArray PngData(const QImage& picture) {
  return PictureData(picture, QByteArrayLiteral("png"));
}
