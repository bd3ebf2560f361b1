#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A name server on 127.0.0.1, port 53, that takes every query and answers none.

Writes <log>.ready once it listens and a line "query" to the log for each query it takes.
Usage: silent_dns.py <log file>
"""
import socket
import sys

server = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
server.bind(("127.0.0.1", 53))
open(sys.argv[1] + ".ready", "w").close()
while True:
    server.recvfrom(4096)
    with open(sys.argv[1], "a") as log:
        log.write("query\n")
