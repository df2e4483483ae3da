// The region's figure rendered at two sizes, on the screen and for print, and
// read back: each boundary solid
// or dashed where the membership rule says it belongs or not, the excluded end
// points hollow, the belonging ones filled, and the point marked.

#include "plot/region_figure.h"

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>

#include "tests/support/qt_test_main.h"

namespace {

struct Rendered {
  QImage image;
  QTransform plane;
  double line_width;
};

Rendered Render(int side, std::int32_t size, std::optional<FigurePoint> point,
                FigureStyle style = FigureStyle::kScreen) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRectF area(0, 0, side, side);
  {
    QPainter painter(&image);
    DrawRegionFigure(painter, area, size, point, style);
  }
  return {image, RegionFigureTransform(area, size, point, style), RegionFigureLineWidth(area)};
}

bool IsInk(QRgb pixel) {
  return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
}

bool IsPaper(QRgb pixel) {
  return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 200;
}

QRgb PixelAt(const QImage& image, QPointF at) {
  return image.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// The share of ink along a stretch of a boundary, read a little off its middle
// line, to the side `away` (a unit vector on the screen), so that the thin axis
// under it does not count; its ends are left out, where other lines and the end
// points' circles meet it.
double InkAlong(const Rendered& r, auto plane_point, QPointF away) {
  double length = 0;
  for (double t = 0; t < 1; t += 0.01)
    length += QLineF(r.plane.map(plane_point(t)), r.plane.map(plane_point(t + 0.01))).length();
  const double end = std::max(0.15, 2.0 * r.line_width / length);
  int ink = 0;
  int samples = 0;
  for (double t = end; t <= 1 - end; t += 0.0025) {
    const QPointF at = r.plane.map(plane_point(t)) + away * (0.3 * r.line_width);
    ink += IsInk(PixelAt(r.image, at)) ? 1 : 0;
    ++samples;
  }
  return static_cast<double>(ink) / samples;
}

}  // namespace

class RegionFigureTest : public QObject {
  Q_OBJECT

 private slots:
  void boundaries_data();
  void boundaries();
  void endPoints_data();
  void endPoints();
  void marksThePoint();
  void pointLabelReads_data();
  void pointLabelReads();
};

void RegionFigureTest::boundaries_data() {
  QTest::addColumn<int>("side");
  QTest::addColumn<int>("size");
  QTest::addColumn<FigureStyle>("style");
  for (const auto& [style, name] :
       {std::pair{FigureStyle::kScreen, "screen"}, std::pair{FigureStyle::kPrint, "print"}}) {
    for (const int side : {400, 1200}) {
      for (const int size : {5, 4, 1}) {
        QTest::addRow("%s, %d px, R = %d", name, side, size) << side << size << style;
      }
    }
  }
}

void RegionFigureTest::boundaries() {
  QFETCH(int, side);
  QFETCH(int, size);
  QFETCH(FigureStyle, style);
  const Rendered r = Render(side, size, FigurePoint{-2, 3, {}}, style);
  const double R = size;
  const auto along = [](QPointF from, QPointF to) {
    return [=](double t) { return from + (to - from) * t; };
  };
  const auto arc = [](double radius, double from_degrees, double to_degrees) {
    return [=](double t) {
      const double a = (from_degrees + (to_degrees - from_degrees) * t) * std::numbers::pi / 180;
      return QPointF(radius * std::cos(a), radius * std::sin(a));
    };
  };
  // An arc is read off its middle line along its radius, outwards or inwards, and
  // nearer to it, since a pixel's corner on a slope lies farther from its middle.
  const double off = 0.2 * r.line_width / r.plane.m11();
  const QPointF down(0, 1), right(1, 0), none(0, 0);
  const double diagonal = std::numbers::sqrt2 / 2;
  const struct {
    const char* name;
    std::function<QPointF(double)> stretch;
    QPointF away;
    bool belongs;
  } stretches[] = {
      {"arc of radius R", arc(R + off, 10, 170), none, true},
      {"arc of radius R/2", arc(R / 2 - off, 10, 80), none, true},
      {"Oy from R/2 to R", along({0, R / 2}, {0, R}), right, true},
      {"Ox from -R to 0", along({-R, 0}, {0, 0}), down, true},
      {"Oy from -R to 0", along({0, -R}, {0, 0}), right, true},
      {"slanted side", along({-R, 0}, {0, -R}), QPointF(-diagonal, diagonal), true},
      {"Ox from R/2 to R", along({R / 2, 0}, {R, 0}), down, false},
      {"Oy from 0 to R/2", along({0, 0}, {0, R / 2}), right, false},
  };
  for (const auto& s : stretches) {
    const double ink = InkAlong(r, s.stretch, s.away);
    if (s.belongs) {
      QVERIFY2(ink > 0.97,
               qPrintable(
                   QStringLiteral("%1 is not solid: ink %2").arg(QLatin1String(s.name)).arg(ink)));
    } else {
      QVERIFY2(ink > 0.3 && ink < 0.8,
               qPrintable(
                   QStringLiteral("%1 is not dashed: ink %2").arg(QLatin1String(s.name)).arg(ink)));
    }
  }
}

void RegionFigureTest::endPoints_data() {
  boundaries_data();
}

// (R; 0) and (R/2; 0) end belonging arcs but are not in the region: hollow, paper
// inside a ring of ink. The origin and (0; R/2) are, and are filled.
void RegionFigureTest::endPoints() {
  QFETCH(int, side);
  QFETCH(int, size);
  QFETCH(FigureStyle, style);
  const Rendered r = Render(side, size, std::nullopt, style);
  const double R = size;
  const double radius = 1.6 * r.line_width;
  for (const QPointF end : {QPointF(R, 0), QPointF(R / 2, 0)}) {
    const QPointF centre = r.plane.map(end);
    QVERIFY2(IsPaper(PixelAt(r.image, centre)), "an excluded end point is not hollow");
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      const QPointF rim = centre + QPointF(std::cos(a), std::sin(a)) * radius;
      QVERIFY2(IsInk(PixelAt(r.image, rim)), "an excluded end point has no ring");
    }
  }
  for (const QPointF end : {QPointF(0, 0), QPointF(0, R / 2)}) {
    const QPointF centre = r.plane.map(end);
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      const QPointF inside = centre + QPointF(std::cos(a), std::sin(a)) * (radius * 0.5);
      QVERIFY2(IsInk(PixelAt(r.image, inside)), "a belonging end point is not filled");
    }
  }
}

// The point is marked where it lies, also far from the region, which then still
// shows.
void RegionFigureTest::marksThePoint() {
  for (const FigurePoint& point :
       {FigurePoint{-2, 3, {}}, FigurePoint{1, -1, {}}, FigurePoint{40, -35, {}}}) {
    const Rendered r = Render(400, 5, point);
    const QRgb mark = PixelAt(r.image, r.plane.map(QPointF(point.x, point.y)));
    QVERIFY2(qRed(mark) > 150 && qGreen(mark) < 80 && qBlue(mark) < 80, "the point is not marked");
    const Rendered without = Render(400, 5, std::nullopt);
    const QRgb bare = PixelAt(without.image, r.plane.map(QPointF(point.x, point.y)));
    QVERIFY(bare != mark);
    const QPointF top = r.plane.map(QPointF(0, 5));
    QVERIFY(QRectF(0, 0, 400, 400).contains(top));
  }
}

void RegionFigureTest::pointLabelReads_data() {
  QTest::addColumn<int>("side");
  QTest::addColumn<int>("size");
  QTest::addColumn<FigurePoint>("point");
  const struct {
    const char* name;
    FigurePoint point;
  } places[] = {
      {"inside the quarter disc", {-2, 3, {}}},
      {"named, inside the quarter disc", {-2, 3, QStringLiteral("A")}},
      {"on the arc", {3, 4, {}}},
      {"inside the ring", {2, 2, {}}},
      {"inside the triangle", {-1, -1, {}}},
      {"on the y axis", {0, 3, {}}},
      {"at the triangle's corner", {-5, 0, {}}},
      {"on the slanted side", {-2, -3, {}}},
      {"outside", {4, -1, {}}},
  };
  for (const int side : {300, 400, 800}) {
    for (const auto& place : places)
      QTest::addRow("%d px, R = 5, %s", side, place.name) << side << 5 << place.point;
  }
}

// The point's label, in the screen style's red, stands on its white backing:
// within the bounds of its glyphs no hatching shows and no line of the region
// runs, at the sizes the window shows the figure.
void RegionFigureTest::pointLabelReads() {
  QFETCH(int, side);
  QFETCH(int, size);
  QFETCH(FigurePoint, point);
  const Rendered r = Render(side, size, point);
  const QPointF marker = r.plane.map(QPointF(point.x, point.y));
  const auto is_label_red = [](QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
  };
  QRect label;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (is_label_red(r.image.pixel(x, y)) &&
          QLineF(QPointF(x + 0.5, y + 0.5), marker).length() > 2 * r.line_width)
        label |= QRect(x, y, 1, 1);
    }
  }
  QVERIFY2(!label.isEmpty(), "no label beside the point");
  int hatched = 0;
  int lined = 0;
  for (int y = label.top(); y <= label.bottom(); ++y) {
    for (int x = label.left(); x <= label.right(); ++x) {
      const QRgb pixel = r.image.pixel(x, y);
      hatched += qBlue(pixel) > 180 && qRed(pixel) < 150 ? 1 : 0;
      lined += std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 60 ? 1 : 0;
    }
  }
  QVERIFY2(hatched == 0 && lined == 0,
           qPrintable(QStringLiteral("the label at (%1, %2) %3 × %4 holds %5 hatching and %6 "
                                     "line pixels")
                          .arg(label.left())
                          .arg(label.top())
                          .arg(label.width())
                          .arg(label.height())
                          .arg(hatched)
                          .arg(lined)));
}

TOCHKA_PLOT_TEST_MAIN(RegionFigureTest)

#include "region_figure_test.moc"
