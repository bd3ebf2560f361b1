#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the tray mode on a StatusNotifier tray, the kind of today's desktops: Xfce's panel
# with its status tray, under Xvfb and openbox, on a session bus of the test's own. The game
# starts before the panel; minimised with "Minimize to Tray" on, it finds the panel's tray, its
# item registers with the watcher (title, tooltip and icon "Stakko") and the window goes. A real
# click on the icon where a screenshot shows it, and the item's Activate over D-Bus (what a click
# sends), each bring the window back and take the item away. The icon's menu, opened with a
# right-click, brings the window back with its first item; the panel restarting while the game is
# in the tray shows the icon again; "Exit" of the menu ends the program, which saves.
# Usage: e2e_tray_sni.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_tray_sni.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb openbox xfce4-panel dbus-daemon dbus-send xdotool xwininfo xprop import convert compare

stakko_scratch
# The panel's toolkit keeps caches and state under the home folder: the scratch one.
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"
mkdir -p "$HOME"
settings="$scratch/config/Venmoor/Stakko.reg"

stakko_start_xvfb 1024x768x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"
stakko_start_session_bus || fail "no session bus"

# One panel along the top of the screen, 32 pixels high, holding only the status tray.
panel_config="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$panel_config"
cat >"$panel_config/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="icon-size" type="uint" value="24"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF

# Prints the item's property $1.
item_property() {
    local entry
    entry=$(stakko_sni_item) || return 1
    dbus-send --session --print-reply --dest="${entry%%/*}" "/${entry#*/}" \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1"
}
panel_pid=
start_panel() {
    xfce4-panel --disable-wm-check >>"$scratch/panel.log" 2>&1 &
    panel_pid=$!
    stakko_pids+=("$panel_pid")
    stakko_until 100 stakko_sni_host_registered || fail "the panel's status tray did not register"
}
stop_panel() {
    kill "$panel_pid" 2>/dev/null
    wait "$panel_pid" 2>/dev/null
    stakko_until 50 eval '! stakko_sni_host_registered' || fail "the panel's tray stayed registered"
}
# Prints "x y" of the middle of the strongly coloured pixels in the panel's strip: the icon's
# pieces on the panel's grey.
icon_on_screen() {
    local box w h x y
    import -window root -crop 1024x32+0+0 +repage "$scratch/panel.png" 2>/dev/null || return 1
    box=$(convert "$scratch/panel.png" -fx '(max(r,max(g,b))-min(r,min(g,b)))>0.3' \
        -format '%@' info: 2>/dev/null) || return 1
    IFS='x+' read -r w h x y <<<"$box"
    [ "$w" -ge 8 ] && [ "$w" -le 32 ] && [ "$h" -ge 8 ] && [ "$h" -le 32 ] || return 1
    echo $((x + w / 2)) $((y + h / 2))
}
unmapped() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsUnMapped'; }
viewable() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
menu_shown() { [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -cvx "$window")" -gt 0 ]; }
no_menu() { ! menu_shown; }
minimise_to_tray() {
    xdotool windowminimize "$window"
    stakko_until 50 unmapped || fail "$1: the window stayed mapped after minimising"
    stakko_until 80 stakko_sni_item >/dev/null || fail "$1: no item registered with the watcher"
}
expect_restored() {
    stakko_until 50 viewable || fail "$1 did not bring the window back"
    stakko_until 50 active || fail "the window is not active after $1"
    stakko_until 50 stakko_sni_no_item || fail "the item stayed after $1"
}

# The game first, the option on; then the panel.
stakko_start_game "$game" || fail "the window did not appear"
stakko_until 50 active || fail "the new window is not the active one"
xdotool key alt+o
stakko_until 50 menu_shown || fail "the Options menu did not open"
xdotool key m
stakko_until 50 no_menu || fail "the Options menu did not close"
start_panel

minimise_to_tray "first minimise"
echo "item $(stakko_sni_item) registered"
item_property Title | grep -q '"Stakko"' || fail "the item's title is not Stakko: $(item_property Title)"
item_property ToolTip | grep -q '"Stakko"' || fail "the item's tooltip is not Stakko: $(item_property ToolTip)"
pixmap_bytes=$(item_property IconPixmap | grep -c '^ *[0-9a-f][0-9a-f] ')
[ "$pixmap_bytes" -gt 0 ] || fail "the item has no icon picture"
icon=$(stakko_until 80 icon_on_screen) || fail "the icon did not show in the panel"
echo "icon shown in the panel at $icon"

# A real click where the screenshot shows the icon.
read -r x y <<<"$icon"
xdotool mousemove "$x" "$y" click 1
expect_restored "a click on the icon"
echo "a click on the icon: window back and active, item gone"

# Activate over D-Bus, which is what a tray sends for a click.
minimise_to_tray "second minimise"
entry=$(stakko_sni_item)
dbus-send --session --type=method_call --dest="${entry%%/*}" "/${entry#*/}" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0 || fail "Activate could not be sent"
expect_restored "Activate over D-Bus"
echo "Activate over D-Bus: window back and active, item gone"

# The icon's menu: a right-click opens it; its first item, "Open Stakko", brings the window back.
minimise_to_tray "third minimise"
icon=$(stakko_until 80 icon_on_screen) || fail "the icon did not show in the panel again"
read -r x y <<<"$icon"
import -window root "$scratch/before-menu.png"
xdotool mousemove "$x" "$y" click 3
menu_open() {
    import -window root "$scratch/menu.png" 2>/dev/null
    [ "$(compare -metric AE "$scratch/before-menu.png" "$scratch/menu.png" null: 2>&1 | cut -d' ' -f1)" -gt 500 ]
}
stakko_until 50 menu_open || fail "a right-click on the icon opened no menu"
xdotool key Down Return
expect_restored "\"Open Stakko\" in the icon's menu"
echo "the icon's menu: \"Open Stakko\" brought the window back"

# The panel restarts while the game is in the tray: the icon comes back.
minimise_to_tray "fourth minimise"
stop_panel
start_panel
stakko_until 100 stakko_sni_item >/dev/null || fail "the item did not come back when the panel restarted"
stakko_until 80 icon_on_screen >/dev/null || fail "the icon did not show in the restarted panel"
echo "panel restarted: icon back"

# "Exit" is the menu's last item: it ends the program, which saves.
read -r x y < <(icon_on_screen)
import -window root "$scratch/before-menu.png"
xdotool mousemove "$x" "$y" click 3
stakko_until 50 menu_open || fail "a right-click on the icon opened no menu for Exit"
xdotool key Up Return
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
stakko_until 100 game_ended || fail "Exit in the icon's menu did not end the program"
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program returned $status after Exit from the tray"
stakko_settings_text "$settings" | grep -q '^"Tray"=dword:00000001' || fail "the tray option was not saved on Exit"
stakko_until 50 stakko_sni_no_item || fail "the item stayed registered after Exit"
echo "Exit from the icon's menu: ended with 0, saved, item gone"
echo "PASS"
