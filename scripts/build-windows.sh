#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows and writes dist/nuika-windows-x64.zip:
# the game with its DLLs and fonts, the default asset pack, a README and the
# licences of everything in it.
# usage: scripts/build-windows.sh [LINUX_BUILD_DIR]
# The asset pack is made by the Linux build's nuika-assets (LINUX_BUILD_DIR,
# default build/, built here if needed); the Windows build goes to
# build-windows/; the libraries come from scripts/windows/deps.sh, whose cache
# makes every run after the first take seconds.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
linux_build="$(realpath -m "${1:-$root/build}")"
windows_build="$root/build-windows"
dist="$root/dist"
name=nuika-windows-x64
stage="$dist/$name"

"$here/install-packages.sh" "$here/packages.txt" "$here/windows/packages.txt"

from=$SECONDS
prefix="$("$here/windows/deps.sh" | tail -n1)"
echo "== Windows libraries ready in $((SECONDS - from)) s: $prefix"

from=$SECONDS
export NUIKA_WINDOWS_PREFIX="$prefix"
cmake -S "$root" -B "$windows_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/windows/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" -DNUIKA_WERROR=ON >/dev/null
cmake --build "$windows_build" -j "$(nproc)" --target nuika nuika-sim
echo "== nuika.exe and nuika-sim.exe built in $((SECONDS - from)) s"

if [[ ! -x "$linux_build/tools/asset_pack/nuika-assets" ]]; then
    NUIKA_BUILD_TARGETS=nuika-assets "$here/setup.sh" "$linux_build" -DCMAKE_BUILD_TYPE=Release
fi

# copy_with_dlls FILE FOLDER: FILE and every DLL it needs that is not Windows'
# own (found in the library prefix or the compiler's runtime), into FOLDER.
dll_folders=("$prefix/bin" /usr/x86_64-w64-mingw32/lib /usr/lib/gcc/x86_64-w64-mingw32/*-posix)
copy_with_dlls() {
    local file="$1" folder="$2" dll candidate
    cp "$file" "$folder/"
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [[ -e "$folder/$dll" ]] && continue
        for candidate in "${dll_folders[@]}"; do
            if [[ -f "$candidate/$dll" ]]; then
                copy_with_dlls "$candidate/$dll" "$folder"
                break
            fi
        done
    done
}

from=$SECONDS
rm -rf "$stage" "$dist/$name.zip"
# The layout the game expects: it runs in nuika/ with Graph/, Sound/ and
# スクリーンショット/ beside it.
mkdir -p "$stage/nuika/fonts" "$stage/Graph" "$stage/Sound" "$stage/スクリーンショット" "$stage/licences"
copy_with_dlls "$windows_build/nuika.exe" "$stage/nuika"
"$linux_build/tools/asset_pack/nuika-assets" --install "$stage"
cp /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf /usr/share/fonts/opentype/ipafont-mincho/ipam.ttf "$stage/nuika/fonts/"
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$stage/licences/IPA-fonts.txt"
cp "$prefix"/licences/* "$stage/licences/"
if [[ -e "$stage/nuika/libwinpthread-1.dll" ]]; then
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-winpthreads.txt"
fi
# Notepad reads the README as UTF-8 by its byte order mark; Windows line ends.
{ printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$here/windows/README.txt"; } >"$stage/README.txt"
# Python's zipfile marks names as UTF-8, which Windows' own unpacker honours
# (Debian's zip leaves the mark off, and Japanese names would come out garbled).
(cd "$dist" && python3 - "$name.zip" "$name" <<'PYTHON'
import os, sys, zipfile
archive, folder = sys.argv[1:]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for base, folders, files in os.walk(folder):
        folders.sort()
        z.write(base)  # folders too, so that the empty screenshot folder is there
        for name in sorted(files):
            z.write(os.path.join(base, name))
PYTHON
)
echo "== $dist/$name.zip ($(du -k "$dist/$name.zip" | cut -f1) KiB) staged and packed in $((SECONDS - from)) s"
