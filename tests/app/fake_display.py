#!/usr/bin/python3
"""A display server that misbehaves on purpose, for the start-up tests.

  fake_display.py MODE SOCKET
      Listens on the Unix socket SOCKET and treats every connection as MODE:
        silent   accepts and never answers
        close    closes at once
        garbage  answers with text that is no answer of X or Wayland, then waits
      Prints "listening" once the socket takes connections; runs until killed.
"""

import socket
import sys
import threading


def serve(connection, mode):
    if mode == "close":
        connection.close()
        return
    if mode == "garbage":
        connection.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
    # Holds the connection open until the other side leaves.
    try:
        while connection.recv(4096):
            pass
    except OSError:
        pass


def main(argv):
    if len(argv) != 3 or argv[1] not in ("silent", "close", "garbage"):
        sys.exit(__doc__)
    mode, path = argv[1:]
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(16)
    print("listening", flush=True)
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection, mode), daemon=True).start()


if __name__ == "__main__":
    main(sys.argv)
