#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the tray mode on a real X display, with a window manager (openbox, which does the
# minimising) and a real XEmbed tray host (trayer). With "Minimize to Tray" on, minimising unmaps
# the window and puts the icon in the tray; a single click on the icon does nothing, a
# double-click brings the window back in front and takes the icon away; a tray host that
# restarts shows the icon again, but none while the window is shown. High Scores open while the
# window goes to the tray stays open: the icon still takes clicks, and the window comes back with
# the dialog in front, taking keys. With no tray host at the minimise the window is iconified
# and stays in the window manager's list, and comes back when activated; a host that starts
# later is found at the next minimise. A right-click opens the icon's menu, whose "Exit" ends the
# program and saves. Then one run at QT_SCALE_FACTOR=2 in the Small size checks that the well is
# drawn pixel-doubled and the next piece from its sharper picture, with no blended colours, also
# after a size switch.
# Usage: e2e_tray.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_tray.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb openbox trayer xdotool xwininfo xprop import convert compare

stakko_scratch
settings="$scratch/config/Venmoor/Stakko.reg"

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"

# The tray host: a 200 x 32 panel at the bottom right of the screen.
tray_pid=
start_tray() {
    trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 \
        --transparent false >>"$scratch/trayer.log" 2>&1 &
    tray_pid=$!
    stakko_pids+=("$tray_pid")
    stakko_until 50 panel_id >/dev/null || fail "trayer did not start"
}
stop_tray() {
    kill "$tray_pid" 2>/dev/null
    wait "$tray_pid" 2>/dev/null
    tray_pid=
}
# awk reads to the end of its input: an early exit would break the pipe and, with pipefail, fail it.
panel_id() { xwininfo -root -tree 2>/dev/null | awk '/"panel": \("panel" "trayer"\)/ && !n++ {print $1}' | grep .; }
# Prints "x y" of the centre of the game's icon embedded in the panel (a window of the game's
# class inside it), if there is one.
icon_centre() {
    local panel
    panel=$(panel_id) || return 1
    xwininfo -tree -id "$panel" 2>/dev/null | awk '
        /\("stakko" / && !n++ {
            for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { size = $i; abs = $(i + 1) }
            split(size, s, /[x+]/); split(abs, a, /\+/)
            print a[2] + int(s[1] / 2), a[3] + int(s[2] / 2)
        }' | grep .
}
no_icon() { ! icon_centre >/dev/null; }
# The id of the game's icon window in the panel, in decimal as xdotool gives ids; 0 when none.
icon_window() {
    local panel id
    panel=$(panel_id) && id=$(xwininfo -tree -id "$panel" 2>/dev/null | awk '/\("stakko" / && !n++ {print $1}')
    echo $((${id:-0}))
}
# Number of strongly coloured pixels in the tray panel: the icon's pieces, on trayer's grey.
tray_colour() {
    import -window root -crop 200x32+824+868 +repage "$scratch/tray.png" 2>/dev/null
    convert "$scratch/tray.png" -fx '(max(r,max(g,b))-min(r,min(g,b)))>0.3' \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}
icon_shown() { icon_centre >/dev/null && [ "$(tray_colour)" -gt 40 ]; }
unmapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsUnMapped'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The game's windows on screen besides the main window and the tray icon: its menus and dialogs.
other_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx -e "$window" -e "$(icon_window)"; }
others_shown() { [ "$(other_windows | wc -l)" -gt 0 ]; }
no_others_shown() { ! others_shown; }
# Opens the menu $1 (its access key) of the focused window, then chooses the item $2 from it,
# waiting for the menu to show and to go, so that the command has been carried out.
menu_command() {
    xdotool key "alt+$1"
    stakko_until 50 others_shown || fail "the menu alt+$1 did not open"
    xdotool key "$2"
    stakko_until 50 no_others_shown || fail "the menu alt+$1 did not close on $2"
}
# Clicks button $2 on the tray icon, $1 times. (The server takes the move before the click; a
# move with --sync to where the pointer already is would wait for nothing.)
click_icon() {
    local x y
    read -r x y < <(icon_centre) || fail "no icon to click"
    xdotool mousemove "$x" "$y" click --repeat "$1" --delay 120 "$2"
}
# Opens the icon's menu with a right-click and prints its window.
open_icon_menu() {
    local menu
    click_icon 1 3
    stakko_until 50 others_shown || fail "a right-click on the icon opened no menu"
    other_windows | head -n 1
}
minimise_to_tray() {
    xdotool windowminimize "$window"
    stakko_until 50 unmapped "$window" || fail "$1: the window stayed mapped after minimising"
    stakko_until 80 icon_shown || fail "$1: no icon in the tray after minimising"
}
double_click_restores() {
    click_icon 2 1
    stakko_until 50 viewable "$window" || fail "$1: a double-click on the icon did not bring the window back"
    stakko_until 50 no_icon || fail "$1: the icon stayed after the window came back"
}

start_tray
stakko_start_game "$game" || fail "the window did not appear"
[ "$(xdotool getwindowname "$window")" = "Stakko" ] || fail "main window caption: $(xdotool getwindowname "$window")"
stakko_until 50 active_is "$window" || fail "the new window is not the active one"

# Option off: minimising leaves an iconified window and no icon.
xdotool windowminimize "$window"
stakko_until 30 stakko_iconic "$window" || fail "minimise with the option off did not iconify"
no_icon || fail "an icon appeared with the option off"
xdotool windowactivate --sync "$window"
stakko_until 50 active_is "$window" || fail "the window did not come back from the taskbar"

# Option on (Options > Minimize to Tray), then minimise: the window goes, the icon comes.
xdotool windowfocus --sync "$window"
menu_command o m
no_icon || fail "turning the option on showed an icon"
minimise_to_tray "option on"
echo "in the tray: window unmapped, icon at $(icon_centre), $(tray_colour) coloured pixels"

# A single click does nothing: once the menu that a right-click opens after it shows, the click
# has been handled, and the window is still in the tray.
click_icon 1 1
menu=$(open_icon_menu)
unmapped "$window" || fail "a single click on the icon brought the window back"
xdotool key Escape
stakko_until 50 no_others_shown || fail "Escape did not close the icon's menu"
echo "single click: window still in the tray"

# A double-click brings the window back in front; the icon leaves the tray.
double_click_restores "first restore"
stakko_until 50 active_is "$window" || fail "the restored window is not the active one"
echo "double-click: window back and active, no icon"

# While the window is shown, a tray host that restarts shows no icon: by the time the game has
# answered a menu key, it has seen the new tray.
stop_tray
start_tray
xdotool windowfocus --sync "$window"
menu_command g Escape
no_icon || fail "an icon appeared in a restarted tray while the window is shown"

# In the tray again; the tray host restarts and the icon comes back.
minimise_to_tray "second minimise"
stop_tray
start_tray
stakko_until 80 icon_shown || fail "the icon did not come back when the tray host restarted"
echo "tray host restarted: icon back"
double_click_restores "after the restart"

# High Scores open while the window goes to the tray: the icon still takes the double-click,
# and the window comes back with the dialog in front of it, taking keys.
stakko_until 50 active_is "$window" || fail "the window is not active before High Scores"
xdotool key alt+g
stakko_until 50 others_shown || fail "the Game menu did not open"
xdotool key h
dialog=$(stakko_wait_for_window "High Scores" 50) || fail "High Scores did not open"
stakko_until 50 active_is "$dialog" || fail "High Scores is not the active window"
minimise_to_tray "High Scores open"
stakko_until 50 stakko_iconic "$dialog" || fail "the dialog did not go down with the window"
double_click_restores "High Scores open"
stakko_until 50 viewable "$dialog" || fail "the dialog did not come back with the window"
stakko_iconic "$dialog" && fail "the dialog came back iconic"
stakko_until 50 active_is "$dialog" || fail "the dialog is not in front after the restore"
xdotool key Escape
stakko_until 50 no_others_shown || fail "Escape did not close the dialog brought back"
stakko_until 50 active_is "$window" || fail "the window is not active once the dialog closed"
echo "High Scores: back with the window, in front, closed with Escape"

# No tray host at the minimise: the window manager iconifies the window and keeps it in its
# list, from where it comes back.
stop_tray
xdotool windowminimize "$window"
stakko_until 50 stakko_iconic "$window" || fail "with no tray host the window was not iconified"
xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$window")" \
    || fail "with no tray host the window left the window manager's list"
no_others_shown || fail "something was shown when minimising with no tray host"
xdotool windowactivate --sync "$window"
stakko_until 50 active_is "$window" || fail "the iconified window did not come back when activated"
stakko_iconic "$window" && fail "the window is still iconic after being activated"
echo "no tray host: iconified and listed, back when activated"

# A tray host that starts after that is found at the next minimise.
start_tray
minimise_to_tray "tray started later"
echo "tray started later: found at the minimise"

# A right-click opens the menu: "Open Stakko" and "Exit"; Exit ends the program and saves.
menu=$(open_icon_menu)
menu_height=$(xwininfo -id "$menu" | awk '/Height:/ {print $2}')
[ "$menu_height" -ge 30 ] && [ "$menu_height" -le 80 ] || fail "menu of height $menu_height: two items expected"
echo "tray menu open: $(xwininfo -id "$menu" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
xdotool key x
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
stakko_until 100 game_ended || fail "Exit in the tray menu did not end the program"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program returned $status after Exit from the tray"
stakko_settings_text "$settings" | grep -q '^"Tray"=dword:00000001' || fail "the tray option was not saved on Exit"
stakko_until 50 no_icon || fail "an icon stayed in the tray after Exit"
echo "Exit from the tray: ended with 0, saved, no icon left"

# High density: at twice the scale the Small well is every pixel doubled, before and after a
# switch to Normal and back. A display of its own, tall enough for the doubled window and with no
# window manager to fit it to the screen.
stop_tray
rm -f "$scratch/displayfd" # the first display's start-up pipe
stakko_start_xvfb 1200x1100x24 || fail "the second Xvfb did not start"
# The game reads its settings in UTF-8 too.
stakko_settings_text "$settings" | sed 's/^"Large"=.*/"Large"=dword:00000000/' >"$settings.new"
mv "$settings.new" "$settings"
QT_SCALE_FACTOR=2 stakko_start_game "$game" || fail "the window did not appear at scale 2"
xdotool windowfocus --sync "$window"
stakko_window_geometry "$window"
[ "$width" -eq 672 ] || fail "Small window $width pixels wide at scale 2, expected 672"
menu_bar=$((height - 824))
well="400x800+$((left + 60))+$((top + menu_bar))"
# The well, and the area of the Small next-piece pictures (client 250,250 to 320,345).
pictures="140x190+$((left + 500))+$((top + menu_bar + 500))"
# Lit pixels on the black ground of area $1: the grey piece counts as much as the coloured ones.
lit_pixels() {
    import -window root -crop "${!1}" +repage "$scratch/$1.png"
    convert "$scratch/$1.png" -separate -evaluate-sequence max -threshold 20% \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
well_lit() { [ "$(lit_pixels well)" -gt "$1" ]; }
xdotool key F2
stakko_until 50 well_lit 1000 || fail "F2 started no game at scale 2"
width_is() { [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" -eq "$1" ]; }
# Chooses a size from the menu and waits until the window has its width ($2, in pixels).
choose_size() {
    xdotool key alt+o
    stakko_until 50 others_shown || fail "the Options menu did not open at scale 2"
    xdotool key z "$1"
    stakko_until 50 no_others_shown || fail "the Size menu did not close on \"$1\""
    stakko_until 30 width_is "$2" || fail "the window did not take the size chosen with \"$1\""
}
choose_size n 772
choose_size s 672
# The piece dropped to the bottom and the game paused: the picture holds still.
xdotool key Right Right Right space F3
still() {
    import -window root -crop "$well" +repage "$scratch/still.png"
    [ -f "$scratch/previous.png" ] \
        && [ "$(compare -metric AE "$scratch/still.png" "$scratch/previous.png" null: 2>&1 | cut -d' ' -f1)" = "0" ] \
        && return 0
    mv "$scratch/still.png" "$scratch/previous.png"
    return 1
}
stakko_until 50 still || fail "the well did not hold still once paused at scale 2"
for area in well pictures; do
    coloured=$(lit_pixels "$area")
    [ "$coloured" -gt 1000 ] || fail "too little drawn in the $area at scale 2 ($coloured lit pixels)"
    convert "$scratch/$area.png" -sample 50% -sample 200% "$scratch/doubled.png"
    blended=$(compare -metric AE "$scratch/$area.png" "$scratch/doubled.png" null: 2>&1 | cut -d' ' -f1)
    if [ "$area" = well ]; then
        [ "$blended" = "0" ] || fail "$blended pixels of the $area at scale 2 are not plain doubles"
        echo "scale 2: $coloured lit pixels in the $area, every 2 x 2 block plain"
        continue
    fi
    # The next piece is drawn from its picture at twice the pixels: sharper than a doubled one
    # (the bevels' corners), and of no colour that the area's doubled pixels lack.
    colours=$(convert "$scratch/$area.png" -unique-colors -format '%w' info:)
    doubled=$(convert "$scratch/doubled.png" -unique-colors -format '%w' info:)
    [ "$blended" != "0" ] || fail "the next piece at scale 2 is a plain double of the 1x picture"
    [ "$colours" -eq "$doubled" ] || fail "the next piece at scale 2 has $colours colours, $doubled doubled"
    echo "scale 2: $coloured lit pixels in the $area, $colours colours, $blended finer than doubled"
done
kill -TERM "$game_pid"
wait "$game_pid"
echo "PASS"
