#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a recording of the sound server's output against the cues a scripted game asked for.

Usage: sound_check.py <recording> <request log> <folder of the cue WAVs>
                      [--presses <file> [--stamps <file> [--delay-limits]]]
The recording is raw unsigned 8-bit mono at the cues' rate, taken from a sink of that same
format, so that every cue arrives sample for sample. The log has one line per request:
"<ms> <cue> <1 started | 0 skipped> <monotonic ns>" (other lines are passed over). Passes when
every started cue is found within 30 ms of the rest (the earliest sets the server's delay), and
the recording is exactly the started cues one after another, each from its first sample, each to
its end or to the start of the next one that cut it off, with silence everywhere else: so no cue
is missing, short or late, and a cut cue leaves no tail. A cue cut off may fall silent up to
30 ms before the one that cut it starts.

With the key presses that asked for the cues ("<monotonic ns>" a line, from press_keys.py) it
also prints the cues heard whole by the time since the press before; with the recording's stamps
too ("<monotonic ns> <bytes so far>" a line, from record_sound.py), it times each started cue
from the press before it to its first sample in the recording. A block of the recording stamped
at t began to play at t at the latest (the sink renders each block as it starts to play it), so
the block that arrived soonest after its start sets the recording's clock, and a sample's moment
is taken as late as that allows. This holds for a sink that plays short blocks (a 10 ms monitor
latency); with 50 ms blocks the monitor's delivery blurs it. With --delay-limits the median delay
must be at most 30 ms and the longest at most 60 ms. --block-ms widens the 30 ms by the length
of the blocks the sink plays in: a cue that starts while one is playing waits for the next.
"""
import argparse
import statistics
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


def recording_clock(stamps_file, rate):
    """A function giving the monotonic ns at which a sample of the recording played. Each block
    of the recording began to play when it was stamped at the latest, so the block that arrived
    soonest sets the clock; only blocks within 2 s of the sample count, as the sink's clock
    drifts a little from the monotonic one. The last block, flushed as the recorder ends, does
    not count."""
    blocks, before = [], 0
    for line in Path(stamps_file).read_text().splitlines():
        ns, total = map(int, line.split())
        blocks.append((before, ns - before * 1_000_000_000 // rate))
        before = total
    blocks = blocks[:-1]

    def played_at(sample):
        near = [zero for first, zero in blocks if abs(first - sample) <= 2 * rate]
        return min(near or [zero for _, zero in blocks]) + sample * 1_000_000_000 // rate
    return played_at


def press_report(args, rate, started_requests, onsets, spoiled, failures):
    """Counts the cues heard whole by the time since the key press before, and with the
    recording's stamps times each from its key press to its first sample."""
    presses = [int(line) for line in Path(args.presses).read_text().split()]
    played_at = recording_clock(args.stamps, rate) if args.stamps else None
    delays, by_gap = [], {}
    for index, ((ns, cue), at) in enumerate(zip(started_requests, onsets)):
        asked = [i for i, p in enumerate(presses) if p <= ns]
        if not asked:
            failures.append(f"{cue} at {ns} ns was asked for before any key press")
            continue
        i = asked[-1]
        delay = (played_at(at) - presses[i]) / 1e6 if played_at else None
        if delay is not None:
            delays.append(delay)
        gap = "first" if i == 0 else f"{(presses[i] - presses[i - 1]) / 1e9:.1f} s"
        by_gap.setdefault(gap, []).append((delay, index not in spoiled))
    for gap, values in by_gap.items():
        timed = ", delays " + ", ".join(f"{d:.0f}" for d, _ in values) + " ms" if delays else ""
        print(f"  drops {gap} apart: {sum(whole for _, whole in values)} of {len(values)} "
              f"cues whole{timed}")
    if not delays:
        return
    print(f"key press to first sample: median {statistics.median(delays):.1f} ms, "
          f"longest {max(delays):.1f} ms, shortest {min(delays):.1f} ms")
    if args.delay_limits:
        if statistics.median(delays) > 30:
            failures.append(f"median delay from key press {statistics.median(delays):.1f} ms")
        if max(delays) > 60:
            failures.append(f"longest delay from key press {max(delays):.1f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("recording")
    parser.add_argument("requests")
    parser.add_argument("cues")
    parser.add_argument("--presses")
    parser.add_argument("--stamps")
    parser.add_argument("--delay-limits", action="store_true")
    parser.add_argument("--block-ms", type=int, default=0,
                        help="the sink plays in blocks this long: a cue may start up to one "
                             "block later than the others on top of the 30 ms")
    args = parser.parse_args()
    recording = Path(args.recording).read_bytes()
    requests = [line.split() for line in Path(args.requests).read_text().splitlines()]
    requests = [fields for fields in requests if len(fields) == 4]
    cues, rate = {}, 0
    for wav in Path(args.cues).glob("SND_*.wav"):
        rate, cues[wav.stem] = wav_samples(wav)
    started = [(int(ms) * rate // 1000, cue) for ms, cue, flag, _ in requests if flag == "1"]
    if not started or not recording:
        sys.exit("FAIL: nothing to check")
    slack_ms = SLACK_MS + args.block_ms
    slack = slack_ms * rate // 1000
    failures = []

    # The first cue follows silence: where the recording first leaves it.
    first = next((i for i, v in enumerate(recording) if abs(v - SILENCE) > TOLERANCE), None)
    if first is None:
        sys.exit("FAIL: the recording is silent")

    def locate(cue, around, length):
        lo, hi = max(0, around - 4 * slack), around + 4 * slack
        return min(range(lo, hi + 1), key=lambda p: mismatch(recording, p, cues[cue], length))

    onsets, spoiled = [], set()  # spoiled: the cues not heard as they should sound
    for i, (request, cue) in enumerate(started):
        gap = started[i + 1][0] - request if i + 1 < len(started) else len(cues[cue])
        length = max(16, min(len(cues[cue]), rate // 100, gap * 3 // 4))
        around = first if i == 0 else request + (onsets[0] - started[0][0])
        at = locate(cue, around, length)
        if mismatch(recording, at, cues[cue], length) > TOLERANCE * length / 4:
            failures.append(f"{cue} asked for at {request * 1000 // rate} ms was not heard")
            spoiled.add(i)
        onsets.append(at)

    delays = [at - request for at, (request, _) in zip(onsets, started)]
    for (request, cue), delay in zip(started, delays):
        late = (delay - min(delays)) * 1000 // rate
        if late > slack_ms:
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
            spoiled.add(i)
            failures.append(
                f"{cue} asked for at {request * 1000 // rate} ms: {len(wrong)} samples differ, "
                f"from {(wrong[0] - at) * 1000 // rate} ms to {(wrong[-1] - at) * 1000 // rate} ms "
                f"after its start")

    kinds = sorted({cue for _, cue in started})
    print(f"{len(started)} cues heard ({', '.join(f'{sum(c == k for _, c in started)} {k}' for k in kinds)}), "
          f"{sum(flag == '0' for _, _, flag, _ in requests)} skipped; "
          f"start delays spread over {(max(delays) - min(delays)) * 1000 // rate} ms")
    if args.presses:
        started_requests = [(int(ns), cue) for _, cue, flag, ns in requests if flag == "1"]
        press_report(args, rate, started_requests, onsets, spoiled, failures)
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
