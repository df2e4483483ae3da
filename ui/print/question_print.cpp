/*
 * Ties a window's print action to whether it holds an answer. Update and OpenPreview each ask the
 * callback afresh, and the preview then draws that one copy through Print.
 */
#include "ui/print/question_print.h"

#include <QAction>
#include <QKeySequence>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "plot/question_page.h"

QuestionPrint::QuestionPrint(QWidget* window, AnsweredQuery answered)
    : QObject(window),
      window_(window),
      answered_(std::move(answered)),
      print_(new QAction(QStringLiteral("Печать…"), window)) {
  print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  print_->setShortcutContext(Qt::WindowShortcut);
  window_->addAction(print_);
  connect(print_, &QAction::triggered, this, &QuestionPrint::OpenPreview);
  // Calls the callback during construction, so whatever it reads must already be set up.
  Update();
}

void QuestionPrint::Update() {
  print_->setEnabled(answered_().has_value());
}

void QuestionPrint::OpenPreview() {
  const std::optional<PointQuery> query = answered_();
  if (!query)
    return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(QStringLiteral("Точка и область"));
  QPrintPreviewDialog preview(&printer, window_);
  preview.setWindowTitle(QStringLiteral("Печать"));
  // Capturing the local query by reference holds because exec() blocks until the dialog closes;
  // repaints before then reuse it.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&query](QPrinter* to) { Print(*to, *query); });
  preview.exec();
}

void QuestionPrint::Print(QPrinter& printer, const PointQuery& query) {
  // The page is laid out from the paper's corner, with margins of its own.
  printer.setFullPage(true);
  QPainter painter(&printer);
  // Rectangle and resolution must share one dpi: at 300, A4 is about 2480 by 3508 pixels.
  DrawQuestionPage(painter, printer.pageLayout().fullRectPixels(printer.resolution()),
                   printer.resolution(), query);
}
