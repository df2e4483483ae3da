// How long the search takes in the window, from the four typed texts to the verdict:
// the plot and what the window adds around it (reading and validating the fields,
// the verdict, the controls' states), compared with what the user waits for after
// it anyway: one repaint of the whole window with all its controls, here into an
// image of the window's size, measured in this executable.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "largest_region_query.h"
#include "plot/bitmap_font.h"
#include "plot/fonts.h"
#include "plot/geometry.h"
#include "tests/support/plot_pictures.h"
#include "tests/support/verdicts.h"
#include "tests/support/window_controls.h"
#include "ui/frm1.h"

namespace {

// The window is shown and every event it has pending is handled before each search,
// with the timer paused: the fields are cleared, the base picture is back and the
// window has painted it, as when a user types a new query. The search then runs as
// a click on the button runs it; the window paints its result later, from the event
// loop, and that paint is not part of the figure. The controls are found by the
// names the layout gives them, as the tests find them.
void SearchLargestRegionInWindow(benchmark::State& state) {
  TFrm1 window;
  window.show();
  QApplication::processEvents();
  const WindowControls c(window);
  const QString scale = QString::number(kLargestRegionQuery.scale);
  const QString size = QString::number(kLargestRegionQuery.size);
  const QString x = QString::number(kLargestRegionQuery.x);
  const QString y = QString::number(kLargestRegionQuery.y);
  // A first search renders the glyphs, which the window's font keeps from then on.
  c.Type(scale, size, x, y);
  c.bt_poisk->click();

  for (auto _ : state) {
    state.PauseTiming();
    c.bt_clr->click();
    QApplication::processEvents();
    state.ResumeTiming();
    c.Type(scale, size, x, y);
    c.bt_poisk->click();
  }

  // Checked outside the timing: the verdict, the button's state and the picture,
  // which must be the plot drawn from scratch.
  BitmapFont font(LayoutFont(kSansSerifFamily, -11));
  const QString inside = ExpectedVerdict(true);
  if (c.edt_Rez->text() != inside) {
    const QByteArray message =
        "the verdict for M=10 R=20 X=-5 Y=5 is \"" + c.edt_Rez->text().toUtf8() + "\"";
    state.SkipWithError(message.constData());
  } else if (c.bt_poisk->isEnabled()) {
    state.SkipWithError("the search button is still enabled after the search");
  } else if (!SamePixels(window.ClientImage(), SearchPicture(font, kLargestRegionQuery))) {
    state.SkipWithError("the window's plot for M=10 R=20 differs from one drawn afresh");
  }
}

// The window in the state the search leaves it, answered, painted whole with its
// controls into an image of its size, as its backing store takes a full repaint.
void RepaintWholeWindow(benchmark::State& state) {
  TFrm1 window;
  window.show();
  QApplication::processEvents();
  const WindowControls c(window);
  c.Type(QString::number(kLargestRegionQuery.scale), QString::number(kLargestRegionQuery.size),
         QString::number(kLargestRegionQuery.x), QString::number(kLargestRegionQuery.y));
  c.bt_poisk->click();
  QApplication::processEvents();
  QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);

  for (auto _ : state) {
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }

  // The image must show the window: where no control lies over the client image,
  // on the plot field, its pixels are the client image's.
  const Raster& client = window.ClientImage();
  for (int y = kFieldFirst; y < kFieldFirst + kFieldSize; ++y) {
    for (int x = kFieldFirst; x < kFieldFirst + kFieldSize; ++x) {
      if (image.pixel(x, y) != client.Pixel(x, y)) {
        state.SkipWithError("the repainted image does not show the window's plot field");
        return;
      }
    }
  }
}

}  // namespace

BENCHMARK(RepaintWholeWindow)->Name("window_repaint/answered");
BENCHMARK(SearchLargestRegionInWindow)->Name("search_action/M:10/R:20");
