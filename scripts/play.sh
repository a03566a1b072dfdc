#!/usr/bin/env bash
# Builds the game, prepares its folder (game/) with the default asset pack and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build"
# Only the game and the pack's generator: the tests, tools and benchmarks are
# built by the test command.
NUIKA_BUILD_TARGETS="nuika nuika-assets" "$here/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release

# The game runs in game/nuika with Graph/, Sound/ and スクリーンショット/ beside it.
game="$root/game"
mkdir -p "$game/nuika" "$game/Graph" "$game/Sound" "$game/スクリーンショット"
# Fills in the default pictures and sounds; files a player put there are kept.
"$build/tools/asset_pack/nuika-assets" --install "$game"

cd "$game/nuika"
exec "$build/nuika"
