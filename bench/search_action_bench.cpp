// How long the search takes in the window, from the four typed texts to the verdict,
// compared with drawing its plot alone: what the window adds around the drawing
// (reading and validating the fields, the verdict, the controls' states) should stay
// small next to it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "appearance.h"
#include "bitmap_font.h"
#include "frm1.h"
#include "plot_pictures.h"
#include "region.h"

namespace {

// The window is shown and every event it has pending is handled before each search,
// with the timer paused: the fields are cleared, the base picture is back and the
// window has painted it, as when a user types a new query. The search then runs as
// the button runs it; the window paints its result later, from the event loop, and
// that paint is not part of the figure.
void SearchLargestRegionInWindow(benchmark::State& state) {
  TFrm1 window;
  window.show();
  QApplication::processEvents();
  const QString scale = QString::number(kLargestRegionQuery.scale);
  const QString size = QString::number(kLargestRegionQuery.size);
  const QString x = QString::number(kLargestRegionQuery.x);
  const QString y = QString::number(kLargestRegionQuery.y);
  // A first search renders the glyphs, which the window's font keeps from then on.
  window.edt_M->setText(scale);
  window.edt_R->setText(size);
  window.edt_X->setText(x);
  window.edt_Y->setText(y);
  window.bt_poiskClick();

  for (auto _ : state) {
    state.PauseTiming();
    window.bt_clrClick();
    QApplication::processEvents();
    state.ResumeTiming();
    window.edt_M->setText(scale);
    window.edt_R->setText(size);
    window.edt_X->setText(x);
    window.edt_Y->setText(y);
    window.bt_poiskClick();
  }

  // Checked outside the timing: the verdict, the button's state and the picture,
  // which must be the plot drawn from scratch.
  BitmapFont font(LayoutFont(kSansSerifFamily, -11));
  const QString inside = QString::fromUtf8(VerdictText(true));
  if (window.edt_Rez->text() != inside) {
    const QByteArray message =
        "the verdict for M=10 R=20 X=-5 Y=5 is \"" + window.edt_Rez->text().toUtf8() + "\"";
    state.SkipWithError(message.constData());
  } else if (window.bt_poisk->isEnabled()) {
    state.SkipWithError("the search button is still enabled after the search");
  } else if (!SamePixels(window.ClientImage(), SearchPicture(font, kLargestRegionQuery))) {
    state.SkipWithError("the window's plot for M=10 R=20 differs from one drawn afresh");
  }
}

}  // namespace

BENCHMARK(SearchLargestRegionInWindow)->Name("search_action/M:10/R:20");
