#!/usr/bin/python3
"""A display server that misbehaves on purpose, for the start-up check.

  fake_display.py PROTOCOL MODE SOCKET
      Listens on the Unix socket SOCKET and treats every connection as MODE:
        silent   accepts and never answers
        drip     sends a well-formed answer one byte a second
        close    closes at once
        garbage  answers with text that is no answer of PROTOCOL, then waits
      PROTOCOL (x or wayland) decides the answer that drip sends. Prints
      "listening" once the socket takes connections; runs until killed.
"""

import socket
import struct
import sys
import threading
import time


def answer(protocol):
    if protocol == "x":
        # A setup refusal: status 0, a reason of 4 bytes, protocol 11.0, one
        # word of rest.
        return struct.pack("<BBHHH", 0, 4, 11, 0, 1) + b"nope"
    # wl_callback.done (object 3) with serial 1, in the machine's order.
    return struct.pack("=IIIII", 3, (12 << 16) | 0, 1, 1, (12 << 16) | 1) + struct.pack("=I", 3)


def serve(connection, protocol, mode):
    if mode == "close":
        connection.close()
        return
    if mode == "garbage":
        connection.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
    if mode == "drip":
        for byte in answer(protocol):
            try:
                connection.sendall(bytes([byte]))
            except OSError:
                return
            time.sleep(1)
    # Holds the connection open until the other side leaves.
    try:
        while connection.recv(4096):
            pass
    except OSError:
        pass


def main(argv):
    if len(argv) != 4 or argv[1] not in ("x", "wayland") or argv[2] not in (
            "silent", "drip", "close", "garbage"):
        sys.exit(__doc__)
    protocol, mode, path = argv[1:]
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(16)
    print("listening", flush=True)
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection, protocol, mode), daemon=True).start()


if __name__ == "__main__":
    main(sys.argv)
