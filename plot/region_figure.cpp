#include "plot/region_figure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "logic/sentence_text.h"
#include "plot/figure_labels.h"

namespace {

const QColor kInk(0, 0, 0);

// The colours of a style. Print is black on white, so that it reads the same on
// any printer; its grid is a light grey, so it stays behind the region.
struct Inks {
  QColor axis;
  QColor region_tint;  // transparent for none
  QColor hatch;
  QColor point;
  QColor grid;  // transparent for none
};

Inks InksOf(FigureStyle style) {
  if (style == FigureStyle::kPrint)
    return {kInk, Qt::transparent, kInk, kInk, QColor(170, 170, 170)};
  return {QColor(70, 70, 70), QColor(226, 236, 252), QColor(96, 136, 214), QColor(200, 30, 30),
          Qt::transparent};
}

// How far the figure reaches past the farthest of the region and the point, as a
// share of that reach, so that the labels and the arrows have room.
constexpr double kMargin = 0.18;

double Reach(std::int32_t size, std::optional<FigurePoint> point, FigureStyle style) {
  if (style == FigureStyle::kPrint)
    return PrintFigureReach(size, point);
  double reach = size;
  if (point) {
    reach = std::max(
        {reach, std::abs(static_cast<double>(point->x)), std::abs(static_cast<double>(point->y))});
  }
  return reach * (1.0 + kMargin) + 0.5;
}

// The step between unit marks: 1, 2 or 5 times a power of ten, so that a half-axis
// has at most ten marks.
double MarkStep(double reach) {
  double step = 1.0;
  while (reach / step > 10.0) {
    for (const double factor : {2.0, 2.5, 2.0}) {
      step *= factor;
      if (reach / step <= 10.0)
        break;
    }
  }
  return step;
}

QString NumberLabel(double value) {
  return QString::fromStdString(SignedNumberText(static_cast<std::int64_t>(std::llround(value))));
}

// Adds to `path` the arc of the circle of radius `radius` about the origin, from
// `start` degrees through `span` degrees, counter-clockwise in the plane. Qt
// measures angles as the screen shows them, with y downwards; the plane's y runs
// upwards, so its angles are Qt's turned the other way.
void ArcTo(QPainterPath& path, double radius, double start, double span) {
  path.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), -start, -span);
}

// The region, in the plane's coordinates: the quarter disc, the quarter ring and
// the triangle, as one path.
QPainterPath RegionPath(double r) {
  QPainterPath disc;
  disc.moveTo(0, 0);
  ArcTo(disc, r, 90, 90);
  disc.closeSubpath();
  QPainterPath ring;
  ring.moveTo(r, 0);
  ArcTo(ring, r, 0, 90);
  ring.lineTo(0, r / 2);
  ArcTo(ring, r / 2, 90, -90);
  ring.closeSubpath();
  QPainterPath triangle;
  triangle.moveTo(0, 0);
  triangle.lineTo(-r, 0);
  triangle.lineTo(0, -r);
  triangle.closeSubpath();
  return disc.united(ring).united(triangle);
}

// An arc alone, as ArcTo draws it.
QPainterPath Arc(double radius, double start, double span) {
  QPainterPath arc;
  arc.arcMoveTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), -start);
  ArcTo(arc, radius, start, span);
  return arc;
}

QPainterPath Segment(QPointF from, QPointF to) {
  QPainterPath segment(from);
  segment.lineTo(to);
  return segment;
}

// The unit cells, across the whole figure; for a figure that reaches far, as
// for a point far away, cells as wide as the steps between the unit marks.
void DrawGrid(QPainter& painter, const QTransform& plane, double reach, const Inks& inks,
              double line_width) {
  if (inks.grid.alpha() == 0)
    return;
  constexpr double kMostUnitCells = 30;
  const double step = reach <= kMostUnitCells ? 1.0 : MarkStep(reach);
  const double edge = std::floor(reach / step) * step;
  painter.setPen(QPen(inks.grid, line_width / 6, Qt::SolidLine, Qt::FlatCap));
  for (double at = -edge; at <= edge; at += step) {
    painter.drawLine(plane.map(QPointF(at, -edge)), plane.map(QPointF(at, edge)));
    painter.drawLine(plane.map(QPointF(-edge, at)), plane.map(QPointF(edge, at)));
  }
}

void ShadeRegion(QPainter& painter, const QPainterPath& region, const Inks& inks,
                 double line_width) {
  if (inks.region_tint.alpha() != 0)
    painter.fillPath(region, inks.region_tint);
  painter.save();
  painter.setClipPath(region, Qt::IntersectClip);
  painter.setPen(QPen(inks.hatch, line_width / 3, Qt::SolidLine, Qt::FlatCap));
  const QRectF box = region.boundingRect();
  const double spacing = line_width * 3.5;
  // Lines at 45 degrees, rising to the right, across the region's box.
  for (double offset = -box.height(); offset < box.width(); offset += spacing) {
    painter.drawLine(QPointF(box.left() + offset, box.bottom()),
                     QPointF(box.left() + offset + box.height(), box.top()));
  }
  painter.restore();
}

// The padding of a label's white backing, in line widths.
constexpr double kLabelPadding = 0.3;

// Draws the axes with their arrows, letters and unit marks, and adds what it
// drew to what the labels keep clear of.
void DrawAxes(QPainter& painter, const QTransform& plane, double reach, const Inks& inks,
              double line_width, const QFont& font, LabelObstacles& obstacles) {
  const double axis_width = line_width / 4;
  painter.setPen(QPen(inks.axis, axis_width, Qt::SolidLine, Qt::FlatCap));
  const QPointF left = plane.map(QPointF(-reach, 0));
  const QPointF right = plane.map(QPointF(reach, 0));
  const QPointF bottom = plane.map(QPointF(0, -reach));
  const QPointF top = plane.map(QPointF(0, reach));
  painter.drawLine(left, right);
  painter.drawLine(bottom, top);
  obstacles.AddStroke(Segment(left, right), axis_width);
  obstacles.AddStroke(Segment(bottom, top), axis_width);
  // The arrows, at the positive ends.
  const double arrow = line_width * 2;
  painter.drawLine(right, right + QPointF(-arrow, -arrow / 2));
  painter.drawLine(right, right + QPointF(-arrow, arrow / 2));
  painter.drawLine(top, top + QPointF(-arrow / 2, arrow));
  painter.drawLine(top, top + QPointF(arrow / 2, arrow));

  painter.setFont(font);
  const QFontMetricsF metrics(font);
  for (const FigureLabel& letter :
       {FigureLabel{QStringLiteral("x"),
                    right + QPointF(-metrics.horizontalAdvance(u'x'), metrics.height())},
        FigureLabel{QStringLiteral("y"), top + QPointF(arrow, metrics.ascent())}}) {
    painter.drawText(letter.baseline, letter.text);
    obstacles.AddBox(LabelBox(letter, metrics, 0));
  }

  const double step = MarkStep(reach);
  const double mark = line_width * 1.2;
  for (double value = step; value < reach - step / 2; value += step) {
    for (const double signed_value : {value, -value}) {
      const QPointF on_x = plane.map(QPointF(signed_value, 0));
      const QPointF on_y = plane.map(QPointF(0, signed_value));
      for (const QPainterPath& mark_line :
           {Segment(on_x + QPointF(0, -mark), on_x + QPointF(0, mark)),
            Segment(on_y + QPointF(-mark, 0), on_y + QPointF(mark, 0))}) {
        painter.drawPath(mark_line);
        obstacles.AddStroke(mark_line, axis_width);
      }
    }
  }
}

// The places of a mark's label, nearest first: on its own side and across the
// axis, then moved along the axis by `step`, inwards and outwards (`outwards`,
// a unit vector on the screen) in turn, up to the label's `length` along the
// axis and its backing. Inwards first, as outwards the next mark's label
// stands nearer.
std::vector<QPointF> TickPlaces(QPointF own_side, QPointF across, QPointF outwards, double length,
                                double step) {
  std::vector<QPointF> places{own_side, across};
  for (double shift = step; shift <= length + 2 * step; shift += step) {
    for (const QPointF side : {own_side, across}) {
      places.push_back(side - outwards * shift);
      places.push_back(side + outwards * shift);
    }
  }
  return places;
}

// Labels the unit marks: below the x axis and left of the y axis where that is
// clear, else across the axis, else moved the least along it; the origin's label
// once, below and to the left, or, where a mark stands at every unit and "−1"
// would run into it, below and to the right, under the x axis's part that
// holds no region. Each label's glyphs join the obstacles of the next, so that
// neighbours may come as close as their backings, but no backing covers a
// glyph.
void DrawTickLabels(QPainter& painter, const QRectF& area, const QTransform& plane, double reach,
                    double line_width, const QFont& font, LabelObstacles& obstacles) {
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double padding = line_width * kLabelPadding;
  const double step = MarkStep(reach);
  // Past the marks and the end points' circles.
  const double gap = line_width * 2 + padding;
  const auto set = [&](const QString& text, const std::vector<QPointF>& places) {
    const FigureLabel label{text, PlaceLabel(text, places, obstacles, area, metrics, padding)};
    DrawBackedLabel(painter, label, metrics, padding);
    obstacles.AddBox(LabelBox(label, metrics, 0));
  };
  // Digits and the minus sign stand on the base line and reach the capitals'
  // height.
  const double below = gap + metrics.capHeight();
  const double above = -gap;
  const double beside = metrics.capHeight() / 2;
  for (double value = step; value < reach - step / 2; value += step) {
    for (const double signed_value : {value, -value}) {
      const QString label = NumberLabel(signed_value);
      const double width = metrics.horizontalAdvance(label);
      const double outwards = signed_value > 0 ? 1.0 : -1.0;
      const QPointF on_x = plane.map(QPointF(signed_value, 0));
      set(label, TickPlaces(on_x + QPointF(-width / 2, below), on_x + QPointF(-width / 2, above),
                            QPointF(outwards, 0), width, 2 * padding));
      const QPointF on_y = plane.map(QPointF(0, signed_value));
      set(label, TickPlaces(on_y + QPointF(-gap - width, beside), on_y + QPointF(gap, beside),
                            QPointF(0, -outwards), metrics.capHeight(), 2 * padding));
    }
  }
  const QPointF origin = plane.map(QPointF(0, 0));
  const QPointF origin_right = origin + QPointF(gap, below);
  const QPointF origin_left = origin + QPointF(-gap - metrics.horizontalAdvance(u'0'), below);
  set(QStringLiteral("0"), step == 1.0 ? std::vector{origin_right, origin_left}
                                       : std::vector{origin_left, origin_right});
}

// A boundary's stretch: solid when it belongs to the region, dashed when not.
struct Stretch {
  QPainterPath path;
  bool belongs;
};

std::vector<Stretch> Boundaries(double r) {
  return {
      {Arc(r, 0, 180), true},                              // the arc of radius R
      {Arc(r / 2, 0, 90), true},                           // the arc of radius R/2
      {Segment(QPointF(0, r / 2), QPointF(0, r)), true},   // the ring's side on Oy
      {Segment(QPointF(-r, 0), QPointF(0, 0)), true},      // the triangle's side on Ox
      {Segment(QPointF(0, -r), QPointF(0, 0)), true},      // the triangle's side on Oy
      {Segment(QPointF(-r, 0), QPointF(0, -r)), true},     // the slanted side
      {Segment(QPointF(r / 2, 0), QPointF(r, 0)), false},  // the ring's open side on Ox
      {Segment(QPointF(0, 0), QPointF(0, r / 2)), false},  // Oy inside the small circle
  };
}

// A dash of three line widths and a gap of two, shortened on a stretch too short
// for four of them, where the end points' circles would hide the gaps.
QPen DashedPen(const QPen& solid, double stretch_length) {
  QPen dashed = solid;
  const double period = std::min(5.0, stretch_length / solid.widthF() / 4);
  dashed.setDashPattern({period * 0.6, period * 0.4});
  return dashed;
}

void DrawBoundaries(QPainter& painter, const QTransform& plane, double r, double line_width) {
  const QPen solid(kInk, line_width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  for (const Stretch& stretch : Boundaries(r)) {
    const QPainterPath path = plane.map(stretch.path);
    painter.setPen(stretch.belongs ? solid : DashedPen(solid, path.length()));
    painter.drawPath(path);
  }
}

// The ends where a stretch that belongs meets one that does not: filled when the
// end point belongs, hollow (white inside) when it does not.
void DrawEndPoints(QPainter& painter, const QTransform& plane, double r, double line_width) {
  const double radius = line_width * 1.6;
  painter.setPen(QPen(kInk, line_width * 0.6));
  painter.setBrush(kInk);
  for (const QPointF end : {QPointF(0, 0), QPointF(0, r / 2)})
    painter.drawEllipse(plane.map(end), radius, radius);
  painter.setBrush(Qt::white);
  for (const QPointF end : {QPointF(r / 2, 0), QPointF(r, 0)})
    painter.drawEllipse(plane.map(end), radius, radius);
}

// The point's label beside it, on its backing: away from the origin, where the
// region's lines are, unless that place meets a line, an axis, a label or the
// figure's edge; then on the point's other sides, then a little farther.
// Adds the region's lines, its end points and the point's marker to what the
// labels keep clear of, as DrawBoundaries, DrawEndPoints and DrawPointMarker
// draw them.
void AddLines(LabelObstacles& obstacles, const QTransform& plane, double r, double line_width,
              std::optional<FigurePoint> point) {
  for (const Stretch& stretch : Boundaries(r))
    obstacles.AddStroke(plane.map(stretch.path), line_width);
  for (const QPointF end : {QPointF(0, 0), QPointF(0, r / 2), QPointF(r / 2, 0), QPointF(r, 0)})
    obstacles.AddDisc(plane.map(end), line_width * 1.9);
  if (point)
    obstacles.AddDisc(plane.map(QPointF(point->x, point->y)), line_width * 1.3);
}

void DrawPointLabel(QPainter& painter, const QRectF& area, const QTransform& plane,
                    const FigurePoint& point, const QColor& ink, double line_width,
                    const QFont& font, const LabelObstacles& obstacles) {
  const QPointF at = plane.map(QPointF(point.x, point.y));
  const QString label = !point.name.isEmpty()
                            ? point.name
                            : QStringLiteral("(%1; %2)")
                                  .arg(QString::fromStdString(SignedNumberText(point.x)),
                                       QString::fromStdString(SignedNumberText(point.y)));
  QFont bold = font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(ink);
  const QFontMetricsF metrics(bold);
  const double padding = line_width * kLabelPadding;
  const double width = metrics.horizontalAdvance(label);
  std::vector<QPointF> places;
  for (const double gap : {line_width * 1.5, line_width * 4}) {
    const double away_x = point.x >= 0 ? gap : -gap - width;
    const double toward_x = point.x >= 0 ? -gap - width : gap;
    const double away_y = point.y >= 0 ? -gap : gap + metrics.ascent();
    const double toward_y = point.y >= 0 ? gap + metrics.ascent() : -gap;
    for (const double dx : {away_x, toward_x}) {
      for (const double dy : {away_y, toward_y})
        places.push_back(at + QPointF(dx, dy));
    }
  }
  DrawBackedLabel(painter, {label, PlaceLabel(label, places, obstacles, area, metrics, padding)},
                  metrics, padding);
}

void DrawPointMarker(QPainter& painter, const QTransform& plane, FigurePoint point,
                     const QColor& ink, double line_width) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(plane.map(QPointF(point.x, point.y)), line_width * 1.3, line_width * 1.3);
}

}  // namespace

double PrintFigureReach(std::int32_t size, std::optional<FigurePoint> point) {
  std::int64_t reach = std::max(size, 1);
  if (point)
    reach = std::max({reach, std::abs(std::int64_t{point->x}), std::abs(std::int64_t{point->y})});
  // Two whole cells past the farthest, for the arrows and their letters.
  return static_cast<double>(reach) + 2.0;
}

QTransform RegionFigureTransform(const QRectF& area, std::int32_t size,
                                 std::optional<FigurePoint> point, FigureStyle style) {
  const double reach = Reach(size, point, style);
  const double unit = std::min(area.width(), area.height()) / (2 * reach);
  const QPointF centre = area.center();
  return QTransform(unit, 0, 0, -unit, centre.x(), centre.y());
}

double RegionFigureLineWidth(const QRectF& area) {
  return std::min(area.width(), area.height()) / 100.0;
}

void DrawRegionFigure(QPainter& painter, const QRectF& area, std::int32_t size,
                      std::optional<FigurePoint> point, FigureStyle style, double label_scale) {
  if (!(area.width() > 0 && area.height() > 0) || size < 1)
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(area, Qt::IntersectClip);
  const QTransform plane = RegionFigureTransform(area, size, point, style);
  const double line_width = RegionFigureLineWidth(area);
  const double reach = Reach(size, point, style);
  const Inks inks = InksOf(style);
  const double r = size;
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(line_width * 3.2 * label_scale))));

  // The labels come before the region's lines, so that where no place is clear
  // of them a line runs over a label rather than a label's backing over a line.
  LabelObstacles obstacles;
  DrawGrid(painter, plane, reach, inks, line_width);
  ShadeRegion(painter, plane.map(RegionPath(r)), inks, line_width);
  DrawAxes(painter, plane, reach, inks, line_width, font, obstacles);
  AddLines(obstacles, plane, r, line_width, point);
  DrawTickLabels(painter, area, plane, reach, line_width, font, obstacles);
  if (point)
    DrawPointLabel(painter, area, plane, *point, inks.point, line_width, font, obstacles);
  DrawBoundaries(painter, plane, r, line_width);
  DrawEndPoints(painter, plane, r, line_width);
  if (point)
    DrawPointMarker(painter, plane, *point, inks.point, line_width);
  painter.restore();
}
