// Copying and saving the drawing: the picture is the client image's rectangle
// left of the panels, pixel for pixel; a save that fails says why and leaves no
// file; nothing of the window's state changes; Ctrl+C in a field copies text.

#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "plot/colors.h"
#include "plot/geometry.h"
#include "plot/picture_file.h"
#include "tests/support/what_opens.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test_main.h"
#include "ui/export/drawing_export.h"

namespace {

// Every file and folder below the folder, with the size of each file.
QStringList Listing(const QString& folder) {
  QStringList entries;
  // Hidden entries are listed so that a temporary file left behind by a save shows up, and
  // QDir::System adds FIFOs and links whose target does not exist.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    entries << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
  }
  // The iterator promises no order, and listings taken before and after a save are compared
  // element by element.
  entries.sort();
  return entries;
}

// What a save through Qt's dialog showed after the dialog: the text of the
// message box, if any, and the folder of the dialog that opened again after
// it, if any.
struct AfterTheDialog {
  // Empty when no message box appeared, which the tests read as a save that was not refused.
  QString box_text;
  // Filled only for a dialog seen after a message box; empty otherwise.
  QString reopened_in;
};

}  // namespace

// Each data row gets a fresh window and an empty temporary folder, brings the window to a state
// with Reach, and then copies or saves. Most tests replace the file dialog through SetFileChooser,
// so whatever still opens during a save is a message box; the dialog tests leave Qt's own dialog
// in place. Snapshots taken before and after the action show that the window itself did not
// change.
class DrawingExportTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowDriver> driver_;
  // Deletes the folder and what is in it when reset, so no row sees another row's files.
  std::unique_ptr<QTemporaryDir> folder_;

  // Looks the exporter up by type among the window's children, so the tests need no accessor for
  // it. The reference is good until cleanup() destroys the window.
  DrawingExport& Export() const {
    auto* exporter = driver_->Window().findChild<DrawingExport*>();
    if (!exporter)
      qFatal("the window has no drawing export");
    return *exporter;
  }

  // The picture equals the client image's columns 0 ... 415, rows 0 ... 418.
  void ExpectTheDrawing(const QImage& picture) const {
    const Raster& client = driver_->Window().ClientImage();
    // Checked first, because the loops below take their bounds from the picture and read the
    // client image at the same coordinates. A failed check leaves this function but not its
    // caller; the test is still recorded as failed.
    QCOMPARE(picture.size(), QSize(kDrawingWidth, kClientHeight));
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // Whole 32-bit values are compared, alpha included, and the first difference is reported
        // as eight hexadecimal digits for each side.
        if (picture.pixel(x, y) != client.Pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the client image has %4")
                               .arg(x)
                               .arg(y)
                               .arg(picture.pixel(x, y), 8, 16)
                               .arg(client.Pixel(x, y), 8, 16)));
      }
    }
  }

  // Reaches a state: "ready" (focus on the clear button), "answered" or
  // "rejected" (focus on the window itself, where a search leaves it).
  void Reach(const QString& state) const {
    if (state == QStringLiteral("answered")) {
      // The point lies in the quarter disc: x < 0, y > 0 and 4 + 9 = 13 <= 25. The verdict is
      // therefore the positive one, which the test of the result field relies on.
      driver_->Type("20", "5", "-2", "3");
      driver_->Click("bt_poisk");
    } else if (state == QStringLiteral("rejected")) {
      // The word is no number, so the search is refused and the caption is shown over the plot.
      driver_->Type("20", "5", "-2", "three");
      driver_->Click("bt_poisk");
    } else {
      // Any other state name ends here too: a search followed by a click on the clear button,
      // which leaves the focus on that button.
      driver_->Type("10", "20", "1", "1");
      driver_->Click("bt_poisk");
      driver_->Click("bt_clr");
    }
  }

  // Sends the key to whatever has the focus instead of to the window, so that a field gets the
  // chance to take Ctrl+C for itself before the drawing's shortcut does.
  void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const {
    QWidget* focus = QApplication::focusWidget();
    // No widget has the focus while the application has no active window, and keyClick needs a
    // widget to send to.
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
  }

 private slots:
  // Runs before every data row, not just once for each test function.
  void init() {
    driver_ = std::make_unique<WindowDriver>();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // The clipboard outlives the window, so without this a copy made by an earlier row could
    // satisfy a later check.
    QApplication::clipboard()->clear();
  }
  // Qt Test calls this after failed and skipped rows as well. The window goes first, then the
  // folder it may have saved into.
  void cleanup() {
    driver_.reset();
    folder_.reset();
  }

  // Qt Test does not run a slot whose name ends in _data as a test, so this can hold rows for
  // another data function to call.
  void states_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("answered") << "answered";
    QTest::newRow("rejected") << "rejected";
    QTest::newRow("ready, focus on the clear button") << "ready";
  }

  void copyPutsTheDrawingOnTheClipboard_data() { states_data(); }
  void copyPutsTheDrawingOnTheClipboard() {
    QFETCH(QString, state);
    Reach(state);
    // Taken after Reach, so that it holds the state the copy must preserve and not the changes
    // made on the way there.
    const WindowDriver::Snapshot before = driver_->Take();
    PressOnFocus(Qt::Key_C);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    // PNG bytes only, made at the copy: no format that would be converted
    // anew at each request.
    QVERIFY(copied);
    // The whole list is compared, so an extra image format offered beside the PNG fails as well.
    QCOMPARE(copied->formats(), QStringList({QStringLiteral("image/png")}));
    const QByteArray png = copied->data(QStringLiteral("image/png"));
    ExpectTheDrawing(QImage::fromData(png, "PNG"));
    // Equal addresses mean that both requests share one buffer; a picture encoded again for the
    // second request would have bytes of its own.
    QVERIFY(copied->data(QStringLiteral("image/png")).constData() == png.constData());
    // The caption lies above the image: the axis it covers on screen is in
    // the picture.
    if (state == QStringLiteral("rejected")) {
      const QImage picture = QImage::fromData(png, "PNG");
      // The column of the plot's origin is where the vertical axis runs, and row 190 is a place on
      // it that the caption hides on screen.
      QCOMPARE(picture.pixel(kPlotOrigin, 190), clRed);
    }
    QVERIFY(driver_->Take() == before);
  }

  // In an edit field Ctrl+C copies the selected text, never the drawing.
  void copyInAFieldCopiesItsText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("copied");  // empty: the clipboard keeps what it had
    QTest::newRow("scale, all of it") << "edt_M"
                                      << "20" << 0 << 2 << "20";
    // Selecting two characters from index 1 of "-25" leaves out the minus sign, which tells a copy
    // of the selection from a copy of the whole text.
    QTest::newRow("x, part of it") << "edt_X"
                                   << "-25" << 1 << 2 << "25";
    QTest::newRow("y, nothing selected") << "edt_Y"
                                         << "7" << 0 << 0 << "";
    // The field is read-only, so the text column stays empty and the search supplies the text. The
    // 11 characters selected are the whole positive verdict.
    QTest::newRow("read-only result") << "edt_Rez"
                                      << "" << 0 << 11 << "Принадлежит";
  }
  void copyInAFieldCopiesItsText() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, copied);
    // The result field has something to select only after a search.
    if (field == QStringLiteral("edt_Rez"))
      Reach(QStringLiteral("answered"));
    QLineEdit* edit = driver_->Field(qPrintable(field));
    // Typed before the selection is made, because setText would drop a selection made earlier.
    if (!edit->isReadOnly())
      edit->setText(text);
    edit->setFocus();
    edit->setSelection(start, length);
    // A known text tells "nothing was copied" apart from "an empty text was copied": with no
    // selection this text must still be there.
    const QString kept = QStringLiteral("what was copied before");
    QApplication::clipboard()->setText(kept);
    PressOnFocus(Qt::Key_C);
    QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? kept : copied);
    // Clipboard data can carry several formats at once, so the right text alone would not show
    // that no picture was put beside it.
    QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
  }

  // The menu of the plot field: a right click, or the menu key on the window
  // after a search, opens it; its entries are named and reached by keyboard.
  void menuOffersCopyAndSave_data() {
    QTest::addColumn<bool>("by_keyboard");
    QTest::newRow("right click on the field") << false;
    QTest::newRow("menu key on the window") << true;
  }
  void menuOffersCopyAndSave() {
    QFETCH(bool, by_keyboard);
    Reach(QStringLiteral("answered"));
    const WindowDriver::Snapshot before = driver_->Take();
    // Filled inside the handler, while the menu exists; the menu may be gone once HandleWhatOpens
    // returns.
    QStringList texts, names, shortcuts;
    const bool opened = HandleWhatOpens(
        [&] {
          QWidget* field = driver_->Find<QWidget>("Pole");
          if (by_keyboard) {
            // What the menu key sends to the widget with the focus.
            QWidget* focus = QApplication::focusWidget();
            // The event goes straight to the focused widget, without a key press in between, so
            // this row tests how the window answers the event and not how a key produces it.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  focus->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(focus, &key);
          } else {
            // The event carries the position twice, in the field's own coordinates and on the
            // screen, and the two must name the same point.
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                                    field->mapToGlobal(QPoint(100, 100)));
            QApplication::sendEvent(field, &click);
          }
        },
        [&](QWidget* shown) {
          auto* menu = qobject_cast<QMenu*>(shown);
          // Anything but a menu is closed to end the wait; the lists then stay empty and the
          // comparisons below fail.
          if (!menu) {
            shown->close();
            return;
          }
          // Separators are not left out, so one added to the menu would appear as an empty text
          // and fail the comparison.
          for (QAction* action : menu->actions()) {
            texts << action->text();
            shortcuts << action->shortcut().toString();
          }
          QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
          // Without an accessible interface the loop does not run, and the empty list of names
          // fails the comparison.
          for (int i = 0; accessible && i < accessible->childCount(); ++i)
            names << accessible->child(i)->text(QAccessible::Name);
          // The first entry, chosen by keyboard.
          QTest::keyClick(menu, Qt::Key_Down);
          // Triggers the highlighted entry and closes the menu, as HandleWhatOpens requires of its
          // handler.
          QTest::keyClick(menu, Qt::Key_Return);
        });
    QVERIFY(opened);
    const QStringList expected = {QStringLiteral("Копировать рисунок"),
                                  QStringLiteral("Сохранить рисунок…"), QStringLiteral("Печать…")};
    QCOMPARE(texts, expected);
    QCOMPARE(names, expected);
    // toString() gives the portable form by default, so these names do not depend on the language
    // of the system.
    QCOMPARE(shortcuts, QStringList({QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+S"),
                                     QStringLiteral("Ctrl+P")}));
    // The clipboard was emptied in init(), so a drawing found here can only come from the entry
    // chosen in the menu.
    ExpectTheDrawing(QImage::fromData(
        QApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), "PNG"));
    QVERIFY(driver_->Take() == before);
  }

  // Ctrl+S saves wherever the focus is; the file holds exactly the drawing,
  // also over an older file of the same name.
  void saveWritesTheDrawing_data() {
    QTest::addColumn<QString>("focus");  // empty: the window, after a search
    QTest::addColumn<bool>("older_file");
    QTest::newRow("focus on the window") << "" << false;
    QTest::newRow("focus in the scale field") << "edt_M" << false;
    QTest::newRow("over an older file") << "" << true;
  }
  void saveWritesTheDrawing() {
    QFETCH(QString, focus);
    QFETCH(bool, older_file);
    Reach(QStringLiteral("answered"));
    if (!focus.isEmpty())
      driver_->Field(qPrintable(focus))->setFocus();
    const QString path = folder_->filePath(QStringLiteral("график.png"));
    if (older_file) {
      // The file is closed at the end of this block, so its bytes are on the disk before the save
      // starts.
      QFile older(path);
      QVERIFY(older.open(QIODevice::WriteOnly));
      older.write(QByteArray(100'000, 'x'));
    }
    QString proposed;
    // Takes the place of the dialog: it records the name the program proposes and answers with a
    // path in the temporary folder.
    Export().SetFileChooser([&](QWidget*, const QString& proposal) {
      proposed = proposal;
      return path;
    });
    const WindowDriver::Snapshot before = driver_->Take();
    // With the chooser replaced, a successful save has nothing to show. A window that opens would
    // be a refusal; it is closed so that the test fails and does not hang.
    const bool opened =
        HandleWhatOpens([&] { PressOnFocus(Qt::Key_S); }, [](QWidget* shown) { shown->close(); });
    QVERIFY(!opened);
    QCOMPARE(proposed, DrawingExport::ProposedPath());
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("график.png"));
    // One entry means that the older file was replaced under its own name and that no helper file
    // stayed behind.
    QCOMPARE(Listing(folder_->path()).size(), 1);
    QImage saved;
    QVERIFY(saved.load(path, "PNG"));
    ExpectTheDrawing(saved);
    QVERIFY(driver_->Take() == before);
  }

  // Targets a save writes without a word, in the format of the name finally
  // written: names at the file system's limit, over an older file too; each
  // format offered; a link to another suffix; a replaced file keeps its mode and
  // group. Nothing but the file is left in the folder.
  void saveKeepsTheFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");  // the chosen name's target
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("older_mode");  // 0: no older file
    QTest::addColumn<bool>("older_group_nogroup");
    // 251 letters and the 4 of ".png" make 255 bytes, the longest name the common Linux file
    // systems take.
    const QString ascii = QString(251, u'a') + QStringLiteral(".png");
    // The letter takes two bytes in UTF-8, so 125 of them and the 5 bytes of "a.png" make 255
    // again. A limit counted in characters would see only 130.
    const QString cyrillic = QString(125, u'я') + QStringLiteral("a.png");
    QTest::newRow("an ASCII name of 255 bytes")
        << ascii << ascii << QByteArray("png") << 0 << false;
    // At the limit there is no room to lengthen the name, so a save that first wrote to the same
    // name with something appended would fail here.
    QTest::newRow("an ASCII name of 255 bytes, over an older file")
        << ascii << ascii << QByteArray("png") << 0644 << false;
    QTest::newRow("a Cyrillic name of 255 bytes, over an older file")
        << cyrillic << cyrillic << QByteArray("png") << 0644 << false;
    // Each suffix begins with its dot: ".bmp" gives the file's ending as it stands, and mid(1)
    // gives the format "bmp".
    for (const QString& suffix : PictureSuffixes()) {
      const QString name = QStringLiteral("график") + suffix;
      QTest::addRow("%s", qPrintable(suffix))
          << name << name << suffix.mid(1).toLatin1() << 0 << false;
    }
    // The name chosen ends in .jpg, but the file written is the link's target, so the target's
    // suffix decides the format.
    QTest::newRow("a link .jpg to .png") << "link.jpg"
                                         << "график.png" << QByteArray("png") << 0644 << false;
    QTest::newRow("mode 0640") << "график.png"
                               << "график.png" << QByteArray("png") << 0640 << false;
    QTest::newRow("group nogroup") << "график.png"
                                   << "график.png" << QByteArray("png") << 0664 << true;
  }
  void saveKeepsTheFile() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    QFETCH(int, older_mode);
    QFETCH(bool, older_group_nogroup);
    // An ordinary user may give a file only to a group they belong to.
    if (older_group_nogroup && geteuid() != 0)
      QSKIP("giving a file to another group needs root, as CI runs");
    const QDir root(folder_->path());
    const QString path = root.filePath(written);
    // The POSIX calls below take the name as bytes; keeping the array in a variable keeps the
    // pointers from constData() valid.
    const QByteArray name = QFile::encodeName(path);
    if (older_mode != 0) {
      QFile older(path);
      QVERIFY(older.open(QIODevice::WriteOnly));
      older.write(QByteArray(100, 'x'));
      older.close();
      // Set explicitly because the mode of a newly created file depends on the umask of the
      // process.
      QCOMPARE(chmod(name.constData(), static_cast<mode_t>(older_mode)), 0);
      // An owner of -1 tells chown to leave the owner alone, so just the group changes.
      if (older_group_nogroup)
        QCOMPARE(chown(name.constData(), static_cast<uid_t>(-1), 65534), 0);
    }
    if (chosen != written)
      QVERIFY(QFile::link(path, root.filePath(chosen)));
    struct stat before {};
    // Fails when there is no older file, which is why its result is not checked; the zeroed
    // structure is then not compared either.
    stat(name.constData(), &before);

    Reach(QStringLiteral("answered"));
    // root and chosen are captured by reference, which holds because the chooser is called while
    // this function is still running.
    Export().SetFileChooser([&](QWidget*, const QString&) { return root.filePath(chosen); });
    const bool opened =
        HandleWhatOpens([&] { Export().SaveDrawing(); }, [](QWidget* shown) { shown->close(); });
    QVERIFY(!opened);
    QImage saved;
    QVERIFY(saved.load(path, format.constData()));
    ExpectTheDrawing(saved);
    struct stat after {};
    QCOMPARE(stat(name.constData(), &after), 0);
    if (older_mode != 0) {
      // st_mode holds the type of the file along with its permissions, so this also shows that a
      // regular file is still there.
      QCOMPARE(after.st_mode, before.st_mode);
      QCOMPARE(after.st_gid, before.st_gid);
    }
    QStringList names =
        root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Both lists are sorted the same way, so that the comparison depends on the names alone and
    // not on the folder's order.
    names.sort();
    QStringList expected = {written};
    if (chosen != written)
      expected << chosen;
    expected.sort();
    QCOMPARE(names, expected);
    // A save that replaced the link would leave the same two names, so the names alone do not
    // settle this.
    if (chosen != written)
      QVERIFY(QFileInfo(root.filePath(chosen)).isSymLink());
  }

  // Paths no file can be written to. The message names the file and the
  // reason; nothing is written; the window stays as it was.
  void failedSaveSaysWhy_data() {
    // An absolute path is used as it stands, and the pipe's row gets its path at run time.
    QTest::addColumn<QString>("target");  // below the temporary folder
    QTest::addColumn<QString>("reason");  // %1: the temporary folder
    QTest::newRow("a folder's name") << "folder"
                                     << "«%1/folder» — это папка, а не файл.";
    QTest::newRow("a missing folder") << "absent/график.png"
                                      << "Папки «%1/absent» нет.";
    QTest::newRow("a missing folder in a missing folder") << "absent/deeper/график.png"
                                                          << "Папки «%1/absent/deeper» нет.";
    QTest::newRow("a file as the folder") << "file/график.png"
                                          << "«%1/file» — это файл, а не папка.";
    // The folder "deeper" does not exist either, but the message has to name the file that blocks
    // the path, not the folder missing behind it.
    QTest::newRow("a file further up the path") << "file/deeper/график.png"
                                                << "«%1/file» — это файл, а не папка.";
    QTest::newRow("a folder without write permission") << "locked/график.png"
                                                       << "Нет прав на запись в папку «%1/locked».";
    QTest::newRow("a read-only file") << "readonly.png"
                                      << "Файл «%1/readonly.png» доступен только для чтения.";
    // Shared by two rows: for a link to the FIFO the message still names the FIFO itself.
    const QString not_regular = QStringLiteral(
        "«%1/fifo» — это не обычный файл (канал, устройство или сокет): рисунок в него не "
        "сохраняется.");
    QTest::newRow("a FIFO") << "fifo" << not_regular;
    QTest::newRow("a link to a FIFO") << "link-to-fifo" << not_regular;
    const QString loop = QStringLiteral(
        "«%1/%2» — это символическая ссылка, которая ведёт по кругу, а не к файлу: рисунок "
        "в неё не сохраняется.");
    // The two-argument arg fills both places in one pass, so the "%1" put in first survives as
    // text and is filled with the temporary folder later.
    QTest::newRow("a link to itself") << "loop" << loop.arg(QStringLiteral("%1"), "loop");
    QTest::newRow("two links in a circle")
        << "circle-a" << loop.arg(QStringLiteral("%1"), "circle-a");
    // The message names the link at which the circle begins, not the one chosen.
    QTest::newRow("a link to a link to itself")
        << "to-loop" << loop.arg(QStringLiteral("%1"), "loop");
    // The place here is for the number of bytes. It is filled when the row is made, so the folder
    // inserted later has nowhere to go and changes nothing.
    const QString too_long = QStringLiteral(
        "Для этой папки имя файла длиннее, чем допускает файловая система: байтов в имени — %1, "
        "а предел — 255.");
    QTest::newRow("an ASCII name of 256 bytes")
        << QString(252, u'a') + QStringLiteral(".png") << too_long.arg(256);
    // 126 letters of two bytes and the 4 of ".png" make 256, one over the limit, although the name
    // has just 130 characters.
    QTest::newRow("a Cyrillic name of 256 bytes")
        << QString(126, u'я') + QStringLiteral(".png") << too_long.arg(256);
    QTest::newRow("a name of 4000 bytes")
        << QString(3996, u'a') + QStringLiteral(".png") << too_long.arg(4000);
    QTest::newRow("a file with another name")
        << "hard-linked.png"
        << "У файла «%1/hard-linked.png» есть и другие имена (жёсткие ссылки: 2): заменённый, он "
           "перестал бы быть с ними одним файлом, поэтому рисунок в него не сохраняется.";
    // Built from the program's own list, so a format added there changes the expected refusal
    // along with the real one.
    const QString possible = PictureSuffixes().join(QStringLiteral(", "));
    const QString no_format = QStringLiteral(
        "Расширение «.%1» не называет формат, в котором рисунок сохраняется целиком, в своём "
        "размере и цветах; можно %2.");
    QTest::newRow("a JPEG name") << "график.jpg" << no_format.arg(QStringLiteral("jpg"), possible);
    QTest::newRow("an icon name") << "график.ico" << no_format.arg(QStringLiteral("ico"), possible);
    // The chosen name ends in .png, yet the target's suffix is what counts. The format's text is
    // filled before the two parts are joined, so the %1 that remains is the folder's.
    QTest::newRow("a link to a JPEG name") << "link-to-jpeg.png"
                                           << QStringLiteral("Ссылка ведёт в файл «%1/x.jpg». ") +
                                                  no_format.arg(QStringLiteral("jpg"), possible);
    QTest::newRow("a descriptor's path to a pipe")
        << "PIPE"
        << "«PIPE» — это не обычный файл (канал, устройство или сокет): рисунок в него не "
           "сохраняется.";
    QTest::newRow("a device") << "/dev/null"
                              << "«/dev/null» — это не обычный файл (канал, устройство или "
                                 "сокет): рисунок в него не сохраняется.";
  }
  void failedSaveSaysWhy() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const QDir root(folder_->path());
    // Every row builds the whole set of obstacles, though it uses one of them, so that the listing
    // compared at the end covers them all.
    QVERIFY(root.mkdir(QStringLiteral("folder")));
    QVERIFY(root.mkdir(QStringLiteral("locked")));
    QFile file(root.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString locked = root.filePath(QStringLiteral("locked"));
    // Reading and entering stay allowed, so the folder can be looked into but no file can be
    // created in it.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    QFile readonly(root.filePath(QStringLiteral("readonly.png")));
    QVERIFY(readonly.open(QIODevice::WriteOnly));
    // Five bytes, the size checked at the end to show that the file was not rewritten.
    readonly.write("older");
    readonly.close();
    QVERIFY(QFile::setPermissions(readonly.fileName(), QFile::ReadOwner));
    const QString fifo = root.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for writing normally waits for a reader. No one reads this one, so a save
    // that simply opened it would hang.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, root.filePath(QStringLiteral("link-to-fifo"))));
    const QStringList links = {QStringLiteral("loop"), QStringLiteral("circle-a"),
                               QStringLiteral("circle-b"), QStringLiteral("to-loop")};
    // QFile::link takes the target first and the link's name second. A symbolic link may point to
    // a name that does not exist yet, so a link can be made to lead to itself.
    QVERIFY(QFile::link(root.filePath(links[0]), root.filePath(links[0])));
    // circle-a leads to circle-b, and the next call makes circle-b lead back.
    QVERIFY(QFile::link(root.filePath(links[2]), root.filePath(links[1])));
    QVERIFY(QFile::link(root.filePath(links[1]), root.filePath(links[2])));
    QVERIFY(QFile::link(root.filePath(links[0]), root.filePath(links[3])));
    const QString hard_linked = root.filePath(QStringLiteral("hard-linked.png"));
    QFile hard_linked_file(hard_linked);
    QVERIFY(hard_linked_file.open(QIODevice::WriteOnly));
    hard_linked_file.close();
    // The POSIX call makes a second name for the same file, which raises its link count to the 2
    // quoted in the message.
    QCOMPARE(link(QFile::encodeName(hard_linked).constData(),
                  QFile::encodeName(root.filePath(QStringLiteral("other-name"))).constData()),
             0);
    // x.jpg is never created, so the refusal has to come from the target's name and not from its
    // content.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("x.jpg")),
                        root.filePath(QStringLiteral("link-to-jpeg.png"))));
    int pipe_ends[2];
    QCOMPARE(pipe(pipe_ends), 0);
    // On Linux this path leads to the open descriptor itself, so it names a pipe that has no name
    // in any folder.
    const QString pipe_path = QStringLiteral("/proc/self/fd/%1").arg(pipe_ends[1]);
    if (target.startsWith(QStringLiteral("locked")) && geteuid() == 0)
      QSKIP("permissions do not hold back root");

    Reach(QStringLiteral("answered"));
    const QString path = target == QStringLiteral("PIPE") ? pipe_path
                         : target.startsWith(u'/')        ? target
                                                          : root.filePath(target);
    // The descriptor's number is known only once the pipe exists, so the expected text receives it
    // here and not in the row.
    reason.replace(QStringLiteral("«PIPE»"), QStringLiteral("«%1»").arg(pipe_path));
    // Chosen once; the chooser, opened again after the refusal, is cancelled.
    QStringList proposals;
    // After a refusal the exporter asks again. The first call gives the bad path and later ones an
    // empty string, which means cancel; answering with the path each time would never end the
    // save.
    Export().SetFileChooser([&](QWidget*, const QString& proposal) {
      proposals << proposal;
      return proposals.size() == 1 ? path : QString();
    });
    // Taken when the obstacles are complete, so any later difference comes from the save.
    const QStringList listing = Listing(root.path());
    const WindowDriver::Snapshot before = driver_->Take();
    QString title, text;
    const bool opened = HandleWhatOpens([&] { Export().SaveDrawing(); },
                                        [&](QWidget* shown) {
                                          // The texts are read before the box is closed. Any other
                                          // window leaves both strings empty, and the title check
                                          // fails.
                                          if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                                            title = box->windowTitle();
                                            text = box->text();
                                          }
                                          shown->close();
                                        });
    // Undone before the first check, because a failing check leaves the function at once and would
    // skip this and the closing of the pipe.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("Рисунок не сохранён"));
    // Opened again on the refused name, in its folder.
    QCOMPARE(proposals.size(), 2);
    // The second proposal is the refused path itself, so that the user can correct the name
    // without typing it again.
    QCOMPARE(proposals.at(1), path);
    // The folder goes into the reason first; the path and the finished reason are then inserted in
    // one pass, so a percent sign in either is not taken for a place to fill.
    QCOMPARE(text, QStringLiteral("Не удалось сохранить рисунок в файл «%1».\n%2")
                       .arg(path, reason.arg(root.path())));
    // The listing holds sizes as well as names, so it catches a file that was emptied or rewritten
    // and one that was added.
    QCOMPARE(Listing(root.path()), listing);
    // A save that replaces its target by renaming would turn the FIFO into a regular file under
    // the same name.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    for (const QString& link : links)
      QVERIFY2(QFileInfo(root.filePath(link)).isSymLink(), qPrintable(link));
    QCOMPARE(QFileInfo(readonly.fileName()).size(), 5);
    QVERIFY(driver_->Take() == before);
  }

  // A symbolic link is written through, as editors do: its target holds the
  // drawing, and the link stays a link. So does a link to a link, and a link to
  // a file not there yet.
  void saveWritesThroughALink_data() {
    QTest::addColumn<bool>("target_exists");
    QTest::addColumn<bool>("two_links");
    QTest::newRow("a link to an older file") << true << false;
    QTest::newRow("a link to a link") << true << true;
    QTest::newRow("a link to a file not there yet") << false << false;
  }
  void saveWritesThroughALink() {
    QFETCH(bool, target_exists);
    QFETCH(bool, two_links);
    const QDir root(folder_->path());
    // Link and target lie in different folders, so a file written beside the link cannot be
    // mistaken for the target.
    QVERIFY(root.mkdir(QStringLiteral("real")));
    const QString target = root.filePath(QStringLiteral("real/график.png"));
    // Without an older file the link leads nowhere yet, but the folder it points into exists, so
    // the save can create the file.
    if (target_exists) {
      QFile older(target);
      QVERIFY(older.open(QIODevice::WriteOnly));
      older.write(QByteArray(100, 'x'));
    }
    const QString link = root.filePath(QStringLiteral("link.png"));
    QVERIFY(QFile::link(target, link));
    QString chosen = link;
    // The chain is then link-to-link.png, link.png, real/график.png.
    if (two_links) {
      chosen = root.filePath(QStringLiteral("link-to-link.png"));
      QVERIFY(QFile::link(link, chosen));
    }
    // The whole chain is followed to its end, and a target that does not exist yet is still named.
    QCOMPARE(SaveTarget(chosen), target);
    Reach(QStringLiteral("answered"));
    Export().SetFileChooser([&](QWidget*, const QString&) { return chosen; });
    const bool opened =
        HandleWhatOpens([&] { Export().SaveDrawing(); }, [](QWidget* shown) { shown->close(); });
    QVERIFY(!opened);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QImage saved;
    // Loaded by the target's own path and not through the link, so the picture is known to be in
    // the real folder.
    QVERIFY(saved.load(target, "PNG"));
    ExpectTheDrawing(saved);
  }

  void cancelWritesNothing() {
    Reach(QStringLiteral("answered"));
    // An empty path is how a chooser reports that the user cancelled: no message may follow, and
    // no file.
    Export().SetFileChooser([](QWidget*, const QString&) { return QString(); });
    const WindowDriver::Snapshot before = driver_->Take();
    const bool opened =
        HandleWhatOpens([&] { PressOnFocus(Qt::Key_S); }, [](QWidget* shown) { shown->close(); });
    QVERIFY(!opened);
    QVERIFY(Listing(folder_->path()).isEmpty());
    QVERIFY(driver_->Take() == before);
  }

  // Qt's own save dialog, as the program opens it: "график.png" proposed in
  // the pictures folder (or the home folder without one); cancelling writes
  // nothing, accepting writes the proposed file.
  void dialogProposesThePicturesFolder_data() {
    QTest::addColumn<bool>("pictures_folder");
    QTest::addColumn<bool>("accept");
    QTest::newRow("pictures folder, cancel") << true << false;
    QTest::newRow("pictures folder, save") << true << true;
    QTest::newRow("no pictures folder, save in the home folder") << false << true;
  }
  void dialogProposesThePicturesFolder() {
    QFETCH(bool, pictures_folder);
    QFETCH(bool, accept);
    const QString home = folder_->path();
    const QByteArray old_home = qgetenv("HOME");
    const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    // The home folder becomes the temporary one, so the dialog's proposal falls inside it and the
    // user's own pictures are not touched.
    qputenv("HOME", QFile::encodeName(home));
    // Qt reads the place of the pictures folder from a file in the configuration folder. This one
    // does not exist, so the default, Pictures in the home folder, applies.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    const QString folder = pictures_folder ? home + QStringLiteral("/Pictures") : home;
    if (pictures_folder)
      QVERIFY(QDir(home).mkdir(QStringLiteral("Pictures")));
    const QString expected = folder + QStringLiteral("/график.png");

    Reach(QStringLiteral("answered"));
    const WindowDriver::Snapshot before = driver_->Take();
    QString title, directory, file_name;
    // No chooser is set here, so SaveDrawing opens the real dialog and stays in it until the
    // handler accepts or rejects.
    const bool opened = HandleWhatOpens([&] { Export().SaveDrawing(); },
                                        [&](QWidget* shown) {
                                          auto* dialog = qobject_cast<QFileDialog*>(shown);
                                          if (!dialog) {
                                            shown->close();
                                            return;
                                          }
                                          title = dialog->windowTitle();
                                          directory = dialog->directory().absolutePath();
                                          // value(0) gives an empty string for an empty selection,
                                          // where indexing the list would be an error.
                                          file_name = dialog->selectedFiles().value(0);
                                          // QFileDialog declares accept() protected, while QDialog
                                          // has it public; the cast makes the call possible, and
                                          // as a virtual function it still runs the file dialog's
                                          // version.
                                          if (accept)
                                            static_cast<QDialog*>(dialog)->accept();
                                          else
                                            dialog->reject();
                                        });
    // Put back before the checks, so that a failing one does not leave later tests with a home
    // folder that has been deleted.
    qputenv("HOME", old_home);
    qputenv("XDG_CONFIG_HOME", old_config);
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("Сохранение рисунка"));
    QCOMPARE(directory, folder);
    QCOMPARE(file_name, expected);
    // One comparison serves both rows: the file must exist after a save and must not after a
    // cancel.
    QCOMPARE(QFile::exists(expected), accept);
    if (accept) {
      QImage saved;
      QVERIFY(saved.load(expected, "PNG"));
      ExpectTheDrawing(saved);
    }
    // Checked repeatedly while events are processed, because the window may need a moment to
    // become settled again after the dialog closes.
    QTRY_VERIFY(driver_->Take() == before);
  }

  // Saves through Qt's dialog as a user does: `choose` picks in the dialog
  // (of the folder given), the name is typed, and the dialog is accepted. A
  // dialog that stays open is closed, so that a test fails rather than waits,
  // and so is one that opens again after a message box.
  AfterTheDialog SaveInDialog(const QString& folder, const QString& name,
                              const std::function<void(QFileDialog*)>& choose = {}) {
    AfterTheDialog after;
    // HandleWhatOpens passes on just the first window that opens, the dialog. The message box and
    // the dialog after it appear while SaveDrawing is still running, so a second timer has to
    // watch for them.
    QTimer box_watch;
    box_watch.setInterval(10);
    QObject::connect(&box_watch, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Read before the box is closed. The text also marks that a refusal was seen, which the
        // branch below depends on.
        after.box_text = box->text();
        box->close();
      } else if (auto* again = qobject_cast<QFileDialog*>(modal);
                 again && !after.box_text.isEmpty()) {
        // Reached only once a box was seen; without that condition the timer could reject the
        // first dialog while it is being filled in.
        after.reopened_in = again->directory().absolutePath();
        again->reject();
      }
    });
    box_watch.start();
    const bool opened = HandleWhatOpens(
        [&] { Export().SaveDrawing(); },
        [&](QWidget* shown) {
          auto* dialog = qobject_cast<QFileDialog*>(shown);
          if (!dialog) {
            shown->close();
            return;
          }
          // Runs before the folder and the name are set, so nothing it changes in the dialog can
          // overwrite the name typed below.
          if (choose)
            choose(dialog);
          dialog->setDirectory(folder);
          // This is the object name inside Qt's own widget dialog; a dialog drawn by the platform
          // would have no such child.
          auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(edit);
          edit->setText(name);
          static_cast<QDialog*>(dialog)->accept();
          // accept() can leave the dialog open when it does not take the name. Rejecting it then
          // ends the wait inside SaveDrawing.
          if (dialog->isVisible())
            dialog->reject();
        });
    box_watch.stop();
    // The checking macros return without a value, which a function with a result cannot do, so
    // this is a warning and the caller's own checks fail.
    if (!opened)
      qWarning("no dialog opened");
    return after;
  }

  // The dialog offers the formats that keep the picture whole, PNG first; a
  // name typed without a suffix takes that of the format chosen, and the file
  // is written in it.
  void dialogWritesTheChosenFormat_data() {
    // One number indexes both the suffixes and the dialog's list of types, so the two must keep
    // the same order.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("suffix");
    const QStringList suffixes = PictureSuffixes();
    for (int choice = 0; choice < suffixes.size(); ++choice)
      QTest::addRow("%s", qPrintable(suffixes[choice])) << choice << suffixes[choice];
  }
  void dialogWritesTheChosenFormat() {
    QFETCH(int, choice);
    QFETCH(QString, suffix);
    const QString folder = folder_->path();
    Reach(QStringLiteral("answered"));
    QStringList filters;
    const AfterTheDialog after =
        SaveInDialog(folder, QStringLiteral("рисунок"), [&](QFileDialog* dialog) {
          filters = dialog->nameFilters();
          // As a user picks the format in the dialog's list of types.
          auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          QVERIFY(types);
          types->setCurrentIndex(choice);
          // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
          // so the signal is sent by hand for the dialog to take up the new type.
          emit types->activated(choice);
        });
    // An empty text means that no refusal appeared.
    QCOMPARE(after.box_text, QString());
    // Written out in full and in order, so a format that is added, dropped or moved fails here.
    QCOMPARE(filters,
             QStringList(
                 {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок BMP (*.bmp)"),
                  QStringLiteral("Рисунок PPM (*.ppm)"), QStringLiteral("Рисунок XPM (*.xpm)")}));
    const QString path = folder + QStringLiteral("/рисунок") + suffix;
    QImage saved;
    // On failure the folder's listing is printed, which shows under what name the file was
    // written, if at all.
    QVERIFY2(saved.load(path, qPrintable(suffix.mid(1))), qPrintable(Listing(folder).join(u' ')));
    ExpectTheDrawing(saved);
  }

  // A name longer than the file system takes, typed into the dialog, closes it
  // like any other name, and the refusal says why; the dialog then opens again
  // in the same folder. Nothing is written.
  void dialogClosesOnANameTooLong() {
    const QString folder = folder_->path();
    // 252 letters and the 4 of ".png" make 256 bytes, one more than the limit.
    const QString name = QString(252, u'a') + QStringLiteral(".png");
    Reach(QStringLiteral("answered"));
    const AfterTheDialog after = SaveInDialog(folder, name);
    // Filled only if a message box came first, so this also proves the order: refusal, then the
    // dialog again.
    QCOMPARE(after.reopened_in, folder);
    QCOMPARE(after.box_text,
             QStringLiteral("Не удалось сохранить рисунок в файл «%1/%2».\nДля этой папки имя "
                            "файла длиннее, чем допускает файловая система: байтов в имени — "
                            "256, а предел — 255.")
                 .arg(folder, name));
    QVERIFY(Listing(folder).isEmpty());
  }
};

TOCHKA_WINDOW_TEST_MAIN(DrawingExportTest)

#include "drawing_export_test.moc"
