#!/usr/bin/env bash
# Builds and runs every test (unit, runner, end-to-end), once as released and
# once under AddressSanitizer and UndefinedBehaviorSanitizer, checks the
# conventions (clang-format's layout, clang-tidy's names), builds the Windows
# release and proves it under Wine, then the monkey soak under the sanitizers
# and each fuzz target for a minute. Fails on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
jobs="$(nproc)"
started=$SECONDS

# timed NAME COMMAND...: runs COMMAND and prints how long it took, so a CI log
# shows where its time budget goes.
timed() {
    local name="$1" from=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - from)) s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
}

run_suite() {
    local build="$1"
    shift
    "$here/setup.sh" "$build" -DNUIKA_WERROR=ON "$@"
    (cd "$build" && ctest --output-on-failure -j "$jobs")
}

timed "build and tests" run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# After the build: set-up has installed clang-format and clang-tidy, and the
# names check reads the build's compile commands.
timed "layout and names" "$here/check_style.sh" --names "$root/build-test"
# The Windows build, proved under Wine against the build just tested. The
# libraries it needs are built once and cached (see scripts/build-windows.sh).
timed "windows build" "$here/build-windows.sh" "$root/build-test"
timed "windows proof under wine" "$here/windows/prove.sh" "$root/build-test" "$root/build-windows" "$root/dist/nuika-windows-x64"
(
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    timed "sanitizer build and tests" run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUIKA_SANITIZE=ON
    timed "soak" "$here/soak.sh" "$root/build-sanitize" 300000
    timed "fuzz" "$here/fuzz.sh" 60
)
echo "All tests passed in $((SECONDS - started)) s."
