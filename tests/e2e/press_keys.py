#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a key through the X server's XTest extension at set moments, as a player would.

Usage: press_keys.py <key name> <seconds>...
Each number is the time from the press before (from the start for the first one). Every press is
stamped on the system's monotonic clock as it leaves for the server, and printed as
"<monotonic ns>" on a line of its own, so that what it caused can be timed on the same clock.
The display is $DISPLAY.
"""
import ctypes
import ctypes.util
import sys
import time


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XStringToKeysym.restype = ctypes.c_ulong
    xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
    xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
    xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    code = xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(sys.argv[1].encode()))
    if not code:
        sys.exit(f"no key {sys.argv[1]} on this keyboard")
    due = time.monotonic_ns()
    for gap in sys.argv[2:]:
        due += int(float(gap) * 1e9)
        while (left := due - time.monotonic_ns()) > 0:
            time.sleep(left / 1e9)
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xlib.XFlush(display)
        pressed = time.monotonic_ns()
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        xlib.XSync(display, 0)
        print(pressed, flush=True)


if __name__ == "__main__":
    main()
