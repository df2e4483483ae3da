#include "ui/fields/field_length_guard.h"

#include <QLineEdit>
#include <QLocale>
#include <QToolTip>
#include <QValidator>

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

 private:
  int limit_;
};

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

void GuardFieldLength(QLineEdit& field, int limit) {
  field.setValidator(new LengthValidator(limit, &field));
  QObject::connect(&field, &QLineEdit::inputRejected, &field,
                   [&field, limit] { ShowUnderField(field, FieldTooLongMessage(limit)); });
}
