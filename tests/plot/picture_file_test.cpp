// Pictures for files: every pixel enlarged to a square, the formats a picture
// is saved in, and a table of targets against what a save must give: names at
// and past the file system's limit, the attributes of a replaced file, links to
// other suffixes, descriptors' paths and a save ended by a signal. The targets
// are tried on the machine's file system, which has unnamed temporary files,
// and on the stand-in that has none (tests/support/file_system_stand_in.cpp).

#include "plot/picture_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plot/drawing_picture.h"

// Names in failure messages as text; a QStringList prints as a list of them.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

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

// A picture the size of the window's drawing, in many colours.
const QImage& Drawing() {
  static const QImage picture = RandomPicture(416, 419);
  return picture;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(data);
}

std::string Text(const std::optional<QString>& reason) {
  return reason ? reason->toStdString() : "(written)";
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

TEST(PictureFormatOfName, FollowsTheSuffixInAnyCase) {
  const struct {
    const char* name;
    const char* format;  // null: refused
  } cases[] = {
      {"график.png", "png"}, {"a.PNG", "png"},      {"a.bmp", "bmp"},        {"a.PPM", "ppm"},
      {"a.xpm", "xpm"},      {"no-suffix", "png"},  {"folder.png/a", "png"}, {"a.jpg", nullptr},
      {"a.JPEG", nullptr},   {"a.ico", nullptr},    {"a.cur", nullptr},      {"a.pbm", nullptr},
      {"a.xbm", nullptr},    {"a.tochka", nullptr}, {"a.png.txt", nullptr},
  };
  for (const auto& test : cases) {
    const std::optional<QByteArray> format = PictureFormatOfName(QString::fromUtf8(test.name));
    if (test.format == nullptr) {
      EXPECT_FALSE(format) << test.name;
    } else {
      EXPECT_EQ(format.value_or("none"), QByteArray(test.format)) << test.name;
    }
  }
}

// A format is offered exactly when what it writes reads back as the same
// picture, every pixel at its size and colour.
TEST(PictureSuffixes, AreTheFormatsThatKeepThePictureWhole) {
  const QImage picture = EnlargedPicture(Drawing(), 2);
  const QStringList offered = PictureSuffixes();
  ASSERT_FALSE(offered.isEmpty());
  EXPECT_EQ(offered.constFirst(), QStringLiteral(".png"));
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
    const QImage read = QImage::fromData(PictureData(picture, format), format);
    const bool whole =
        read.size() == picture.size() && read.convertToFormat(QImage::Format_RGB32) == picture;
    EXPECT_EQ(offered.contains(QStringLiteral(".") + QString::fromLatin1(format)), whole)
        << format.constData();
  }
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

enum class Temporaries { kUnnamed, kNamedOnly };

// Each target on a file system with unnamed temporary files and on one without.
class SaveTargets : public testing::TestWithParam<Temporaries> {
 protected:
  void SetUp() override {
    if (GetParam() == Temporaries::kNamedOnly)
      setenv("TOCHKA_NO_UNNAMED_TEMPORARIES", "1", 1);
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override { unsetenv("TOCHKA_NO_UNNAMED_TEMPORARIES"); }

  QString Path(const QString& name) const { return folder_.filePath(name); }

  // Every name in the folder, hidden ones too, so that a temporary file left
  // behind shows.
  QStringList Listing() const {
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
  }

  QTemporaryDir folder_;
};

const char kNameTooLong[] = "имя файла длиннее, чем допускает файловая система";

// Names at the limit are written and written again over the older file; past
// it, they are refused before anything is written, in ASCII and in Cyrillic
// (two bytes a letter).
TEST_P(SaveTargets, NamesAtAndPastTheLimit) {
  const long limit = pathconf(QFile::encodeName(folder_.path()).constData(), _PC_NAME_MAX);
  ASSERT_EQ(limit, 255) << "the cases are written for a limit of 255 bytes";
  const QString png = QStringLiteral(".png");
  const struct {
    const char* label;
    QString name;
    bool written;
  } cases[] = {
      {"ASCII, 255 bytes", QString(251, u'a') + png, true},
      {"ASCII, 256 bytes", QString(252, u'a') + png, false},
      {"Cyrillic, 255 bytes", QString(125, u'я') + QStringLiteral("a") + png, true},
      {"Cyrillic, 256 bytes", QString(126, u'я') + png, false},
      {"ASCII, 4000 bytes", QString(3996, u'a') + png, false},
      {"Cyrillic, 4000 bytes", QString(1998, u'я') + png, false},
  };
  for (const auto& test : cases) {
    const QString path = Path(test.name);
    for (int save = 1; save <= 2; ++save) {
      const std::optional<QString> reason = WritePicture(Drawing(), path);
      if (test.written) {
        EXPECT_FALSE(reason) << test.label << ", save " << save << ": " << Text(reason);
        EXPECT_EQ(Listing(), QStringList{test.name}) << test.label;
        EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), Drawing()) << test.label;
      } else {
        EXPECT_TRUE(reason && reason->contains(QString::fromUtf8(kNameTooLong)))
            << test.label << ": " << Text(reason);
        EXPECT_EQ(Listing(), QStringList()) << test.label;
      }
    }
    QFile::remove(path);
  }
}

// A replaced file keeps its mode, and for root its owner and group; a file
// nobody may write to and a file with other names are refused and stay as they
// were.
TEST_P(SaveTargets, AReplacedFileKeepsItsAttributes) {
  constexpr uid_t kSameOwner = static_cast<uid_t>(-1);
  constexpr gid_t kSameGroup = static_cast<gid_t>(-1);
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kNogroup = 65534;
  const struct {
    const char* label;
    mode_t mode;
    uid_t owner;
    gid_t group;
    bool hard_link;
    const char* refusal;  // null: written
  } cases[] = {
      {"mode 0640", 0640, kSameOwner, kSameGroup, false, nullptr},
      {"mode 0604", 0604, kSameOwner, kSameGroup, false, nullptr},
      {"mode 0755", 0755, kSameOwner, kSameGroup, false, nullptr},
      {"group nogroup", 0664, kSameOwner, kNogroup, false, nullptr},
      {"owner nobody, group nogroup", 0666, kNobody, kNogroup, false, nullptr},
      {"read-only, 0444", 0444, kSameOwner, kSameGroup, false, "доступен только для чтения"},
      {"read-only, 0400", 0400, kSameOwner, kSameGroup, false, "доступен только для чтения"},
      {"a hard link", 0644, kSameOwner, kSameGroup, true, "есть и другие имена (жёсткие ссылки"},
  };
  // Giving a file to another owner or group needs root, as CI runs.
  std::vector<std::string> needs_root;
  for (const auto& test : cases) {
    if ((test.owner != kSameOwner || test.group != kSameGroup) && geteuid() != 0) {
      needs_root.push_back(test.label);
      continue;
    }
    const QString path = Path(QStringLiteral("older.png"));
    const QByteArray older("older picture");
    WriteFile(path, older);
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(chown(name.constData(), test.owner, test.group), 0) << test.label;
    ASSERT_EQ(chmod(name.constData(), test.mode), 0) << test.label;
    const QString other_name = Path(QStringLiteral("other.png"));
    if (test.hard_link) {
      ASSERT_EQ(link(name.constData(), QFile::encodeName(other_name).constData()), 0);
    }
    struct stat before;
    ASSERT_EQ(stat(name.constData(), &before), 0);

    const std::optional<QString> reason = WritePicture(Drawing(), path);
    struct stat after;
    ASSERT_EQ(stat(name.constData(), &after), 0) << test.label;
    EXPECT_EQ(after.st_mode, before.st_mode) << test.label;
    EXPECT_EQ(after.st_uid, before.st_uid) << test.label;
    EXPECT_EQ(after.st_gid, before.st_gid) << test.label;
    if (test.refusal == nullptr) {
      EXPECT_FALSE(reason) << test.label << ": " << Text(reason);
      EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), Drawing()) << test.label;
    } else {
      EXPECT_TRUE(reason && reason->contains(QString::fromUtf8(test.refusal)))
          << test.label << ": " << Text(reason);
      EXPECT_EQ(Contents(path), older) << test.label;
      EXPECT_EQ(after.st_ino, before.st_ino) << test.label;
      EXPECT_EQ(after.st_nlink, before.st_nlink) << test.label;
    }
    const QStringList expected =
        test.hard_link ? QStringList{QStringLiteral("older.png"), QStringLiteral("other.png")}
                       : QStringList{QStringLiteral("older.png")};
    EXPECT_EQ(Listing(), expected) << test.label;
    chmod(name.constData(), 0600);
    QFile::remove(path);
    QFile::remove(other_name);
  }
  if (!needs_root.empty())
    GTEST_SKIP() << needs_root.size() << " case(s) need root, as CI runs, such as "
                 << needs_root[0];
}

// A new file gets the mode every new file gets: 0666 less the umask.
TEST_P(SaveTargets, ANewFileHasTheUsualMode) {
  const mode_t umask_before = umask(027);
  const QString path = Path(QStringLiteral("new.png"));
  const std::optional<QString> reason = WritePicture(Drawing(), path);
  umask(umask_before);
  ASSERT_FALSE(reason) << Text(reason);
  struct stat status;
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Listing(), QStringList{QStringLiteral("new.png")});
}

// Each suffix, and links to other suffixes: the format is that of the name
// finally written, and the others are refused with the list of what is
// possible.
TEST_P(SaveTargets, TheFormatFollowsTheNameWritten) {
  const struct {
    const char* label;
    const char* chosen;
    const char* link_target;  // null: the chosen name is a file
    const char* format;       // null: refused
  } cases[] = {
      {".png", "a.png", nullptr, "png"},
      {".bmp", "a.bmp", nullptr, "bmp"},
      {".ppm", "a.ppm", nullptr, "ppm"},
      {".xpm", "a.xpm", nullptr, "xpm"},
      {"no suffix", "a", nullptr, "png"},
      {".jpg", "a.jpg", nullptr, nullptr},
      {".jpeg", "a.jpeg", nullptr, nullptr},
      {".ico", "a.ico", nullptr, nullptr},
      {".cur", "a.cur", nullptr, nullptr},
      {".pbm", "a.pbm", nullptr, nullptr},
      {".pgm", "a.pgm", nullptr, nullptr},
      {".xbm", "a.xbm", nullptr, nullptr},
      {"a link .png to .jpg", "x.png", "x.jpg", nullptr},
      {"a link .png to .bmp", "x.png", "x.bmp", "bmp"},
      {"a link .jpg to .png", "x.jpg", "x.png", "png"},
  };
  const QString possible = PictureSuffixes().join(QStringLiteral(", "));
  for (const auto& test : cases) {
    const QString chosen = Path(QString::fromUtf8(test.chosen));
    QString written = chosen;
    if (test.link_target != nullptr) {
      written = Path(QString::fromUtf8(test.link_target));
      ASSERT_TRUE(QFile::link(written, chosen)) << test.label;
    }
    const std::optional<QString> reason = WritePicture(Drawing(), chosen);
    if (test.format == nullptr) {
      EXPECT_TRUE(reason && reason->contains(QStringLiteral("можно ") + possible))
          << test.label << ": " << Text(reason);
      EXPECT_FALSE(QFileInfo::exists(written)) << test.label;
    } else {
      EXPECT_FALSE(reason) << test.label << ": " << Text(reason);
      EXPECT_EQ(QImage(written, test.format).convertToFormat(QImage::Format_RGB32), Drawing())
          << test.label;
      EXPECT_EQ(Contents(written), PictureData(Drawing(), test.format)) << test.label;
    }
    if (test.link_target != nullptr) {
      EXPECT_TRUE(QFileInfo(chosen).isSymLink()) << test.label;
    }
    QFile::remove(chosen);
    QFile::remove(written);
    EXPECT_EQ(Listing(), QStringList()) << test.label;
  }
}

// A descriptor's path is written to where it leads to a file, and refused,
// under the name given, where it leads to a pipe.
TEST_P(SaveTargets, ADescriptorsPath) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const QString pipe_path = QStringLiteral("/proc/self/fd/%1").arg(pipe_ends[1]);
  const std::optional<QString> refusal = WritePicture(Drawing(), pipe_path);
  EXPECT_TRUE(refusal &&
              refusal->startsWith(QStringLiteral("«%1» — это не обычный файл").arg(pipe_path)))
      << Text(refusal);
  close(pipe_ends[0]);
  close(pipe_ends[1]);

  const QString file_path = Path(QStringLiteral("open.png"));
  WriteFile(file_path, "older");
  QFile open_file(file_path);
  ASSERT_TRUE(open_file.open(QIODevice::ReadOnly));
  const std::optional<QString> reason =
      WritePicture(Drawing(), QStringLiteral("/proc/self/fd/%1").arg(open_file.handle()));
  EXPECT_FALSE(reason) << Text(reason);
  EXPECT_EQ(QImage(file_path).convertToFormat(QImage::Format_RGB32), Drawing());
  EXPECT_EQ(Listing(), QStringList{QStringLiteral("open.png")});
}

// A hang-up, an interrupt or a termination that arrives once the picture is
// written and before it takes the target's name ends the program as the signal
// does, and leaves the older file whole and nothing beside it. The child runs
// the test afresh, as image conversions leave threads that a fork would not
// take along; it is told the path of this run's file.
TEST_P(SaveTargets, ASignalLeavesNoFileBehind) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QString path = Path(QStringLiteral("keep.png"));
  const QByteArray older("older picture");
  WriteFile(path, older);
  setenv("TOCHKA_TEST_KEPT_FILE", QFile::encodeName(path).constData(), 0);
  for (const int signal_number : {SIGHUP, SIGINT, SIGTERM}) {
    EXPECT_EXIT(
        {
          setenv("TOCHKA_SIGNAL_AT_FSYNC", std::to_string(signal_number).c_str(), 1);
          WritePicture(Drawing(), QFile::decodeName(std::getenv("TOCHKA_TEST_KEPT_FILE")));
          std::_Exit(0);
        },
        testing::KilledBySignal(signal_number), "")
        << "signal " << signal_number;
    EXPECT_EQ(Contents(path), older) << "signal " << signal_number;
    EXPECT_EQ(Listing(), QStringList{QStringLiteral("keep.png")}) << "signal " << signal_number;
  }
  unsetenv("TOCHKA_TEST_KEPT_FILE");
}

INSTANTIATE_TEST_SUITE_P(FileSystems, SaveTargets,
                         testing::Values(Temporaries::kUnnamed, Temporaries::kNamedOnly),
                         [](const testing::TestParamInfo<Temporaries>& param_info) {
                           return param_info.param == Temporaries::kUnnamed
                                      ? "UnnamedTemporaries"
                                      : "NamedTemporariesOnly";
                         });

}  // namespace
