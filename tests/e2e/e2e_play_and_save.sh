#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: runs the real game under Xvfb, named by Qt's own -display option with no DISPLAY to
# fall back on, starts a game with F2, plays a few keys with xdotool, and checks the window's
# size, that cells of the well changed on screen, and that SIGTERM ends the program the orderly
# way (the options are saved on the way out, in UTF-16LE with a byte order mark). Then starts it
# with a settings folder that cannot be created: only the error box shows, and the program
# returns 0 once it is closed. Each step waits for the state it needs, never a fixed time.
# Usage: e2e_play_and_save.sh path/to/stakko. Exits 77 (skipped) when Xvfb or the X tools are
# missing.
set -uo pipefail
game=${1:?usage: e2e_play_and_save.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo import compare convert

stakko_scratch
game_pid=
# Waits up to $1 tenths of a second for the game to end; it must end with status 0. $2 says when.
expect_clean_exit() {
    local status
    stakko_until "$1" stakko_ended "$game_pid" || fail "the program did not end $2"
    wait "$game_pid"
    status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the program returned $status $2"
}

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"

# Qt's options pass through the game's command line to Qt.
stakko_start_game env -u DISPLAY "$game" -display "$DISPLAY" -platform xcb \
    || fail "the window did not appear"

stakko_window_geometry "$window"
[ "$width" -eq 589 ] || fail "window width $width, expected 589"
[ "$height" -ge 812 ] && [ "$height" -le 860 ] || fail "window height $height: client 812 plus a menu bar expected"
menu=$((height - 812))
echo "window ${width}x${height} at $left,$top (menu bar $menu)"

# The well: 400 x 800 at client 30,0.
well="400x800+$((left + 30))+$((top + menu))"
import -window root -crop "$well" +repage "$scratch/before.png"
xdotool windowfocus --sync "$window" key F2
# The first piece shows in the well; steered and dropped, its four cells of 40 x 40 lie at the
# bottom.
well_changed() { [ "$(stakko_changed_pixels "$well" "$scratch/before.png")" -gt "$1" ] 2>/dev/null; }
stakko_until 50 well_changed 100 || fail "no piece showed in the well after F2"
xdotool key Left Left Up space
stakko_until 50 well_changed 1000 || fail "the well did not change on screen"
import -window root -crop "$well" +repage "$scratch/after.png"
echo "well pixels changed: $(stakko_changed_pixels "$well" "$scratch/before.png")"
coloured=$(convert "$scratch/after.png" -fuzz 1% -fill white +opaque black -colorspace Gray \
    -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null)
echo "well after play: $coloured non-black pixels"

# Sound on from the Options menu (its command has run once the menu is gone), then SIGTERM: it
# closes the window as Exit does, so the changed option reaches the settings file.
xdotool key F3 alt+o
stakko_wait_for_window_count "$game_pid" 2 || fail "the Options menu did not open"
xdotool key s
stakko_wait_for_window_count "$game_pid" 1 || fail "the Options menu did not close"
kill -TERM "$game_pid"
expect_clean_exit 100 "on SIGTERM"
stakko_settings_text | grep -q '^"Sound"=dword:00000001' \
    || fail "the settings were not saved on the way out"
[ "$(head -c 2 "$scratch/config/Venmoor/Stakko.reg" | od -An -tx1 | tr -d ' ')" = fffe ] \
    || fail "the settings file does not start with the UTF-16LE byte order mark"

: >"$scratch/not-a-folder"
XDG_CONFIG_HOME="$scratch/not-a-folder/config" stakko_start_game "$game" \
    || fail "no error box when the settings cannot be stored"
box=$window
box_width=$(xwininfo -id "$box" | awk '/Width:/ {print $2}')
[ "$box_width" -ne 589 ] || fail "the main window showed although its construction failed"
xdotool windowfocus --sync "$box" key Return
expect_clean_exit 50 "after the error box"
echo "PASS"
