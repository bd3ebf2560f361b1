# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests and the process benchmark: a private scratch folder for
# settings and the session, an Xvfb display of our own, starting the game and waiting for its
# window, and the way a test fails.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Ends an end-to-end test as skipped (status 77) when any of the tools named is not installed.
stakko_skip_without() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

# Makes $scratch with a 0700 runtime folder and points the session and settings there, so that
# nothing touches the player's own files. Removes it on exit, with every pid in $stakko_pids.
# The game runs in English, whatever the machine's language, as the tests look for its English
# texts; a test of another language says so where it starts the game.
stakko_scratch() {
    scratch=$(mktemp -d)
    stakko_scratch_xdg "$scratch"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LANGUAGE=en
    stakko_pids=()
    stakko_logs=("$scratch/game.log")
    stakko_xvfb_pid=
    trap stakko_cleanup EXIT
}

# Ends the test as failed: "FAIL: <reason>", then the end of each log in stakko_logs (the game's
# own, $scratch/game.log, unless the test names others). When the test's own X server has gone
# away, that says nothing about the game: the test ends as skipped instead.
fail() {
    local log
    if [ -n "${stakko_xvfb_pid:-}" ] && ! kill -0 "$stakko_xvfb_pid" 2>/dev/null; then
        echo "skipped: the X server went away ($*)"
        exit 77
    fi
    echo "FAIL: $*"
    for log in "${stakko_logs[@]}"; do
        [ -s "$log" ] && { echo "--- end of $log"; tail -n 40 "$log"; }
    done
    exit 1
}

# Starts the game: "$@" is its command line (the game's path and its arguments, after any env),
# run in the background with its output added to $scratch/game.log; sets game_pid.
stakko_start() {
    "$@" >>"$scratch/game.log" 2>&1 &
    game_pid=$!
    stakko_pids+=("$game_pid")
}

# Starts the game as stakko_start does and waits up to 10 s for its window (titled "Stakko");
# sets window to its id, and fails (status 1) when none appears.
stakko_start_game() {
    stakko_start "$@"
    window=$(stakko_wait_for_window)
}

stakko_cleanup() {
    local pid
    for pid in "${stakko_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${stakko_pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$scratch"
}

# Starts Xvfb on a free display (Xvfb picks it) and exports DISPLAY. $1: screen, e.g. 1024x900x24.
# -noreset: by default the server resets when its last client leaves, and a program that connects
# during that moment is refused.
stakko_start_xvfb() {
    local fifo="$scratch/displayfd" n
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1:-1024x900x24}" -nolisten tcp -noreset 3>"$fifo" >"$scratch/xvfb.log" 2>&1 &
    stakko_xvfb_pid=$!
    stakko_pids+=($!)
    read -r -t 10 n <"$fifo" || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$n"
    stakko_until 50 stakko_display_answers && return 0
    echo "Xvfb did not answer" >&2
    return 1
}

# Starts openbox on $DISPLAY and waits until it manages the screen. It now and then fails to open
# a display that has just started: it gets three tries.
stakko_start_wm() {
    local _
    for _ in 1 2 3; do
        openbox --sm-disable >>"$scratch/openbox.log" 2>&1 &
        stakko_pids+=($!)
        stakko_until 50 stakko_wm_ready && return 0
    done
    echo "openbox did not start: $(cat "$scratch/openbox.log")" >&2
    return 1
}
stakko_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
stakko_display_answers() { xwininfo -root >/dev/null 2>&1; }

# Prints the id of the first visible window whose whole title matches $1 (default "Stakko"),
# waiting up to $2 tenths of a second (default 100).
stakko_wait_for_window() { stakko_until "${2:-100}" stakko_window_titled "${1:-Stakko}"; }
# Prints the id of the first visible window whose whole title matches $1; fails when there is
# none. (awk reads to the end of its input: an early exit would break the pipe and, with pipefail,
# fail it.)
stakko_window_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | awk 'NR == 1 {print} END {exit NR == 0}'
}

# Sets left, top, width and height to the geometry of window $1 on the screen.
stakko_window_geometry() {
    read -r left top width height < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4}
        /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}')
}

# Prints the game's settings file ($1, default the scratch one) as UTF-8 with LF line ends: the
# game writes it as the registry editor does, in UTF-16 with CRLF.
stakko_settings_text() {
    iconv -f UTF-16 -t UTF-8 "${1:-$scratch/config/Venmoor/Stakko.reg}" 2>/dev/null | tr -d '\r'
}

# Runs "$@" every tenth of a second until it succeeds, for up to $1 tenths; its status is the
# last run's. The way an end-to-end test waits for a state instead of sleeping.
stakko_until() {
    local tenths=$1 _
    shift
    for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
    "$@"
}

# Prints how many windows process $1 shows: its main window, open menus, dialogs and boxes.
stakko_window_count() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -c .; }

# Waits up to $3 tenths of a second (default 50) until process $1 shows exactly $2 windows: a menu
# that opened (one more), or a menu that closed once its command ran (one fewer).
stakko_wait_for_window_count() { stakko_until "${3:-50}" stakko_has_window_count "$1" "$2"; }
stakko_has_window_count() { [ "$(stakko_window_count "$1")" -eq "$2" ]; }

# Prints the first window of process $1 on screen that is none of the windows listed after $2,
# waiting up to $2 tenths of a second for it: a dialog or box that opened.
stakko_wait_for_new_window() {
    local pid=$1 tenths=$2
    shift 2
    stakko_until "$tenths" stakko_new_window "$pid" "$@"
}
# Prints the first window of process $1 on screen that is none of the windows listed after it;
# fails when there is none.
stakko_new_window() {
    local pid=$1 id
    shift
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    return 1
}

# Whether process $1 has ended; with stakko_until, the way to wait for the end of a program.
stakko_ended() { ! kill -0 "$1" 2>/dev/null; }

# Prints how many pixels of the screen's area $1 (WxH+X+Y) differ from the picture $2.
stakko_changed_pixels() {
    import -window root -crop "$1" +repage "$scratch/area.png"
    compare -metric AE "$2" "$scratch/area.png" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1
}

# Sets frame_left, frame_top, frame_right and frame_bottom to the outer edges of window $1 with
# the window manager's frame (_NET_FRAME_EXTENTS), and left, top, width and height as
# stakko_window_geometry does. Fails while the window has no frame.
stakko_frame_edges() {
    local extents l r t b
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r l r t b <<<"$extents"
    stakko_window_geometry "$1"
    frame_left=$((left - l)) frame_top=$((top - t))
    frame_right=$((left + width + r)) frame_bottom=$((top + height + b))
}

# Whether window $1 is iconic: minimised by the window manager, which keeps it in its list.
stakko_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }

# Starts a session bus of the test's own, which inherits the scratch folders (services it starts,
# such as a panel's settings daemon, read and write there), and exports its address.
stakko_start_session_bus() {
    local fifo="$scratch/busaddress" address
    mkfifo "$fifo"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" >>"$scratch/bus.log" 2>&1 &
    stakko_pids+=($!)
    read -r -t 10 address <"$fifo" || { echo "the session bus did not start" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS="$address"
}

# The StatusNotifier watcher on the session bus: its property $1.
stakko_sni_watcher() {
    dbus-send --session --print-reply=literal --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}
# Whether a tray host (a panel's status tray) has registered with the watcher.
stakko_sni_host_registered() { stakko_sni_watcher IsStatusNotifierHostRegistered | grep -q true; }
# Prints the service of the first registered item ("name/path" as the watcher lists it); fails
# when there is none.
stakko_sni_item() {
    stakko_sni_watcher RegisteredStatusNotifierItems | grep -o '[^ ]*/StatusNotifierItem' | head -n 1 | grep .
}
stakko_sni_no_item() { ! stakko_sni_item >/dev/null; }
