// Pictures for files: every pixel enlarged to a square, the format a name's
// suffix picks, the format's own bytes on the disk, and names no file can have.

#include "plot/picture_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <random>

#include <gtest/gtest.h>

#include "plot/drawing_picture.h"

namespace {

// The constant seed gives the same pixels on every run, so a failure can be repeated. The top byte
// is set to 0xFF to make each pixel opaque, and the random bits fill only the three colour bytes.
QImage RandomPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  std::mt19937 random(4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
  }
  return picture;
}

TEST(EnlargedPicture, MakesEveryPixelASquare) {
  const QImage picture = RandomPicture(7, 5);
  for (int factor = 1; factor <= 4; ++factor) {
    const QImage enlarged = EnlargedPicture(picture, factor);
    // Equal sizes must hold before the loops: they keep x / factor and y / factor inside the
    // source. With factor 3 the width is 21, and columns 6 to 8 all come from source column 2.
    ASSERT_EQ(enlarged.size(), picture.size() * factor) << factor;
    for (int y = 0; y < enlarged.height(); ++y) {
      for (int x = 0; x < enlarged.width(); ++x) {
        ASSERT_EQ(enlarged.pixel(x, y), picture.pixel(x / factor, y / factor))
            << "factor " << factor << " at " << x << "," << y;
      }
    }
  }
}

// Only the file name's last suffix counts: "folder.png/a" has none and gets the default png, while
// "a.png.txt" is refused. The result is lower case but not otherwise unified, so "JPEG" gives
// "jpeg", not "jpg".
TEST(PictureFormatOfName, FollowsTheSuffixInAnyCase) {
  const struct {
    const char* name;
    const char* format;  // null: refused
  } cases[] = {
      {"график.png", "png"},   {"a.PNG", "png"},      {"a.bmp", "bmp"},
      {"a.jpg", "jpg"},        {"a.JPEG", "jpeg"},    {"no-suffix", "png"},
      {"folder.png/a", "png"}, {"a.tochka", nullptr}, {"a.png.txt", nullptr},
  };
  for (const auto& test : cases) {
    const std::optional<QByteArray> format = PictureFormatOfName(QString::fromUtf8(test.name));
    if (test.format == nullptr) {
      EXPECT_FALSE(format) << test.name;
    } else {
      // A wrongly refused name shows up as a mismatch with "none" instead of reading an empty
      // optional.
      EXPECT_EQ(format.value_or("none"), QByteArray(test.format)) << test.name;
    }
  }
}

TEST(WritePicture, WritesTheFormatsOwnBytes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QImage picture = EnlargedPicture(RandomPicture(20, 10), 4);
  const struct {
    const char* name;
    QByteArray start;
  } cases[] = {
      {"a.png", QByteArray("\x89PNG")},
      {"a.bmp", QByteArray("BM")},
      {"a.jpg", QByteArray("\xFF\xD8\xFF")},
  };
  for (const auto& test : cases) {
    const QString path = folder.filePath(QString::fromUtf8(test.name));
    const QByteArray format = PictureFormatOfName(path).value_or("none");
    // The result tests false on success, so it must not be read as a success flag.
    ASSERT_FALSE(WritePicture(picture, path, format)) << test.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << test.name;
    EXPECT_TRUE(file.readAll().startsWith(test.start)) << test.name;
    // Encoding in memory must give as many bytes as the file holds.
    EXPECT_EQ(PictureData(picture, format).size(), file.size()) << test.name;
  }
  // PNG and BMP keep every pixel.
  EXPECT_EQ(QImage(folder.filePath(QStringLiteral("a.png"))).convertToFormat(QImage::Format_RGB32),
            picture);
  // The loaded image may come back in another pixel format, which would make the comparison fail
  // even with equal colours, hence the conversion. JPEG is left out because it is lossy.
  EXPECT_EQ(QImage(folder.filePath(QStringLiteral("a.bmp"))).convertToFormat(QImage::Format_RGB32),
            picture);
}

// A returned text means refusal, and nothing means the name can be used. An existing folder is
// refused as a target, and so is a file in a folder that does not exist; "a.png" passes although
// the file is not there yet, since its folder is.
TEST(UnusableSaveTarget, RefusesAnEmptyNameAndPathsThatNameNoFolder) {
  const std::optional<QString> empty = UnusableSaveTarget(QString());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->contains(QStringLiteral("пуст"))) << empty->toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_TRUE(UnusableSaveTarget(folder.path()));
  EXPECT_TRUE(UnusableSaveTarget(folder.filePath(QStringLiteral("missing/a.png"))));
  EXPECT_FALSE(UnusableSaveTarget(folder.filePath(QStringLiteral("a.png"))));
}

}  // namespace
