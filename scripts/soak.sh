#!/usr/bin/env bash
# The monkey soak: nuika-monkey plays through every screen with seeded random
# input, checking the world after every frame, in a game folder of its own:
#   1. the long soak (two seeds of FRAMES frames each), which must reach every
#      screen, every chapter, both endings and a story file;
#   2. with drawing, on empty Graph/ and Sound/, on every picture and sound
#      replaced by a zero-byte file, and by its first half;
#   3. with the working directory and the screenshot folder unwritable: saves,
#      loads and story files must fail with their message on standard output
#      and leave no file behind, screenshots silently;
#   4. in a hostile game folder: links to files outside it, FIFOs, folders, a
#      link to /dev/zero, a 64 GiB sparse file and pictures whose headers claim
#      millions of pixels, where the game reads and writes, and slots with broken
#      bindings or too short to load. It must reach every screen, and nothing
#      outside the folder may change.
# usage: scripts/soak.sh BUILD_DIR [FRAMES]   (BUILD_DIR holds the nuika-monkey and
#        nuika-assets builds; FRAMES defaults to 300000)
set -euo pipefail
build="$1"
frames="${2:-300000}"
drawn_frames=$((frames / 15))
monkey="$build/tools/nuika_monkey/nuika-monkey"
assets="$build/tools/asset_pack/nuika-assets"

scratch="$(mktemp -d /tmp/nuika-soak.XXXXXX)"
chmod 755 "$scratch"
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

# A game folder named $1 with working directory nuika/ and the pictures and
# sounds of $2 (a folder holding Graph/ and Sound/, or "" for none).
make_game() {
    local game="$scratch/$1"
    mkdir -p "$game/nuika" "$game/スクリーンショット" "$game/Graph" "$game/Sound"
    [[ -n "$2" ]] && cp -r "$2/Graph" "$2/Sound" "$game/"
    chmod -R a+rX "$game"
    echo "$game"
}

# run NAME GAME [options...]: one soak, its summary line on standard output.
run() {
    local name="$1" game="$2"
    shift 2
    echo "soak $name: $*"
    if ! "$monkey" --workdir "$game/nuika" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"; then
        grep -v "pictures and .* sounds missing" "$scratch/$name.err" | tail -30
        echo "soak $name FAILED"
        exit 1
    fi
    tail -1 "$scratch/$name.out"
}

run long-1 "$(make_game long-1 "")" --seed 1 --frames "$frames" --require-coverage
run long-2 "$(make_game long-2 "")" --seed 2 --frames "$frames" --require-coverage

"$assets" --out "$scratch/pack" >/dev/null
mkdir -p "$scratch/zero" "$scratch/half"
cp -r "$scratch/pack/Graph" "$scratch/pack/Sound" "$scratch/zero/"
cp -r "$scratch/pack/Graph" "$scratch/pack/Sound" "$scratch/half/"
find "$scratch/zero" -type f -exec truncate -s 0 {} +
find "$scratch/half" -type f -print0 | while IFS= read -r -d '' file; do
    truncate -s $(($(stat -c %s "$file") / 2)) "$file"
done
run drawn-empty "$(make_game drawn-empty "")" --seed 3 --frames "$drawn_frames" --draw
run zero-byte "$(make_game zero-byte "$scratch/zero")" --seed 4 --frames "$drawn_frames" --draw
run truncated "$(make_game truncated "$scratch/half")" --seed 5 --frames "$drawn_frames" --draw

game="$(make_game read-only "")"
chmod 555 "$game/nuika" "$game/スクリーンショット"
run read-only "$game" --seed 16 --frames "$frames" --as-nobody
# Every kind of file the game writes or reads there fails with its message.
for message in もう一度セーブしてください もう一度ロードしてください テキスト出力ミス; do
    if ! grep -q "$message" "$scratch/read-only.out"; then
        echo "soak read-only FAILED: nothing failed with \"$message\""
        exit 1
    fi
done
if [[ -n "$(find "$game/nuika" "$game/スクリーンショット" -mindepth 1)" ]]; then
    echo "soak read-only FAILED: files appeared in unwritable folders"
    exit 1
fi
echo "read-only: $(grep -c "もう一度セーブしてください" "$scratch/read-only.out") saves," \
    "$(grep -c "もう一度ロードしてください" "$scratch/read-only.out") loads and" \
    "$(grep -c "テキスト出力ミス" "$scratch/read-only.out") story files refused with their message"

# 4. The hostile folder. A first frame lets the monkey write its slots; the
# plants then go in around them, and the soak keeps them.
game="$(make_game hostile "$scratch/pack")"
outside="$scratch/outside"
mkdir -p "$outside"
echo "the player's own file" >"$outside/target.txt"
"$monkey" --workdir "$game/nuika" --frames 1 >/dev/null
(
    cd "$game/nuika"
    mkdir save_data0.dat                      # a folder: never loads, saves fail
    mkfifo save_data1.dat                     # a FIFO: missing
    head -c 100 save_data2.dat >short && mv short save_data2.dat   # too short to load
    # Full progress with bindings that would lock every control.
    { head -c 404 save_data3.dat; printf '\x00\x00\x00\x80%.0s' 1 2 3 4 5 6; tail -c +429 save_data3.dat; } >broken
    mv broken save_data3.dat
    cp save_data4.dat "$outside/slot.dat" && ln -sf "$outside/slot.dat" save_data4.dat
    ln -s "$outside/target.txt" save_data4.dat.new
    ln -s "$outside/target.txt" 2ペジョン.txt
    ln -s "$outside/made-by-the-game" 1vu.txt
    ln "$outside/target.txt" 3グロウ.txt
    mkfifo 12ヨタ.txt.new
    ln -s "$outside/made-by-the-game" ../スクリーンショット/スナップ0.bmp
    mkfifo ../スクリーンショット/スナップ1.bmp
    cd ../Graph
    rm -f vu.png 岩.png 背景.jpg タイトル画面.png スナップ/スナップ0.bmp
    mkfifo vu.png
    truncate -s 64G 岩.png
    # 54 bytes claiming 10,000,000 x 480; a PNG of 16,384 x 16,384; a JPEG of 30,000 x 30,000.
    { printf 'BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00'
      printf '\x80\x96\x98\x00\xe0\x01\x00\x00\x01\x00\x18\x00'; head -c 24 /dev/zero; } >スナップ/スナップ0.bmp
    printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x40\x00\x00\x00\x40\x00\x08\x06\x00\x00\x00' >タイトル画面.png
    printf '\xff\xd8\xff\xc0\x00\x11\x08\x75\x30\x75\x30\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01' >背景.jpg
    head -c 22000 /dev/zero >>背景.jpg
    cd ../Sound
    rm -f 声.wav 空中終了.mp3 雷.wav
    ln -s /dev/zero 声.wav
    mkfifo 空中終了.mp3
    mkdir 雷.wav
)
outside_now() { (cd "$outside" && find . | sort && sha256sum ./*); }
outside_before="$(outside_now)"
run hostile "$game" --seed 7 --frames "$frames" --keep-slots --require-coverage
run hostile-drawn "$game" --seed 8 --frames $((drawn_frames / 2)) --keep-slots --draw
if [[ "$(outside_now)" != "$outside_before" ]]; then
    echo "soak hostile FAILED: files outside the game folder changed"
    exit 1
fi
echo "hostile: $(grep -c "もう一度セーブしてください" "$scratch/hostile.out") saves and" \
    "$(grep -c "もう一度ロードしてください" "$scratch/hostile.out") loads refused; nothing outside the folder changed"
