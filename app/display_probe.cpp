#include "app/display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/descriptor_io.h"

namespace {

// More than any well-formed answer here holds (an X setup reply with every
// screen and format, a registry with every global); more without a complete
// answer is garbage.
constexpr std::size_t kLargestAnswer = std::size_t{1} << 20;

// How far an answer read so far has come.
enum class AnswerSoFar { kComplete, kIncomplete, kGarbage };
using AnswerCheck = std::function<AnswerSoFar(const std::vector<unsigned char>&)>;

// Milliseconds left until the deadline, for poll: 0 once it has passed. A start
// stopped past the deadline and continued still reads what came meanwhile, as
// a poll with no time left reports it.
int MillisecondsLeft(ProbeDeadline deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60000));
}

// Waits until the socket is ready for `events`; false when the time is up.
bool WaitFor(int socket, short events, ProbeDeadline deadline) {
  for (;;) {
    pollfd entry{socket, events, 0};
    const int ready = poll(&entry, 1, MillisecondsLeft(deadline));
    if (ready > 0)
      return true;
    if (ready == 0 || errno != EINTR)
      return false;
  }
}

// Connects the non-blocking socket to the address within the time; kAnswered
// here means connected.
DisplayAnswer Connect(int socket, const sockaddr* address, socklen_t length,
                      ProbeDeadline deadline) {
  if (connect(socket, address, length) == 0)
    return DisplayAnswer::kAnswered;
  if (errno != EINPROGRESS && errno != EAGAIN && errno != EINTR)
    return DisplayAnswer::kUnreachable;
  if (!WaitFor(socket, POLLOUT, deadline))
    return DisplayAnswer::kSilent;
  int error = 0;
  socklen_t error_length = sizeof error;
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &error_length) != 0 || error != 0)
    return DisplayAnswer::kUnreachable;
  return DisplayAnswer::kAnswered;
}

int NewSocket(int family) {
  return socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Sends the request and reads until `check` finds the answer complete or wrong,
// the other side closes, or the time is up.
DisplayAnswer Exchange(int socket, std::string_view request, const AnswerCheck& check,
                       ProbeDeadline deadline) {
  std::size_t sent = 0;
  while (sent < request.size()) {
    const ssize_t written =
        send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
    } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!WaitFor(socket, POLLOUT, deadline))
        return DisplayAnswer::kSilent;
    } else {
      return DisplayAnswer::kClosed;
    }
  }
  std::vector<unsigned char> answer;
  unsigned char buffer[4096];
  for (;;) {
    if (!WaitFor(socket, POLLIN, deadline))
      return DisplayAnswer::kSilent;
    const ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got == 0)
      return DisplayAnswer::kClosed;
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR)
        continue;
      return DisplayAnswer::kClosed;
    }
    answer.insert(answer.end(), buffer, buffer + got);
    switch (check(answer)) {
      case AnswerSoFar::kComplete:
        return DisplayAnswer::kAnswered;
      case AnswerSoFar::kGarbage:
        return DisplayAnswer::kGarbage;
      case AnswerSoFar::kIncomplete:
        if (answer.size() > kLargestAnswer)
          return DisplayAnswer::kGarbage;
        break;
    }
  }
}

std::uint16_t LittleEndian16(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t Native32(const std::vector<unsigned char>& bytes, std::size_t at) {
  std::uint32_t value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// --- X ---

// The X connection setup: least significant byte first, protocol 11.0, no
// credentials.
constexpr unsigned char kXSetupRequest[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The setup reply: a status (0 failed, 1 success, 2 authenticate), the protocol
// version for the first two, and the length of the rest in 4-byte units.
AnswerSoFar CheckXSetupReply(const std::vector<unsigned char>& answer) {
  if (answer.empty())
    return AnswerSoFar::kIncomplete;
  if (answer[0] > 2)
    return AnswerSoFar::kGarbage;
  if (answer.size() < 8)
    return AnswerSoFar::kIncomplete;
  if (answer[0] != 2 && LittleEndian16(answer, 2) != 11)
    return AnswerSoFar::kGarbage;
  const std::size_t whole = 8 + std::size_t{4} * LittleEndian16(answer, 6);
  if (answer.size() > whole)
    return AnswerSoFar::kGarbage;
  return answer.size() == whole ? AnswerSoFar::kComplete : AnswerSoFar::kIncomplete;
}

// Where an X display lies.
struct XAddress {
  std::string host;  // empty for a local socket
  std::string socket_path;
  unsigned number = 0;
};

// Reads DISPLAY's forms as the X library does; nothing for a name it would not
// take either.
std::optional<XAddress> ParseXDisplay(const std::string& name) {
  const std::size_t colon = name.rfind(':');
  if (colon == std::string::npos || colon + 1 >= name.size())
    return std::nullopt;
  XAddress address;
  std::size_t at = colon + 1;
  std::uint64_t number = 0;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9') {
    number = number * 10 + static_cast<unsigned>(name[at] - '0');
    if (number > 65535 - 6000)
      return std::nullopt;
    ++at;
  }
  if (at == colon + 1 || (at < name.size() && name[at] != '.'))
    return std::nullopt;
  address.number = static_cast<unsigned>(number);
  std::string host = name.substr(0, colon);
  if (!host.empty() && host.front() == '/') {
    address.socket_path = host;
    return address;
  }
  const std::size_t slash = host.find('/');
  std::string protocol;
  if (slash != std::string::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  if (!host.empty() && host.back() == ':')  // DECnet, which no one runs
    return std::nullopt;
  if (protocol == "unix" || (protocol.empty() && (host.empty() || host == "unix"))) {
    address.socket_path = "/tmp/.X11-unix/X" + std::to_string(address.number);
    return address;
  }
  if (host.empty())
    return std::nullopt;
  address.host = host;
  return address;
}

DisplayAnswer ConnectUnix(int socket, const std::string& path, bool abstract,
                          ProbeDeadline deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path)
    return DisplayAnswer::kUnreachable;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + 1);
  return Connect(socket, reinterpret_cast<const sockaddr*>(&address), length, deadline);
}

// A local display: its abstract socket first, as the X library tries it, then
// the socket in the file system.
DisplayAnswer ProbeLocal(const std::string& path, std::string_view request,
                         const AnswerCheck& check, bool try_abstract, ProbeDeadline deadline) {
  for (const bool abstract : {true, false}) {
    if (abstract && !try_abstract)
      continue;
    const OwnedDescriptor connection(NewSocket(AF_UNIX));
    if (connection.get() < 0)
      return DisplayAnswer::kUnreachable;
    const DisplayAnswer connected = ConnectUnix(connection.get(), path, abstract, deadline);
    if (connected == DisplayAnswer::kUnreachable)
      continue;
    if (connected != DisplayAnswer::kAnswered)
      return connected;
    return Exchange(connection.get(), request, check, deadline);
  }
  return DisplayAnswer::kUnreachable;
}

DisplayAnswer ProbeTcp(const XAddress& address, std::string_view request, ProbeDeadline deadline) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(6000 + address.number);
  if (getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found) != 0)
    return DisplayAnswer::kUnreachable;
  DisplayAnswer answer = DisplayAnswer::kUnreachable;
  for (const addrinfo* candidate = found; candidate != nullptr; candidate = candidate->ai_next) {
    const OwnedDescriptor connection(NewSocket(candidate->ai_family));
    if (connection.get() < 0)
      continue;
    answer = Connect(connection.get(), candidate->ai_addr, candidate->ai_addrlen, deadline);
    if (answer == DisplayAnswer::kUnreachable)
      continue;
    if (answer == DisplayAnswer::kAnswered)
      answer = Exchange(connection.get(), request, CheckXSetupReply, deadline);
    break;
  }
  freeaddrinfo(found);
  return answer;
}

// --- Wayland ---

// Messages are 32-bit words in the machine's order: the object, then the size in
// bytes (high half) and the opcode (low half), then the arguments.
constexpr std::uint32_t kDisplayObject = 1;
constexpr std::uint32_t kRegistryObject = 2;
constexpr std::uint32_t kCallbackObject = 3;
constexpr std::uint32_t kLargestMessage = 4096;

std::string WaylandRequest() {
  // wl_display.get_registry(registry), then wl_display.sync(callback): the
  // callback's done event comes after every global of the registry.
  const std::uint32_t words[] = {kDisplayObject, (12U << 16) | 1U, kRegistryObject,
                                 kDisplayObject, (12U << 16) | 0U, kCallbackObject};
  return std::string(reinterpret_cast<const char*>(words), sizeof words);
}

AnswerSoFar CheckWaylandAnswer(const std::vector<unsigned char>& answer) {
  std::size_t at = 0;
  while (answer.size() - at >= 8) {
    const std::uint32_t object = Native32(answer, at);
    const std::uint32_t size = Native32(answer, at + 4) >> 16;
    const std::uint32_t opcode = Native32(answer, at + 4) & 0xFFFFU;
    if (size < 8 || size % 4 != 0 || size > kLargestMessage)
      return AnswerSoFar::kGarbage;
    const bool known = (object == kDisplayObject && opcode == 1) ||   // delete_id
                       (object == kRegistryObject && opcode <= 1) ||  // global, global_remove
                       (object == kCallbackObject && opcode == 0);    // done
    // Anything else, wl_display.error among it, is no answer to the request.
    if (!known)
      return AnswerSoFar::kGarbage;
    if (answer.size() - at < size)
      return AnswerSoFar::kIncomplete;
    if (object == kCallbackObject)
      return AnswerSoFar::kComplete;
    at += size;
  }
  return AnswerSoFar::kIncomplete;
}

}  // namespace

DisplayAnswer ProbeXDisplay(const std::string& name, ProbeDeadline deadline) {
  const std::optional<XAddress> address = ParseXDisplay(name);
  if (!address)
    return DisplayAnswer::kUnreachable;
  const std::string_view request(reinterpret_cast<const char*>(kXSetupRequest),
                                 sizeof kXSetupRequest);
  if (!address->host.empty())
    return ProbeTcp(*address, request, deadline);
  return ProbeLocal(address->socket_path, request, CheckXSetupReply,
                    address->socket_path.rfind("/tmp/.X11-unix/", 0) == 0, deadline);
}

DisplayAnswer ProbeWaylandDisplay(const std::string& path, ProbeDeadline deadline) {
  return ProbeLocal(path, WaylandRequest(), CheckWaylandAnswer, false, deadline);
}
