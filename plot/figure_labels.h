#pragma once

// The labels of the region's figure, as a textbook sets them: each on a white
// backing, so that the hatching and the grid do not run through its letters,
// and placed off the region's lines and end points, the axes, the point and
// the labels set before it, so that none of them hides a letter or is hidden.

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

// What a label keeps clear of, in the painter's units.
class LabelObstacles {
 public:
  // A stretch of line `width` wide, or a circle, as the painter fills them.
  void AddStroke(const QPainterPath& path, double width);
  void AddDisc(QPointF centre, double radius);
  void AddBox(const QRectF& box);
  bool Meet(const QRectF& box) const;

 private:
  std::vector<QPainterPath> areas_;
};

// A label set in the figure: its text and the start of its base line.
struct FigureLabel {
  QString text;
  QPointF baseline;
};

// The box a label's backing fills: its glyphs' bounds, `padding` wider on
// every side, in the font `metrics` measure.
QRectF LabelBox(const FigureLabel& label, const QFontMetricsF& metrics, double padding);

// The first of the places (the starts of base lines, in order of preference)
// whose box meets none of the obstacles and lies within `area`; when none
// does, the first whose box lies within the area, else the first place.
// `places` must not be empty.
QPointF PlaceLabel(const QString& text, const std::vector<QPointF>& places,
                   const LabelObstacles& obstacles, const QRectF& area,
                   const QFontMetricsF& metrics, double padding);

// Fills the label's box white and writes the label over it, in the painter's
// pen and font.
void DrawBackedLabel(QPainter& painter, const FigureLabel& label, const QFontMetricsF& metrics,
                     double padding);
