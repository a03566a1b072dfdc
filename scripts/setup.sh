#!/usr/bin/env bash
# Installs the missing Debian packages, then configures and builds.
# usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$1"
shift

"$here/install-packages.sh" "$here/packages.txt"

cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
# NUIKA_BUILD_TARGETS (space-separated) builds only those targets.
cmake --build "$build" -j "$(nproc)" ${NUIKA_BUILD_TARGETS:+--target $NUIKA_BUILD_TARGETS}
