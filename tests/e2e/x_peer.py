#!/usr/bin/python3
"""Another X client beside the program, for the end-to-end tests of pasting:
a clipboard owner that misbehaves on purpose, a drag source, and a probe of
whether the program's window answers.

  x_peer.py own SELECTION MODE [SIZE [ANNOUNCED]]
      Owns SELECTION (CLIPBOARD or PRIMARY) and serves it until killed. MODE:
        silent  never answers a request
        stall   starts an incremental transfer announcing ANNOUNCED bytes, sends
                parts up to SIZE bytes, then stops answering
        incr    sends SIZE bytes of the digit 5 in parts, announcing ANNOUNCED
                (default SIZE) up front
        latin1  offers no UTF-8, only Latin-1 (STRING), as older X programs do:
                the letter é (byte E9) and SIZE - 1 digits 5, in one piece
        bytes   offers the bytes written in hexadecimal in place of SIZE, in one
                piece
        wide16, wide32
                offers SIZE digits 5 as UTF-8 in units of 16 or 32 bits, one
                digit to a unit, as no text format of X has them
      In the modes that send SIZE digits, X_PEER_TAIL (hexadecimal) adds bytes
      after them.
      Prints "owned" once it owns the selection.
  x_peer.py drag WINDOW X Y FILE
      Drags FILE's bytes as text onto the root position X, Y over WINDOW and
      drops them if the window takes them. Prints "accepted" or "refused", and
      "requested N" with the bytes the window asked for.
  x_peer.py ping WINDOW SECONDS
      Pings the window (_NET_WM_PING) back to back for SECONDS and prints the
      longest time in milliseconds that it took to answer.
"""

import os
import select
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

# The size of each part of an incremental transfer; X_PEER_PART sets another.
PART = int(os.environ.get("X_PEER_PART", 64 * 1024))


class Peer:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.window = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                              event_mask=X.PropertyChangeMask)
        self.utf8 = self.atom("UTF8_STRING")
        self.targets = self.atom("TARGETS")
        self.incr = self.atom("INCR")

    def atom(self, name):
        return self.d.intern_atom(name)

    def next_event(self, timeout):
        """The next event, or None after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while not self.d.pending_events():
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.d.fileno()], [], [], left)
        return self.d.next_event()

    def notify(self, request, prop):
        reply = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                      selection=request.selection, target=request.target,
                                      property=prop)
        request.requestor.send_event(reply)
        self.d.flush()


class Server:
    """Serves one request's data in parts, as each part is taken."""

    def __init__(self, peer, requestor, prop, data, announced, stall_after):
        self.peer, self.requestor, self.prop = peer, requestor, prop
        self.data, self.sent, self.stall_after = data, 0, stall_after
        requestor.change_attributes(event_mask=X.PropertyChangeMask)
        requestor.change_property(prop, peer.incr, 32, [announced])

    def taken(self):
        """The last part was taken: sends the next, unless the transfer is to
        stall here. False once all is sent, the empty last part included."""
        if self.stall_after is not None and self.sent >= self.stall_after:
            return True
        part = self.data[self.sent:self.sent + PART]
        self.sent += len(part)
        self.requestor.change_property(self.prop, self.peer.utf8, 8, part)
        self.peer.d.flush()
        return bool(part)


def serve_latin1(peer, request, data):
    """Answers one request as an owner that has its text in Latin-1 only."""
    if request.target == peer.targets:
        request.requestor.change_property(request.property, Xatom.ATOM, 32,
                                          [peer.targets, Xatom.STRING])
        peer.notify(request, request.property)
    elif request.target == Xatom.STRING:
        request.requestor.change_property(request.property, Xatom.STRING, 8,
                                          b"\xe9" + data[1:])
        peer.notify(request, request.property)
    else:
        peer.notify(request, X.NONE)


def serve_whole(peer, request, data, mode):
    """Answers one request for UTF-8 in one piece, in the mode's units."""
    if mode == "bytes":
        request.requestor.change_property(request.property, peer.utf8, 8, data)
    else:
        request.requestor.change_property(request.property, peer.utf8,
                                          16 if mode == "wide16" else 32, list(data))
    peer.notify(request, request.property)


def serve(peer, selection_atom, data, mode, announced, stall_after):
    """Answers requests for the selection until killed."""
    servers = {}
    while True:
        e = peer.next_event(3600)
        if e is None:
            continue
        if e.type == X.SelectionRequest and e.selection == selection_atom:
            if mode == "silent":
                continue
            if mode == "latin1":
                serve_latin1(peer, e, data)
            elif e.target == peer.targets:
                e.requestor.change_property(e.property, Xatom.ATOM, 32, [peer.targets, peer.utf8])
                peer.notify(e, e.property)
            elif e.target == peer.utf8 and mode in ("bytes", "wide16", "wide32"):
                serve_whole(peer, e, data, mode)
            elif e.target == peer.utf8:
                try:
                    servers[(e.requestor.id, e.property)] = Server(
                        peer, e.requestor, e.property, data, announced, stall_after)
                    peer.notify(e, e.property)
                except Exception:  # the requestor went away meanwhile
                    pass
            else:
                peer.notify(e, X.NONE)
            peer.d.flush()
        elif e.type == X.PropertyNotify and e.state == X.PropertyDelete:
            key = (e.window.id, e.atom)
            server = servers.get(key)
            if server is not None and not server.taken():
                del servers[key]
        elif e.type == X.SelectionClear:
            return


def own(selection, mode, size, announced):
    peer = Peer()
    selection_atom = peer.atom(selection)
    data = b"5" * size + bytes.fromhex(os.environ.get("X_PEER_TAIL", ""))
    peer.window.set_selection_owner(selection_atom, X.CurrentTime)
    peer.d.sync()
    if peer.d.get_selection_owner(selection_atom) != peer.window:
        sys.exit("could not own " + selection)
    print("owned", flush=True)
    # Errors from requestors that went away are expected; they end nothing.
    peer.d.set_error_handler(lambda *args: None)
    serve(peer, selection_atom, data, mode, announced, size if mode == "stall" else None)


def drag(window_id, x, y, path):
    peer = Peer()
    with open(path, "rb") as f:
        data = f.read()
    target = peer.d.create_resource_object("window", window_id)
    xdnd = {name: peer.atom(name) for name in (
        "XdndSelection", "XdndAware", "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop",
        "XdndLeave", "XdndFinished", "XdndActionCopy", "text/plain;charset=utf-8")}
    peer.window.set_selection_owner(xdnd["XdndSelection"], X.CurrentTime)
    peer.d.set_error_handler(lambda *args: None)

    def send(kind, data32):
        message = event.ClientMessage(window=target, client_type=xdnd[kind],
                                      data=(32, [peer.window.id] + data32))
        target.send_event(message)
        peer.d.flush()

    types = [xdnd["text/plain;charset=utf-8"], peer.utf8, 0]
    send("XdndEnter", [5 << 24] + types)
    send("XdndPosition", [0, (x << 16) | y, X.CurrentTime, xdnd["XdndActionCopy"]])
    accepted = None
    requested = 0
    deadline = time.monotonic() + 10
    servers = {}
    dropped = False
    while time.monotonic() < deadline:
        e = peer.next_event(deadline - time.monotonic())
        if e is None:
            break
        if e.type == X.ClientMessage and e.client_type == xdnd["XdndStatus"] and accepted is None:
            accepted = bool(e.data[1][1] & 1)
            if accepted:
                send("XdndDrop", [0, X.CurrentTime, 0, 0])
                dropped = True
            else:
                send("XdndLeave", [0, 0, 0, 0])
                break
        elif e.type == X.ClientMessage and e.client_type == xdnd["XdndFinished"]:
            break
        elif e.type == X.SelectionRequest:
            if e.target in types[:2]:
                requested += len(data)
                if len(data) <= PART:
                    e.requestor.change_property(e.property, e.target, 8, data)
                    peer.notify(e, e.property)
                else:
                    servers[(e.requestor.id, e.property)] = Server(
                        peer, e.requestor, e.property, data, len(data), None)
                    peer.notify(e, e.property)
            else:
                peer.notify(e, X.NONE)
        elif e.type == X.PropertyNotify and e.state == X.PropertyDelete:
            server = servers.get((e.window.id, e.atom))
            if server is not None and not server.taken():
                del servers[(e.window.id, e.atom)]
    print("accepted" if accepted and dropped else "refused", flush=True)
    print("requested", requested, flush=True)


def ping(window_id, seconds):
    peer = Peer()
    target = peer.d.create_resource_object("window", window_id)
    protocols, ping_atom = peer.atom("WM_PROTOCOLS"), peer.atom("_NET_WM_PING")
    # Qt answers to the root window, for StructureNotify (Qt 6.4) or
    # SubstructureNotify (as EWMH has it).
    peer.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    peer.d.flush()
    longest, serial = 0.0, 1
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        serial += 1
        message = event.ClientMessage(window=target, client_type=protocols,
                                      data=(32, [ping_atom, serial, window_id, 0, 0]))
        sent = time.monotonic()
        target.send_event(message)
        peer.d.flush()
        while True:
            e = peer.next_event(60)
            if e is None:
                sys.exit("the window did not answer a ping within 60 s")
            if (e.type == X.ClientMessage and e.client_type == protocols and
                    e.data[1][0] == ping_atom and e.data[1][1] == serial):
                break
        longest = max(longest, time.monotonic() - sent)
        time.sleep(0.01)
    print(int(longest * 1000 + 0.5), flush=True)


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "own" and len(argv) >= 4 and argv[3] == "bytes":
        os.environ["X_PEER_TAIL"] = argv[4] if len(argv) > 4 else ""
        own(argv[2], argv[3], 0, 0)
    elif command == "own" and len(argv) >= 4:
        size = int(argv[4]) if len(argv) > 4 else 0
        announced = int(argv[5]) if len(argv) > 5 else size
        own(argv[2], argv[3], size, announced)
    elif command == "drag" and len(argv) == 6:
        drag(int(argv[2], 0), int(argv[3]), int(argv[4]), argv[5])
    elif command == "ping" and len(argv) == 4:
        ping(int(argv[2], 0), float(argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
