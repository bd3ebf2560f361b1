#!/usr/bin/env bash
# End-to-end: every sound cue of a scripted game is heard on a real sound server. Starts a
# PulseAudio of its own (private runtime folder, no configuration of the system's, a null sink in
# the cues' own format so that they arrive sample for sample, without rewinds so that its monitor
# hears what the sink plays), records the sink's monitor while sound_game plays its script
# through the game's window and sound module, then sound_check.py compares the recording with the
# cues asked for: each one there, from its first sample and at its full length unless cut off, a
# cut cue with no tail, the NOSTOP cue skipped.
# Usage: e2e_sound.sh path/to/stakko (sound_game is $STAKKO_SOUND_GAME, or in the build folder's
# tests/). Exits 77 (skipped) when the sound server or its tools are missing.
set -uo pipefail
game=${1:?usage: e2e_sound.sh path/to/stakko}
driver=${STAKKO_SOUND_GAME:-$(dirname "$game")/../tests/sound_game}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../tools/xsession.sh"
stakko_skip_without pulseaudio pactl parec python3
[ -x "$driver" ] || { echo "skipped: the scripted game $driver is not built"; exit 77; }

stakko_scratch
fail() { echo "FAIL: $*"; [ -f "$scratch/pulse.log" ] && tail -n 20 "$scratch/pulse.log"; exit 1; }
export HOME="$scratch/home" PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$scratch/cues"

pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
    -L module-native-protocol-unix \
    -L "module-null-sink sink_name=stakko_check rate=22050 channels=1 format=u8 norewinds=1" \
    >"$scratch/pulse.log" 2>&1 &
stakko_pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the sound server did not start"
pactl set-default-sink stakko_check || fail "no null sink"

# A short latency on the monitor makes the sink play in short blocks, as a sound card does.
parec -d stakko_check.monitor --format=u8 --rate=22050 --channels=1 --latency-msec=10 \
    >"$scratch/recording.raw" 2>>"$scratch/pulse.log" &
recorder=$!
stakko_pids+=("$recorder")
sleep 0.5
timeout 120 "$driver" "$scratch/cues" >"$scratch/requests.log" 2>"$scratch/game.log" \
    || { cat "$scratch/game.log"; fail "the scripted game did not end cleanly"; }
sleep 0.3
kill -INT "$recorder"
wait "$recorder" 2>/dev/null

count() { awk -v cue="$1" -v flag="$2" '$2 == cue && $3 == flag' "$scratch/requests.log" | wc -l; }
echo "asked for: $(count SND_DOWN 1) landing, $(count SND_LINE 1) line and $(count SND_SCORE 1) high-score cues; $(count SND_DOWN 0) landing cue skipped"
[ "$(count SND_DOWN 1)" -eq 13 ] && [ "$(count SND_LINE 1)" -eq 8 ] && [ "$(count SND_SCORE 1)" -eq 1 ] \
    && [ "$(count SND_DOWN 0)" -eq 1 ] || fail "the script did not ask for the cues it should"
python3 "$here/sound_check.py" "$scratch/recording.raw" "$scratch/requests.log" "$scratch/cues" \
    || fail "the recording is not the cues asked for"
echo "PASS"
