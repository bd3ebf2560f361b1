#!/usr/bin/env bash
# End-to-end: the main window on a real X display with a window manager (openbox). The captions
# the desktop sees are exactly the game's ("Stakko", "High Scores", the message box's "Stakko");
# a lone Alt highlights the menu bar's first title and a click on the well takes it back; a
# size chosen from the menu resizes the window and centres its frame on the screen, and
# choosing it again moves nothing.
# Usage: e2e_window.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_window.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb openbox xdotool xwininfo xprop import convert compare

stakko_scratch
fail() { echo "FAIL: $*"; exit 1; }

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"

"$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
stakko_pids+=("$game_pid")
window=$(stakko_wait_for_window) || fail "the window did not appear"
sleep 0.5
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

# The window opens with its frame centred on the screen.
for _ in $(seq 30); do
    read -r dx dy < <(frame_offset)
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && break
    sleep 0.1
done
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the window opened off centre by $dx/2,$dy/2"

# A lone Alt: the menu bar's first title turns highlighted; a click on the well ends it.
read -r left top width height < <(client)
title="60x20+$left+$top"
import -window root -crop "$title" +repage "$scratch/title-plain.png"
xdotool windowfocus --sync "$window" key alt
sleep 0.4
import -window root -crop "$title" +repage "$scratch/title-alt.png"
changed=$(compare -metric AE "$scratch/title-plain.png" "$scratch/title-alt.png" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 100 ] 2>/dev/null || fail "a lone Alt left the menu bar looking the same ($changed pixels)"
menu_bar=$((height - 812))
xdotool mousemove --sync $((left + 200)) $((top + menu_bar + 400)) click 1
sleep 0.4
import -window root -crop "$title" +repage "$scratch/title-back.png"
changed=$(compare -metric AE "$scratch/title-plain.png" "$scratch/title-back.png" null: 2>&1 | cut -d' ' -f1)
[ "$changed" = "0" ] || fail "the menu bar still looks active after a click on the well"
echo "menu bar: highlighted after Alt, plain again after a click on the well"

# High Scores and its Clear question: captions exactly as the game sets them.
xdotool key alt+g h
dialog=$(stakko_wait_for_window "High Scores.*" 50) || fail "the High Scores dialog did not appear"
sleep 0.3
# The title the desktop shows (_NET_WM_NAME), where Qt would add the application's display name.
name=$(xdotool getwindowname "$dialog")
[ "$name" = "High Scores" ] || fail "High Scores dialog captioned \"$name\""
xdotool windowfocus --sync "$dialog" key Tab space
box=
for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name '^Stakko$' 2>/dev/null | grep -v "^$window\$" | head -n 1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message box captioned \"Stakko\""
name=$(xdotool getwindowname "$box")
[ "$name" = "Stakko" ] || fail "Clear question captioned \"$name\""
xdotool windowfocus --sync "$box" key Escape
sleep 0.3
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.3
echo "captions: \"Stakko\", \"High Scores\", and \"Stakko\" on the Clear question"

# Small from the menu: 336 x 412 under the menu bar, the frame centred on the screen.
xdotool windowfocus --sync "$window" key alt+o z s
for _ in $(seq 30); do
    sleep 0.1
    read -r left top width height < <(client)
    read -r dx dy < <(frame_offset)
    [ "$width" -eq 336 ] && [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && break
done
[ "$width" -eq 336 ] && [ "$height" -eq $((412 + menu_bar)) ] || fail "Small window ${width}x$height"
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the Small window's frame is off centre by $dx/2,$dy/2 (client $(client), frame $(xprop -id "$window" _NET_FRAME_EXTENTS))"
before=$(client)
xdotool key alt+o z s
sleep 0.5
[ "$(client)" = "$before" ] || fail "choosing Small again moved or resized the window"
echo "Small: ${width}x$height, frame centred, unchanged when chosen again"

kill -TERM "$game_pid"
wait "$game_pid"
echo "PASS"
