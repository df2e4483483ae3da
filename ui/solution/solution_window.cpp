#include "ui/solution/solution_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "logic/solution.h"
#include "plot/geometry.h"
#include "ui/accessible_roles.h"
#include "ui/solution/region_figure_view.h"

namespace {

const QString kTitle = QStringLiteral("Решение");

QString FigureDescription(const PointQuery& query) {
  const Solution solution = SolveRegion(query.size, query.x, query.y);
  return RegionFigureDescription(query.size) + u' ' +
         QString::fromStdString(SolutionHeading(solution));
}

}  // namespace

QKeySequence SolutionKey() {
  return QKeySequence(Qt::CTRL | Qt::Key_R);
}

SolutionWindow::SolutionWindow(QWidget& main_window)
    : QWidget(&main_window, Qt::Window), main_window_(main_window) {
  setObjectName(QStringLiteral("solution"));
  setWindowTitle(kTitle);
  setAccessibleName(kTitle);
  resize(600, 920);
}

void SolutionWindow::BuildContents() {
  if (figure_ != nullptr)
    return;
  figure_ = new RegionFigureView(this);
  figure_->setObjectName(QStringLiteral("solution_figure"));
  PresentAsPicture(*figure_);
  figure_->setAccessibleName(QStringLiteral("Рисунок области"));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("solution_text"));
  text_->setReadOnly(true);
  // Read-only, yet reachable by the keyboard and by the caret a screen reader
  // follows, so every line can be read, selected and copied.
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setAccessibleName(kTitle);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(figure_, 5);
  layout->addWidget(text_, 6);
}

void SolutionWindow::Follow(const PointQuery& query, const QString& reason) {
  answer_ = Answer{query, reason};
  // A hidden window is written out when it opens, so that a search the pupil
  // does not ask the solution of pays nothing for it.
  if (isVisible())
    ShowAnswer();
}

void SolutionWindow::Forget() {
  answer_.reset();
  if (isVisible())
    ShowAnswer();
}

void SolutionWindow::ShowAnswer() {
  BuildContents();
  if (!answer_) {
    figure_->hide();
    text_->setPlainText(QStringLiteral("Решение появится, когда программа ответит на вопрос."));
    return;
  }
  const PointQuery& query = answer_->query;
  const Solution solution = SolveRegion(query.size, query.x, query.y);
  figure_->Show(query.size, FigurePoint{query.x, query.y, {}});
  figure_->setAccessibleDescription(FigureDescription(query));
  figure_->show();
  text_->setPlainText(answer_->reason + u'\n' + u'\n' +
                      QString::fromStdString(SolutionText(solution)));
}

void SolutionWindow::Open() {
  if (!answer_)
    return;
  ShowAnswer();
  if (!isVisible())
    PlaceBesideMainWindow();
  show();
  raise();
  activateWindow();
  text_->setFocus(Qt::OtherFocusReason);
  text_->moveCursor(QTextCursor::Start);
}

QString SolutionWindow::Text() const {
  return text_ != nullptr ? text_->toPlainText() : QString();
}

void SolutionWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    main_window_.activateWindow();
    return;
  }
  QWidget::keyPressEvent(event);
}

void SolutionWindow::PlaceBesideMainWindow() {
  const QRect main = main_window_.frameGeometry();
  const QScreen* screen = main_window_.screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : main;
  // The frame around the client area, as the main window's frame has it.
  const QSize frame_extra = frameGeometry().size() - geometry().size();
  int width = size().width() + frame_extra.width();
  const int height = std::min(size().height() + frame_extra.height(), room.height());
  int left = main.right() + 1;
  if (left + width - 1 > room.right())
    left = main.left() - width;
  if (left < room.left()) {
    // Over the main window's panels, right of its plot field, as wide as the
    // screen leaves room for; a window too narrow for its text runs off the
    // screen's edge rather than over the plot.
    left = main_window_.mapToGlobal(QPoint(kFieldFirst + kFieldSize, 0)).x();
    width = std::max(room.right() + 1 - left, minimumSizeHint().width() + frame_extra.width());
  }
  const int top = std::clamp(main.top(), room.top(), room.bottom() - height + 1);
  resize(width - frame_extra.width(), height - frame_extra.height());
  move(left, top);
}
