#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: every sound cue is heard on a real sound server, whole and on time. Starts a
# PulseAudio of its own (private runtime folder, no configuration of the system's, a null sink in
# the cues' own format so that they arrive sample for sample, without rewinds so that its monitor
# hears what the sink plays) and records the sink's monitor, stamped on the monotonic clock.
# First sound_game plays its script through the game's window and sound module (offscreen);
# sound_check.py compares the recording with the cues asked for: each one there, from its first
# sample and at its full length unless cut off, a cut cue with no tail, the NOSTOP cue skipped.
# Then the game's window on an X display gets real Space presses through XTest, spaced 0.3, 0.6,
# 1.2, 1.8, 3 and 10 s apart, each dropping a piece from the top of an empty well: every landing
# cue that starts must be heard whole, and each is timed from its key press to its first sample
# in the recording (median at most 30 ms, longest at most 60 ms). The spaced drops run twice:
# with the monitor read every 10 ms, which makes the sink play in 10 ms blocks as a low-latency
# sound card does, and at the server's default latency, where this sink plays in 50 ms blocks
# (there only wholeness counts: a cue may wait up to a block to start). While a cue plays, the
# mixer's view of the stream names the game.
# Usage: e2e_sound.sh path/to/stakko (sound_game is $STAKKO_SOUND_GAME, or in the build folder's
# tests/). Exits 77 (skipped) when the sound server, the X server or their tools are missing.
set -uo pipefail
game=${1:?usage: e2e_sound.sh path/to/stakko}
driver=${STAKKO_SOUND_GAME:-$(dirname "$game")/../tests/sound_game}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../tools/xsession.sh"
stakko_skip_without pulseaudio pactl parec python3 Xvfb xwininfo
[ -x "$driver" ] || { echo "skipped: the scripted game $driver is not built"; exit 77; }

stakko_scratch
stakko_logs=("$scratch/game.log" "$scratch/pulse.log")
export HOME="$scratch/home" PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
mkdir -p "$HOME" "$scratch/cues"
# The game's desktop id, which the installed game gives as its desktop file name.
desktop_id=$(basename "$(echo "$here"/../../assets/desktop/*.desktop)" .desktop)

pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
    -L module-native-protocol-unix \
    -L "module-null-sink sink_name=stakko_check rate=22050 channels=1 format=u8 norewinds=1" \
    >"$scratch/pulse.log" 2>&1 &
stakko_pids+=($!)
stakko_until 50 pactl info >/dev/null 2>&1 || fail "the sound server did not start"
pactl set-default-sink stakko_check || fail "no null sink"

# Starts recording the sink's monitor into $1.raw with its stamps in $1.stamps; further arguments
# go to parec. Returns once the first block has arrived.
recorder=
start_recording() {
    local name=$1
    shift
    python3 "$here/record_sound.py" "$name.raw" "$name.stamps" -d stakko_check.monitor \
        --format=u8 --rate=22050 --channels=1 "$@" 2>>"$scratch/pulse.log" &
    recorder=$!
    stakko_pids+=("$recorder")
    stakko_until 50 test -s "$name.stamps" || fail "nothing was recorded"
}
# Ends the recording $1 once it holds what the sink played up to the monotonic moment $2 (ns).
stop_recording() {
    recorded_until() { [ "$(tail -n 1 "$1.stamps" | cut -d' ' -f1)" -ge "$2" ]; }
    stakko_until 50 recorded_until "$1" "$2" || fail "the recording stopped"
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null
}
now_ns() { python3 -c 'import time; print(time.monotonic_ns())'; }
count() { awk -v cue="$2" -v flag="$3" '$2 == cue && $3 == flag' "$1" | wc -l; }

# The scripted game, offscreen.
start_recording "$scratch/script" --latency-msec=10
QT_QPA_PLATFORM=offscreen timeout 120 "$driver" "$scratch/cues" >"$scratch/script.log" \
    2>"$scratch/game.log" || { cat "$scratch/game.log"; fail "the scripted game did not end cleanly"; }
stop_recording "$scratch/script" "$(($(now_ns) + 100000000))"
log="$scratch/script.log"
echo "asked for: $(count "$log" SND_DOWN 1) landing, $(count "$log" SND_LINE 1) line and" \
    "$(count "$log" SND_SCORE 1) high-score cues; $(count "$log" SND_DOWN 0) landing cue skipped"
[ "$(count "$log" SND_DOWN 1)" -eq 13 ] && [ "$(count "$log" SND_LINE 1)" -eq 8 ] \
    && [ "$(count "$log" SND_SCORE 1)" -eq 1 ] && [ "$(count "$log" SND_DOWN 0)" -eq 1 ] \
    || fail "the script did not ask for the cues it should"
python3 "$here/sound_check.py" "$scratch/script.raw" "$log" "$scratch/cues" \
    || fail "the recording is not the cues asked for"

# Spaced drops with real keys. The first press comes a second after the window is ready.
stakko_start_xvfb 640x900x24 || fail "Xvfb did not start"
gaps=(1 0.3 0.3 0.3 0.6 0.6 0.6 1.2 1.2 1.8 1.8 3 10)
# One pass: $1 names it; with $2 "timed", each cue is timed from its key press and must keep to
# the limits, otherwise ($2 "50ms-blocks") the sink plays 50 ms blocks: a cue may start up to a
# block later than the others, and the mixer is looked at. The rest goes to parec.
drop_pass() {
    local name=$1 log="$scratch/$1.log" game_pid watcher= check=()
    if [ "$2" = timed ]; then
        check=(--stamps "$scratch/$1.stamps" --delay-limits)
    else
        check=(--block-ms 50)
    fi
    shift 2
    start_recording "$scratch/$name" "$@"
    "$driver" "$scratch/cues" --keys --desktop-id="$desktop_id" >"$log" 2>"$scratch/game.log" &
    game_pid=$!
    stakko_pids+=("$game_pid")
    stakko_until 100 grep -q '^ready$' "$log" || { cat "$scratch/game.log"; fail "the window did not get the keyboard"; }
    if [ "${check[0]}" = --block-ms ]; then
        # What the mixer shows while a cue plays.
        (for _ in $(seq 400); do
            pactl list sink-inputs >"$scratch/mixer.txt" 2>/dev/null
            grep -q '^Sink Input' "$scratch/mixer.txt" && break
            sleep 0.05
        done) &
        watcher=$!
    fi
    python3 "$here/press_keys.py" space "${gaps[@]}" >"$scratch/$name.presses" \
        || fail "the keys could not be pressed"
    requests() { [ "$(awk 'NF == 4' "$log" | wc -l)" -ge "${#gaps[@]}" ]; }
    stakko_until 50 requests || fail "$name: a key press did not drop a piece"
    # The last cue to its end.
    stop_recording "$scratch/$name" "$(($(awk 'NF == 4 && $3 == 1 {ns = $4} END {print ns}' "$log") + 700000000))"
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null
    [ -n "$watcher" ] && wait "$watcher"
    echo "$name: $(count "$log" SND_DOWN 1) landing cues started, $(count "$log" SND_DOWN 0) skipped while one played"
    python3 "$here/sound_check.py" "$scratch/$name.raw" "$log" "$scratch/cues" \
        --presses "$scratch/$name.presses" "${check[@]}" \
        || fail "$name: the landing cues were not heard whole and on time"
}
drop_pass drops-10ms timed --latency-msec=10
drop_pass drops-default 50ms-blocks

grep -q 'application.name = "Stakko"' "$scratch/mixer.txt" \
    && grep -q 'media.role = "game"' "$scratch/mixer.txt" \
    && grep -q "application.icon_name = \"$desktop_id\"" "$scratch/mixer.txt" \
    || { cat "$scratch/mixer.txt"; fail "the mixer does not show the game's name, icon and role"; }
echo "mixer: $(grep -E 'application.name|application.icon_name|media.role' "$scratch/mixer.txt" | xargs)"
echo "PASS"
