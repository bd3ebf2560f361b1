#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the window on screens too small for its Large size, under openbox. On a 1366 x 768
# screen the first run opens the Normal size with the whole frame inside the screen and stores
# Large, the size it was given; the next run, with Large stored, opens Normal again, and in its
# Size menu Large cannot be chosen (its item is disabled: its key leaves the menu open and the
# window as it is) while Small can, and is stored as chosen. At
# QT_SCALE_FACTOR=2 on a 1280 x 1024 screen (640 x 512 to the game) the first run opens Small, and
# at 1.5 on 1920 x 1080 (1280 x 720) Normal. On 1920 x 1080 the Large window's item is disabled
# once the usable area shrinks below it (a work area of 800 pixels, as a tall panel leaves).
# Usage: e2e_small_screens.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_small_screens.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb openbox xdotool xwininfo xprop iconv

stakko_scratch
settings="$scratch/config/Venmoor/Stakko.reg"

# Whether the window $window has the client width $1 (to the pixel that rounding at a fractional
# scale takes) and its whole frame on the $2 x $3 screen.
framed_inside() {
    stakko_frame_edges "$window" && [ "$width" -ge $(($1 - 1)) ] && [ "$width" -le "$1" ] \
        && [ "$frame_left" -ge 0 ] \
        && [ "$frame_top" -ge 0 ] && [ "$frame_right" -le "$2" ] && [ "$frame_bottom" -le "$3" ]
}

# Runs the game until its window fits the screen ($1 x $2) at the client width $3 (pixels), then
# ends it with SIGTERM, which saves. $4 names the case.
run_and_check() {
    local status
    stakko_start_game "$game" || fail "$4: the window did not appear"
    if ! stakko_until 100 framed_inside "$3" "$1" "$2"; then
        stakko_frame_edges "$window"
        fail "$4: window ${width}x${height}, frame $frame_left,$frame_top to $frame_right,$frame_bottom on ${1}x$2"
    fi
    echo "$4: client ${width}x${height}, frame $frame_left,$frame_top to $frame_right,$frame_bottom on ${1}x$2"
    kill -TERM "$game_pid"
    wait "$game_pid"
    status=$?
    [ "$status" -eq 0 ] || fail "$4: the program returned $status on SIGTERM"
}

stakko_start_xvfb 1366x768x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"
run_and_check 1366 768 386 "1366 x 768, first run"
stakko_settings_text "$settings" | grep -q '^"Large"=dword:00000002' \
    || fail "the Large size given was not stored: $(stakko_settings_text "$settings" | grep Large)"
run_and_check 1366 768 386 "1366 x 768, Large stored"
stakko_settings_text "$settings" | grep -q '^"Large"=dword:00000002' || fail "stored Large changed"

# Whether the window $window is $1 pixels wide.
width_is() { stakko_window_geometry "$window" && [ "$width" -eq "$1" ]; }
# Opens Options > Size from the keyboard.
open_size_menu() {
    xdotool windowfocus --sync "$window" key alt+o
    stakko_wait_for_window_count "$game_pid" 2 || fail "the Options menu did not open"
    xdotool key z
    stakko_wait_for_window_count "$game_pid" 3 || fail "the Size menu did not open"
}
stakko_start_game "$game" || fail "Size menu: the window did not appear"
stakko_until 100 framed_inside 386 1366 768 || fail "Size menu: the window did not open in Normal"
open_size_menu
xdotool key l
stakko_has_window_count "$game_pid" 3 || fail "Large was taken from the Size menu on 1366 x 768"
xdotool key Escape Escape
stakko_wait_for_window_count "$game_pid" 1 || fail "the menus did not close"
width_is 386 || fail "the window left Normal for ${width} pixels"
open_size_menu
xdotool key s
stakko_wait_for_window_count "$game_pid" 1 || fail "Small did not close the menu"
stakko_until 50 width_is 336 || fail "Small chosen, but the window is ${width} pixels wide"
kill -TERM "$game_pid"
wait "$game_pid" || fail "Size menu: the program did not end cleanly"
stakko_settings_text "$settings" | grep -q '^"Large"=dword:00000000' \
    || fail "Small chosen was not stored: $(stakko_settings_text "$settings" | grep Large)"
echo "1366 x 768: Large disabled in the Size menu, Small chosen and stored"

rm -rf "$scratch/config" "$scratch/displayfd"
stakko_start_xvfb 1280x1024x24 || fail "the second Xvfb did not start"
stakko_start_wm || fail "no window manager on the second display"
QT_SCALE_FACTOR=2 run_and_check 1280 1024 672 "1280 x 1024 at scale 2, first run"

rm -rf "$scratch/config" "$scratch/displayfd"
stakko_start_xvfb 1920x1080x24 || fail "the third Xvfb did not start"
stakko_start_wm || fail "no window manager on the third display"
QT_SCALE_FACTOR=1.5 run_and_check 1920 1080 579 "1920 x 1080 at scale 1.5, first run"

rm -rf "$scratch/config"
stakko_start_game "$game" || fail "work area: the window did not appear"
stakko_until 100 framed_inside 589 1920 1080 || fail "work area: the window did not open in Large"
xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "0,0,1920,800"
# Whether the Size menu, opened from the keyboard, keeps Large from being taken: its key leaves
# the menu open. The menus are closed again either way.
large_refused() {
    local refused=1
    open_size_menu
    xdotool key l
    stakko_has_window_count "$game_pid" 3 && refused=0
    [ "$refused" -eq 0 ] && xdotool key Escape Escape
    stakko_wait_for_window_count "$game_pid" 1 || fail "the menus did not close"
    return "$refused"
}
stakko_until 20 large_refused || fail "Large stayed enabled on a work area 800 pixels high"
kill -TERM "$game_pid"
wait "$game_pid" || fail "work area: the program did not end cleanly"
echo "1920 x 1080, work area 800 pixels high: Large disabled"
echo "PASS"
