#include "ui/x11/x11_selection.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "ui/x11/x11_display_name.h"

namespace {

struct FreeDeleter {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The unit of every text X carries, in bits.
constexpr std::uint8_t kTextFormat = 8;

std::uint8_t EventType(const xcb_generic_event_t& event) {
  return static_cast<std::uint8_t>(event.response_type & 0x7f);
}

// A property's value as far as it was read, and how much of it is left unread.
struct PropertyPart {
  xcb_atom_t type = XCB_ATOM_NONE;
  // The size of the value's units in bits: 8 for any text.
  std::uint8_t format = 0;
  QByteArray value;
  std::uint32_t bytes_left = 0;
};

// Reads at most `max_bytes` + 4 bytes of the property (enough to tell that it
// holds more than `max_bytes`) and deletes it when that was all of it, which
// also asks an owner that sends in parts for the next part. The X server keeps
// whatever is beyond; nothing larger ever reaches this process.
std::optional<PropertyPart> ReadProperty(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, qsizetype max_bytes) {
  const auto words = static_cast<std::uint32_t>(max_bytes / 4 + 1);
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
      nullptr));
  if (!reply)
    return std::nullopt;
  PropertyPart part;
  part.type = reply->type;
  part.format = reply->format;
  part.bytes_left = reply->bytes_after;
  part.value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
  return part;
}

}  // namespace

struct X11SelectionReader::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = XCB_WINDOW_NONE;
  xcb_visualid_t visual = 0;
  xcb_atom_t clipboard = XCB_ATOM_NONE;
  xcb_atom_t utf8 = XCB_ATOM_NONE;
  xcb_atom_t incremental = XCB_ATOM_NONE;
  xcb_atom_t property = XCB_ATOM_NONE;
  std::unique_ptr<QSocketNotifier> notifier;

  ~Connection() {
    notifier.reset();
    xcb_disconnect(c);
  }
};

struct X11SelectionReader::Read {
  xcb_window_t window = XCB_WINDOW_NONE;
  xcb_atom_t selection = XCB_ATOM_NONE;
  // The form of text asked for: UTF-8 first, and Latin-1 (STRING) from an owner
  // that has no UTF-8, as older X programs do.
  xcb_atom_t target = XCB_ATOM_NONE;
  qsizetype max_bytes = 0;
  // Set once the owner has begun to send its text in parts.
  bool incremental = false;
  QByteArray received;
  Done done;
};

bool X11SelectionReader::Available() {
  return ApplicationX11DisplayName() != nullptr;
}

X11SelectionReader::X11SelectionReader(QObject* parent)
    : QObject(parent), deadline_(new QTimer(this)) {
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] {
    if (read_)
      Finish(SelectionReadEnd::kNoAnswer);
  });
}

X11SelectionReader::~X11SelectionReader() {
  Cancel();
}

bool X11SelectionReader::Busy() const {
  return read_ != nullptr;
}

bool X11SelectionReader::Connect() {
  if (connection_ && !xcb_connection_has_error(connection_->c))
    return true;
  connection_.reset();
  const char* name = ApplicationX11DisplayName();
  if (name == nullptr)
    return false;
  int screen_number = 0;
  auto connection = std::make_unique<Connection>();
  connection->c = xcb_connect(name, &screen_number);
  xcb_connection_t* c = connection->c;
  if (xcb_connection_has_error(c))
    return false;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen_number && screens.rem > 1; ++i)
    xcb_screen_next(&screens);
  if (screens.data == nullptr)
    return false;
  connection->root = screens.data->root;
  connection->visual = screens.data->root_visual;
  connection->clipboard = Atom(c, "CLIPBOARD");
  connection->utf8 = Atom(c, "UTF8_STRING");
  connection->incremental = Atom(c, "INCR");
  connection->property = Atom(c, "TOCHKA_PASTE");
  if (connection->clipboard == XCB_ATOM_NONE || connection->utf8 == XCB_ATOM_NONE ||
      connection->incremental == XCB_ATOM_NONE || connection->property == XCB_ATOM_NONE)
    return false;
  connection->notifier =
      std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
  connect(connection->notifier.get(), &QSocketNotifier::activated, this,
          &X11SelectionReader::OnReadable);
  connection_ = std::move(connection);
  return true;
}

void X11SelectionReader::Start(X11Selection selection, qsizetype max_bytes,
                               std::chrono::milliseconds timeout, Done done) {
  Cancel();
  if (!Connect()) {
    done(SelectionReadEnd::kNoText, {});
    return;
  }
  xcb_connection_t* c = connection_->c;
  read_ = std::make_unique<Read>();
  read_->max_bytes = max_bytes;
  read_->done = std::move(done);
  // A window of the read's own, so that whatever a replaced read's owner still
  // sends goes to a window that is gone.
  read_->window = xcb_generate_id(c);
  const std::uint32_t event_mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, read_->window, connection_->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, connection_->visual, XCB_CW_EVENT_MASK,
                    &event_mask);
  read_->selection =
      selection == X11Selection::kClipboard ? connection_->clipboard : xcb_atom_t{XCB_ATOM_PRIMARY};
  read_->target = connection_->utf8;
  xcb_convert_selection(c, read_->window, read_->selection, read_->target, connection_->property,
                        XCB_CURRENT_TIME);
  xcb_flush(c);
  deadline_->start(timeout);
}

void X11SelectionReader::Cancel() {
  deadline_->stop();
  if (!read_)
    return;
  if (connection_) {
    xcb_destroy_window(connection_->c, read_->window);
    xcb_flush(connection_->c);
  }
  read_.reset();
}

void X11SelectionReader::Finish(SelectionReadEnd end, QByteArray bytes) {
  // Latin-1 maps byte for byte onto the first 256 code points, so the text
  // stays exact in UTF-8.
  if (end == SelectionReadEnd::kText && read_->target == XCB_ATOM_STRING)
    bytes = QString::fromLatin1(bytes).toUtf8();
  const Done done = std::move(read_->done);
  Cancel();
  done(end, bytes);
}

void X11SelectionReader::OnReadable() {
  xcb_connection_t* c = connection_->c;
  while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
    const Reply<xcb_generic_event_t> event(raw);
    if (!read_)
      continue;
    const Connection& x = *connection_;
    Read& read = *read_;
    const std::uint8_t type = EventType(*event);

    if (type == XCB_SELECTION_NOTIFY) {
      const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(*event);
      if (notify.requestor != read.window || read.incremental)
        continue;
      if (notify.property == XCB_ATOM_NONE && read.target == x.utf8) {
        read.target = XCB_ATOM_STRING;
        xcb_convert_selection(c, read.window, read.selection, read.target, x.property,
                              XCB_CURRENT_TIME);
        continue;
      }
      if (notify.property == XCB_ATOM_NONE) {
        Finish(SelectionReadEnd::kNoText);
        continue;
      }
      const std::optional<PropertyPart> part =
          ReadProperty(c, read.window, x.property, read.max_bytes);
      if (!part) {
        Finish(SelectionReadEnd::kNoText);
      } else if (part->type == x.incremental) {
        // A large text comes in parts, announced by a lower bound of its size;
        // reading (and so deleting) the announcement asks for the first part.
        std::uint32_t announced = 0;
        if (part->value.size() >= 4)
          std::memcpy(&announced, part->value.constData(), sizeof announced);
        if (announced > static_cast<std::uint64_t>(read.max_bytes))
          Finish(SelectionReadEnd::kTooLarge);
        else
          read.incremental = true;
      } else if (part->value.size() + qsizetype{part->bytes_left} > read.max_bytes) {
        Finish(SelectionReadEnd::kTooLarge);
      } else if (part->type != read.target) {
        Finish(SelectionReadEnd::kNoText);
      } else if (part->format != kTextFormat) {
        Finish(SelectionReadEnd::kNotBytes);
      } else {
        Finish(SelectionReadEnd::kText, part->value);
      }
      continue;
    }

    if (type == XCB_PROPERTY_NOTIFY && read.incremental) {
      const auto& notice = reinterpret_cast<const xcb_property_notify_event_t&>(*event);
      if (notice.window != read.window || notice.atom != x.property ||
          notice.state != XCB_PROPERTY_NEW_VALUE)
        continue;
      // Each part is announced by a new value of the property and taken by
      // deleting it; an empty part ends the text.
      const qsizetype room = read.max_bytes - read.received.size();
      const std::optional<PropertyPart> part = ReadProperty(c, read.window, x.property, room);
      if (!part || part->type != read.target) {
        Finish(SelectionReadEnd::kNoText);
      } else if (part->value.size() + qsizetype{part->bytes_left} > room) {
        Finish(SelectionReadEnd::kTooLarge);
      } else if (!part->value.isEmpty() && part->format != kTextFormat) {
        Finish(SelectionReadEnd::kNotBytes);
      } else if (part->value.isEmpty()) {
        Finish(SelectionReadEnd::kText, std::move(read.received));
      } else {
        read.received += part->value;
      }
      continue;
    }
  }
  xcb_flush(c);
  if (xcb_connection_has_error(c)) {
    // The display is gone; the next read connects anew.
    connection_->notifier->setEnabled(false);
    if (read_)
      Finish(SelectionReadEnd::kNoAnswer);
  }
}
