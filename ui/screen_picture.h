#pragma once

// The client image as the screen shows it. At a whole-number device pixel ratio
// every image pixel becomes an exact square of device pixels. At a fractional one
// the image is scaled by area (area_scaling.h): lines of equal width stay equally
// wide and digits keep their shape, where the nearest device pixel would make some
// lines twice as wide as others.

#include <QImage>
#include <QRegion>
#include <vector>

#include "raster/raster.h"

class QWidget;

class ScreenPicture {
 public:
  // Shows `client`, which must outlive this object.
  explicit ScreenPicture(const Raster& client) : client_(client) {}

  // Paints the part `area` (in the widget's own pixels) of the client image on
  // the widget, at the widget's device pixel ratio.
  void Paint(QWidget& widget, const QRegion& area);

 private:
  // The image scaled to `ratio`, scaled again only when the client image or the
  // ratio has changed since the last time.
  const QImage& ScaledTo(qreal ratio);

  const Raster& client_;
  QImage scaled_;
  qreal scaled_ratio_ = 0;
  // The client pixels that scaled_ shows.
  std::vector<std::uint32_t> scaled_from_;
};
