#!/usr/bin/env bash
# End-to-end: one copy per user. Under Xvfb with a window manager, the game is minimised; a
# second start brings it back to the front and ends at once with status 0. Then the first copy
# is killed (its socket stays behind): the next start still comes up, and ends cleanly.
# Usage: e2e_single_instance.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_single_instance.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo xprop openbox

stakko_scratch
fail() { echo "FAIL: $*"; exit 1; }
# The window's ICCCM state: Normal or Iconic.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'; }
# Waits up to $2 tenths of a second for pid $1 to end; sets $status to its exit status, or
# "running".
wait_for_end() {
    for _ in $(seq "$2"); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$1" 2>/dev/null; then status=running; else wait "$1"; status=$?; fi
}

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"

"$game" >"$scratch/first.log" 2>&1 &
first=$!
stakko_pids+=("$first")
window=$(stakko_wait_for_window) || fail "the window did not appear"
sleep 0.5
xdotool windowminimize --sync "$window"
for _ in $(seq 30); do [ "$(wm_state "$window")" = Iconic ] && break; sleep 0.1; done
[ "$(wm_state "$window")" = Iconic ] || fail "the window did not minimise"

"$game" >"$scratch/second.log" 2>&1 &
second=$!
stakko_pids+=("$second")
wait_for_end "$second" 50
[ "$status" = 0 ] || fail "the second copy did not end with status 0 ($status)"
for _ in $(seq 30); do [ "$(wm_state "$window")" = Normal ] && break; sleep 0.1; done
[ "$(wm_state "$window")" = Normal ] || fail "the first copy did not come back from minimised"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
echo "second start: exited 0 and the first window is back"

kill -KILL "$first"
wait "$first" 2>/dev/null
ls "$XDG_RUNTIME_DIR" | grep -q '^Stakko.instance$' || echo "note: no socket left behind"
"$game" >"$scratch/third.log" 2>&1 &
third=$!
stakko_pids+=("$third")
stakko_wait_for_window >/dev/null || fail "after a killed copy the next start did not come up"
sleep 0.5
kill -TERM "$third"
wait_for_end "$third" 100
[ "$status" = 0 ] || fail "the program did not end cleanly on SIGTERM ($status)"
echo "PASS"
