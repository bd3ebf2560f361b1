#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the Help menu on a real X display. F1 opens the help viewer at the main page, and F1
# on an open menu turns it to another page; the About box shows centred and Escape closes it;
# Check for Updates loads the network module (Qt Network is not loaded before) and ends in a box
# even with no server to ask; Exit closes the viewer with the game, which returns 0. Then the game
# is laid out as an installed one (program in bin/, help in share/stakko/help/) and still finds
# its help, while a lone copy with no help anywhere shows the viewer's message instead of the
# page. Each step waits for the state it needs.
# Usage: e2e_help_about.sh path/to/stakko. Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
game=${1:?usage: e2e_help_about.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo import convert

stakko_scratch
stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"

# The viewer's title is "Stakko Help"; the desktop may add the program's name after it.
viewer_window() { stakko_window_titled 'Stakko Help.*'; }
wait_for_viewer() { stakko_until 50 viewer_window; }
# Pixels of the help's heading blue in window $1, and of dark text.
heading_pixels() {
    import -window "$1" "$scratch/viewer.png"
    convert "$scratch/viewer.png" -fill black -fuzz 8% +opaque 'rgb(66,107,239)' -fill white \
        -fuzz 8% -opaque 'rgb(66,107,239)' -format '%[fx:int(mean*w*h)]' info:
}
dark_pixels() {
    import -window "$1" "$scratch/viewer.png"
    convert "$scratch/viewer.png" -colorspace Gray -threshold 30% -negate \
        -format '%[fx:int(mean*w*h)]' info:
}
# Waits until viewer $1 shows a page with the heading blue other than $2 pixels of it, and sets
# blue to the count.
page_shown() { blue=$(heading_pixels "$1"); [ "$blue" -gt 100 ] && [ "$blue" -ne "${2:--1}" ]; }
# Opens the menu of access key $1 (Alt+$1) in the main window: the game shows one window more.
open_menu() {
    local shown
    shown=$(stakko_window_count "$game_pid")
    xdotool windowfocus --sync "$window" key "alt+$1"
    stakko_wait_for_window_count "$game_pid" $((shown + 1)) || fail "the menu Alt+$1 did not open"
}
start_game() { stakko_start_game "$1" || fail "the window of $1 did not appear"; }
exit_game() {
    open_menu g
    xdotool key x
    stakko_until 50 stakko_ended "$game_pid" || fail "the game did not end on Exit"
    wait "$game_pid" || fail "the game returned $? on Exit"
}

start_game "$game"
xdotool windowfocus --sync "$window" key F1
viewer=$(wait_for_viewer) || fail "F1 opened no help viewer"
stakko_until 50 page_shown "$viewer" || fail "the viewer does not show the main page"
echo "help viewer $viewer, heading pixels $blue"

# F1 on an open menu turns the same viewer to another page (the help's page on the menus).
main_blue=$blue
open_menu o
xdotool key F1
stakko_until 50 page_shown "$viewer" "$main_blue" || fail "F1 on a menu did not turn the page"
[ "$(viewer_window)" = "$viewer" ] || fail "F1 on a menu did not use the open viewer"
echo "after F1 on a menu, heading pixels $blue"

open_menu h
xdotool key a
# The About box: the window of 400 x 325.
about_box() { xwininfo -root -tree | awk '/ 400x325\+/ && !n++ {print $1} END {exit n == 0}'; }
about=$(stakko_until 50 about_box) || fail "no About box of 400 x 325"
geometry=$(xwininfo -id "$about" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
[ "$geometry" = "312 287" ] || fail "the About box is at $geometry, not centred"
xdotool key Escape
about_gone() { ! xwininfo -root -tree | grep ' 400x325+' | grep -q "^ *$about "; }
stakko_until 50 about_gone || fail "Escape did not close the About box"

# No server answers here (the test machine has no network), so the check ends in the failure box.
# Qt Network comes only with the network module, loaded by the check and not before. A build
# without the update check ($STAKKO_UPDATE_CHECK OFF, as CTest says) shows its own box instead and
# loads neither.
grep -q 'libQt6Network' "/proc/$game_pid/maps" && fail "Qt Network was loaded before the update check"
open_menu h
xdotool key u
box=$(stakko_wait_for_new_window "$game_pid" 150 "$window" "$viewer") || fail "Check for Updates showed no box"
[ "$(xdotool getwindowname "$box")" = Stakko ] || fail "the update check's box is not captioned Stakko"
if [ "${STAKKO_UPDATE_CHECK:-ON}" = OFF ]; then
    grep -q 'libQt6Network\|libstakko_network' "/proc/$game_pid/maps" \
        && fail "a build without the update check loaded the network"
else
    grep -q 'libstakko_network' "/proc/$game_pid/maps" || fail "the update check loaded no network module"
fi
xdotool windowfocus --sync "$box" key Return
stakko_wait_for_window_count "$game_pid" 2 || fail "Return did not close the update check's box"

exit_game
[ -z "$(viewer_window)" ] || fail "the help viewer stayed open after Exit"

mkdir -p "$scratch/prefix/bin" "$scratch/prefix/share/stakko" "$scratch/bare"
cp "$game" "$scratch/prefix/bin/stakko"
cp -r "$(dirname "$game")/help" "$scratch/prefix/share/stakko/help"
cp "$game" "$scratch/bare/stakko"

start_game "$scratch/prefix/bin/stakko"
xdotool windowfocus --sync "$window" key F1
viewer=$(wait_for_viewer) || fail "F1 opened no help viewer in the installed game"
stakko_until 50 page_shown "$viewer" || fail "the installed game did not find its help"
echo "installed: heading pixels $blue"
exit_game

# Without help the viewer shows its message: dark text, no heading.
start_game "$scratch/bare/stakko"
xdotool windowfocus --sync "$window" key F1
viewer=$(wait_for_viewer) || fail "F1 opened no help viewer without a help file"
message_shown() { [ "$(dark_pixels "$viewer")" -gt 200 ]; }
stakko_until 50 message_shown || fail "the viewer shows nothing"
blue=$(heading_pixels "$viewer")
echo "no help: heading pixels $blue"
[ "$blue" -lt 20 ] || fail "a page showed although there is no help"
exit_game
echo "PASS"
