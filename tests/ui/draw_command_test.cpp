// `tochka draw` makes the picture the window saves: for a few searches, the PNG
// the program writes without a display equals, pixel for pixel, the file that
// «Сохранить рисунок…» writes after the same search in the window.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"
#include "ui/export/drawing_export.h"

namespace {

// The program under test, as the build names it.
QString Program() {
  return qEnvironmentVariable("TOCHKA_PROGRAM");
}

// Runs the program with no display in its environment; gives its exit status.
int RunProgram(const QStringList& arguments, QByteArray* messages) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child would otherwise inherit these from the test's own environment, where a display or a
  // platform plugin may be set, and the run would no longer show that the command works without
  // them.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  process.setProcessEnvironment(environment);
  process.start(Program(), arguments);
  // This is false when the program cannot be started as well as when it runs past two minutes; in
  // both cases `messages` keeps what it held.
  if (!process.waitForFinished(120'000))
    return -1;
  *messages = process.readAllStandardError();
  // The exit code means something only after a normal exit, so a crash is turned into -1, which no
  // caller can mistake for success.
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

class DrawCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // A failure here makes Qt Test skip the test functions, so a missing variable is reported once
  // and not for each row.
  void initTestCase() { QVERIFY2(!Program().isEmpty(), "TOCHKA_PROGRAM names no program"); }

  void drawsWhatTheWindowSaves_data() {
    // The columns are texts, not numbers, because the same strings go to the input fields and to
    // the command line, so each side does its own reading of them.
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("typical question") << "20"
                                      << "5"
                                      << "-2"
                                      << "3";
    QTest::newRow("largest region") << "10"
                                    << "20"
                                    << "-5"
                                    << "5";
    QTest::newRow("point far outside the field") << "200"
                                                 << "1"
                                                 << "-2147483648"
                                                 << "2147483647";
    QTest::newRow("hexadecimal texts") << "$14"
                                       << "0x3"
                                       << "-x2"
                                       << "1";
    QTest::newRow("odd region at the origin") << "13"
                                              << "15"
                                              << "0"
                                              << "0";
  }

  void drawsWhatTheWindowSaves() {
    QFETCH(QString, scale);
    QFETCH(QString, size);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("window.png"));
    const QString drawn = folder.filePath(QStringLiteral("draw.png"));

    WindowDriver driver;
    driver.Type(scale, size, x, y);
    driver.Click("bt_poisk");
    auto* exporter = driver.Window().findChild<DrawingExport*>();
    QVERIFY(exporter);
    // The chooser stands in for the file dialog and returns a fixed path. It holds `saved` by
    // reference, which works because `driver` is declared later and so destroyed first.
    exporter->SetFileChooser([&](QWidget*, const QString&) { return saved; });
    exporter->SaveDrawing();

    QByteArray messages;
    QCOMPARE(RunProgram({QStringLiteral("draw"), QStringLiteral("-o"), drawn, scale, size, x, y},
                        &messages),
             0);
    // Anything on standard error fails the row, even when the exit status is 0.
    QVERIFY2(messages.isEmpty(), messages.constData());

    // One common format makes the pixel values comparable however each PNG was stored. A file that
    // cannot be read gives a null image, which the size check below rejects.
    const QImage window_picture = QImage(saved).convertToFormat(QImage::Format_RGB32);
    const QImage draw_picture = QImage(drawn).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(draw_picture.size(), QSize(416, 419));
    QCOMPARE(draw_picture.size(), window_picture.size());
    for (int row = 0; row < draw_picture.height(); ++row) {
      for (int column = 0; column < draw_picture.width(); ++column) {
        // The first difference ends the row; its colours are printed as eight hexadecimal digits,
        // so opaque red reads ffff0000.
        if (draw_picture.pixel(column, row) != window_picture.pixel(column, row)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs: %3 drawn, %4 saved")
                               .arg(column)
                               .arg(row)
                               .arg(draw_picture.pixel(column, row), 8, 16)
                               .arg(window_picture.pixel(column, row), 8, 16)));
        }
      }
    }
  }
};

TOCHKA_WINDOW_TEST_MAIN(DrawCommandTest)

#include "draw_command_test.moc"
