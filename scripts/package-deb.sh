#!/usr/bin/env bash
# Builds the Debian package OUT_DIR/nuika_VERSION_ARCH.deb: installs the game into
# a staging root, adds Debian's own files (the control file with the libraries
# the programs need, the changelog, the checksums) and packs it; lintian checks
# it when it is installed and fails the script on any error.
# usage: scripts/package-deb.sh [BUILD_DIR [OUT_DIR]]   (defaults build/ and dist/;
#        NUIKA_PACK_FROM=DIR copies an asset pack that build already wrote
#        instead of drawing it again)
set -euo pipefail
umask 022  # what dpkg-deb packs is what gets installed
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
out="${2:-$root/dist}"
maintainer="The ヌイカ developers <nuika@example.org>"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    "$here/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target nuika nuika-sim nuika-assets >/dev/null

version="$("$build/nuika" --version | cut -d' ' -f2)"
arch="$(dpkg --print-architecture)"
# Laid out as dpkg-shlibdeps expects: the package's root in debian/nuika.
work="$(mktemp -d /tmp/nuika-deb.XXXXXX)"
trap 'rm -rf "$work"' EXIT
stage="$work/debian/nuika"
mkdir -p "$stage/DEBIAN"
printf 'Source: nuika\n\nPackage: nuika\nArchitecture: any\n' >"$work/debian/control"

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
# As Debian strips its programs: no symbols, no build notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage"/usr/games/*
doc="$stage/usr/share/doc/nuika"
gzip -9n "$stage"/usr/share/man/man6/*.6

# One entry for this version, dated by the commit it is built from.
commit="$(git -C "$root" log -1 --format=%h 2>/dev/null || echo unknown)"
date="$(git -C "$root" log -1 --format=%aD 2>/dev/null || date -R)"
printf 'nuika (%s) unstable; urgency=medium\n\n  * Built from the source tree at commit %s.\n\n -- %s  %s\n' \
    "$version" "$commit" "$maintainer" "$date" | gzip -9n >"$doc/changelog.gz"

find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage"/usr/games/*

# The packages whose libraries the programs load, as dpkg-shlibdeps finds them,
# and the Japanese fonts the game asks for.
libraries="$(cd "$work" && dpkg-shlibdeps -O debian/nuika/usr/games/* | sed -n 's/^shlibs:Depends=//p')"

(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
cat >"$stage/DEBIAN/control" <<EOF
Package: nuika
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $libraries, fonts-ipafont-gothic, fonts-ipafont-mincho
Section: games
Priority: optional
Description: action-puzzle platform game with placeable tokens (ヌイカ)
 Guide the heroine vu through 52 stages of single-screen rooms, placing
 eight kinds of nuika tokens to make footing, shields, ghosts, gravity
 switches and elements. Played with the keyboard or a game pad.
 .
 Saves, story files and screenshots are kept in ~/.local/share/nuika
 (or \$XDG_DATA_HOME/nuika), where your own pictures and sounds can
 replace the game's.
EOF

mkdir -p "$out"
deb="$out/nuika_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"

if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >&2
fi
