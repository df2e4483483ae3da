#pragma once

// A refused search explains itself where it is noticed. The error caption keeps
// its text, place and states; it carries the sentence that names each wrong text
// and why (ExplainRefusal of the check that refused) as its tooltip and its
// accessible description, and screen readers meet it as an alert as it shows.
// Each wrong field's description begins with its own part of the sentence,
// before the rule it states. All of it stays until the window is ready again.

#include <QString>
#include <array>

#include "logic/query_check.h"

class QLabel;
class QLineEdit;

class RefusalNotice {
 public:
  // The caption, hidden, and the four input fields in the order of QueryField.
  RefusalNotice(QLabel& caption, std::array<QLineEdit*, 4> fields);

  // Shows the caption with the explanation of the refused `check`, and marks
  // the wrong fields. Returns the explanation, for the other ways to read it.
  QString Show(const QueryCheck& check);
  // Hides the caption, drops its explanation and unmarks the fields.
  void Clear();

 private:
  QLabel& caption_;
  std::array<QLineEdit*, 4> fields_;
  // What each wrong field's description begins with while it is marked.
  std::array<QString, 4> prefixes_;
};
