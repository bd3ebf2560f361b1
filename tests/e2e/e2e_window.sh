#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the main window on a real X display with a window manager (openbox). The captions
# the desktop sees are exactly the game's ("Stakko", "High Scores", the message box's "Stakko");
# a lone Alt highlights the menu bar's first title and a click on the well takes it back; a
# size chosen from the menu resizes the window and centres its frame on the screen, and
# choosing it again moves nothing. Each step waits for the state it needs.
# Usage: e2e_window.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_window.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb openbox xdotool xwininfo xprop import convert compare

stakko_scratch

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"

stakko_start_game "$game" || fail "the window did not appear"
name=$(xdotool getwindowname "$window")
[ "$name" = "Stakko" ] || fail "main window caption \"$name\""

# Client geometry: "left top width height".
client() {
    xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Twice the offset of the frame's centre from the screen's (1024 x 900), as "dx dy".
frame_offset() {
    local extents l r t b
    read -r left top width height < <(client)
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep ' = ' | sed 's/.*= //; s/,//g')
    read -r l r t b <<<"${extents:-0 0 0 0}"
    echo $(((2 * (left - l) + width + l + r) - 1024)) $(((2 * (top - t) + height + t + b) - 900))
}

# Whether the window's frame is centred on the screen, to the pixel; sets dx and dy.
centred() {
    read -r dx dy < <(frame_offset)
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# The window opens with its frame centred on the screen.
stakko_until 100 centred || fail "the window opened off centre by $dx/2,$dy/2 (client $(client), frame $(xprop -id "$window" _NET_FRAME_EXTENTS))"

# A lone Alt: the menu bar's first title turns highlighted; a click on the well ends it.
read -r left top width height < <(client)
title="60x20+$left+$top"
# The title drawn: dark letters on the bar.
title_drawn() {
    import -window root -crop "$title" +repage "$scratch/title-plain.png"
    [ "$(convert "$scratch/title-plain.png" -format '%[fx:minima.intensity < 0.5]' info:)" = 1 ]
}
stakko_until 50 title_drawn || fail "the menu bar was not drawn"
# Whether as many pixels of the title differ from the plain one as the comparison $1 $2 says.
title_changed() { test "$(stakko_changed_pixels "$title" "$scratch/title-plain.png")" "$1" "$2" 2>/dev/null; }
xdotool windowfocus --sync "$window" key alt
stakko_until 20 title_changed -gt 100 || fail "a lone Alt left the menu bar looking the same"
menu_bar=$((height - 812))
xdotool mousemove --sync $((left + 200)) $((top + menu_bar + 400)) click 1
stakko_until 20 title_changed -eq 0 || fail "the menu bar still looks active after a click on the well"
echo "menu bar: highlighted after Alt, plain again after a click on the well"

# High Scores and its Clear question: captions exactly as the game sets them.
xdotool key alt+g h
dialog=$(stakko_wait_for_window "High Scores.*" 50) || fail "the High Scores dialog did not appear"
# The title the desktop shows (_NET_WM_NAME), where Qt would add the application's display name.
name=$(xdotool getwindowname "$dialog")
[ "$name" = "High Scores" ] || fail "High Scores dialog captioned \"$name\""
xdotool windowfocus --sync "$dialog" key Tab space
box=$(stakko_wait_for_new_window "$game_pid" 50 "$window" "$dialog") || fail "the Clear question did not appear"
name=$(xdotool getwindowname "$box")
[ "$name" = "Stakko" ] || fail "Clear question captioned \"$name\""
xdotool windowfocus --sync "$box" key Escape
stakko_wait_for_window_count "$game_pid" 2 || fail "Escape did not close the Clear question"
xdotool windowfocus --sync "$dialog" key Escape
stakko_wait_for_window_count "$game_pid" 1 || fail "Escape did not close the High Scores dialog"
echo "captions: \"Stakko\", \"High Scores\", and \"Stakko\" on the Clear question"

# Small from the menu: 336 x 412 under the menu bar, the frame centred on the screen.
xdotool windowfocus --sync "$window" key alt+o z s
small_and_centred() {
    read -r left top width height < <(client)
    [ "$width" -eq 336 ] && centred
}
stakko_until 100 small_and_centred
[ "$width" -eq 336 ] && [ "$height" -eq $((412 + menu_bar)) ] || fail "Small window ${width}x$height"
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the Small window's frame is off centre by $dx/2,$dy/2 (client $(client), frame $(xprop -id "$window" _NET_FRAME_EXTENTS))"
# Choosing it again: once the menu has closed its command has run; as a command that changes
# nothing leaves no state to wait for, the window is then watched for half a second.
before=$(client)
xdotool key alt+o
stakko_wait_for_window_count "$game_pid" 2 || fail "the Options menu did not open"
xdotool key z
stakko_wait_for_window_count "$game_pid" 3 || fail "the Size menu did not open"
xdotool key s
stakko_wait_for_window_count "$game_pid" 1 || fail "the menus did not close"
for _ in 1 2 3 4 5; do
    [ "$(client)" = "$before" ] || fail "choosing Small again moved or resized the window"
    sleep 0.1
done
echo "Small: ${width}x$height, frame centred, unchanged when chosen again"

kill -TERM "$game_pid"
wait "$game_pid"
echo "PASS"
