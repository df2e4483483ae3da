#pragma once

// Whether a display answers, asked over its socket within a time bound, before
// the platform opens it: Qt's platforms wait for a display's first answer with
// no bound at all, so a socket that accepts a connection and then stays silent
// (a hung X server or compositor) would keep the program waiting for ever, with
// no word to the user. One round trip is asked for and read: for X the
// connection's setup reply, for Wayland the registry and a sync.
//
// Plain POSIX, no Qt: it runs before the platform is there.

#include <chrono>
#include <string>

enum class DisplayAnswer {
  kAnswered,     // a complete, well-formed answer came
  kUnreachable,  // no socket to connect to, or the connection was refused: the
                 // platform fails at once and says so itself
  kSilent,       // connected, and no complete answer came in time
  kClosed,       // connected, and the other side closed before a complete answer
  kGarbage,      // connected, and what came is not the protocol's answer
};

using ProbeDeadline = std::chrono::steady_clock::time_point;

// Asks the X display `name` (as DISPLAY names it: "[host]:number[.screen]",
// "unix:number", or a socket's path followed by ":number") for its connection
// setup. No credentials are sent: a server that wants them refuses in a complete
// answer, which shows as well that it answers. A name that is none of these is
// kUnreachable, for the platform to refuse.
DisplayAnswer ProbeXDisplay(const std::string& name, ProbeDeadline deadline);

// Asks the Wayland display at the socket `path` for its registry and a sync.
DisplayAnswer ProbeWaylandDisplay(const std::string& path, ProbeDeadline deadline);
