#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the game as a sandboxed desktop application, under bwrap, laid out as a Flatpak
# runs one. The built game is installed with `cmake --install --prefix /app` into a scratch tree,
# bound read-only at /app; the host's /usr stands in for the runtime, without Wine's fonts, and
# the game's font sits under /app/share/fonts, which the runtime's fontconfig searches. Each copy
# has a fresh home with the settings under ~/.var/app/<id>/config, its own process and network
# namespaces, the X server's socket, and a private /run/user/<uid> (tmpfs) in which only the
# app's shared folder ($XDG_RUNTIME_DIR/app/<id>), the session bus, the sound server's socket and
# the app's flatpak-info are bound (Qt looks for that file there, as for /.flatpak-info, to know
# it is in a Flatpak). Checked: each module in /app/lib finds its libraries in the runtime; the
# game runs /app/bin/stakko and draws in the font from /app; it loads its network module (the
# update check) and its sound module from /app/lib and plays through the bound socket; F1 opens
# the help; the games page goes to the desktop portal's OpenURI on the bus (none answers here, so
# the game shows its box with the address); minimised to the tray, its StatusNotifier item
# registers with a panel's watcher under the game's unique bus name and owns no other (the
# manifest asks only to talk to the watcher); SIGTERM saves the table under
# ~/.var/app/<id>/config; LANGUAGE=de shows the help in German; and a second start of the app, in
# a sandbox of its own, brings the first back and ends with status 0.
# Usage: e2e_sandbox.sh path/to/stakko (its build folder is found above it). Exits 77 (skipped)
# when bwrap cannot make a sandbox here (no user namespaces) or a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_sandbox.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without bwrap cmake Xvfb xdotool xwininfo xprop openbox import convert \
    dbus-daemon dbus-send dbus-monitor xfce4-panel pulseaudio pactl
bwrap --ro-bind / / --unshare-pid --unshare-net true 2>/dev/null \
    || { echo "skipped: bwrap cannot make a sandbox here"; exit 77; }

app_id=com.venmoor.Stakko
build=$(dirname "$game")
while [ ! -f "$build/CMakeCache.txt" ]; do
    [ "$build" = / ] && { echo "skipped: no build folder above $game"; exit 77; }
    build=$(dirname "$build")
done
tahoma=/usr/share/wine/fonts
[ -f "$tahoma/tahoma.ttf" ] && [ -f "$tahoma/tahomabd.ttf" ] \
    || { echo "skipped: Wine's Tahoma (fonts-wine) is not installed"; exit 77; }

stakko_scratch
stakko_logs=("$scratch/game.log" "$scratch/pulse.log" "$scratch/bus.log" "$scratch/panel.log")
# The panel's toolkit keeps caches and state under the home folder: the scratch one.
export HOME="$scratch/panel-home" XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"
mkdir -p "$HOME"
printf '[Application]\nname=com.venmoor.Stakko\n' >"$scratch/flatpak-info"
uid=$(id -u)
run="/run/user/$uid"

# The app: the install tree at /app, with the game's font as the manifest installs it.
DESTDIR="$scratch/tree" cmake --install "$build" --prefix /app >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log"; fail "cmake --install did not install the game"; }
mkdir -p "$scratch/tree/app/share/fonts"
cp "$tahoma/tahoma.ttf" "$tahoma/tahomabd.ttf" "$scratch/tree/app/share/fonts/"
# The runtime's fontconfig: the host's, with /app/share/fonts among its folders.
cp -a /etc/fonts "$scratch/fonts"
cat >"$scratch/fonts/conf.d/50-app-fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/app/share/fonts</dir></fontconfig>
EOF
# What the app's copies share: its folder in the runtime folder, the session bus, the sound
# server's socket.
mkdir -m 700 "$scratch/app-runtime"

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/bus" >>"$scratch/bus.log" 2>&1 &
stakko_pids+=($!)
stakko_until 50 test -S "$scratch/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"
dbus-monitor "interface='org.freedesktop.portal.OpenURI'" >"$scratch/portal.log" 2>&1 &
stakko_pids+=($!)
pulse_socket="$XDG_RUNTIME_DIR/pulse/native"
HOME="$scratch" pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
    -L module-native-protocol-unix -L "module-null-sink sink_name=stakko_check" \
    >"$scratch/pulse.log" 2>&1 &
stakko_pids+=($!)
export PULSE_SERVER="unix:$pulse_socket"
stakko_until 50 pactl info >/dev/null 2>&1 || fail "the sound server did not start"

# Starts one copy of the app in a sandbox of its own, home $1 (made fresh if new), with the
# environment after it (NAME=value ...). Sets game_pid to the game's own process (the first child
# of the sandbox's init), and sandbox_pid to bwrap's.
start_sandboxed() {
    local home=$1 info="$scratch/info.$RANDOM" init= env=() var
    shift
    mkdir -p "$home/.var/app/$app_id"/{config,data,cache}
    for var; do env+=(--setenv "${var%%=*}" "${var#*=}"); done
    local etc=()
    for var in /etc/ld.so.cache /etc/passwd /etc/group /etc/machine-id /etc/localtime; do
        [ -e "$var" ] && etc+=(--ro-bind "$var" "$var")
    done
    bwrap --unshare-pid --unshare-net --unshare-ipc --die-with-parent --clearenv \
        --ro-bind /usr /usr --tmpfs /usr/share/wine \
        --symlink usr/lib /lib --symlink usr/lib64 /lib64 --symlink usr/bin /bin --symlink usr/sbin /sbin \
        "${etc[@]}" --ro-bind "$scratch/fonts" /etc/fonts \
        --ro-bind "$scratch/tree/app" /app --ro-bind "$scratch/flatpak-info" /.flatpak-info \
        --proc /proc --dev /dev --tmpfs /tmp --ro-bind /tmp/.X11-unix /tmp/.X11-unix \
        --bind "$home" /home/player \
        --tmpfs /run --perms 0700 --dir "$run" \
        --bind "$scratch/app-runtime" "$run/app/$app_id" \
        --bind "$scratch/bus" "$run/bus" --ro-bind "$pulse_socket" "$run/pulse/native" \
        --ro-bind "$scratch/flatpak-info" "$run/flatpak-info" \
        --info-fd 3 \
        --setenv PATH /app/bin:/usr/bin --setenv HOME /home/player \
        --setenv DISPLAY "$DISPLAY" --setenv FLATPAK_ID "$app_id" \
        --setenv XDG_RUNTIME_DIR "$run" \
        --setenv XDG_CONFIG_HOME "/home/player/.var/app/$app_id/config" \
        --setenv XDG_DATA_HOME "/home/player/.var/app/$app_id/data" \
        --setenv XDG_CACHE_HOME "/home/player/.var/app/$app_id/cache" \
        --setenv DBUS_SESSION_BUS_ADDRESS "unix:path=$run/bus" \
        --setenv PULSE_SERVER "unix:$run/pulse/native" \
        --setenv LANGUAGE en "${env[@]}" \
        /app/bin/stakko 3>"$info" >>"$scratch/game.log" 2>&1 &
    sandbox_pid=$!
    stakko_pids+=("$sandbox_pid")
    sandbox_init() { init=$(grep -o '"child-pid": *[0-9]*' "$info" | grep -o '[0-9]*$'); [ -n "$init" ]; }
    stakko_until 50 sandbox_init || fail "bwrap reported no sandbox"
    # A copy that hands over to a running one may have ended already.
    game_child() {
        game_pid=$(cut -d' ' -f1 "/proc/$init/task/$init/children" 2>/dev/null)
        [ -n "$game_pid" ] || stakko_ended "$sandbox_pid"
    }
    stakko_until 50 game_child || fail "the sandbox started no game"
}
# Whether the game maps a file whose path matches $1 (the files it has open as the sandbox sees
# them).
maps() { grep -q "$1" "/proc/$game_pid/maps" 2>/dev/null; }
# The number of visible windows titled $1.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -c .; }
has_windows() { [ "$(windows_titled "$1")" -eq "$2" ]; }
# The game's windows: its main window, open menus, dialogs and boxes. X11 windows carry the
# process id the game knows, and in its own process namespace the game is process 2.
game_windows() { xdotool search --onlyvisible --pid 2 2>/dev/null | grep -c .; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
has_game_windows() { [ "$(game_windows)" -eq "$1" ]; }
# Opens the menu of access key $1 in the main window and presses $2 in it; with $3, waits for the
# menu to close (an item that opens no window).
menu_key() {
    local shown
    shown=$(game_windows)
    xdotool windowfocus --sync "$window" key "alt+$1"
    stakko_until 50 has_game_windows $((shown + 1)) || fail "the menu Alt+$1 did not open"
    xdotool key "$2"
    [ -z "${3:-}" ] || stakko_until 50 has_game_windows "$shown" || fail "the menu Alt+$1 did not close on $2"
}
wm_state_is() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: $2"; }
# Pixels of the help's heading blue in window $1.
heading_pixels() {
    import -window "$1" "$scratch/viewer.png"
    convert "$scratch/viewer.png" -fill black -fuzz 8% +opaque 'rgb(66,107,239)' -fill white \
        -fuzz 8% -opaque 'rgb(66,107,239)' -format '%[fx:int(mean*w*h)]' info:
}
page_shown() { [ "$(heading_pixels "$1")" -gt 100 ]; }
end_with_sigterm() {
    kill -TERM "$game_pid"
    stakko_until 100 stakko_ended "$sandbox_pid" || fail "SIGTERM did not end the sandboxed game"
    wait "$sandbox_pid"
    status=$?
    [ "$status" -eq 0 ] || fail "the sandboxed game ended with $status after SIGTERM"
}

# Every module, the gamepad's too (no pad comes into this sandbox to load it), finds the libraries
# it links in the runtime.
for module in "$scratch"/tree/app/lib/stakko/libstakko_*.so; do
    module=/app/lib/stakko/$(basename "$module")
    libraries=$(bwrap --ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 \
        --ro-bind /etc/ld.so.cache /etc/ld.so.cache --ro-bind "$scratch/tree/app" /app \
        --symlink usr/bin /bin --proc /proc --dev /dev /usr/bin/ldd "$module" 2>&1) || fail "ldd could not read $module: $libraries"
    [[ "$libraries" != *"not found"* ]] || fail "$module lacks libraries in the runtime: $libraries"
done
[ -f "$scratch/tree/app/lib/stakko/libstakko_gamepad.so" ] || fail "no gamepad module in /app/lib/stakko"

home="$scratch/home"
start_sandboxed "$home"
window=$(stakko_wait_for_window) || fail "the sandboxed game's window did not appear"
[ "$(readlink "/proc/$game_pid/exe")" = /app/bin/stakko ] \
    || fail "the sandbox runs $(readlink "/proc/$game_pid/exe"), not /app/bin/stakko"
stakko_until 50 maps '/app/share/fonts/tahoma' || fail "the game did not draw in the font from /app"
maps '/usr/share/wine' && fail "the game read Wine's folder, which the sandbox hides"
echo "started from /app/bin/stakko; font: $(grep -o '/app/share/fonts/[^ ]*' "/proc/$game_pid/maps" | sort -u | tr '\n' ' ')"

# The help.
xdotool windowfocus --sync "$window" key F1
viewer=$(stakko_wait_for_window 'Stakko Help.*' 50) || fail "F1 opened no help viewer"
stakko_until 50 page_shown "$viewer" || fail "the viewer does not show the help's main page"
xdotool windowfocus --sync "$window"
echo "F1: the help viewer shows the main page"

# The network module: the update check loads it from /app/lib and, with no network in the
# sandbox, ends in its box. A build without the update check (as the Flatpak is built) has no
# such module, and its box says the system keeps the game up to date.
network_module=$scratch/tree/app/lib/stakko/libstakko_network.so
menu_key h u
stakko_until 150 has_windows Stakko 2 || fail "Check for Updates showed no box"
if [ -f "$network_module" ]; then
    maps '/app/lib/stakko/libstakko_network.so' || fail "the update check loaded no network module from /app/lib"
else
    ! maps libstakko_network.so || fail "a build without the update check loaded a network module"
fi
box=$(xdotool search --onlyvisible --name '^Stakko$' | grep -vx "$window" | head -n 1)
xdotool windowfocus --sync "$box" key Return
stakko_until 50 has_windows Stakko 1 || fail "Return did not close the update check's box"
if [ -f "$network_module" ]; then
    echo "update check: network module from /app/lib, box shown"
else
    echo "update check: none in this build, its box shown"
fi

# Sound on, a new game and a dropped piece: the sound module from /app/lib plays through the
# bound socket.
menu_key o s closes
xdotool windowfocus --sync "$window" key F2 space
stakko_until 50 maps '/app/lib/stakko/libstakko_sound.so' || fail "no sound module from /app/lib"
pulse_client() { pactl list clients 2>/dev/null | grep -q 'application.process.binary = "stakko"'; }
stakko_until 50 pulse_client || fail "the game did not reach the sound server"
echo "sound: module from /app/lib, connected to the sound server"

# The games page, the About box's link: Qt in a Flatpak hands it to the desktop portal.
menu_key h a
about_box() { xwininfo -root -tree | awk '/ 400x325\+/ && !n++ {print $1} END {exit n == 0}'; }
about=$(stakko_until 50 about_box) || fail "no About box"
read -r x y < <(xwininfo -id "$about" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
xdotool mousemove $((x + 34)) $((y + 244)) click 1
portal_asked() { grep -A8 'member=OpenURI' "$scratch/portal.log" | grep -q 'string "http'; }
stakko_until 50 portal_asked || fail "the games page did not go to the portal's OpenURI"
# No portal answers on this bus: the game tells the page's address in its box instead.
new_box() {
    xdotool search --onlyvisible --name '^Stakko$' 2>/dev/null | grep -vx -e "$window" -e "$((about))" \
        | head -n 1 | grep .
}
box=$(stakko_until 50 new_box) || fail "with no portal answering, the game showed no box"
box_width=$(xwininfo -id "$box" | awk '/Width:/ {print $2}')
[ -n "$box_width" ] && [ "$box_width" != 400 ] || fail "the box found is not the game's message box"
xdotool windowfocus --sync "$box"
stakko_until 50 active "$box" || fail "the box did not take the focus"
xdotool key Return
stakko_until 50 eval '! new_box >/dev/null' || fail "Return did not close the box"
# Its OK button, clicked where it stands.
xdotool mousemove $((x + 341)) $((y + 294)) click 1
about_gone() { ! xwininfo -root -tree | grep ' 400x325+' | grep -q "^ *$about "; }
stakko_until 50 about_gone || fail "OK did not close the About box"
echo "games page: $(grep -A8 'member=OpenURI' "$scratch/portal.log" | grep -o 'string "http[^"]*"') sent to the portal"

# The tray: a panel with a status tray on the shared bus; minimised with "Minimize to Tray" on,
# the game's item registers with the panel's watcher.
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
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
xfce4-panel --disable-wm-check >>"$scratch/panel.log" 2>&1 &
stakko_pids+=($!)
stakko_until 100 stakko_sni_host_registered || fail "the panel's status tray did not register"
menu_key o m closes
xdotool windowminimize "$window"
item=$(stakko_until 80 stakko_sni_item) || fail "minimised to the tray, the game registered no item"
# Qt registers the item under its connection's own unique name and owns no other: in a Flatpak,
# whose bus proxy lets an app own only the names it is given, the watcher is all it needs.
[[ "${item%%/*}" == :* ]] || fail "the item is registered as $item, not under the game's unique name"
names=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames)
[[ "$names" != *org.kde.StatusNotifierItem* ]] || fail "the game owns a StatusNotifierItem name: $names"
dbus-send --session --type=method_call --dest="${item%%/*}" "/${item#*/}" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0 || fail "Activate could not be sent"
viewable() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
stakko_until 50 viewable || fail "Activate did not bring the window back from the tray"
menu_key o m closes
echo "tray: item $item registered; Activate brought the window back"

# SIGTERM saves the table under ~/.var/app/<id>/config.
settings="$home/.var/app/$app_id/config/Venmoor/Stakko.reg"
end_with_sigterm
[ -f "$settings" ] || fail "SIGTERM saved no settings under ~/.var/app/$app_id/config"
stakko_settings_text "$settings" | grep -q '^"Sound"=dword:00000001' || fail "the saved settings lost the sound option"
stakko_settings_text "$settings" | grep -q '^"Tray"=dword:00000000' || fail "the tray option was not saved off"
echo "SIGTERM: saved $settings"

# German: the help viewer's title and page.
start_sandboxed "$home" LANGUAGE=de
window=$(stakko_wait_for_window) || fail "the German game's window did not appear"
xdotool windowfocus --sync "$window" key F1
viewer=$(stakko_wait_for_window 'Stakko-Hilfe.*' 50) || fail "LANGUAGE=de: F1 opened no German help"
stakko_until 50 page_shown "$viewer" || fail "the German viewer shows no page"
echo "LANGUAGE=de: the help viewer is \"$(xdotool getwindowname "$viewer")\""
first=$game_pid first_sandbox=$sandbox_pid

# A second start of the app, in a sandbox of its own with its own runtime folder, brings the first
# back from minimised and ends with status 0.
xdotool windowminimize --sync "$window"
stakko_until 30 wm_state_is "$window" Iconic || fail "the window did not minimise"
start_sandboxed "$home" LANGUAGE=de
second_sandbox=$sandbox_pid
stakko_until 100 stakko_ended "$second_sandbox" || fail "a second start in its own sandbox kept running (two copies)"
wait "$second_sandbox"
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
stakko_until 30 wm_state_is "$window" Normal || fail "the second start did not bring the first back"
echo "second start: the first copy is back, the second ended with 0"
game_pid=$first sandbox_pid=$first_sandbox
end_with_sigterm
echo "PASS"
