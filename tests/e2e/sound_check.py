#!/usr/bin/env python3
"""Checks a recording of the sound server's output against the cues a scripted game asked for.

Usage: sound_check.py <recording> <request log> <folder of the cue WAVs>
The recording is raw unsigned 8-bit mono at the cues' rate, taken from a sink of that same
format, so that every cue arrives sample for sample. The log has one line per request:
"<ms> <cue> <1 started | 0 skipped>". Passes when every started cue is found within 30 ms of
the rest (the earliest sets the server's delay), and the recording is exactly the started cues
one after another, each from its first sample, each to its end or to the start of the next one
that cut it off, with silence everywhere else: so no cue is missing, short or late, and a cut
cue leaves no tail. A cue cut off may fall silent up to 30 ms before the one that cut it starts.
"""
import struct
import sys
from pathlib import Path

SILENCE = 128
TOLERANCE = 2  # sample units
SLACK_MS = 30


def wav_samples(path):
    data = path.read_bytes()
    at, rate, samples = 12, 0, b""
    while at + 8 <= len(data):
        chunk, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        if chunk == b"fmt ":
            rate = struct.unpack("<I", data[at + 12:at + 16])[0]
        elif chunk == b"data":
            samples = data[at + 8:at + 8 + size]
        at += 8 + size + (size & 1)
    return rate, samples


def mismatch(recording, at, template, length):
    """Sum of the differences over the first `length` samples of template placed at `at`."""
    part = recording[at:at + length]
    if len(part) < length:
        return float("inf")
    return sum(abs(a - b) for a, b in zip(part, template[:length]))


def main():
    recording = Path(sys.argv[1]).read_bytes()
    requests = [line.split() for line in Path(sys.argv[2]).read_text().splitlines() if line]
    cues, rate = {}, 0
    for wav in Path(sys.argv[3]).glob("SND_*.wav"):
        rate, cues[wav.stem] = wav_samples(wav)
    started = [(int(ms) * rate // 1000, cue) for ms, cue, flag in requests if flag == "1"]
    if not started or not recording:
        sys.exit("FAIL: nothing to check")
    slack = SLACK_MS * rate // 1000
    failures = []

    # The first cue follows silence: where the recording first leaves it.
    first = next((i for i, v in enumerate(recording) if abs(v - SILENCE) > TOLERANCE), None)
    if first is None:
        sys.exit("FAIL: the recording is silent")

    def locate(cue, around, length):
        lo, hi = max(0, around - 4 * slack), around + 4 * slack
        return min(range(lo, hi + 1), key=lambda p: mismatch(recording, p, cues[cue], length))

    onsets = []
    for i, (request, cue) in enumerate(started):
        gap = started[i + 1][0] - request if i + 1 < len(started) else len(cues[cue])
        length = max(16, min(len(cues[cue]), rate // 100, gap * 3 // 4))
        around = first if i == 0 else request + (onsets[0] - started[0][0])
        at = locate(cue, around, length)
        if mismatch(recording, at, cues[cue], length) > TOLERANCE * length / 4:
            failures.append(f"{cue} asked for at {request * 1000 // rate} ms was not heard")
        onsets.append(at)

    delays = [at - request for at, (request, _) in zip(onsets, started)]
    for (request, cue), delay in zip(started, delays):
        late = (delay - min(delays)) * 1000 // rate
        if late > SLACK_MS:
            failures.append(f"{cue} asked for at {request * 1000 // rate} ms started {late} ms late")

    # The whole recording, rebuilt from the cues as they should have sounded.
    expected = bytearray([SILENCE]) * len(recording)
    for i, ((_, cue), at) in enumerate(zip(started, onsets)):
        end = min(at + len(cues[cue]), onsets[i + 1] if i + 1 < len(onsets) else len(recording))
        expected[at:end] = cues[cue][:end - at]
    def differs(k, cut_from):
        """Whether sample k is wrong; from cut_from on, silence is right too (the gap between a
        cue cut off and the start of the one that cut it)."""
        return abs(recording[k] - expected[k]) > TOLERANCE and (
            k < cut_from or abs(recording[k] - SILENCE) > TOLERANCE)

    for i, ((request, cue), at) in enumerate(zip(started, onsets)):
        end = onsets[i + 1] if i + 1 < len(onsets) else len(recording)
        start = at if i else 0
        wrong = [k for k in range(start, end) if differs(k, end - slack)]
        if wrong:
            failures.append(
                f"{cue} asked for at {request * 1000 // rate} ms: {len(wrong)} samples differ, "
                f"from {(wrong[0] - at) * 1000 // rate} ms to {(wrong[-1] - at) * 1000 // rate} ms "
                f"after its start")

    kinds = sorted({cue for _, cue in started})
    print(f"{len(started)} cues heard ({', '.join(f'{sum(c == k for _, c in started)} {k}' for k in kinds)}), "
          f"{sum(flag == '0' for _, _, flag in requests)} skipped; "
          f"start delays spread over {(max(delays) - min(delays)) * 1000 // rate} ms")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
