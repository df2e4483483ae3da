#pragma once

// Reads an X selection (the clipboard, or the primary selection that a middle
// click pastes) as the bytes its owner offers as text, without any of the
// conversions Qt's clipboard applies on the way: Qt drops a trailing NUL and a
// leading byte-order mark, which would let a text that is not a number pass as one.
//
// The read never waits: it runs on a connection of its own to the display the
// application's windows are on, watched by the event loop, so a hung or slow
// owner cannot freeze the window. It is bounded in time (the owner must finish
// within the timeout) and in size (an owner announcing or sending more than the
// caller takes is cut off at once, before its data is held here).

#include <QByteArray>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

enum class X11Selection { kClipboard, kPrimary };

// How a read ended.
enum class SelectionReadEnd {
  kText,      // the owner's text, whole
  kNoText,    // no owner, or none that offers text
  kTooLarge,  // the owner announced or sent more than the bound
  kNoAnswer,  // the owner did not finish within the timeout
  kNotBytes,  // the owner offered text in units of 16 or 32 bits, which no text
              // format of X has: taken as bytes, "5" would come in as "5\0\0\0"
};

class QTimer;

class X11SelectionReader : public QObject {
 public:
  // Called once per read that is not replaced: with the text as UTF-8 for kText, with
  // nothing otherwise.
  using Done = std::function<void(SelectionReadEnd end, const QByteArray& bytes)>;

  // Whether the application shows its windows on an X display whose name is
  // known, the one a reader connects to.
  static bool Available();

  explicit X11SelectionReader(QObject* parent = nullptr);
  ~X11SelectionReader() override;

  // Starts reading the selection's text, of at most `max_bytes` bytes. A read
  // still under way is abandoned and its `done` never called. Returns at once;
  // `done` is called from the event loop. Never start it while this process
  // owns the selection: the answer would have to come from this very thread,
  // after the timeout.
  void Start(X11Selection selection, qsizetype max_bytes, std::chrono::milliseconds timeout,
             Done done);
  // Abandons the read under way, if any, without calling its `done`.
  void Cancel();
  bool Busy() const;

 private:
  struct Connection;
  struct Read;

  bool Connect();
  void OnReadable();
  // Takes the bytes by value: the read that holds them ends here.
  void Finish(SelectionReadEnd end, QByteArray bytes = {});

  QTimer* deadline_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Read> read_;
};
