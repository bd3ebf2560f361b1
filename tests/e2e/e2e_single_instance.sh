#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: one copy per user. Under Xvfb with a window manager, the game is minimised; a
# second start brings it back to the front and ends at once with status 0. Then the first copy
# is killed (its socket stays behind): the next start still comes up, and ends cleanly.
# A stopped copy (SIGSTOP): twelve starts at once each show the game's error box within a few
# seconds (none hangs) and end with status 1 once it is closed. A copy in its exit save, held
# there by the box of a save that failed: a new start waits for it to end, then starts as the
# game; one that waits longer than ten seconds says the game does not respond. Without
# XDG_RUNTIME_DIR the rule still holds. The rule is one copy per settings file, whatever the
# runtime folders: a copy with XDG_RUNTIME_DIR and one without find each other, either way
# round; so do two copies in sandboxes (bwrap) with a private runtime folder each, as Flatpak
# gives them: with the folder Flatpak shares between the instances of one app the second raises
# the first, and without it the second says in a box that it cannot reach the first and ends
# with status 1.
# Usage: e2e_single_instance.sh path/to/stakko. Exits 77 (skipped) when a tool is missing.
set -uo pipefail
game=${1:?usage: e2e_single_instance.sh path/to/stakko}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession.sh"
stakko_skip_without Xvfb xdotool xwininfo xprop openbox bwrap

stakko_scratch
# The window's ICCCM state: Normal or Iconic.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'; }
# Whether window $1 is in the ICCCM state $2 (Normal or Iconic).
wm_state_is() { [ "$(wm_state "$1")" = "$2" ]; }
# Waits up to $2 tenths of a second for pid $1 to end; sets $status to its exit status, or
# "running".
wait_for_end() {
    if stakko_until "$2" stakko_ended "$1"; then wait "$1"; status=$?; else status=running; fi
}

stakko_start_xvfb 1024x900x24 || fail "Xvfb did not start"
stakko_start_wm || fail "no window manager"

stakko_start_game "$game" || fail "the window did not appear"
first=$game_pid
sleep 0.5
xdotool windowminimize --sync "$window"
stakko_until 30 wm_state_is "$window" Iconic || fail "the window did not minimise"

stakko_start "$game"
second=$game_pid
wait_for_end "$second" 50
[ "$status" = 0 ] || fail "the second copy did not end with status 0 ($status)"
stakko_until 30 wm_state_is "$window" Normal || fail "the first copy did not come back from minimised"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
echo "second start: exited 0 and the first window is back"

kill -KILL "$first"
wait "$first" 2>/dev/null
ls "$XDG_RUNTIME_DIR" | grep -q '^Stakko-.*\.instance$' || echo "note: no socket left behind"
stakko_start_game "$game" || fail "after a killed copy the next start did not come up"
third=$game_pid
sleep 0.5
echo "after a killed copy: the next start comes up"

# The windows of process $1 that are not the game's 589-pixel main window: its boxes.
boxes_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" != 589 ] && echo "$id"
    done
}
# Waits up to $2 tenths of a second for process $1 to show a box; prints its id.
wait_for_box() {
    local box
    for _ in $(seq "$2"); do
        box=$(boxes_of "$1" | head -n 1)
        [ -n "$box" ] && { echo "$box"; return 0; }
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
main_window_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" = 589 ] && echo "$id"
    done
}

# A stopped copy: every start tells the player and ends with status 1; none hangs.
kill -STOP "$third"
starts=()
for _ in $(seq 12); do
    stakko_start "$game"
    starts+=("$game_pid")
done
for pid in "${starts[@]}"; do
    box=$(wait_for_box "$pid" 150) || fail "a start while the first copy is stopped showed no box"
    xdotool windowfocus --sync "$box" key Return
    wait_for_end "$pid" 50
    [ "$status" = 1 ] || fail "a start while the first copy is stopped ended with $status"
done
kill -CONT "$third"
stakko_start "$game"
pid=$game_pid
wait_for_end "$pid" 50
[ "$status" = 0 ] || fail "once the first copy runs again, a start did not raise it ($status)"
echo "stopped copy: twelve starts each told the player and ended with 1"

# A copy in its exit save: its settings file cannot be replaced (a folder now stands in its
# place), so the save's error box holds it there. Sets exit_box.
hold_in_exit_save() {
    rm -f "$settings" && mkdir "$settings"
    kill -TERM "$1"
    exit_box=$(wait_for_box "$1" 100) || fail "the exit save's error box did not show"
}
settings=$XDG_CONFIG_HOME/Venmoor/Stakko.reg
hold_in_exit_save "$third"
stakko_start "$game"
waiting=$game_pid
# It must neither end nor show anything while the first copy ends.
for _ in $(seq 30); do
    kill -0 "$waiting" 2>/dev/null || fail "a start during the exit save ended instead of waiting"
    [ -z "$(xdotool search --onlyvisible --pid "$waiting" 2>/dev/null)" ] \
        || fail "a start during the exit save showed a window"
    sleep 0.1
done
rmdir "$settings"
xdotool windowfocus --sync "$exit_box" key Return
wait_for_end "$third" 100
[ "$status" = 0 ] || fail "the first copy ended with $status after its exit box"
has_main_window() { [ -n "$(main_window_of "$1")" ]; }
stakko_until 100 has_main_window "$waiting" || fail "the waiting start did not come up once the first ended"
echo "exit save: a new start waited for the first copy to end, then came up"

# A copy whose exit box stays open longer than a start waits: that start says so and ends.
hold_in_exit_save "$waiting"
stakko_start "$game"
too_long=$game_pid
box=$(wait_for_box "$too_long" 150) || fail "a start that waited ten seconds showed no box"
kill -0 "$waiting" 2>/dev/null || fail "the first copy ended while its box was open"
xdotool windowfocus --sync "$box" key Return
wait_for_end "$too_long" 50
[ "$status" = 1 ] || fail "a start that waited too long ended with $status"
rmdir "$settings"
xdotool windowfocus --sync "$exit_box" key Return
wait_for_end "$waiting" 100
[ "$status" = 0 ] || fail "the copy in its exit save ended with $status"
echo "exit save held open: a start that waited ten seconds told the player and ended with 1"

# Without a runtime folder the game makes its own under the cache folder: still one copy.
(
    unset XDG_RUNTIME_DIR
    export XDG_CACHE_HOME=$scratch/cache
    stakko_start_game "$game" || exit 1
    first=$game_pid
    echo "$first" >"$scratch/no-runtime.pid"
    "$game" >"$scratch/no-runtime2.log" 2>&1
    echo "$?" >"$scratch/no-runtime.status"
    [ "$(stat -c %a "$XDG_CACHE_HOME/Venmoor/Stakko-runtime")" = 700 ] || exit 2
    kill -TERM "$first"
    wait "$first"
) || fail "without XDG_RUNTIME_DIR: the first copy did not come up, or its folder is not private"
[ "$(cat "$scratch/no-runtime.status")" = 0 ] || fail "without XDG_RUNTIME_DIR a second copy ran"
echo "no runtime folder: one copy, in a private folder of its own"

# Ways to start a copy. Each runs the game in the foreground; its status is the game's.
export XDG_CACHE_HOME=$scratch/cache
with_runtime() { "$game"; }
without_runtime() { env -u XDG_RUNTIME_DIR "$game"; }
# In a sandbox with a runtime folder of its own (0700, as the desktop makes it), the rest of the
# system as it is.
sandboxed() {
    bwrap --dev-bind / / --die-with-parent --tmpfs /run --perms 0700 --dir "/run/user/$(id -u)" \
        --setenv XDG_RUNTIME_DIR "/run/user/$(id -u)" "$@" "$game"
}
# As Flatpak runs an app: the runtime folder private, but for the app's own folder in it, which
# the app's instances share, and its id in FLATPAK_ID.
app_id=io.example.Stakko
mkdir -m 700 "$scratch/app-folder"
flatpak_like() {
    sandboxed --dir "/run/user/$(id -u)/app" --bind "$scratch/app-folder" \
        "/run/user/$(id -u)/app/$app_id" --setenv FLATPAK_ID "$app_id"
}
# The visible windows titled Stakko other than the main window $1: the boxes of a start.
other_windows() { xdotool search --onlyvisible --name '^Stakko$' 2>/dev/null | grep -vx "$1"; }
has_other_window() { [ -n "$(other_windows "$1")" ]; }

# Starts a first copy with $1 and a second with $2. $3 is what the second must do: "raise" (end
# with status 0 and bring the minimised first back) or "tell" (show a box, and end with status 1
# once it is closed, the first left as it was). Then ends the first.
two_copies() {
    stakko_start_game "$1" || fail "$1: the first copy's window did not appear"
    local first=$game_pid box
    xdotool windowminimize --sync "$window"
    stakko_until 30 wm_state_is "$window" Iconic || fail "$1: the window did not minimise"
    stakko_start "$2"
    local second=$game_pid
    if [ "$3" = raise ]; then
        wait_for_end "$second" 50
        [ "$status" = 0 ] || fail "$1, then $2: the second did not end with status 0 ($status)"
        stakko_until 30 wm_state_is "$window" Normal || fail "$1, then $2: the first was not raised"
    else
        stakko_until 50 has_other_window "$window" || fail "$1, then $2: the second showed no box"
        kill -0 "$second" 2>/dev/null || fail "$1, then $2: the second ended without waiting"
        box=$(other_windows "$window" | head -n 1)
        xdotool windowfocus --sync "$box" key Return
        wait_for_end "$second" 50
        [ "$status" = 1 ] || fail "$1, then $2: the second ended with $status, not 1"
        wm_state_is "$window" Iconic || fail "$1, then $2: the first changed"
    fi
    ! has_other_window "$window" || fail "$1, then $2: a second window stayed"
    kill -TERM "$(xdotool getwindowpid "$window")"
    wait_for_end "$first" 100
    [ "$status" = 0 ] || fail "$1: the first copy ended with $status"
    echo "$1, then $2: the second start did $3"
}
two_copies with_runtime without_runtime raise
two_copies without_runtime with_runtime raise
two_copies sandboxed sandboxed tell
two_copies sandboxed with_runtime tell
# The first's runtime folder is in /tmp here, which the sandbox shares: the second reaches it.
two_copies with_runtime sandboxed raise
two_copies flatpak_like flatpak_like raise
echo "PASS"
