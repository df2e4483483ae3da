/*
 * Wraps the built-in RGBA bytes in an image without copying, then converts that into a pixmap for
 * the icon.
 */
#include "ui/window_icon.h"

#include <QImage>
#include <QPixmap>

QIcon BuiltInWindowIcon() {
  const QImage pixels(kWindowIconPixels, kWindowIconSize, kWindowIconSize, kWindowIconSize * 4,
                      QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(pixels));
}
