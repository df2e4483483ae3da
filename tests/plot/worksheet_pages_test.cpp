// A worksheet's first page as a printer sees it: made as a PDF, rendered to
// pixels by poppler's pdftoppm, and read back where the figure stands. The
// hatching lies inside the region only: every piece holds the hatching's ink,
// and no ink lies outside the region away from its outline, the axes and their
// labels, where only the paper and the grey grid may show.

#include "plot/worksheet_pages.h"

#include <QFile>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

#include "logic/worksheet_points.h"
#include "plot/region_figure.h"
#include "tests/support/qt_test_main.h"

namespace {

// The painter's units of the worksheet's pages and the resolution they are read
// back at, both in dots per inch.
constexpr double kPageResolution = 1200;
constexpr int kReadResolution = 150;

bool IsInk(QRgb pixel) {
  return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
}

// The region read from its description, on the continuous plane: which piece
// holds the point, or none (-1).
int PieceAt(double r, double x, double y) {
  const double q = x * x + y * y;
  if (x < 0 && y > 0 && q <= r * r)
    return 0;
  if (x >= 0 && y > 0 && 4 * q >= r * r && q <= r * r)
    return 1;
  if (x <= 0 && y <= 0 && x + y >= -r)
    return 2;
  return -1;
}

// The piece that holds the point and every point `margin` from it, or -1 when
// none does; whether none of them lies in the region.
struct Depth {
  int piece;
  bool outside;
};

Depth DepthAt(double r, double x, double y, double margin) {
  int piece = PieceAt(r, x, y);
  bool outside = piece < 0;
  for (int k = 0; k < 16; ++k) {
    const double a = k * 3.14159265358979 / 8;
    const int around = PieceAt(r, x + margin * std::cos(a), y + margin * std::sin(a));
    if (around != piece)
      piece = -1;
    if (around >= 0)
      outside = false;
  }
  return {piece, outside};
}

}  // namespace

class WorksheetPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void hatchingInsideOnly_data();
  void hatchingInsideOnly();
};

void WorksheetPagesTest::hatchingInsideOnly_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<bool>("large");
  for (const int size : {3, 6, 10, 20}) {
    for (const bool large : {false, true})
      QTest::addRow("R = %d%s", size, large ? ", large" : "") << size << large;
  }
}

void WorksheetPagesTest::hatchingInsideOnly() {
  QFETCH(int, size);
  QFETCH(bool, large);
  const std::vector<WorksheetVariant> variants = ChooseWorksheetVariants(1, 1, 8, size);
  WorksheetLayout layout;
  layout.large = large;
  layout.key = false;

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
  {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    const int error = WriteWorksheetPdf(
        [&out](QByteArrayView bytes) {
          return out.write(bytes.data(), bytes.size()) == bytes.size();
        },
        variants, layout);
    QCOMPARE(error, 0);
  }
  QProcess render;
  render.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(kReadResolution), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), file, dir.filePath(QStringLiteral("page"))});
  QVERIFY2(render.waitForFinished(60'000), "pdftoppm (poppler-utils) did not run");
  QCOMPARE(render.exitCode(), 0);
  const QImage page(dir.filePath(QStringLiteral("page.png")));
  QVERIFY(!page.isNull());

  // The page's rectangle in its own units, A4 at the PDF writer's resolution.
  const double to_pixels = kReadResolution / kPageResolution;
  const QRectF page_units(0, 0, page.width() / to_pixels, page.height() / to_pixels);
  const QRectF figure_units = WorksheetFigureArea(page_units, large);
  const QRectF figure(figure_units.topLeft() * to_pixels, figure_units.size() * to_pixels);
  const QTransform plane =
      RegionFigureTransform(figure, size, std::nullopt, FigureStyle::kPrint).inverted();
  const double unit = figure.width() / (2 * PrintFigureReach(size, std::nullopt));
  // Far enough from the outline for its width and the rendering's rounding.
  const double margin = 4.0 / unit + 0.1;
  // How far the axes' labels reach from them: three digits with a sign left of
  // the y axis, one line under the x axis, in the figure's line widths.
  const double line_width = RegionFigureLineWidth(figure);
  const double labels_left = 10 * line_width;
  const double labels_below = 6 * line_width;
  const QPointF origin = figure.center();

  std::array<int, 3> inside{};
  std::array<int, 3> inked{};
  int outside_ink = 0;
  for (int py = static_cast<int>(figure.top()); py < static_cast<int>(figure.bottom()); ++py) {
    for (int px = static_cast<int>(figure.left()); px < static_cast<int>(figure.right()); ++px) {
      const QPointF at = plane.map(QPointF(px + 0.5, py + 0.5));
      const Depth depth = DepthAt(size, at.x(), at.y(), margin);
      const bool ink = IsInk(page.pixel(px, py));
      if (depth.piece >= 0) {
        ++inside[static_cast<std::size_t>(depth.piece)];
        inked[static_cast<std::size_t>(depth.piece)] += ink ? 1 : 0;
      } else if (depth.outside && std::abs(px - origin.x()) > labels_left &&
                 std::abs(py - origin.y()) > labels_below && std::abs(at.x()) < size + 1 &&
                 std::abs(at.y()) < size + 1) {
        // Away from the axes with their marks and labels, and from the arrows.
        outside_ink += ink ? 1 : 0;
      }
    }
  }
  for (std::size_t piece = 0; piece < 3; ++piece) {
    if (inside[piece] == 0)
      continue;
    const double share = static_cast<double>(inked[piece]) / inside[piece];
    QVERIFY2(share > 0.05 && share < 0.6,
             qPrintable(QStringLiteral("piece %1 hatched %2").arg(piece).arg(share)));
  }
  QVERIFY2(inside[0] > 0 && inside[2] > 0, "no piece read back");
  QCOMPARE(outside_ink, 0);
}

TOCHKA_PLOT_TEST_MAIN(WorksheetPagesTest)

#include "worksheet_pages_test.moc"
