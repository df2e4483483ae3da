#include "ui/x11/fixed_dialog_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The fields of the _MOTIF_WM_HINTS property, as window managers read it.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;

constexpr std::string_view kMotifHints = "_MOTIF_WM_HINTS";

}  // namespace

void OfferOnlyMoveAndClose(QWidget& window) {
  // Only the xcb platform shows the window through an X server; others (the
  // offscreen one of the tests, for one) may still answer as X11 without a
  // connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr)
    return;
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(kMotifHints.size()),
                      kMotifHints.data()),
      nullptr);
  if (atom == nullptr)
    return;
  // flags, functions, decorations, input mode, status.
  const std::array<std::uint32_t, 5> hints{kHintsFunctions | kHintsDecorations,
                                           kFunctionMove | kFunctionClose,
                                           kDecorationBorder | kDecorationTitle, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, atom->atom, 32, static_cast<std::uint32_t>(hints.size()),
                      hints.data());
  xcb_flush(connection);
  std::free(atom);
}
