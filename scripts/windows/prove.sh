#!/usr/bin/env bash
# Proves the Windows build under Wine against the Linux build:
#  - every recorded replay (content/replays/) played by nuika-sim.exe gives the
#    same final line, the same last trace line (tables included) and the same
#    files in its working folder (save slots, story files) as the Linux
#    nuika-sim. Earlier trace lines may differ in the last digits of a shot's
#    speed: sin, cos and atan2 round differently in the last bit from one C
#    library to another (glibc itself differs between processors with and
#    without FMA); those replays are counted and named, not failed;
#  - a save slot written by either build loads in the other and saves again
#    byte for byte the same;
#  - the real nuika.exe passes the end-to-end test under Xvfb (question box,
#    title, screenshot スナップ0.bmp, "終了") with the zip's pictures and sounds.
# usage: scripts/windows/prove.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR STAGED_ZIP_FOLDER
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
linux_sim="$(realpath "$1/tools/nuika_sim/nuika-sim")"
windows_sim="$(realpath "$2/tools/nuika_sim/nuika-sim.exe")"
game="$(realpath "$3")"

wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The runner finds the game's DLLs beside nuika.exe.
export WINEPATH="Z:${game//\//\\}\\nuika"
cleanup() {
    "$wineserver" -k 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
    echo "windows: FAIL: $*" >&2
    failures=$((failures + 1))
}

# A fresh Wine prefix, and one Wine server kept for all runs (each run then
# starts in a second instead of several).
from=$SECONDS
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -p
echo "windows: Wine prefix made in $((SECONDS - from)) s"

# sim_both NAME ARGS...: the Linux and the Windows runner, each in a folder of
# its own under $scratch/NAME (seeded from $scratch/NAME.seed when it exists);
# their final lines, traces and files must be the same.
sim_both() {
    local name="$1" side
    shift
    for side in linux windows; do
        mkdir -p "$scratch/$name/$side"
        [[ -d "$scratch/$name.seed" ]] && cp -r "$scratch/$name.seed/." "$scratch/$name/$side/"
    done
    (cd "$scratch/$name/linux" && "$linux_sim" "$@" >../linux.out 2>../linux.err)
    local linux_status=$?
    (cd "$scratch/$name/windows" && "$wine" "$windows_sim" "$@" >../windows.out 2>../windows.err)
    local windows_status=$?
    # Windows writes its text files with CR LF; the lines themselves must match.
    sed -i 's/\r$//' "$scratch/$name/windows.out" "$scratch/$name/windows/trace.jsonl" 2>/dev/null
    if ((linux_status != 0 || windows_status != 0)); then
        fail "$name: exit status $linux_status on Linux, $windows_status under Wine: $(tail -n2 "$scratch/$name/windows.err")"
    elif ! cmp -s "$scratch/$name/linux.out" "$scratch/$name/windows.out"; then
        fail "$name: the final lines differ"
        diff <(tr ',' '\n' <"$scratch/$name/linux.out") <(tr ',' '\n' <"$scratch/$name/windows.out") | head -n 8 >&2
    elif ! diff -r -x trace.jsonl "$scratch/$name/linux" "$scratch/$name/windows" >/dev/null; then
        fail "$name: the written files differ: $(diff -rq -x trace.jsonl "$scratch/$name/linux" "$scratch/$name/windows" | head -n 3)"
    elif [[ -e "$scratch/$name/linux/trace.jsonl" ]]; then
        if ! cmp -s <(tail -n1 "$scratch/$name/linux/trace.jsonl") <(tail -n1 "$scratch/$name/windows/trace.jsonl"); then
            fail "$name: the last trace lines differ"
        elif ! cmp -s "$scratch/$name/linux/trace.jsonl" "$scratch/$name/windows/trace.jsonl"; then
            last_bit_traces+=("$name")
        fi
    fi
}
last_bit_traces=()

# ---- Every recorded replay ---------------------------------------------------------
from=$SECONDS
count=0
for replay in "$root"/content/replays/*.txt; do
    file="$(basename "$replay" .txt)"
    case "$file" in
    stage_*) until=(--until stage-complete) ;;
    *_clear | *_defeat) until=(--until room-clear) ;;
    *) until=() ;;
    esac
    sim_both "$file" --input "$replay" "${until[@]}" --trace trace.jsonl --trace-tables
    count=$((count + 1))
done
echo "windows: $count replays played on Linux and under Wine in $((SECONDS - from)) s"
if ((${#last_bit_traces[@]})); then
    echo "windows: same ends, but traces differing on the way in the last bits of a speed: ${last_bit_traces[*]}"
fi

# ---- Save slots both ways ------------------------------------------------------------
# Clear stage 0 from the stage select and save into slot 0, on each system.
steps="$(sed -e 's/#.*//' -e '/^\s*$/d' -e '/^\s*\(room\|seed\|set\)\b/d' "$root/content/replays/room0_clear.txt")"
{
    printf '2 -\n1 x\n1 -\n1 x\n'
    printf '%s\n' "$steps"
    printf '120 -\n1 c\n1 -\n1 down\n1 -\n1 down\n1 -\n1 x\n1 -\n1 up\n1 -\n1 up\n1 -\n1 x\n2 -\n'
} >"$scratch/save.txt"
# Load slot 0 and save it again into slot 1.
printf '2 -\n1 down\n1 -\n1 x\n1 -\n1 up\n1 -\n1 x\n2 -\n1 down\n1 -\n1 down\n1 -\n1 x\n1 -\n1 up\n1 -\n1 x\n2 -\n' \
    >"$scratch/resave.txt"
sim_both saved --input "$scratch/save.txt"
[[ -s "$scratch/saved/linux/save_data0.dat" ]] || fail "the save script wrote no slot"
for writer in linux windows; do
    mkdir -p "$scratch/from_$writer.seed"
    cp "$scratch/saved/$writer/save_data0.dat" "$scratch/from_$writer.seed/"
    sim_both "from_$writer" --input "$scratch/resave.txt"
    for side in linux windows; do
        cmp -s "$scratch/from_$writer.seed/save_data0.dat" "$scratch/from_$writer/$side/save_data1.dat" ||
            fail "a slot written on $writer, loaded and saved again on $side, is not the same file"
    done
done
echo "windows: save slots written on either system load and save again byte for byte"

# ---- The game itself ---------------------------------------------------------------------
# The server kept for the runner was started without a display; the game must
# start a server of its own under the end-to-end test's Xvfb to open a window.
"$wineserver" -k 2>/dev/null
"$wineserver" -w 2>/dev/null || true
if ! bash "$root/tests/e2e/title_screenshot_and_quit.sh" "$game/nuika/nuika.exe" "$game"; then
    fail "the end-to-end test of nuika.exe under Wine"
fi

((failures == 0)) || {
    echo "windows: $failures failure(s)" >&2
    exit 1
}
echo "windows: every replay, save slot and the game itself behave as on Linux"
