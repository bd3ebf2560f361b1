#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process figures of the game under Xvfb, side by side with a bare Qt window (bench's
# bare_window: a QMainWindow with one menu and a painted 300 x 600 board) started in the same run:
# time from start to the window being mapped, peak memory (VmHWM) and shared libraries mapped one
# second after that, each the median of the runs with the game's over the bare window's; then the
# game's CPU use over 10 s idle before the first game and over 10 s of a game at starting level 10.
# Usage: bench/process_figures.sh path/to/stakko [path/to/bare_window] [runs] [seconds]
# (bare_window defaults to the build folder's bench/bare_window beside src/stakko; 7 runs.)
# The start-up time here is found by polling for the window; bench/startup_figures.sh stamps the
# window's map and its first content from the X server's own events, over many alternated pairs.
# Last, when the build folder has bench/pad_game (the game with one of SDL's virtual pads attached,
# read through the gamepad module), its CPU use over 10 s idle with the pad, and how often the
# module's thread woke in that time.
# STAKKO_BENCH_SOUND=1 stores the Sound option on, so that the sound system loads after the first
# frame (with no sound server it finds no device).
set -uo pipefail
game=${1:?usage: process_figures.sh path/to/stakko [path/to/bare_window] [runs] [seconds]}
bare=${2:-$(dirname "$game")/../bench/bare_window}
runs=${3:-7}
seconds=${4:-10}
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 1; }
done
[ -x "$bare" ] || { echo "bare window program not found: $bare"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xsession.sh"
stakko_scratch
stakko_start_xvfb 1024x900x24 || exit 1

# Starting level 10 is stored as level index 9, in a whole settings file that bench's
# store_options writes through the game's own store (a file the game does not read whole would
# bring up its warning box).
settings="$scratch/config/Venmoor/Stakko.reg"
store_options=$(dirname "$game")/../bench/store_options
[ -x "$store_options" ] || { echo "not found: $store_options (build the benchmarks first)"; exit 1; }
store_level_10() {
    rm -f "$settings"
    XDG_CONFIG_HOME="$scratch/config" "$store_options" 9 "${STAKKO_BENCH_SOUND:-0}" || exit 1
}

# Starts $1 and waits for a visible window titled $2; sets pid, window and ms (start to mapped).
# A program that finds no X server (another session's Xvfb on the same display number going away
# can take its socket) is started again on a fresh Xvfb, up to twice.
start_and_time() {
    local attempt
    for attempt in 1 2 3; do
        start_once "$@" && return 0
        grep -q 'could not connect to display' "$scratch/program.log" || break
        rm -f "$scratch/displayfd"
        stakko_start_xvfb 1024x900x24 || break
    done
    echo "$1 showed no window \"$2\":" >&2
    cat "$scratch/program.log" >&2
    exit 1
}

start_once() {
    local start mapped
    window=
    start=$(date +%s%N)
    "$1" >"$scratch/program.log" 2>&1 &
    pid=$!
    stakko_pids+=("$pid")
    until [ -n "$window" ]; do
        window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null && (($(date +%s%N) - start < 20000000000)) || return 1
        sleep 0.005
    done
    mapped=$(date +%s%N)
    ms=$(((mapped - start) / 1000000))
}

peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
libraries() { awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u | wc -l; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
stop() { kill -TERM "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

declare -A times memory libs
for ((run = 1; run <= runs; run++)); do
    for who in bare game; do
        if [ "$who" = game ]; then
            store_level_10
            start_and_time "$game" Stakko
        else
            start_and_time "$bare" "Bare Window"
        fi
        sleep 1
        times[$who]+="$ms "
        memory[$who]+="$(peak_kb "$pid") "
        libs[$who]+="$(libraries "$pid") "
        stop "$pid"
    done
done

figure() { tr ' ' '\n' <<<"${1% }" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "medians of $runs runs:        Stakko    bare window    ratio"
t_game=$(figure "${times[game]}"); t_bare=$(figure "${times[bare]}")
printf 'start to window mapped  %8s ms %10s ms %8s\n' "$t_game" "$t_bare" "$(ratio "$t_game" "$t_bare")"
m_game=$(figure "${memory[game]}"); m_bare=$(figure "${memory[bare]}")
printf 'peak memory (VmHWM)     %8s kB %10s kB %+8d kB\n' "$m_game" "$m_bare" "$((m_game - m_bare))"
printf 'shared libraries mapped %11s %13s\n' "$(figure "${libs[game]}")" "$(figure "${libs[bare]}")"
echo "start-up of each run, ms: Stakko ${times[game]}; bare window ${times[bare]}"

store_level_10
start_and_time "$game" Stakko
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
cpu_share() { awk -v d="$(($2 - $1))" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", d * 100 / hz / s }'; }

sleep 1
t0=$(cpu_ticks "$pid"); sleep "$seconds"; t1=$(cpu_ticks "$pid")
echo "CPU idle before the first game: $(cpu_share "$t0" "$t1") % of one core over $seconds s"

# Unattended, a game at level 10 ends within seconds: start a new one every 3 s so that a game
# is always running.
xdotool windowfocus --sync "$window" key F2
sleep 0.5
t0=$(cpu_ticks "$pid")
for ((left = seconds; left > 0; left -= 3)); do
    sleep $((left < 3 ? left : 3))
    xdotool key F2
done
t1=$(cpu_ticks "$pid")
echo "CPU in a game at level 10: $(cpu_share "$t0" "$t1") % of one core over $seconds s"
echo "peak memory after play (VmHWM): $(peak_kb "$pid") kB"
stop "$pid"

pad_game=$(dirname "$game")/../bench/pad_game
[ -x "$pad_game" ] || exit 0
store_level_10
start_and_time "$pad_game" Stakko
for ((wait = 0; wait < 500; wait++)); do
    grep -q '^ready$' "$scratch/program.log" && break
    sleep 0.02
done
grep -q '^ready$' "$scratch/program.log" || { echo "pad_game found no pad:" >&2; cat "$scratch/program.log" >&2; exit 1; }
pad_thread=$(grep -lx stakko-gamepad /proc/"$pid"/task/*/comm | head -n 1)
wakes() { awk '/ctxt_switches/ {n += $2} END {print n}' "$(dirname "$pad_thread")/status"; }
sleep 1
t0=$(cpu_ticks "$pid"); w0=$(wakes); sleep "$seconds"; t1=$(cpu_ticks "$pid"); w1=$(wakes)
echo "CPU idle with a virtual pad attached: $(cpu_share "$t0" "$t1") % of one core over $seconds s; the pad thread woke $((w1 - w0)) times"
stop "$pid"
