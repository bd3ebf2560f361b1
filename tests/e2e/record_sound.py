#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records a sound server's source with parec and stamps the recording on the monotonic clock.

Usage: record_sound.py <recording> <stamps> <parec argument>...
Writes what parec records, unchanged, to <recording>, and for every block as it arrives a line
"<monotonic ns> <bytes so far>" to <stamps>, so that a moment of the recording can be set
against key presses stamped on the same clock. Ends parec and itself on SIGTERM or SIGINT,
keeping everything recorded up to then.
"""
import os
import signal
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    recorder = subprocess.Popen(["parec", *sys.argv[3:]], stdout=subprocess.PIPE)
    signal.signal(signal.SIGTERM, lambda *_: recorder.terminate())
    signal.signal(signal.SIGINT, lambda *_: recorder.terminate())
    total = 0
    with open(sys.argv[1], "wb") as recording, open(sys.argv[2], "w") as stamps:
        while block := os.read(recorder.stdout.fileno(), 1 << 16):
            now = time.monotonic_ns()
            recording.write(block)
            recording.flush()
            total += len(block)
            stamps.write(f"{now} {total}\n")
            stamps.flush()
    recorder.wait()


if __name__ == "__main__":
    main()
