#include "ui/export/drawing_export.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "plot/picture_file.h"

namespace {

// Asks whether to replace the file a save would write, naming it: for a
// symbolic link, the file the link leads to.
bool ConfirmReplace(QWidget* parent, const QString& target) {
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("Сохранение рисунка"),
      QStringLiteral("Файл «%1» уже существует. Заменить?").arg(QDir::toNativeSeparators(target)),
      QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

// The save dialog: the desktop's own chooser where Qt's platform theme offers
// one (GTK's, or the portal's), Qt's own elsewhere. Qt's own is changed in one
// thing: a new name where no picture can be saved, such as one longer than the
// file system takes, closes it like any other name; Qt's own dialog would stay
// open without a word, and the save says why.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && !QFileInfo::exists(chosen.constFirst()) &&
        UnusableSaveTarget(chosen.constFirst())) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }
};

QString ChooseInDialog(QWidget* parent, const QString& proposed_path) {
  SaveDialog dialog(parent, QStringLiteral("Сохранение рисунка"));
  // The dialog would ask about the name as typed, and about a FIFO or a device
  // as about any file; the question is asked below, about what would be
  // replaced, and only where a picture can be saved at all.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Only the formats that keep the whole picture are offered; a name typed
  // without a suffix takes that of the chosen format.
  const QStringList suffixes = PictureSuffixes();
  QStringList filters;
  for (const QString& suffix : suffixes)
    filters << QStringLiteral("Рисунок %1 (*%2)").arg(suffix.mid(1).toUpper(), suffix);
  dialog.setNameFilters(filters);
  dialog.setDirectory(QFileInfo(proposed_path).absolutePath());
  dialog.selectFile(proposed_path);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  QString chosen = dialog.selectedFiles().constFirst();
  if (QFileInfo(chosen).suffix().isEmpty())
    chosen += suffixes.value(filters.indexOf(dialog.selectedNameFilter()), suffixes.constFirst());
  // Where nothing can be saved, or the file cannot be replaced, the save says
  // why without asking first.
  const QString target = SaveTarget(chosen);
  if (!UnusableSaveTarget(chosen) && QFileInfo::exists(target) && !ConfirmReplace(parent, target))
    return {};
  return chosen;
}

}  // namespace

DrawingExport::DrawingExport(QWidget* window, QWidget* field, std::function<QImage()> drawing)
    : QObject(window),
      window_(window),
      field_(field),
      drawing_(std::move(drawing)),
      copy_(new QAction(QStringLiteral("Копировать рисунок"), window)),
      save_(new QAction(QStringLiteral("Сохранить рисунок…"), window)),
      choose_file_(ChooseInDialog) {
  // An edit field with the focus takes Ctrl+C for itself, before any window
  // shortcut sees it, so there it copies text and never the drawing.
  copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  for (QAction* action : {copy_, save_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
  }
  connect(copy_, &QAction::triggered, this, &DrawingExport::CopyDrawing);
  connect(save_, &QAction::triggered, this, &DrawingExport::SaveDrawing);
  field_->installEventFilter(this);
  window_->installEventFilter(this);
}

void DrawingExport::CopyDrawing() const {
  // PNG only, encoded once here. Offered as an image, the picture would be
  // offered in every format Qt writes, each encoded anew at every request, and
  // a program asking again and again would keep the window busy.
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), PngData(drawing_()));
  QApplication::clipboard()->setMimeData(data);
}

void DrawingExport::SaveDrawing() const {
  // After a refusal the chooser opens again on the name it refused, in its
  // folder, so that another name there is one step away; a cancel ends it.
  QString proposed = ProposedPath();
  for (;;) {
    const QString path = choose_file_(window_, proposed);
    if (path.isEmpty())
      return;
    const std::optional<QString> reason = WritePicture(drawing_(), path);
    if (!reason)
      return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Рисунок не сохранён"),
                    QStringLiteral("Не удалось сохранить рисунок в файл «%1».\n%2")
                        .arg(QDir::toNativeSeparators(path), *reason),
                    QMessageBox::Ok, window_);
    // The cause and the path can be selected and copied, to look into or to
    // pass on as they stand.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    proposed = path;
  }
}

QString DrawingExport::ProposedPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("график.png"));
}

void DrawingExport::ShowMenu(QPoint global_position) const {
  QMenu menu(window_);
  menu.setAccessibleName(QStringLiteral("Рисунок"));
  menu.addAction(copy_);
  menu.addAction(save_);
  for (QAction* action : more_actions_)
    menu.addAction(action);
  menu.exec(global_position);
}

bool DrawingExport::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu)
    return false;
  const auto& request = static_cast<const QContextMenuEvent&>(*event);
  if (watched == field_) {
    ShowMenu(request.globalPos());
    return true;
  }
  // The menu key while no control holds the focus (as after a search) opens
  // the menu over the middle of the plot field.
  if (watched == window_ && request.reason() == QContextMenuEvent::Keyboard &&
      QApplication::focusWidget() == window_) {
    ShowMenu(field_->mapToGlobal(field_->rect().center()));
    return true;
  }
  return false;
}
