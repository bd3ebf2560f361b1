#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the game in a Wayland session, a headless sway with XWayland and waybar's tray,
# run as an unprivileged user (sway refuses to run as root; as root, the test runs itself as
# "nobody" on a copy of the game). Started as a desktop starts it, with both an X server and
# Wayland at hand, the game runs on X11 through XWayland: its window's X11 class matches the
# desktop entry's StartupWMClass, F2 starts a game, and with "Minimize to Tray" on a minimise
# puts the icon in waybar's tray, whose Activate brings the window back. Started with no X
# server, it runs as a Wayland program whose app id is the desktop id, F2 starts a game, and
# "Minimize to Tray" cannot be chosen, as the help says; the window's close box ends it.
# Usage: e2e_wayland.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_wayland.sh path/to/stakko}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../tools/xsession.sh"
stakko_skip_without sway Xwayland waybar wtype grim swaymsg dbus-daemon dbus-send xdotool xwininfo \
    convert compare python3 iconv

if [ "$(id -u)" -eq 0 ]; then
    # The game, its modules and help, and this script with its helpers, copied where "nobody"
    # can read them whatever the permissions of the build folder.
    copy=$(mktemp -d)
    mkdir -p "$copy/game" "$copy/tests/e2e" "$copy/tools"
    cp -r "$game" "$(dirname "$game")"/*.so "$(dirname "$game")/help" "$copy/game/" 2>/dev/null
    cp "$here/e2e_wayland.sh" "$copy/tests/e2e/"
    cp "$here/../../tools/xsession.sh" "$here/../../tools/common.sh" "$copy/tools/"
    cp "$here/../../assets/desktop/com.venmoor.Stakko.desktop" "$copy/game/"
    chown -R nobody:nogroup "$copy"
    chmod 755 "$copy"
    env PATH=/usr/local/bin:/usr/bin:/bin setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$copy/tests/e2e/e2e_wayland.sh" "$copy/game/stakko"
    status=$?
    rm -rf "$copy"
    exit $status
fi

stakko_scratch
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"
mkdir -p "$HOME"
stakko_logs=("$scratch/game.log" "$scratch/sway.log")
settings="$scratch/config/Venmoor/Stakko.reg"
# The desktop entry beside the game (the copy) or in the source tree.
desktop_entry=$(dirname "$game")/com.venmoor.Stakko.desktop
[ -f "$desktop_entry" ] || desktop_entry="$here/../../assets/desktop/com.venmoor.Stakko.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
desktop_id=$(basename "$desktop_entry" .desktop)

stakko_start_session_bus || fail "no session bus"

# sway, headless, drawn in software, with XWayland; it tells the test its X display.
cat >"$scratch/sway.conf" <<EOF
xwayland enable
exec echo \$DISPLAY >"$scratch/xdisplay"
EOF
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$scratch/sway.conf" >"$scratch/sway.log" 2>&1 &
stakko_pids+=($!)
sway_ready() { [ -s "$scratch/xdisplay" ] && ls "$XDG_RUNTIME_DIR"/wayland-? >/dev/null 2>&1; }
stakko_until 100 sway_ready || fail "sway did not start"
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -n 1)")
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* | head -n 1)
xdisplay=$(cat "$scratch/xdisplay")
export WAYLAND_DISPLAY SWAYSOCK
unset DISPLAY

# waybar along the top with its tray, which is a StatusNotifier host.
mkdir -p "$XDG_CONFIG_HOME/waybar"
echo '{"layer": "top", "position": "top", "height": 30, "modules-right": ["tray"],
    "tray": {"icon-size": 24}}' >"$XDG_CONFIG_HOME/waybar/config"
waybar >"$scratch/waybar.log" 2>&1 &
stakko_pids+=($!)
stakko_until 100 stakko_sni_host_registered || fail "waybar's tray did not register"

# Prints what sway knows of the game's window: "<shell> <app id> <X11 instance> x y w h".
sway_window() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    props = node.get("window_properties") or {}
    if node.get("app_id") == sys.argv[1] or props.get("instance") == sys.argv[2]:
        r = node["rect"]
        print(node.get("shell"), node.get("app_id"), props.get("instance"), r["x"], r["y"], r["width"], r["height"])
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$desktop_id" "$wm_class"
}
# The window's area on the screen, for grim, from sway_window's line $1.
area_of() { echo "$1" | awk '{print $4 "," $5 " " $6 "x" $7}'; }
# Saves a picture of the area $1 as $2.
shot() { grim -g "$1" "$scratch/$2.png" 2>/dev/null; }
differs() { shot "$1" now && [ "$(compare -metric AE "$scratch/$2.png" "$scratch/now.png" null: 2>&1 | cut -d' ' -f1)" != "0" ]; }
same() { shot "$1" now && [ "$(compare -metric AE "$scratch/$2.png" "$scratch/now.png" null: 2>&1 | cut -d' ' -f1)" = "0" ]; }
# Saves the area $1 as $2 once two pictures of it in a row are the same.
still() { shot "$1" "$2" && same "$1" "$2"; }
# Colourful pixels of waybar's strip: the game's icon in the tray.
icon_in_bar() {
    shot "0,0 1280x30" bar || return 1
    [ "$(convert "$scratch/bar.png" -fx '(max(r,max(g,b))-min(r,min(g,b)))>0.3' \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null)" -gt 40 ]
}
# Types with wtype (arguments 2 on) until the check $1 (a command line) holds, up to five times.
# Each wtype is a new keyboard, and sway drops keys typed before the window has taken it: there
# is no sign of that to wait for, so wtype waits a tenth of a second before its first key.
type_until() {
    local check=$1
    shift
    for _ in 1 2 3 4 5; do
        wtype -s 100 "$@"
        stakko_until 10 eval "$check" && return 0
    done
    return 1
}
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
end_game() {
    swaymsg "[pid=$game_pid] kill" >/dev/null || fail "$1: the window could not be closed"
    stakko_until 100 game_ended || fail "$1: the game did not end with its window"
    wait "$game_pid" || fail "$1: the game returned $?"
}

# Started as a desktop starts it, with X11 and Wayland both at hand: X11 through XWayland.
stakko_start env DISPLAY="$xdisplay" "$game"
line=$(stakko_until 100 sway_window) || fail "XWayland: no window"
read -r shell app_id instance _ <<<"$line"
[ "$shell" = xwayland ] || fail "the game did not run through XWayland: $line"
[ "$instance" = "$wm_class" ] || fail "X11 instance $instance, the desktop entry says $wm_class"
echo "XWayland: shell $shell, X11 instance $instance as StartupWMClass says, at $(area_of "$line")"
window=$(DISPLAY=$xdisplay stakko_wait_for_window) || fail "XWayland: no X11 window"
x11() { DISPLAY=$xdisplay "$@"; }
unmapped() { x11 xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsUnMapped'; }
viewable() { x11 xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }

area=$(area_of "$line")
stakko_until 50 still "$area" before || fail "the window did not hold still"
type_until 'differs "$area" before' -k F2 || fail "XWayland: F2 started no game"
echo "XWayland: F2 started a game"
end_game "XWayland"

# "Minimize to Tray" on in the settings (which the game also reads in UTF-8), and the game again.
stakko_settings_text "$settings" | sed 's/^"Tray"=.*/"Tray"=dword:00000001/' >"$settings.new"
mv "$settings.new" "$settings"
stakko_start env DISPLAY="$xdisplay" "$game"
stakko_until 100 sway_window >/dev/null || fail "XWayland: no window the second time"
window=$(DISPLAY=$xdisplay stakko_wait_for_window) || fail "XWayland: no X11 window the second time"

# The compositor minimises a window only while another has the focus: from another workspace.
swaymsg workspace 2 >/dev/null
x11 xdotool windowminimize "$window"
stakko_until 50 unmapped || fail "XWayland: the window stayed mapped when minimised to the tray"
stakko_until 80 stakko_sni_item >/dev/null || fail "XWayland: no item in waybar's tray"
swaymsg workspace 1 >/dev/null
stakko_until 80 icon_in_bar || fail "XWayland: the icon did not show in waybar"
echo "XWayland: minimised to waybar's tray ($(stakko_sni_item))"
entry=$(stakko_sni_item)
dbus-send --session --type=method_call --dest="${entry%%/*}" "/${entry#*/}" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0 || fail "Activate could not be sent"
stakko_until 50 viewable || fail "XWayland: Activate did not bring the window back"
stakko_until 50 stakko_sni_no_item || fail "XWayland: the item stayed after the window came back"
echo "XWayland: Activate brought the window back"
end_game "XWayland"
stakko_settings_text "$settings" | grep -q '^"Tray"=dword:00000001' || fail "XWayland: the tray option was not saved"

# No X server: a Wayland program named by the desktop id.
stakko_start env -u DISPLAY "$game"
line=$(stakko_until 100 sway_window) || fail "Wayland: no window"
read -r shell app_id instance _ <<<"$line"
[ "$shell" = xdg_shell ] || fail "the game did not run on Wayland: $line"
[ "$app_id" = "$desktop_id" ] || fail "app id $app_id, the desktop entry is $desktop_id"
echo "Wayland: shell $shell, app id $app_id"
area=$(area_of "$line")
stakko_until 50 still "$area" before || fail "the window did not hold still"
# "Minimize to Tray" cannot be chosen: in the Options menu its key does nothing, and the next
# item's key ("Piece Preview") turns the preview off and closes the menu. One keyboard for all:
# a new one is a change of focus, which closes a menu.
wtype -s 100 -M alt -k o -m alt -k m -k v
type_until 'differs "$area" before' -k F2 || fail "Wayland: F2 started no game"
echo "Wayland: F2 started a game"
end_game "Wayland"
stakko_settings_text "$settings" | grep -q '^"Preview"=dword:00000001' || fail "Wayland: the menu took no key"
stakko_settings_text "$settings" | grep -q '^"Tray"=dword:00000001' \
    || fail "Wayland: \"Minimize to Tray\" could be chosen where it cannot act"
echo "Wayland: \"Minimize to Tray\" greyed out, its setting kept"
echo "PASS"
