#!/usr/bin/env bash
# Whole-process figures of the game under Xvfb: time from start to the window being mapped, peak
# memory (VmHWM), CPU used over 10 s idle before the first game, and over 10 s of a game running
# at starting level 10. Usage: bench/process_figures.sh path/to/stakko [seconds]
set -uo pipefail
game=${1:?usage: process_figures.sh path/to/stakko [seconds]}
seconds=${2:-10}
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is needed"; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xsession.sh"
stakko_scratch
stakko_start_xvfb 1024x900x24 || exit 1

# Starting level 10 is stored as level index 9 in the settings file the game reads (values are
# read in order and the first missing one ends the reading, so "Preview" comes first).
mkdir -p "$scratch/config/Venmoor"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\n"Preview"=dword:00000000\n"Level"=dword:00000009\n' \
    >"$scratch/config/Venmoor/Stakko.reg"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

start=$(date +%s.%N)
"$game" >/dev/null 2>&1 &
pid=$!
stakko_pids+=("$pid")
window=
until [ -n "$window" ]; do
    window=$(xdotool search --onlyvisible --name '^Stakko$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.01
done
mapped=$(date +%s.%N)
awk -v a="$start" -v b="$mapped" 'BEGIN { printf "start to window mapped: %.0f ms\n", (b - a) * 1000 }'

sleep 1
t0=$(cpu_ticks "$pid"); sleep "$seconds"; t1=$(cpu_ticks "$pid")
cpu_share() { awk -v d="$(($2 - $1))" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", d * 100 / hz / s }'; }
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

echo "peak memory (VmHWM): $(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")"
kill -TERM "$pid"
