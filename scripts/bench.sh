#!/usr/bin/env bash
# Builds with optimisation (build-bench/, Release) and runs the benchmark suite in
# bench/, printing one table: each figure, its target, whether it is met, the
# load average when it was measured and the command that reproduces it.
# usage: scripts/bench.sh [--quick]   (--quick: fewer runs, for a first look)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build-bench"
runs=5
[[ "${1:-}" == "--quick" ]] && runs=2

"$here/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null

# A game folder with the default pack, for the benchmarks that load pictures and sounds.
game="$build/game"
mkdir -p "$game/nuika" "$game/Graph" "$game/Sound"
"$build/tools/asset_pack/nuika-assets" --install "$game" >/dev/null

# Start-up is measured to the first frame presented in a real window: an X
# server of our own when there is no display.
xvfb_pid=""
trap '[[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb >/dev/null; then
    display=":$((100 + $$ % 400))"
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &  # no reset between runs
    xvfb_pid=$!
    export DISPLAY="$display"
    sleep 1
fi

b="build-bench/bench"
rows="$(mktemp)"
# Runs one benchmark (a command relative to the repository), keeping its table
# rows with the load average at their end and the command itself.
bench() {
    local command="$1"
    echo "== $command" >&2
    (cd "$root" && eval "$command") | tee >(cat >&2) | grep '^ROW' |
        while IFS=$'\t' read -r _ figure what measured target met; do
            printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$figure" "$what" "$measured" "$target" "$met" \
                "$(cut -d' ' -f1 /proc/loadavg)" "$command"
        done >>"$rows"
}

bench "$b/runner_speed/bench-runner-speed --workdir build-bench/game/nuika --no-draw --runs $runs --heavy"
bench "$b/runner_speed/bench-runner-speed --workdir build-bench/game/nuika --no-draw --runs $runs --boss-rooms"
bench "$b/frame_cost/bench-frame-cost --workdir build-bench/game/nuika --runs $runs"
bench "$b/startup/bench-startup build-bench/game --runs $((runs + 2))"
bench "$b/startup/bench-startup build-bench/game --runs $((runs + 2)) --full-music"
bench "$b/pacing/bench_pacing --runs $runs"
bench "$b/replays/bench-replays --runs $runs"
bench "$b/asset_pack/bench-asset-pack --runs $((runs > 3 ? 3 : runs))"

echo
echo "Measured on $(nproc) cores ($(uname -m)); load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; medians of several runs, their range in brackets."
echo
echo "| figure | case | measured | target | met | load | command |"
echo "|---|---|---|---|---|---|---|"
while IFS=$'\t' read -r figure what measured target met load command; do
    echo "| $figure | $what | $measured | $target | $met | $load | \`$command\` |"
done <"$rows"
rm -f "$rows"
