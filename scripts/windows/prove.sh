#!/usr/bin/env bash
# Proves the Windows build under Wine against the Linux build:
#  - every recorded replay (content/replays/) played by nuika-sim.exe gives the
#    same final line, the same trace line for line (tables included) and the
#    same files in its working folder (save slots, story files) as the Linux
#    nuika-sim; the first differing trace line is shown with its frame;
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
    elif [[ -e "$scratch/$name/linux/trace.jsonl" ]] &&
        ! same_traces "$name" "$scratch/$name/linux/trace.jsonl" "$scratch/$name/windows/trace.jsonl"; then
        return
    elif ! cmp -s "$scratch/$name/linux.out" "$scratch/$name/windows.out"; then
        fail "$name: the final lines differ"
        diff <(tr ',' '\n' <"$scratch/$name/linux.out") <(tr ',' '\n' <"$scratch/$name/windows.out") | head -n 8 >&2
    elif ! diff -r -x trace.jsonl "$scratch/$name/linux" "$scratch/$name/windows" >/dev/null; then
        fail "$name: the written files differ: $(diff -rq -x trace.jsonl "$scratch/$name/linux" "$scratch/$name/windows" | head -n 3)"
    fi
}

# same_traces NAME LINUX_TRACE WINDOWS_TRACE: the whole traces, line for line;
# a failure shows the first line that differs.
same_traces() {
    local name="$1" linux="$2" windows="$3" verdict line
    verdict="$(cmp "$linux" "$windows" 2>&1)" && return 0
    # "... differ: byte B, line L", or "cmp: EOF on FILE after byte B, line L" when one is shorter.
    if [[ "$verdict" == *EOF* ]]; then
        fail "$name: the traces are the same as far as one goes, but $(wc -l <"$linux") lines on Linux, $(wc -l <"$windows") under Wine"
        return 1
    fi
    line="${verdict##* line }"
    local linux_line windows_line
    linux_line="$(sed -n "${line}p" "$linux")"
    windows_line="$(sed -n "${line}p" "$windows")"
    fail "$name: the traces part at line $line, frame $(grep -o '"frame":[0-9]*' <<<"$linux_line" | cut -d: -f2)"
    {
        echo "  Linux: $linux_line"
        echo "  Wine:  $windows_line"
        echo "  fields that differ (Linux <, Wine >):"
        diff <(tr ',' '\n' <<<"$linux_line") <(tr ',' '\n' <<<"$windows_line") | grep '^[<>]' | head -n 8 | sed 's/^/    /'
    } >&2
    return 1
}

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
echo "windows: $count replays played on Linux and under Wine, whole traces compared, in $((SECONDS - from)) s"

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
