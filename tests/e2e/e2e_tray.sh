#!/usr/bin/env bash
# End-to-end: the tray mode on a real X display, with a window manager (openbox, which does the
# minimising) and a real tray host (trayer). With "Minimize to Tray" on, minimising unmaps the
# window and puts the icon in the tray; a double-click brings the window back in front and takes
# the icon away; a right-click opens the icon's menu; a tray host that restarts, or starts only
# after the minimise, shows the icon again, but none while the window is shown; "Exit" in the
# icon's menu ends the program and saves. Then one run at QT_SCALE_FACTOR=2 in the Small size
# checks that the well is drawn pixel-doubled, with no blended colours, also after a size switch.
# Usage: e2e_tray.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_tray.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb openbox trayer xdotool xwininfo xprop import convert compare

stakko_scratch
fail() { echo "FAIL: $*"; exit 1; }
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
    for _ in $(seq 50); do panel_id >/dev/null && return 0; sleep 0.1; done
    fail "trayer did not start"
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
# Number of strongly coloured pixels in the tray panel: the icon's pieces, on trayer's grey.
tray_colour() {
    import -window root -crop 200x32+824+868 +repage "$scratch/tray.png" 2>/dev/null
    convert "$scratch/tray.png" -fx '(max(r,max(g,b))-min(r,min(g,b)))>0.3' \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}
wait_icon_shown() {
    for _ in $(seq 80); do
        icon_centre >/dev/null && [ "$(tray_colour)" -gt 40 ] && return 0
        sleep 0.1
    done
    return 1
}
unmapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsUnMapped'; }
wait_unmapped() { for _ in $(seq 50); do unmapped "$1" && return 0; sleep 0.1; done; return 1; }

start_tray
"$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
stakko_pids+=("$game_pid")
window=$(stakko_wait_for_window) || fail "the window did not appear"
sleep 0.5
[ "$(xdotool getwindowname "$window")" = "Stakko" ] || fail "main window caption: $(xdotool getwindowname "$window")"

# Option off: minimising leaves an iconified window and no icon.
xdotool windowminimize "$window"
for _ in $(seq 30); do xprop -id "$window" WM_STATE | grep -q Iconic && break; sleep 0.1; done
xprop -id "$window" WM_STATE | grep -q Iconic || fail "minimise with the option off did not iconify"
icon_centre >/dev/null && fail "an icon appeared with the option off"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
sleep 0.5

# Option on (Options > Minimize to Tray), then minimise: the window goes, the icon comes.
xdotool windowfocus --sync "$window" key alt+o m
sleep 0.3
icon_centre >/dev/null && fail "turning the option on showed an icon"
xdotool windowminimize "$window"
wait_unmapped "$window" || fail "the window stayed mapped after minimising to the tray"
wait_icon_shown || fail "no icon in the tray after minimising"
echo "in the tray: window unmapped, icon at $(icon_centre), $(tray_colour) coloured pixels"

# A double-click on the icon brings the window back in front; the icon leaves the tray.
read -r x y < <(icon_centre)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 120 1
for _ in $(seq 50); do unmapped "$window" || break; sleep 0.1; done
unmapped "$window" && fail "a double-click on the icon did not bring the window back"
sleep 0.5
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the restored window is not the active one"
icon_centre >/dev/null && fail "the icon stayed after the window came back"
echo "restored: window active, no icon"

# While the window is shown, a tray host that restarts shows no icon.
stop_tray
start_tray
sleep 1
icon_centre >/dev/null && fail "an icon appeared in a restarted tray while the window is shown"

# In the tray again; the tray host restarts and the icon comes back.
xdotool windowminimize "$window"
wait_unmapped "$window" || fail "the window stayed mapped after the second minimise"
wait_icon_shown || fail "no icon after the second minimise"
stop_tray
start_tray
wait_icon_shown || fail "the icon did not come back when the tray host restarted"
echo "tray host restarted: icon back"

# No tray host at the moment of minimising: nothing is reported, the window stays hidden, and
# the icon shows as soon as a host starts.
read -r x y < <(icon_centre)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 120 1
for _ in $(seq 50); do unmapped "$window" || break; sleep 0.1; done
unmapped "$window" && fail "the window did not come back for the no-host case"
sleep 0.5
stop_tray
xdotool windowminimize "$window"
wait_unmapped "$window" || fail "the window stayed mapped when minimised with no tray host"
sleep 0.5
others=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)
[ "$others" -eq 0 ] || fail "something was shown when minimising with no tray host"
start_tray
wait_icon_shown || fail "the icon did not show when a tray host started after the minimise"
echo "no host at the minimise: icon shown once a host started"

# A right-click opens the menu: "Open Stakko" and "Exit"; Exit ends the program and saves.
read -r x y < <(icon_centre)
xdotool mousemove --sync "$x" "$y" click 3
menu=
for _ in $(seq 30); do
    menu=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)
    [ -n "$menu" ] && break
    sleep 0.1
done
[ -n "$menu" ] || fail "a right-click on the icon opened no menu"
import -window "$menu" "$scratch/menu.png" 2>/dev/null
menu_height=$(xwininfo -id "$menu" | awk '/Height:/ {print $2}')
[ "$menu_height" -ge 30 ] && [ "$menu_height" -le 80 ] || fail "menu of height $menu_height: two items expected"
echo "tray menu open: $(xwininfo -id "$menu" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
xdotool key x
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Exit in the tray menu did not end the program"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program returned $status after Exit from the tray"
stakko_settings_text "$settings" | grep -q '^"Tray"=dword:00000001' || fail "the tray option was not saved on Exit"
sleep 0.5
icon_centre >/dev/null && fail "an icon stayed in the tray after Exit"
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
QT_SCALE_FACTOR=2 "$game" >>"$scratch/game.log" 2>&1 &
game_pid=$!
stakko_pids+=("$game_pid")
window=$(stakko_wait_for_window) || fail "the window did not appear at scale 2"
sleep 0.5
stakko_window_geometry "$window"
[ "$width" -eq 672 ] || fail "Small window $width pixels wide at scale 2, expected 672"
menu_bar=$((height - 824))
well="400x800+$((left + 60))+$((top + menu_bar))"
xdotool windowfocus --sync "$window" key F2
sleep 0.3
xdotool key Left Left space
sleep 0.3
# Chooses a size from the menu and waits until the window has its width ($2, in pixels).
choose_size() {
    xdotool key --delay 150 alt+o z "$1"
    for _ in $(seq 30); do
        [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" -eq "$2" ] && return 0
        sleep 0.1
    done
    fail "the window did not take the size chosen with \"$1\""
}
choose_size n 772
choose_size s 672
xdotool key F3
sleep 0.3
xdotool key F3 Right Right Right space
sleep 0.5
xdotool key F3
sleep 0.3
# The well, and the area of the Small next-piece pictures (client 250,250 to 320,345).
pictures="140x190+$((left + 500))+$((top + menu_bar + 500))"
for area in well pictures; do
    import -window root -crop "${!area}" +repage "$scratch/$area.png"
    # Lit pixels on the black ground: the grey piece counts as much as the coloured ones.
    coloured=$(convert "$scratch/$area.png" -fx 'max(r,max(g,b))>0.2' \
        -format '%[fx:int(mean*w*h+0.5)]' info:)
    [ "$coloured" -gt 1000 ] || fail "too little drawn in the $area at scale 2 ($coloured lit pixels)"
    convert "$scratch/$area.png" -sample 50% -sample 200% "$scratch/doubled.png"
    blended=$(compare -metric AE "$scratch/$area.png" "$scratch/doubled.png" null: 2>&1 | cut -d' ' -f1)
    [ "$blended" = "0" ] || fail "$blended pixels of the $area at scale 2 are not plain doubles"
    echo "scale 2: $coloured lit pixels in the $area, every 2 x 2 block plain"
done
kill -TERM "$game_pid"
wait "$game_pid"
echo "PASS"
