/*
 * Composes the Russian sentences that state each field's limits and attaches them to the fields,
 * with numbers formatted in one place.
 */
#include "ui/fields/field_rules.h"

#include <QLineEdit>
#include <QLocale>
#include <cstdint>
#include <limits>

#include "logic/query.h"

namespace {

// Numbers as a Russian reader writes them: digits grouped by no-break spaces,
// and the minus sign rather than a hyphen.
QString RussianNumber(std::int64_t value) {
  QString text = QLocale(QLocale::Russian).toString(static_cast<qlonglong>(value));
  // The lowest coordinate, -2147483648, thus shows a true minus before its grouped digits.
  text.replace(u'-', u'\u2212');
  return text;
}

QString RegionLimit() {
  return QStringLiteral("произведение M\u00B7R не больше %1").arg(RussianNumber(kLargestRegion));
}

}  // namespace

QString ScaleFieldRule() {
  return QStringLiteral("Масштаб M \u2014 целое число от %1 (пикселей на единицу); %2.")
      .arg(RussianNumber(kSmallestScale), RegionLimit());
}

QString SizeFieldRule() {
  return QStringLiteral("Размер R \u2014 целое число от %1; %2.")
      .arg(RussianNumber(kSmallestSize), RegionLimit());
}

QString CoordinateFieldRule(const QString& caption) {
  // All three places are filled in one pass, so a "%2" inside the caption would stay as text.
  return QStringLiteral("%1 \u2014 целое число от %2 до %3.")
      .arg(caption, RussianNumber(std::numeric_limits<std::int32_t>::min()),
           RussianNumber(std::numeric_limits<std::int32_t>::max()));
}

// Call this while no refusal is standing, since the length guard would put the earlier description
// back at the next edit.
void StateFieldRule(QLineEdit& field, const QString& rule) {
  field.setToolTip(rule);
  field.setAccessibleDescription(rule);
}
