#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a bounded time from the seed
# corpora in tests/fuzz/corpus/. New inputs go to a scratch copy; a crash fails
# the run and leaves its input under the scratch folder (printed) to add to the
# corpus once fixed.
# usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
build="$root/build-fuzz"

# setup.sh installs what is missing; the fuzz build needs clang instead of g++.
CC=clang CXX=clang++ NUIKA_BUILD_TARGETS="fuzz_save_slot fuzz_script" \
    "$here/setup.sh" "$build" -DNUIKA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo

scratch="$(mktemp -d /tmp/nuika-fuzz-run.XXXXXX)"
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in save_slot script; do
    corpus="$scratch/$target"
    mkdir -p "$corpus"
    echo "fuzz_$target: ${seconds} s"
    if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$scratch/$target-" "$corpus" "$root/tests/fuzz/corpus/$target" \
        >"$scratch/$target.log" 2>&1; then
        echo "fuzz_$target FAILED; input and log in $scratch:"
        grep -E "ERROR|runtime error|Test unit written" "$scratch/$target.log" | head -20
        status=1
        continue
    fi
    grep -E "^Done |stat::number_of_executed_units" "$scratch/$target.log" | head -2
done
[[ $status -eq 0 ]] && rm -rf "$scratch"
exit $status
