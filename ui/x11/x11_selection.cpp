#include "ui/x11/x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct ConnectionCloser {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The next event of the type that `wanted` accepts, or none once the deadline
// has passed or the connection has broken. Other events are dropped: the window
// they are for exists only for this read.
template <typename Wanted>
Reply<xcb_generic_event_t> WaitForEvent(xcb_connection_t* connection, Clock::time_point deadline,
                                        Wanted wanted) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      Reply<xcb_generic_event_t> owned(event);
      if (wanted(*owned))
        return owned;
    }
    if (xcb_connection_has_error(connection))
      return nullptr;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
      return nullptr;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&descriptor, 1, static_cast<int>(left));
  }
}

std::uint8_t EventType(const xcb_generic_event_t& event) {
  return static_cast<std::uint8_t>(event.response_type & 0x7f);
}

// Takes the property's whole value and deletes it, which also tells an owner that
// sends in increments to send the next part.
std::optional<QByteArray> TakeProperty(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property, xcb_atom_t* type) {
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 1, window, property,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                             nullptr));
  if (!reply)
    return std::nullopt;
  *type = reply->type;
  const int length = xcb_get_property_value_length(reply.get());
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
}

}  // namespace

std::optional<QByteArray> ReadX11SelectionUtf8(X11Selection selection, int timeout_ms) {
  const Connection connection(xcb_connect(nullptr, nullptr));
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c))
    return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr)
    return std::nullopt;

  const xcb_atom_t selection_atom =
      Atom(c, selection == X11Selection::kClipboard ? "CLIPBOARD" : "PRIMARY");
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_atom_t incremental = Atom(c, "INCR");
  const xcb_atom_t property = Atom(c, "TOCHKA_PASTE");
  if (selection_atom == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
    return std::nullopt;

  // An invisible window to receive the text on; it goes with the connection.
  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t event_mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK,
                    &event_mask);
  xcb_convert_selection(c, window, selection_atom, utf8, property, XCB_CURRENT_TIME);
  xcb_flush(c);

  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  const Reply<xcb_generic_event_t> notified = WaitForEvent(
      c, deadline,
      [](const xcb_generic_event_t& event) { return EventType(event) == XCB_SELECTION_NOTIFY; });
  if (!notified)
    return std::nullopt;
  const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get());
  if (notify.property == XCB_ATOM_NONE)
    return std::nullopt;

  xcb_atom_t type = XCB_ATOM_NONE;
  std::optional<QByteArray> text = TakeProperty(c, window, property, &type);
  if (!text || type != incremental)
    return type == utf8 ? text : std::nullopt;

  // A large text comes in parts: each is announced by a new value of the property
  // and taken by deleting it; an empty part ends the text.
  QByteArray whole;
  for (;;) {
    xcb_flush(c);
    const Reply<xcb_generic_event_t> changed =
        WaitForEvent(c, deadline, [window, property](const xcb_generic_event_t& event) {
          if (EventType(event) != XCB_PROPERTY_NOTIFY)
            return false;
          const auto& notice = reinterpret_cast<const xcb_property_notify_event_t&>(event);
          return notice.window == window && notice.atom == property &&
                 notice.state == XCB_PROPERTY_NEW_VALUE;
        });
    if (!changed)
      return std::nullopt;
    const std::optional<QByteArray> part = TakeProperty(c, window, property, &type);
    if (!part || type != utf8)
      return std::nullopt;
    if (part->isEmpty())
      return whole;
    whole += *part;
  }
}
