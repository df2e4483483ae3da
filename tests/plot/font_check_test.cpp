// The plot's labels keep every character whatever fonts are installed: a face that
// draws "-" without ink is passed over for the next sans-serif face that inks every
// plot character, and when there is none the program says so.
//
// The test makes its own fonts and its own fontconfig configuration before Qt
// starts, so it depends on no font of the machine. PLOT_FONT_CASE chooses what the
// configuration offers: "inkless-only", a single face whose "-" is blank, or
// "inkless-then-boxes", that face first and a face that inks everything second.

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "box_font.h"
#include "plot/font_check.h"
#include "plot/fonts.h"
#include "tests/support/qt_test_main.h"

namespace {

const QString kInkless = QStringLiteral("Inkless Sans");
const QString kBoxes = QStringLiteral("Boxes Sans");
const QString kCharacters = QStringLiteral(" 0123456789-(;)XY");

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Both faces in a font folder of their own, and a configuration that offers
// `families` (installed in that order of preference) for "sans-serif" and for the
// layout's typeface and its stand-in.
bool SetUpFonts(const QTemporaryDir& dir, const QStringList& families) {
  const QString fonts = dir.filePath(QStringLiteral("fonts"));
  if (!QDir().mkpath(fonts))
    return false;
  for (const QString& family : families) {
    const QString blank = family == kInkless ? QStringLiteral("-") : QString();
    QString file = family;
    file.remove(u' ');
    if (!WriteFile(fonts + u'/' + file + QStringLiteral(".ttf"),
                   BoxFont(family, kCharacters, blank)))
      return false;
  }
  QByteArray prefer;
  for (const QString& family : families)
    prefer += "<family>" + family.toUtf8() + "</family>";
  QByteArray config = "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + fonts.toUtf8() +
                      "</dir>\n<cachedir>" + dir.filePath(QStringLiteral("cache")).toUtf8() +
                      "</cachedir>\n";
  for (const char* alias : {"sans-serif", kSansSerifFamily, kSansSerifSubstitute})
    config += QByteArray("<alias binding=\"same\"><family>") + alias + "</family><prefer>" +
              prefer + "</prefer></alias>\n";
  config += "</fontconfig>\n";
  const QString config_path = dir.filePath(QStringLiteral("fonts.conf"));
  if (!WriteFile(config_path, config))
    return false;
  qputenv("FONTCONFIG_FILE", config_path.toUtf8());
  return true;
}

bool Inks(const QString& family, char16_t character) {
  QFont font = LayoutFont(kSansSerifFamily, -11);
  font.setFamilies({family});
  BitmapFont bitmap(font);
  const std::vector<std::uint8_t>& mask = bitmap.GlyphOf(character).mask;
  return std::find(mask.begin(), mask.end(), std::uint8_t{1}) != mask.end();
}

}  // namespace

class PlotFontCheckTest : public QObject {
  Q_OBJECT

 public:
  explicit PlotFontCheckTest(QStringList families) : families_(std::move(families)) {}

 private slots:
  // The made faces are what the test says they are: the checks below would mean
  // nothing if the inkless face inked "-" or the other one did not.
  void theFacesAreAsMade() {
    QCOMPARE(InstalledSansSerifFamilies(), families_);
    QCOMPARE(QFontInfo(LayoutFont(kSansSerifFamily, -11)).family(), kInkless);
    QVERIFY(Inks(kInkless, u'5'));
    QVERIFY(!Inks(kInkless, u'-'));
    if (families_.contains(kBoxes))
      QVERIFY(Inks(kBoxes, u'-'));
  }

  void plotFontInksEveryCharacter() {
    const bool fallback_installed = families_.contains(kBoxes);
    PlotFontChoice choice =
        ChoosePlotFont(LayoutFont(kSansSerifFamily, -11), InstalledSansSerifFamilies());
    QCOMPARE(choice.inks_everything, fallback_installed);
    QCOMPARE(InksEveryPlotCharacter(choice.font), fallback_installed);
    // Without a face to fall back on, the preferred one is kept.
    QCOMPARE(!choice.font.GlyphOf(u'-').mask.empty(), fallback_installed);
    QCOMPARE(choice.font.height(), BitmapFont(LayoutFont(kSansSerifFamily, -11)).height());
  }

  // The window's plot font looks at the other faces only once the preferred one
  // has failed; it must still fall back then, and keep the preferred face's size.
  void windowPlotFontFallsBackWhenPreferredFails() {
    BitmapFont font = PlotFont(LayoutFont(kSansSerifFamily, -11));
    QCOMPARE(InksEveryPlotCharacter(font), families_.contains(kBoxes));
    QCOMPARE(font.height(), BitmapFont(LayoutFont(kSansSerifFamily, -11)).height());
  }

 private:
  QStringList families_;
};

int main(int argc, char* argv[]) {
  const QByteArray which = qgetenv("PLOT_FONT_CASE");
  QStringList families{kInkless};
  if (which == "inkless-then-boxes")
    families.append(kBoxes);
  else if (which != "inkless-only")
    qFatal("PLOT_FONT_CASE must be inkless-only or inkless-then-boxes");

  QTemporaryDir dir;
  if (!dir.isValid() || !SetUpFonts(dir, families))
    qFatal("could not write the test's fonts and fontconfig configuration");
  return RunQtTest<PlotFontCheckTest, QGuiApplication>(argc, argv, PrepareForThePlot, families);
}

#include "font_check_test.moc"
