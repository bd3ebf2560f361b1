#!/usr/bin/env bash
# End-to-end: the session ends (SIGTERM) while the name dialog of a game that entered the top ten
# is open. The game is entered with the name typed so far, saved, and the program ends with 0.
# Usage: e2e_session_end.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_session_end.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo iconv

stakko_scratch
fail() { echo "FAIL: $*"; exit 1; }
stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"

"$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
stakko_pids+=("$game_pid")
window=$(stakko_wait_for_window) || fail "the window did not appear"
sleep 0.5
xdotool windowfocus --sync "$window" key F2

# Hard drops in one column fill the well quickly; every drop scores, so the game enters the
# empty table and the name dialog (381 pixels wide, titled "Stakko" too) opens.
dialog=
for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name '^Stakko$' 2>/dev/null); do
        [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" = 381 ] && dialog=$id
    done
    [ -n "$dialog" ] && break
    xdotool key space
    sleep 0.15
done
[ -n "$dialog" ] || fail "the name dialog did not open"
sleep 0.3
xdotool windowfocus --sync "$dialog" type --delay 50 "Kim"
sleep 0.3

kill -TERM "$game_pid"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the program did not end on SIGTERM"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program returned $status"
stored=$(stakko_settings_text)
grep -qx '"Name0"="Kim"' <<<"$stored" || fail "the entry is not in the settings file"
grep -q '^"Score0"=' <<<"$stored" || fail "no score stored"
echo "PASS"
