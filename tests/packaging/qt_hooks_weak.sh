#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts on a Qt 6 without the window system's key entry that the pads press keys
# through (qt_handleKeyEvent, no documented interface of Qt's): the program binds it weakly, so
# that the loader starts it when the installed QtGui lacks it, and no module binds it at all.
# Usage: qt_hooks_weak.sh <program> <module>...
set -euo pipefail
program=$1
shift
undefined() { nm -D --undefined-only "$1" | grep -E ' _Z[0-9]+qt_handleKeyEvent' || true; }
status=0
case "$(undefined "$program")" in
*' w '*) ;;
'') echo "$program does not use qt_handleKeyEvent: the pads press no keys" && status=1 ;;
*) echo "$program binds qt_handleKeyEvent strongly: $(undefined "$program")" && status=1 ;;
esac
for module in "$@"; do
    [ -z "$(undefined "$module")" ] || { echo "$module binds qt_handleKeyEvent" && status=1; }
done
[ "$status" -ne 0 ] || echo "qt_handleKeyEvent is bound weakly by $program alone"
exit "$status"
