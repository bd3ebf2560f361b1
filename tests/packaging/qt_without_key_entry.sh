#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts on a QtGui without the window system's key entry the pads press keys through
# (qt_handleKeyEvent): a copy of the installed QtGui with that symbol renamed, found first by the
# loader, still loads the program, which then runs (--version). The program as built is tried on
# the real QtGui as well, so that a failure is the missing entry's.
# Usage: qt_without_key_entry.sh <program>
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
gui=$(ldd "$program" | awk '$1 ~ /^libQt6Gui\.so/ {print $3}')
[ -n "$gui" ] || { echo "$program does not link QtGui"; exit 1; }
soname=$(basename "$gui")
# The entry's name in the dynamic symbol table, renamed to one of the same length that nothing
# asks for: the lookup of the entry then fails as it would on a QtGui without it.
python3 - "$(readlink -f "$gui")" "$scratch/$soname" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
name = b'_Z17qt_handleKeyEventP7QWindow'
if data.count(name) != 1:
    sys.exit('expected the entry once in %s, found it %d times' % (sys.argv[1], data.count(name)))
open(sys.argv[2], 'wb').write(data.replace(name, b'_Z17qt_handleKeyEvenXP7QWindow'))
PY
LD_LIBRARY_PATH=$scratch ldd "$program" | grep -q "$scratch/$soname" \
    || { echo "the loader does not take the copy of $soname"; exit 1; }
expected=$("$program" --version)
shown=$(LD_LIBRARY_PATH=$scratch QT_QPA_PLATFORM=offscreen "$program" --version 2>&1) || {
    echo "the program does not start on a QtGui without qt_handleKeyEvent: $shown"
    exit 1
}
[ "$shown" = "$expected" ] || { echo "it printed \"$shown\", not \"$expected\""; exit 1; }
echo "started on a QtGui without qt_handleKeyEvent: $shown"
