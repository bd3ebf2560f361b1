#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a given time on its corpus and keeps what it finds.
# Usage: fuzz/run.sh <fuzz build folder> <seconds per target> [target...]
# Build the targets first: cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
# -DSTAKKO_FUZZ=ON && cmake --build build-fuzz
#
# Each target starts from its seeds in fuzz/corpus/<name> (fuzz_<name> is the target) and from
# what earlier runs found, kept in <build>/fuzz-corpus/<name>. An input that crashes a target or
# fails one of its checks is kept in <build>/fuzz-findings/<name>/: once the fault is mended,
# add it to fuzz/corpus/<name> so that it stays a seed. Exits 1 when any target found something.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: run.sh <fuzz build folder> <seconds> [target...]}" && pwd)
seconds=${2:?usage: run.sh <fuzz build folder> <seconds> [target...]}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for fuzzer in "$build"/fuzz/fuzz_*; do
        [ -f "$fuzzer" ] && [ -x "$fuzzer" ] && targets+=("${fuzzer##*/fuzz_}")
    done
fi

export ASAN_OPTIONS=${STAKKO_FUZZ_ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

found=0
for name in "${targets[@]}"; do
    fuzzer="$build/fuzz/fuzz_$name"
    [ -x "$fuzzer" ] || { echo "no fuzz target $fuzzer: build it first" >&2; exit 2; }
    corpus="$build/fuzz-corpus/$name"
    findings="$build/fuzz-findings/$name"
    mkdir -p "$corpus" "$findings"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$findings/")
    [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
    log="$build/fuzz-$name.log"
    echo "== fuzz_$name for $seconds s"
    "$fuzzer" "${options[@]}" "$corpus" "$here/corpus/$name" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    echo "   ${runs:-?} runs, ${speed:-?} runs/s, corpus $(find "$corpus" -type f | wc -l) inputs"
    if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
        found=1
        echo "   FOUND something (status $status); kept in $findings:"
        ls "$findings"
        grep -E "ERROR|fuzz check failed|SUMMARY" "$log" | head -n 5
    fi
done
exit "$found"
