#include "ui/screen_picture.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plot/raster_image.h"
#include "raster/area_scaling.h"

void ScreenPicture::Paint(QWidget& widget, const QRegion& area) {
  QPainter painter(&widget);
  const qreal ratio = widget.devicePixelRatio();
  if (ratio == std::floor(ratio)) {
    // Each pixel becomes ratio x ratio device pixels exactly. The area is the
    // window less its opaque controls, many rectangles; clipped to that shape, Qt
    // hands a large copy to its thread pool and waits for it, and the next search
    // then finds the client image in the other core's cache. Clipped to one
    // rectangle at a time, each copy is a plain blit on this thread.
    const QImage image = RasterImage(client_);
    for (const QRect& rect : area) {
      painter.setClipRect(rect);
      painter.drawImage(rect, image, rect);
    }
    return;
  }
  // The scaled image has one pixel per device pixel; drawn with the painter's
  // scaling undone, it is copied as it is.
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  painter.drawImage(QPoint(0, 0), ScaledTo(ratio));
}

const QImage& ScreenPicture::ScaledTo(qreal ratio) {
  const std::size_t count =
      static_cast<std::size_t>(client_.width()) * static_cast<std::size_t>(client_.height());
  const bool unchanged = ratio == scaled_ratio_ && scaled_from_.size() == count &&
                         std::equal(scaled_from_.begin(), scaled_from_.end(), client_.data());
  if (unchanged)
    return scaled_;
  scaled_from_.assign(client_.data(), client_.data() + count);
  scaled_ratio_ = ratio;
  const ScaledPicture scaled =
      ScaleByArea(client_.data(), client_.width(), client_.height(), ratio);
  scaled_ = QImage(scaled.width, scaled.height, QImage::Format_RGB32);
  for (int y = 0; y < scaled.height; ++y) {
    std::copy_n(
        scaled.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.width),
        scaled.width, reinterpret_cast<std::uint32_t*>(scaled_.scanLine(y)));
  }
  return scaled_;
}
