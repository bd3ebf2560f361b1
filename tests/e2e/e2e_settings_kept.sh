#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: a settings file is never lost unseen. Under Xvfb, the game starts on a file with
# one damaged byte: a box at start-up says so before the window, and the file is kept whole as
# Stakko.reg.bak. While the game runs an older copy of the file is put back; SIGTERM ends the
# game, the box of its exit save names the copy kept (Stakko.reg.2.bak, holding that older copy)
# and the same text is on standard error; once the box is closed the game ends with 0 and its
# file loads whole at the next start, with no box.
# Usage: e2e_settings_kept.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_settings_kept.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo openbox iconv

stakko_scratch
settings=$XDG_CONFIG_HOME/Venmoor/Stakko.reg
# The windows of process $1 that are not the game's 589-pixel main window: its boxes.
boxes_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" != 589 ] && echo "$id"
    done
}
has_box() { [ -n "$(boxes_of "$1")" ]; }
# Waits up to $1 tenths of a second for the game to end; it must end with status 0.
expect_clean_exit() {
    local status
    stakko_until "$1" stakko_ended "$game_pid" || fail "the program did not end $2"
    wait "$game_pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the program returned $status $2"
}

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"

# A file as the game saves it, from a first run ended at once.
stakko_start_game "$game" || fail "the window did not appear at the first run"
kill -TERM "$game_pid"
expect_clean_exit 100 "after the first run"
[ -f "$settings" ] || fail "no settings file after the first run"
cp "$settings" "$scratch/saved.reg"

# One byte of "Name0" changed to "Name1": the name is now stored twice.
offset=$(iconv -f UTF-16 -t UTF-8 "$settings" | grep -b -o '"Name0"' | head -n 1 | cut -d: -f1)
[ -n "$offset" ] || fail "no Name0 in the saved file"
python3 - "$settings" "$offset" <<'PY' || fail "could not damage the file"
import sys
path, at = sys.argv[1], int(sys.argv[2])
data = bytearray(open(path, 'rb').read())
at = 2 + 2 * (at + 5)  # past the byte-order mark, to the digit of "Name0" in UTF-16
assert data[at] == ord('0')
data[at] = ord('1')
open(path, 'wb').write(data)
PY
cp "$settings" "$scratch/damaged.reg"

stakko_start "$game"
stakko_until 100 has_box "$game_pid" || fail "no box at start-up for a damaged file"
box=$(boxes_of "$game_pid" | head -n 1)
cmp -s "$scratch/damaged.reg" "$settings.bak" || fail "Stakko.reg.bak does not hold the damaged file"
xdotool windowfocus --sync "$box" key Return
window=$(stakko_wait_for_window) || fail "the window did not appear after the box"
echo "damaged file: a box at start-up, the file kept whole as Stakko.reg.bak"

# An older copy put back while the game runs.
cp "$scratch/saved.reg" "$settings"
kill -TERM "$game_pid"
stakko_until 100 has_box "$game_pid" || fail "no box at the exit save for a file replaced meanwhile"
box=$(boxes_of "$game_pid" | head -n 1)
cmp -s "$scratch/saved.reg" "$settings.2.bak" || fail "Stakko.reg.2.bak does not hold the copy put back"
grep -q "Stakko.reg was changed while the game was running. It is kept as it was in $settings.2.bak" \
    "$scratch/game.log" || fail "the exit save's message is not on standard error"
xdotool windowfocus --sync "$box" key Return
expect_clean_exit 100 "after the exit box"
cmp -s "$scratch/damaged.reg" "$settings.bak" || fail "Stakko.reg.bak changed"
echo "file replaced while running: kept as Stakko.reg.2.bak, a box and a line on standard error at the end"

stakko_start_game "$game" || fail "the window did not appear at the last start"
has_box "$game_pid" && fail "a box at the start after the save"
kill -TERM "$game_pid"
expect_clean_exit 100 "at the last start"
echo "the file saved loads whole"
