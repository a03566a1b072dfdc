#!/usr/bin/env bash
# Builds and runs every test (unit, runner, end-to-end), once as released and
# once under AddressSanitizer and UndefinedBehaviorSanitizer, then the monkey
# soak under the sanitizers and each fuzz target for a minute. Fails on any failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
jobs="$(nproc)"

run_suite() {
    local build="$1"
    shift
    "$here/setup.sh" "$build" -DNUIKA_WERROR=ON "$@"
    (cd "$build" && ctest --output-on-failure -j "$jobs")
}

run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUIKA_SANITIZE=ON
    "$here/soak.sh" "$root/build-sanitize" 300000
    "$here/fuzz.sh" 60
)
echo "All tests passed."
