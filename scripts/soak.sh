#!/usr/bin/env bash
# The monkey soak: nuika-monkey plays through every screen with seeded random
# input, checking the world after every frame, in a game folder of its own:
#   1. the long soak (two seeds of FRAMES frames each), which must reach every
#      screen, every chapter, both endings and a story file;
#   2. with drawing, on empty Graph/ and Sound/, on every picture and sound
#      replaced by a zero-byte file, and by its first half;
#   3. with the working directory and the screenshot folder unwritable: saves,
#      loads and story files must fail with their message on standard output
#      and leave no file behind, screenshots silently.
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
run read-only "$game" --seed 6 --frames "$frames" --as-nobody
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
