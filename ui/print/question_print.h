#pragma once

// Printing the answered question: Ctrl+P anywhere in the window, and «Печать…»
// in the plot's menu, open the print preview with the question on one page
// (plot/question_page.h); its print button leads to the desktop's print dialog.
// Without an answer there is nothing to print, and the action is disabled.

#include <QObject>
#include <functional>
#include <optional>

#include "logic/query.h"

class QAction;
class QPrinter;
class QWidget;

class QuestionPrint : public QObject {
  Q_OBJECT

 public:
  // The answered question, or none while the window holds no answer.
  using AnsweredQuery = std::function<std::optional<PointQuery>()>;

  QuestionPrint(QWidget* window, AnsweredQuery answered);

  // The action, for the plot's menu.
  QAction* Action() const { return print_; }

  // Enables the action when there is a question to print.
  void Update();

  // Opens the preview of the answered question, modal; does nothing without one.
  void OpenPreview();

  // Prints the query on one page of the printer.
  static void Print(QPrinter& printer, const PointQuery& query);

 private:
  QWidget* window_;
  AnsweredQuery answered_;
  QAction* print_;
};
