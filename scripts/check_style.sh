#!/usr/bin/env bash
# Checks the conventions: clang-format's layout on every source and header; with
# --names also clang-tidy's naming check (.clang-tidy) on every source the build
# compiles (slow: it parses every file).
# usage: scripts/check_style.sh [--names BUILD_DIR]   (a configured build: its compile_commands.json)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
folders=(app core platform play menus tools bench tests)

cd "$root"
find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
echo "check_style: the layout follows .clang-format"
[[ "${1:-}" == "--names" ]] || exit 0

build="$2"
# Headers are checked through the sources that include them (.clang-tidy's HeaderFilterRegex).
run-clang-tidy -quiet -j 2 -p "$build" "$root/($(IFS='|'; echo "${folders[*]}"))/" >"$build/clang-tidy.log" 2>&1 || {
    grep -E "error:|warning:" "$build/clang-tidy.log" | sort -u
    echo "check_style: clang-tidy found names that break the conventions (full log: $build/clang-tidy.log)"
    exit 1
}
echo "check_style: the names follow .clang-tidy"
