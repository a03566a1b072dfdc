#!/usr/bin/env bash
# Starts the game under its own Xvfb in a fresh game folder, answers the
# full-screen question with No, presses W on the title and checks the BMP it
# writes, then chooses the last menu item and expects a clean exit.
# Needs: xvfb, xdotool, x11-utils (xwininfo) and xfonts-base (the Yes/No box
# finds no font without it).
# A Windows build (nuika.exe) runs under Wine (WINEPREFIX as set by the caller).
# With GAME_FOLDER, the game gets that folder's Graph/ and Sound/ and must find
# every picture and sound there; without, both are empty.
set -u

nuika=${1:?usage: $0 path/to/nuika [GAME_FOLDER]}
nuika=$(realpath "$nuika")
assets=${2:+$(realpath "$2")}
launcher=()
# Windows' Yes/No box has no Escape answer: N chooses No.
answer_no=Escape
if [[ $nuika == *.exe ]]; then
    launcher=("$(command -v wine64 || echo /usr/lib/wine/wine64)")
    answer_no=n
fi

fail() {
    echo "e2e: FAIL: $*" >&2
    if [[ -s ${scratch:-}/game.log ]]; then
        echo "e2e: the game said:" >&2
        sed 's/^/    /' "$scratch/game.log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (Debian packages: xvfb xdotool x11-utils xfonts-base)"
done

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
# Asks a process of ours to end, and makes it after five seconds.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
cleanup() {
    [[ -n $game_pid ]] && stop "$game_pid"
    [[ -n $xvfb_pid ]] && stop "$xvfb_pid"
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and tells us its number. Without -noreset
# it resets whenever its last client leaves (the question box, each xwininfo)
# and refuses connections meanwhile, which under load made the game fall back
# to no display and xdotool fail to connect.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    sleep 0.1
done
[[ -s $scratch/display ]] || fail "Xvfb named no display"
export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"

# The game folder: the working directory with its pictures, sounds and
# screenshots beside it.
game=$scratch/game
mkdir -p "$game/work" "$game/スクリーンショット"
if [[ -n $assets ]]; then
    ln -s "$assets/Graph" "$assets/Sound" "$game/"
else
    mkdir -p "$game/Graph" "$game/Sound"
fi

# Xvfb has no graphics card: SDL's software renderer starts at once, where the
# emulated OpenGL takes a quarter of a second and leaves allocations behind that
# the leak checker of the sanitizer run cannot even name.
(cd "$game/work" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "${launcher[@]}" "$nuika") >"$scratch/game.log" 2>&1 &
game_pid=$!
started=$(date +%s%N)
# Milliseconds since the game was started.
elapsed_ms() { echo $((($(date +%s%N) - started) / 1000000)); }

# The id of the top-level window titled exactly $1, waiting up to 10 s.
window_named() {
    local id
    for _ in $(seq 100); do
        id=$(xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\":" '$2 == name { print $1; exit }')
        [[ -n $id ]] && { echo "$id"; return 0; }
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Holds a key long enough for the game's once-a-frame look at the keyboard.
press() {
    xdotool windowfocus "$1" && xdotool keydown "$2" && sleep 0.15 && xdotool keyup "$2" && sleep 0.15
}

question=$(window_named "スクリーン設定") || fail "the full-screen question did not appear"
question_ms=$(elapsed_ms)
press "$question" "$answer_no" || fail "could not answer the question"

title=$(window_named "ヌイカ") || fail "the game window did not appear"
# The window opens before the pictures and sounds are loaded (seconds under
# Wine with a full pack): a key pressed meanwhile is not seen, or shows a
# window not yet drawn. W again until a screenshot shows the title; each W
# writes the next free number.
shots() { find "$game/スクリーンショット" -name 'スナップ*.bmp' | wc -l; }
lit_bytes() { tail -c +55 "$1" | tr -d '\0' | wc -c; }
snap=""
for _ in $(seq 10); do
    sleep 1
    taken=$(shots)
    press "$title" w || fail "could not press W"
    for _ in $(seq 20); do
        (($(shots) > taken)) && break
        sleep 0.1
    done
    snap=$game/スクリーンショット/スナップ$taken.bmp
    [[ -s $snap ]] && (($(lit_bytes "$snap") > 1000)) && break
done
[[ -s $snap ]] || fail "no screenshot was written to $snap"
screenshot_ms=$(elapsed_ms)

# A 640 x 480 BMP whose pixels are not all black.
header=$(od -An -tu4 -j18 -N8 "$snap" | tr -s ' ')
[[ $(head -c 2 "$snap") == BM ]] || fail "the screenshot is not a BMP file"
[[ $header == " 640 480" ]] || fail "the screenshot is not 640 x 480 (width and height:$header)"
lit=$(lit_bytes "$snap")
((lit > 1000)) || fail "the screenshot is blank ($lit non-zero bytes)"

# "終了" is the fifth item: four times down, then confirm with X.
for _ in 1 2 3 4; do press "$title" Down || fail "could not press Down"; done
press "$title" x || fail "could not press X"

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit after choosing the last menu item"
wait "$game_pid"
status=$?
game_pid=""
((status == 0)) || fail "the game exited with status $status"
if [[ -n $assets ]] && grep -qi missing "$scratch/game.log"; then
    fail "pictures or sounds of $assets were not found"
fi
echo "e2e: title screenshot ($lit lit bytes) and quit with status 0: ok" \
    "(question after ${question_ms} ms, screenshot of the title after ${screenshot_ms} ms)"
