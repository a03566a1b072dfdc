#!/usr/bin/env bash
# Builds the game's libraries for 64-bit Windows from Debian 12's source
# packages (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType) with their own
# CMake builds, and installs them into a prefix under the cache folder. A prefix
# that is complete is reused as it is, so only the first run pays for the chain.
# usage: scripts/windows/deps.sh   (prints the prefix on its last line)
# NUIKA_WINDOWS_CACHE chooses the cache folder (default /var/cache/nuika-windows
# when writable, else build-windows-deps/ in the repository).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

# Source package and the upstream version Debian 12 ships, in build order.
packages=(
    "freetype 2.12.1"
    "libsdl2 2.26.5"
    "libsdl2-image 2.6.3"
    "libsdl2-mixer 2.6.2"
    "libsdl2-ttf 2.20.1"
)

default_cache=/var/cache/nuika-windows
if ! mkdir -p "$default_cache" 2>/dev/null || [[ ! -w "$default_cache" ]]; then
    default_cache="$root/build-windows-deps"
fi
cache="${NUIKA_WINDOWS_CACHE:-$default_cache}"
# The prefix is named by the fingerprint of the recipe (this script up to its
# licences, and the toolchain file): a changed recipe builds afresh.
recipe_id="$(sed '/^# ---- Licences/,$d' "$here/deps.sh" | cat - "$here/toolchain.cmake" | sha256sum | cut -c1-12)"
prefix="$cache/prefix-$recipe_id"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

# apt-get source needs deb-src entries for the suites the machine already uses.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    echo "Adding Debian's source archive (deb-src) for the configured suites" >&2
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: .*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/nuika-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/nuika-deb-src.list >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -q >&2
fi

sources="$cache/sources"
work="$cache/work-$recipe_id"
rm -rf "$work" "$prefix"
mkdir -p "$sources" "$work" "$prefix"
toolchain="$here/toolchain.cmake"
export NUIKA_WINDOWS_PREFIX="$prefix"

# unpack PACKAGE VERSION: Debian's source with Debian's patches applied; prints its folder.
unpack() {
    local package="$1" version="$2" dsc
    dsc="$(ls "$sources/${package}_${version}"*.dsc 2>/dev/null | head -n1 || true)"
    if [[ -z "$dsc" ]]; then
        (cd "$sources" && apt-get source --download-only -q "$package" >&2)
        dsc="$(ls "$sources/${package}_${version}"*.dsc 2>/dev/null | head -n1 || true)"
        [[ -n "$dsc" ]] || {
            echo "Debian's $package is not version $version: see $sources" >&2
            exit 1
        }
    fi
    dpkg-source --no-check -x "$dsc" "$work/$package" >/dev/null
    echo "$work/$package"
}

# build FOLDER CMAKE_OPTIONS...: configure, build and install into the prefix.
build() {
    local source="$1"
    shift
    cmake -S "$source" -B "$source/build-windows" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
    nice cmake --build "$source/build-windows" -j "$(($(nproc) < 2 ? $(nproc) : 2))" >/dev/null
    cmake --install "$source/build-windows" >/dev/null
}

for entry in "${packages[@]}"; do
    read -r package version <<<"$entry"
    from=$SECONDS
    folder="$(unpack "$package" "$version")"
    case "$package" in
    freetype)
        # Static, inside SDL2_ttf.dll. TrueType/OpenType outlines are all it
        # needs: no compressed or PNG-coloured fonts, no HarfBuzz shaping.
        build "$folder" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
            -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
            -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
        ;;
    libsdl2)
        build "$folder" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
        ;;
    libsdl2-image)
        # stb_image decodes PNG and JPEG inside the DLL, so no libpng or libjpeg
        # has to be cross-built; BMP is SDL's own.
        build "$folder" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
            -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
            -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
            -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
            -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
            -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
            -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
        ;;
    libsdl2-mixer)
        # dr_mp3 (bundled in the source) for MP3 and the mixer's own WAV reader.
        build "$folder" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
            -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
            -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
            -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
            -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=
        ;;
    libsdl2-ttf)
        build "$folder" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
        ;;
    esac
    echo "built $package $version in $((SECONDS - from)) s" >&2
done

# ---- Licences: they travel with the DLLs, the built-in decoders' included.
mkdir -p "$prefix/licences"
cp "$work/freetype/docs/FTL.TXT" "$prefix/licences/FreeType-FTL.txt"
cp "$work/libsdl2/LICENSE.txt" "$prefix/licences/SDL2.txt"
cp "$work/libsdl2-image/LICENSE.txt" "$prefix/licences/SDL2_image.txt"
sed -n '/^This software is available under 2 licenses/,/^\*\//p' "$work/libsdl2-image/stb_image.h" >"$prefix/licences/stb_image.txt"
sed -n '/This is free and unencumbered software/,/unlicense.org/p' "$work/libsdl2-image/miniz.h" >"$prefix/licences/miniz.txt"
cp "$work/libsdl2-mixer/LICENSE.txt" "$prefix/licences/SDL2_mixer.txt"
cp "$work/libsdl2-mixer/src/codecs/dr_libs/LICENSE" "$prefix/licences/dr_mp3.txt"
cp "$work/libsdl2-ttf/LICENSE.txt" "$prefix/licences/SDL2_ttf.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
