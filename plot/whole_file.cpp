#include "plot/whole_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

namespace {

// The signals that end the program and that it can act on first.
constexpr std::array kEndingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// The named temporary file that an ending signal removes. The name is changed
// only while those signals are blocked, so the handler never sees half of one.
char temporary_name[PATH_MAX];
volatile std::sig_atomic_t temporary_named = 0;
struct sigaction previous_actions[std::size(kEndingSignals)];

void RemoveTemporaryAndEnd(int signal_number) {
  if (temporary_named != 0)
    unlink(temporary_name);
  // The signal stays blocked until the handler returns, and then ends the
  // program as it would have without this handler.
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == signal_number)
      sigaction(signal_number, &previous_actions[i], nullptr);
  }
  raise(signal_number);
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : kEndingSignals)
    sigaddset(&set, signal_number);
  return set;
}

// Holds the ending signals back while it lives.
class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked() {
    const sigset_t set = EndingSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~EndingSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// While it lives, an ending signal removes the named temporary file, if there
// is one, before it ends the program. A signal the program ignores stays
// ignored.
class TemporaryRemovedOnSignal {
 public:
  TemporaryRemovedOnSignal() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
      if (previous_actions[i].sa_handler != SIG_IGN)
        sigaction(kEndingSignals[i], &action, nullptr);
    }
  }
  ~TemporaryRemovedOnSignal() {
    Forget();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
      sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
  }
  TemporaryRemovedOnSignal(const TemporaryRemovedOnSignal&) = delete;
  TemporaryRemovedOnSignal& operator=(const TemporaryRemovedOnSignal&) = delete;

  // Call with the ending signals blocked.
  static void Remember(const QByteArray& name) {
    std::memcpy(temporary_name, name.constData(), static_cast<std::size_t>(name.size()) + 1);
    temporary_named = 1;
  }
  static void Forget() { temporary_named = 0; }
};

// A fresh name for the temporary file in the folder.
QByteArray TemporaryName(const QByteArray& folder) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray name = folder + "/.tochka-";
  while (name.size() < folder.size() + 1 + kTemporaryNameLength)
    name += kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters} - 1)];
  return name;
}

bool WriteAllBytes(int descriptor, QByteArrayView data) {
  const char* next = data.data();
  qsizetype left = data.size();
  while (left > 0) {
    const ssize_t written = write(descriptor, next, static_cast<std::size_t>(left));
    if (written < 0 && errno == EINTR)
      continue;
    if (written == 0)
      errno = EIO;  // a write that takes nothing and says nothing
    if (written <= 0)
      return false;
    next += written;
    left -= written;
  }
  return true;
}

// The temporary file: its descriptor and, once it has one, its name.
struct Temporary {
  int descriptor = -1;
  QByteArray name;
};

// Opens an unnamed temporary file in the folder, or, where the file system has
// none, a named one, remembered for the signals. Gives the errno value on
// failure. New files get the mode 0666 less the umask, as any new file.
int OpenTemporary(const QByteArray& folder, Temporary& temporary) {
  temporary.descriptor = open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (temporary.descriptor >= 0)
    return 0;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
    return errno;
  for (;;) {
    const EndingSignalsBlocked blocked;
    const QByteArray name = TemporaryName(folder);
    temporary.descriptor = open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (temporary.descriptor >= 0) {
      temporary.name = name;
      TemporaryRemovedOnSignal::Remember(name);
      return 0;
    }
    if (errno != EEXIST)
      return errno;
  }
}

// Gives an unnamed temporary file a name, remembered for the signals.
int NameTemporary(const QByteArray& folder, Temporary& temporary) {
  const QByteArray descriptor_path = "/proc/self/fd/" + QByteArray::number(temporary.descriptor);
  for (;;) {
    const EndingSignalsBlocked blocked;
    const QByteArray name = TemporaryName(folder);
    if (linkat(AT_FDCWD, descriptor_path.constData(), AT_FDCWD, name.constData(),
               AT_SYMLINK_FOLLOW) == 0) {
      temporary.name = name;
      TemporaryRemovedOnSignal::Remember(name);
      return 0;
    }
    if (errno != EEXIST)
      return errno;
  }
}

// Gives the new file the owner, group and mode of the one it replaces, as far
// as this process may: a user who may not give a file away keeps the group if
// they belong to it. The owner and group go first, as changing them clears
// the set-user-ID and set-group-ID bits.
void KeepAttributes(int descriptor, const struct stat& replaced) {
  if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0 &&
      fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    // The new file keeps this user's own group.
  }
  if (fchmod(descriptor, replaced.st_mode & 07777) != 0) {
    // Never refused to the file's owner, which this process is.
  }
}

int Write(const QByteArray& folder, const QByteArray& target, const ByteSource& source,
          Temporary& temporary) {
  struct stat replaced;
  const bool replaces = stat(target.constData(), &replaced) == 0;
  if (const int error = OpenTemporary(folder, temporary))
    return error;
  const int descriptor = temporary.descriptor;
  if (const int error =
          source([descriptor](QByteArrayView bytes) { return WriteAllBytes(descriptor, bytes); }))
    return error;
  if (replaces)
    KeepAttributes(temporary.descriptor, replaced);
  if (fsync(temporary.descriptor) != 0)
    return errno;
  if (temporary.name.isEmpty()) {
    if (const int error = NameTemporary(folder, temporary))
      return error;
  }
  const EndingSignalsBlocked blocked;
  if (rename(temporary.name.constData(), target.constData()) != 0)
    return errno;
  temporary.name.clear();
  TemporaryRemovedOnSignal::Forget();
  return 0;
}

}  // namespace

int WriteWholeFile(const QString& target, QByteArrayView data) {
  return WriteWholeFile(target, MadeBytes(data));
}

int WriteWholeFile(const QString& target, const ByteSource& source) {
  const QByteArray target_bytes = QFile::encodeName(target);
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const TemporaryRemovedOnSignal removed_on_signal;
  Temporary temporary;
  const int error = Write(folder, target_bytes, source, temporary);
  if (!temporary.name.isEmpty()) {
    const EndingSignalsBlocked blocked;
    unlink(temporary.name.constData());
    TemporaryRemovedOnSignal::Forget();
  }
  if (temporary.descriptor >= 0)
    close(temporary.descriptor);
  return error;
}
