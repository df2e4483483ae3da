#include "ui/fields/exact_paste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringDecoder>

#include "ui/fields/field_length_guard.h"
#include "ui/x11/x11_selection.h"

namespace {

// Where another program owns the text on X, its bytes are fetched directly;
// what this program copied itself, or what any other platform offers, Qt hands
// over unchanged.
std::optional<QString> TextFromX11Owner(QClipboard::Mode mode) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return std::nullopt;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const bool own =
      mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
  if (own)
    return std::nullopt;
  const std::optional<QByteArray> bytes = ReadX11SelectionUtf8(
      mode == QClipboard::Selection ? X11Selection::kPrimary : X11Selection::kClipboard);
  if (!bytes)
    return std::nullopt;
  return DecodeUtf8Exactly(*bytes);
}

void InsertExactly(QLineEdit& field, QClipboard::Mode mode) {
  if (field.isReadOnly())
    return;
  const QString text = ExactClipboardText(mode);
  if (AcceptsInsertion(field, text))
    field.insert(text);
}

class ExactPaster : public QObject {
 public:
  explicit ExactPaster(QLineEdit& field) : QObject(&field), field_(field) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &field_)
      return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
          InsertExactly(field_, QClipboard::Clipboard);
          return true;
        }
        return false;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
          field_.deselect();
          InsertExactly(field_, QClipboard::Selection);
          return true;
        }
        return false;
      case QEvent::ContextMenu:
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      default:
        return false;
    }
  }

 private:
  // The field's own menu, with its paste entry pasting exactly.
  void ShowContextMenu(QPoint where) {
    QMenu* menu = field_.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
      if (action->objectName() == QStringLiteral("edit-paste")) {
        QObject::disconnect(action, &QAction::triggered, &field_, nullptr);
        QObject::connect(action, &QAction::triggered, &field_,
                         [this] { InsertExactly(field_, QClipboard::Clipboard); });
      }
    }
    menu->popup(where);
  }

  QLineEdit& field_;
};

}  // namespace

QString DecodeUtf8Exactly(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

QString ExactClipboardText(QClipboard::Mode mode) {
  if (std::optional<QString> text = TextFromX11Owner(mode))
    return *std::move(text);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  return data != nullptr ? data->text() : QString();
}

void PasteExactly(QLineEdit& field) {
  field.installEventFilter(new ExactPaster(field));
}
