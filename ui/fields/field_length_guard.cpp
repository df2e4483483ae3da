#include "ui/fields/field_length_guard.h"

#include <QLineEdit>
#include <QLocale>
#include <QToolTip>
#include <QValidator>
#include <QVariant>

namespace {

// Accepts any text up to the limit and nothing longer. The field undoes an edit
// whose result is refused, so the refused text never reaches the field, whole or
// in part; texts the validator accepts are left exactly as they are.
class LengthValidator : public QValidator {
 public:
  LengthValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

  State validate(QString& text, int& /*position*/) const override {
    return text.size() <= limit_ ? Acceptable : Invalid;
  }

  int limit() const { return limit_; }

 private:
  int limit_;
};

// Where a field keeps its own description while a refusal's explanation stands
// in for it.
constexpr char kRestingDescription[] = "tochkaRestingDescription";

}  // namespace

QString FieldTooLongMessage(int limit) {
  return QStringLiteral(
             "В поле помещается не больше %1 знаков. Ввод отклонён, текст поля не "
             "изменился.")
      .arg(QLocale(QLocale::Russian).toString(limit));
}

void ShowUnderField(QLineEdit& field, const QString& message) {
  QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), message, &field);
}

void ExplainRefusal(QLineEdit& field, int limit) {
  const QString message = FieldTooLongMessage(limit);
  ShowUnderField(field, message);
  if (!field.property(kRestingDescription).isValid())
    field.setProperty(kRestingDescription, field.accessibleDescription());
  field.setAccessibleDescription(message);
}

void GuardFieldLength(QLineEdit& field, int limit) {
  field.setValidator(new LengthValidator(limit, &field));
  QObject::connect(&field, &QLineEdit::inputRejected, &field,
                   [&field, limit] { ExplainRefusal(field, limit); });
  // The explanation is about the last edit only: the next one gives the field
  // its own description back.
  QObject::connect(&field, &QLineEdit::textChanged, &field, [&field] {
    const QVariant resting = field.property(kRestingDescription);
    if (!resting.isValid())
      return;
    field.setProperty(kRestingDescription, QVariant());
    field.setAccessibleDescription(resting.toString());
  });
}

bool AcceptsInsertion(QLineEdit& field, const QString& text) {
  const auto* guard = dynamic_cast<const LengthValidator*>(field.validator());
  if (guard == nullptr)
    return true;
  const qsizetype kept = field.text().size() - field.selectedText().size();
  // Both terms are at most the length of a QString, so the sum cannot wrap.
  if (kept + text.size() <= guard->limit())
    return true;
  ExplainRefusal(field, guard->limit());
  return false;
}
