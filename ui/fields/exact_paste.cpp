#include "ui/fields/exact_paste.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStringDecoder>

#include "ui/fields/field_context_menu.h"
#include "ui/fields/field_length_guard.h"
#include "ui/x11/x11_selection.h"

namespace {

// UTF-8 never needs more than four bytes for a UTF-16 code unit, so a longer
// offer cannot fit into a field, whatever it holds; it is refused unread.
constexpr qsizetype kMaxPasteBytes = qsizetype{4} * kFieldLengthLimit;

// One reader for the whole program, so that a new paste, into any field,
// replaces one still under way.
X11SelectionReader& Reader() {
  static QPointer<X11SelectionReader> reader;
  if (!reader)
    reader = new X11SelectionReader(qApp);
  return *reader;
}

bool OwnedHere(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

// Where no other X client owns the text, Qt hands over what it holds unchanged:
// this program's own copy, or any other platform's clipboard.
QString QtClipboardText(QClipboard::Mode mode) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  return data != nullptr ? data->text() : QString();
}

// A text that would make the field too long is refused before it reaches the
// field, so that no insertion is announced to screen readers for an edit that
// the length guard would undo at once.
void InsertWithinLimit(QLineEdit& field, const QString& text) {
  if (AcceptsInsertion(field, text))
    field.insert(text);
}

void TakeReadText(QLineEdit& field, SelectionReadEnd end, const QByteArray& bytes) {
  switch (end) {
    case SelectionReadEnd::kText:
      InsertWithinLimit(field, DecodeUtf8Exactly(bytes));
      break;
    case SelectionReadEnd::kNoText:
      break;
    case SelectionReadEnd::kTooLarge:
      ExplainRefusal(field);
      break;
    case SelectionReadEnd::kNoAnswer:
      ShowUnderField(field, ClipboardSilentMessage());
      break;
    case SelectionReadEnd::kNotBytes:
      ShowUnderField(field, ClipboardNotBytesMessage());
      break;
  }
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
          PasteInto(field_, QClipboard::Clipboard);
          return true;
        }
        return false;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
          field_.deselect();
          PasteInto(field_, QClipboard::Selection);
          return true;
        }
        return false;
      case QEvent::ContextMenu: {
        QMenu* menu =
            MakeFieldContextMenu(field_, [this] { PasteInto(field_, QClipboard::Clipboard); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QLineEdit& field_;
};

}  // namespace

QString ClipboardSilentMessage() {
  return QStringLiteral(
      "Буфер обмена не ответил за 2 секунды: программа, из которой копировали, не отдала "
      "текст. Текст поля не изменился.");
}

QString ClipboardNotBytesMessage() {
  return QStringLiteral(
      "Программа, из которой копировали, отдала текст в непонятном виде. Текст поля не "
      "изменился.");
}

QString DecodeUtf8Exactly(const QByteArray& bytes) {
  // Stateless: the bytes are the whole text, so an incomplete sequence at their
  // end is malformed like any other, where a decoder that waits for more bytes
  // would drop it.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                   QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

void PasteInto(QLineEdit& field, QClipboard::Mode mode) {
  if (field.isReadOnly())
    return;
  X11SelectionReader& reader = Reader();
  if (OwnedHere(mode) || !X11SelectionReader::Available()) {
    reader.Cancel();
    InsertWithinLimit(field, QtClipboardText(mode));
    return;
  }
  const X11Selection selection =
      mode == QClipboard::Selection ? X11Selection::kPrimary : X11Selection::kClipboard;
  reader.Start(
      selection, kMaxPasteBytes, kPasteTimeout,
      [target = QPointer<QLineEdit>(&field)](SelectionReadEnd end, const QByteArray& bytes) {
        if (target)
          TakeReadText(*target, end, bytes);
      });
}

void PasteExactly(QLineEdit& field) {
  // A drop would hand over Qt's converted text, read while the window waits;
  // text comes in by pasting only.
  field.setAcceptDrops(false);
  field.installEventFilter(new ExactPaster(field));
}
