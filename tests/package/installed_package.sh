#!/usr/bin/env bash
# The Debian package as a player gets it: built from this build (reusing the
# pack the tests generated), unpacked with dpkg-deb -x into a scratch root, and
# played there with nuika-sim, the player's folder under a scratch XDG_DATA_HOME:
# a stage cleared and saved lands in the player's folder, the installed pack
# fills in every picture and sound the player has not put there, a picture of
# their own wins over the pack's, hostile XDG_DATA_HOME values are ignored or
# refused, and nothing is ever written into the installation.
# usage: installed_package.sh SOURCE_DIR BUILD_DIR PACK_DIR
set -euo pipefail
source_dir=$1 build=$2 pack=$3

scratch=$(mktemp -d /tmp/nuika-package-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "package test: FAIL: $*" >&2
    exit 1
}

started=$SECONDS
deb=$(NUIKA_PACK_FROM="$pack" "$source_dir/scripts/package-deb.sh" "$build" "$scratch/dist")
echo "package built and checked in $((SECONDS - started)) s: $deb ($(du -h "$deb" | cut -f1))"

version=$(dpkg-deb -f "$deb" Version)
[[ "$(basename "$deb")" == "nuika_${version}_$(dpkg --print-architecture).deb" ]] || fail "package named $deb"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 \
    fonts-ipafont-gothic fonts-ipafont-mincho; do
    [[ ", $depends," =~ ,\ $package[\ ,] ]] || fail "Depends lacks $package: $depends"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
[[ "$("$root/usr/games/nuika" --version)" == "nuika $version" ]] || fail "nuika --version does not say $version"
for file in usr/games/nuika-sim usr/share/applications/nuika.desktop usr/share/icons/hicolor/48x48/apps/nuika.png \
    usr/share/man/man6/nuika.6.gz usr/share/doc/nuika/copyright usr/share/doc/nuika/changelog.gz \
    usr/share/games/nuika/asset-pack.manifest "usr/share/games/nuika/Graph/タイトル画面.png"; do
    [[ -f "$root/$file" ]] || fail "the package lacks /$file"
done
installation() { find "$root" -printf '%p %s %T@ %m\n' | sort; }
installation >"$scratch/installed-before"

# sim XDG_DATA_HOME ARGS...: the unpacked runner, started from a folder of its own.
mkdir -p "$scratch/started-in" "$scratch/home"
sim() {
    local data_home=$1
    shift
    (cd "$scratch/started-in" && HOME="$scratch/home" XDG_DATA_HOME="$data_home" "$root/usr/games/nuika-sim" "$@")
}

# A stage cleared from the stage select and saved into slot 0, as a player would.
steps=$(sed 's/#.*//; /^[[:space:]]*$/d; /^room /d; /^seed /d' "$source_dir/content/replays/room0_clear.txt")
{
    printf '2 -\n1 x\n1 -\n1 x\n'                     # "開始", confirm stage 0
    printf '%s\n120 -\n' "$steps"                      # the room, the clear sequence
    printf '1 c\n1 -\n1 down\n1 -\n1 down\n1 -\n1 x\n1 -\n1 up\n1 -\n1 up\n1 -\n1 x\n2 -\n'  # "記録", slot 0
} >"$scratch/play.txt"
game="$scratch/data/nuika"
sim "$scratch/data" --input "$scratch/play.txt" >"$scratch/play.out" 2>"$scratch/play.err" ||
    fail "the stage replay did not play: $(cat "$scratch/play.err")"
grep -q '"highest_cleared":0' "$scratch/play.out" || fail "stage 0 not cleared: $(cat "$scratch/play.out")"
[[ $(stat -c %s "$game/nuika/save_data0.dat" 2>/dev/null) == 2832 ]] || fail "no save slot in $game/nuika"
for folder in Graph Sound スクリーンショット; do
    [[ -d "$game/$folder" ]] || fail "no $folder beside the working directory in $game"
done
! grep -q "missing" "$scratch/play.err" || fail "the installed pack was not found: $(cat "$scratch/play.err")"

# The title drawn from the pack, with a picture of the player's own, and without it again.
title() { sim "$scratch/data" --frames 5 --png "4:$scratch/$1.png" >/dev/null 2>&1 || fail "no title drawn ($1)"; }
title pack
cp "$root/usr/share/games/nuika/Graph/背景3.jpg" "$game/Graph/タイトル画面.png"
title own
rm "$game/Graph/タイトル画面.png"
title pack-again
cmp -s "$scratch/pack.png" "$scratch/pack-again.png" || fail "the title is drawn differently from the same pack"
! cmp -s "$scratch/pack.png" "$scratch/own.png" || fail "the player's own title picture was not used"

# XDG_DATA_HOME values that name no folder of the player's mean the default one.
default_game="$scratch/home/.local/share/nuika"
ln -s "$root/usr/share" "$scratch/into-installation"
for data_home in "" "relative/data" "." "$scratch/data/../elsewhere"; do
    rm -rf "$scratch/home/.local"
    sim "$data_home" --frames 1 >/dev/null 2>&1 || fail "XDG_DATA_HOME=\"$data_home\" refused"
    [[ -d "$default_game/nuika" ]] || fail "XDG_DATA_HOME=\"$data_home\" did not mean $default_game"
done
[[ -z "$(ls -A "$scratch/started-in")" && ! -e "$scratch/elsewhere" ]] || fail "a folder was made outside the player's"
# Folders inside the installation, named or reached by a link, are refused.
for data_home in "$root/usr/share" "$root/usr" "$scratch/into-installation"; do
    if sim "$data_home" --frames 1 >/dev/null 2>"$scratch/refused.err"; then
        fail "XDG_DATA_HOME=$data_home inside the installation was accepted"
    fi
    grep -q "installation" "$scratch/refused.err" || fail "no reason given for refusing $data_home"
done

installation | cmp -s - "$scratch/installed-before" || fail "something under the installation changed"
echo "package test passed in $((SECONDS - started)) s"
