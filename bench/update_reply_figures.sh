#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Figures of the update check against replies no version file has (tests/e2e/hostile_server.py):
# 300 MB, and chunks without end. For each, the median over the runs of the time from the start of
# the check to the failure box, the game's peak memory (ru_maxrss) over its memory at the start of
# the check, the longest pause of its event loop during the check, and the bytes the server could
# send before the game stopped reading. Runs the test build's update_game offscreen, the box
# answered at once.
# Usage: bench/update_reply_figures.sh path/to/update_game [runs] (5 runs by default)
set -uo pipefail
game=${1:?usage: update_reply_figures.sh path/to/update_game [runs]}
runs=${2:-5}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tools/xsession.sh"
stakko_scratch
export QT_QPA_PLATFORM=offscreen

python3 "$here/../tests/e2e/hostile_server.py" "$scratch/port" "$scratch/server.log" &
stakko_pids+=($!)
stakko_until 50 test -f "$scratch/port"
port=$(cat "$scratch/port") || { echo "the server did not start"; exit 1; }

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
for path in /big /endless; do
    : >"$scratch/figures"
    for _ in $(seq "$runs"); do
        : >"$scratch/server.log"
        "$game" "http://127.0.0.1:$port$path" --close-box >"$scratch/run.log" 2>/dev/null
        stakko_until 50 grep -q '^ended' "$scratch/server.log"
        box=$(sed -n 's/^box shown after \([0-9]*\) ms/\1/p' "$scratch/run.log")
        pause=$(sed -n 's/^longest pause \([0-9]*\) ms/\1/p' "$scratch/run.log")
        read -r peak start < <(sed -n 's/^peak memory \([0-9]*\) KiB, \([0-9]*\) KiB.*/\1 \2/p' \
            "$scratch/run.log")
        sent=$(sed -n 's/^ended .* after \([0-9]*\) bytes/\1/p' "$scratch/server.log")
        echo "${box:-?} ${pause:-?} $((peak - start)) ${sent:-?}" >>"$scratch/figures"
    done
    echo "$path ($runs runs, medians):" \
        "failure box after $(cut -d' ' -f1 "$scratch/figures" | median) ms," \
        "longest pause of the event loop $(cut -d' ' -f2 "$scratch/figures" | median) ms," \
        "peak memory $(cut -d' ' -f3 "$scratch/figures" | median) KiB above the start of the check," \
        "$(cut -d' ' -f4 "$scratch/figures" | median) bytes sent by the server"
done
