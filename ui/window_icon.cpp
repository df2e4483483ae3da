/*
 * Builds a new QIcon from an embedded resource on each call.
 */
#include "ui/window_icon.h"

#include <QString>

// A path missing from the resources gives a blank icon, without error.
QIcon BuiltInWindowIcon() {
  return QIcon(QStringLiteral(":/icons/tochka.png"));
}
