"""The pointer for sway, which has none without an input device: wayvnc gives remote clients a
virtual pointer, and this is the least of a VNC client that moves and presses it (RFB 3.8,
no security, pointer events only)."""

import socket
import struct


class VncPointer:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(10)
        self.sock.connect(path)
        version = self._read(12)
        if not version.startswith(b"RFB 003."):
            raise RuntimeError(f"not a VNC server: {version!r}")
        self.sock.sendall(b"RFB 003.008\n")
        count = self._read(1)[0]
        types = self._read(count)
        if 1 not in types:
            raise RuntimeError(f"the VNC server wants a password: security types {list(types)}")
        self.sock.sendall(b"\x01")
        if struct.unpack(">I", self._read(4))[0] != 0:
            raise RuntimeError("the VNC server refused the connection")
        self.sock.sendall(b"\x01")  # shared
        self.width, self.height = struct.unpack(">HH", self._read(4))
        self._read(16)  # pixel format
        self._read(struct.unpack(">I", self._read(4))[0])  # desktop name
        # The server starts sending pictures only when asked, and nothing here asks.

    def _read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise RuntimeError("the VNC server closed the connection")
            data += chunk
        return data

    def _event(self, buttons, x, y):
        self.sock.sendall(struct.pack(">BBHH", 5, buttons, x, y))

    def click(self, x, y):
        """A left click at a pixel of the output's picture."""
        self._event(0, x, y)
        self._event(1, x, y)
        self._event(0, x, y)

    def close(self):
        self.sock.close()
