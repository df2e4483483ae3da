#include "ui/verdict/refusal_notice.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <cstddef>

#include "ui/accessible_roles.h"

namespace {

// The fields a problem concerns: its own, and for a region too large the pair
// whose product it is.
bool Concerns(const FieldProblem& problem, QueryField field) {
  if (problem.fault == FieldFault::kRegionTooLarge)
    return field == QueryField::kScale || field == QueryField::kSize;
  return problem.field == field;
}

// The part of the refusal that concerns one field, worded as the whole is.
QString FieldExplanation(const QueryCheck& check, QueryField field) {
  QueryCheck own{std::nullopt, {}, check.region_product};
  for (const FieldProblem& problem : check.problems)
    if (Concerns(problem, field))
      own.problems.push_back(problem);
  return QString::fromStdString(ExplainRefusal(own));
}

}  // namespace

RefusalNotice::RefusalNotice(QLabel& caption, std::array<QLineEdit*, 4> fields)
    : caption_(caption), fields_(fields) {
  PresentAsAlert(caption_);
}

QString RefusalNotice::Show(const QueryCheck& check) {
  const QString why = QString::fromStdString(ExplainRefusal(check));
  caption_.setToolTip(why);
  caption_.setAccessibleDescription(why);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const QString own = FieldExplanation(check, static_cast<QueryField>(i));
    if (own.isEmpty())
      continue;
    prefixes_[i] = own + u' ';
    fields_[i]->setAccessibleDescription(prefixes_[i] + fields_[i]->accessibleDescription());
  }
  // The explanation is in place before the caption shows, so that whoever
  // hears the alert can read it at once.
  caption_.show();
  QAccessibleEvent alert(&caption_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  return why;
}

void RefusalNotice::Clear() {
  caption_.hide();
  caption_.setToolTip(QString());
  caption_.setAccessibleDescription(QString());
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // Only the fault goes: whatever stands after it, the field's rule or what
    // the length guard put in its place, stays.
    const QString description = fields_[i]->accessibleDescription();
    if (!prefixes_[i].isEmpty() && description.startsWith(prefixes_[i]))
      fields_[i]->setAccessibleDescription(description.mid(prefixes_[i].size()));
    prefixes_[i].clear();
  }
}
