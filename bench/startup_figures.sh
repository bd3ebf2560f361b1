#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against the floor: bench's bare_window (the same toolkit, a QMainWindow with
# one menu and a painted 300 x 600 board), the two started alternately, start by start, on one
# private Xvfb with no window manager. Every start gets a fresh home (HOME, XDG_CONFIG_HOME,
# XDG_RUNTIME_DIR, XDG_CACHE_HOME, XDG_DATA_HOME), so each is a first run that writes its settings
# as a player's very first start does. No session bus is offered to either.
#
# Each start runs under bench's start_stamps, which forks and execs the program and stamps on the
# monotonic clock, from just before the fork:
#   window mapped  the server's MapNotify of the program's top-level window (it listens to the
#                  root's SubstructureNotify, so no polling interval enters the figure);
#   first content  the first DAMAGE report on that window after its map, i.e. the moment the
#                  program's first frame reaches the window's pixels (see start_stamps.cpp).
# Reported: the median of each program (with quartiles) and the median of the per-pair ratios
# game / bare window, which cancels most of the drift of a busy machine. Then memory at idle, a
# second (-i) after first content: peak (VmHWM), and Rss, Pss and private pages from smaps_rollup
# (Pss and the private pages count a library's page as shared only while another process maps
# it, so they move with the other Qt programs running on the machine; VmHWM and Rss do not).
# The first pair warms the caches and is not counted. On a machine of four CPUs or more the
# programs and Xvfb are pinned to CPUs 0-3 (-c); the stamper is left free to wake on any CPU.
#
# Usage: bench/startup_figures.sh [-n pairs] [-c cpus|none] [-i seconds] [-r file]
#                                 path/to/stakko [path/to/bare_window]
#   -n  pairs counted (default 31)     -c  CPU list such as 0-3, or "none" (default 0-3)
#   -i  idle seconds before memory is read (default 1)
#   -r  also write each start's figures to file (pair, program, mapped ms, content ms, VmHWM kB,
#       Rss kB, Pss kB, private kB)
# bare_window and start_stamps default to the build folder's bench/, beside src/stakko.
set -uo pipefail
pairs=31 cpus=0-3 idle=1 raw=
[ "$(nproc)" -ge 4 ] || cpus=none
while getopts n:c:i:r: option; do
    case $option in
    n) pairs=$OPTARG ;;
    c) cpus=$OPTARG ;;
    i) idle=$OPTARG ;;
    r) raw=$OPTARG ;;
    *) sed -n '/^# Usage:/,/^# bare_window/p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
game=${1:?usage: startup_figures.sh [-n pairs] [-c cpus|none] [-i s] [-r file] stakko [bare_window]}
bench_dir=$(dirname "$game")/../bench
bare=${2:-$bench_dir/bare_window}
stamps=$bench_dir/start_stamps
for program in "$game" "$bare" "$stamps"; do
    [ -x "$program" ] || { echo "not found: $program (build the benchmarks first)"; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed"; exit 1; }
pin=()
[ "$cpus" != none ] && pin=(-c "$cpus")
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xsession.sh"
stakko_scratch
unset DBUS_SESSION_BUS_ADDRESS

start_server() {
    rm -f "$scratch/displayfd"
    stakko_start_xvfb 1024x900x24 || return 1
    if [ "$cpus" != none ] && command -v taskset >/dev/null; then
        taskset -a -p -c "$cpus" "$stakko_xvfb_pid" >/dev/null
    fi
}

# Starts $1 once under start_stamps with a fresh home and, after the idle time, reads its memory;
# sets figures to "mapped content hwm rss pss private". Fails when no first content came.
start_once() {
    local home="$scratch/home" out="$scratch/stamps" stamper pid mapped content _
    rm -rf "$home"
    mkdir -p "$home/home" "$home/config" "$home/cache" "$home/data"
    mkdir -m 700 "$home/runtime"
    : >"$out"
    HOME="$home/home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
        "$stamps" "${pin[@]}" "$1" >"$out" 2>"$scratch/program.log" &
    stamper=$!
    stakko_pids+=("$stamper")
    # Only the reading of the stamps waits here; they were taken by start_stamps.
    until [ -s "$out" ] || ! kill -0 "$stamper" 2>/dev/null; do sleep 0.01; done
    read -r pid mapped content _ <"$out" || { wait "$stamper"; return 1; }
    stakko_pids+=("$pid")
    sleep "$idle"
    figures="$mapped $content $(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status") $(awk '
        /^Rss:/ {r = $2} /^Pss:/ {p = $2} /^Private_(Clean|Dirty):/ {u += $2}
        END {print r, p, u}' "/proc/$pid/smaps_rollup")"
    kill -TERM "$pid" 2>/dev/null
    wait "$stamper" 2>/dev/null
    return 0
}

# start_once, with a new X server and another try when the program could not reach the display
# (another session's server going away can take the socket of ours).
start_and_measure() {
    local _
    for _ in 1 2 3; do
        start_once "$1" && return 0
        grep -q 'could not connect to display\|cannot open the display' "$scratch/program.log" ||
            break
        start_server || break
    done
    echo "$1 showed no first content:" >&2
    cat "$scratch/program.log" >&2
    exit 1
}

start_server || exit 1
load_before=$(uptime)
declare -A column
[ -n "$raw" ] && : >"$raw"
for ((pair = 0; pair <= pairs; pair++)); do
    start_and_measure "$bare"
    bare_figures=$figures
    start_and_measure "$game"
    game_figures=$figures
    ((pair == 0)) && continue
    for who in bare game; do
        [ $who = bare ] && figures=$bare_figures || figures=$game_figures
        read -r mapped content hwm rss pss private <<<"$figures"
        [ -n "$raw" ] && echo "$pair $who $figures" >>"$raw"
        column[$who.mapped]+="$mapped " column[$who.content]+="$content " column[$who.hwm]+="$hwm "
        column[$who.rss]+="$rss " column[$who.pss]+="$pss " column[$who.private]+="$private "
    done
    column[ratio.mapped]+="$(awk -v b="$bare_figures" -v g="$game_figures" 'BEGIN {
        split(b, x, " "); split(g, y, " "); print y[1] / x[1] }') "
    column[ratio.content]+="$(awk -v b="$bare_figures" -v g="$game_figures" 'BEGIN {
        split(b, x, " "); split(g, y, " "); print y[2] / x[2] }') "
done
load_after=$(uptime)

# Prints the median and quartiles of the numbers in $1 as "median [q1-q3]" with format $2.
summary() {
    tr ' ' '\n' <<<"${1% }" | sort -g | awk -v f="$2" '{v[NR] = $1}
        function at(q,  i, k) {
            i = 1 + (NR - 1) * q; k = int(i); return v[k] + (i - k) * (v[k + 1] - v[k])
        }
        END { printf f " [" f "-" f "]", at(0.5), at(0.25), at(0.75) }'
}
median() { summary "$1" '%.0f' | cut -d' ' -f1; }

echo "Start-up, $pairs alternated pairs after one warm-up pair, fresh home each start, CPUs $cpus"
echo "(median [quartiles])  Stakko                bare window           paired ratio"
declare -A label=([mapped]='window mapped, ms' [content]='first content, ms' [hwm]='peak (VmHWM)'
    [rss]='Rss' [pss]='Pss' [private]='private pages')
for figure in mapped content; do
    printf '%-21s %-21s %-21s %s\n' "${label[$figure]}" \
        "$(summary "${column[game.$figure]}" '%.1f')" "$(summary "${column[bare.$figure]}" '%.1f')" \
        "$(summary "${column[ratio.$figure]}" '%.2f')"
done
echo "Memory at idle, $idle s after first content (medians)"
for figure in hwm rss pss private; do
    g=$(median "${column[game.$figure]}") b=$(median "${column[bare.$figure]}")
    printf '%-21s %8s kB %18s kB %+15d kB\n' "${label[$figure]}" "$g" "$b" "$((g - b))"
done
echo "load before: ${load_before#*load average: }; after: ${load_after#*load average: }" \
    "($(nproc) CPUs)"
