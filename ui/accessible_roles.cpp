#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// The dynamic property that marks a widget for the factory below.
constexpr char kPresentedAs[] = "tochkaPresentedAs";
// The dynamic property that leaves a widget out of its group's children.
constexpr char kLeftOut[] = "tochkaLeftOutOfTree";

enum class Presentation { kWindow = 1, kGroup, kPicture, kReadOnlyText, kAlert };

// The interfaces this factory makes, told apart from those of Qt's own.
class PresentedWidget : public QAccessibleWidget {
 public:
  PresentedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
};

// A group whose children are its child widgets less those left out of the tree.
class GroupAccessible : public PresentedWidget {
 public:
  explicit GroupAccessible(QWidget* panel) : PresentedWidget(panel, QAccessible::Grouping) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || static_cast<std::size_t>(index) >= children.size())
      return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr)
      return -1;
    const std::vector<QWidget*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

 private:
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !child->property(kLeftOut).toBool())
        children.push_back(child);
    }
    return children;
  }
};

// The line edit's text for reading, selecting and copying, without the editable
// text interface that would let a screen reader change it, and without the
// editable state.
class ReadOnlyTextAccessible : public PresentedWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyTextAccessible(QLineEdit* field)
      : PresentedWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    return PresentedWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value)
      return field()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && field()->hasSelectedText()) {
      *start = field()->selectionStart();
      *end = field()->selectionEnd();
    }
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0)
      field()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0)
      field()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    return field()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(field()->text().size()); }
  // The verdict is short and never scrolls, so a character lies where the
  // advance of the text before it ends.
  QRect characterRect(int offset) const override {
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
      return {};
    const QFontMetrics metrics(field()->font());
    const QRect contents = field()->contentsRect();
    const int left = contents.left() + field()->textMargins().left() +
                     metrics.horizontalAdvance(text.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                      contents.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* PresentationFactory(const QString& /*class_name*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType())
    return nullptr;
  bool marked = false;
  const int presentation = object->property(kPresentedAs).toInt(&marked);
  if (!marked)
    return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (static_cast<Presentation>(presentation)) {
    case Presentation::kWindow:
      return new PresentedWidget(widget, QAccessible::Window);
    case Presentation::kGroup:
      return new GroupAccessible(widget);
    case Presentation::kPicture:
      return new PresentedWidget(widget, QAccessible::Graphic);
    case Presentation::kReadOnlyText:
      if (auto* field = qobject_cast<QLineEdit*>(widget))
        return new ReadOnlyTextAccessible(field);
      return nullptr;
    case Presentation::kAlert:
      return new PresentedWidget(widget, QAccessible::AlertMessage);
  }
  return nullptr;
}

void Mark(QWidget& widget, Presentation presentation) {
  // Factories installed later are asked first, so this one comes before Qt's
  // own; installing it again changes nothing.
  QAccessible::installFactory(PresentationFactory);
  widget.setProperty(kPresentedAs, static_cast<int>(presentation));
  // Some widgets have their interface made as they are built, a line edit
  // among them. Such an interface, made before the mark, is dropped, so that
  // the next request makes the marked one.
  QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
  if (existing != nullptr && dynamic_cast<PresentedWidget*>(existing) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace

void PresentAsWindow(QWidget& window) {
  Mark(window, Presentation::kWindow);
}

void PresentAsGroup(QWidget& panel, const QString& name) {
  Mark(panel, Presentation::kGroup);
  panel.setAccessibleName(name);
}

void PresentAsPicture(QWidget& stand_in) {
  Mark(stand_in, Presentation::kPicture);
}

void PresentAsReadOnlyText(QLineEdit& field) {
  Mark(field, Presentation::kReadOnlyText);
}

void PresentAsAlert(QLabel& caption) {
  Mark(caption, Presentation::kAlert);
  caption.setAccessibleName(caption.text());
}

void LeaveOutOfTree(QWidget& widget) {
  widget.setProperty(kLeftOut, true);
}
