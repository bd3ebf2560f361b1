#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A web server on 127.0.0.1 that answers the update check with replies no version file has.

Paths: /big sends 300 MB of version-file lines until the connection ends; /endless sends
chunks of them without end; /trickle sends a five-byte chunk every 100 ms without end (a check
that stays under way); /version.dat sends a whole version file whose line 12 is 9.99. Each
request is logged as "request <path>", followed by "via <Via header>" when a proxy brought it,
and each end of a reply as "ended <path> after <bytes> bytes" in the log file, flushed at once.
Given a certificate and its key, it speaks TLS (https://).

Usage: hostile_server.py <file to write the port to> <log file> [<certificate> <key>]
"""
import os
import socketserver
import ssl
import sys
import time

LINES = b"0.1\r\n" * 13000  # 65,000 bytes


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        request = b""
        while not request.endswith(b"\r\n\r\n"):
            byte = self.rfile.read(1)
            if not byte:
                return
            request += byte
        path = request.split(b" ")[1].decode("latin-1")
        log(f"request {path}")
        for line in request.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"via":
                log(f"via {value.strip().decode('latin-1')}")
        sent = 0
        try:
            if path == "/big":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n")
                while sent < 300_000_000:
                    self.wfile.write(LINES)
                    sent += len(LINES)
            elif path == "/endless":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                while True:
                    self.wfile.write(b"fde8\r\n" + LINES + b"\r\n")
                    sent += len(LINES)
            elif path == "/trickle":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                while True:
                    self.wfile.write(b"5\r\n0.1\r\n\r\n")
                    self.wfile.flush()
                    sent += 5
                    time.sleep(0.1)
            elif path == "/version.dat":
                body = b"0.1\r\n" * 12 + b"9.99\r\n"
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body)
                                 + body)
                sent = len(body)
            else:
                self.wfile.write(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
        except OSError:
            pass
        log(f"ended {path} after {sent} bytes")


def log(line):
    with open(sys.argv[2], "a") as f:
        f.write(line + "\n")


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


with Server(("127.0.0.1", 0), Handler) as server:
    if len(sys.argv) > 4:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = tls.wrap_socket(server.socket, server_side=True)
    with open(sys.argv[1] + ".part", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(sys.argv[1] + ".part", sys.argv[1])
    server.serve_forever()
