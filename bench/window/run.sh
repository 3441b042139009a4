#!/usr/bin/env bash
# Runs the window benchmark under a virtual display: once on software GL, once on SDL's software renderer.
# Without vsync, so that a frame shows its whole cost and the match plays faster than in real time.
#   bench/window/run.sh BUILD_FOLDER
set -euo pipefail
program=${1:-build}/bench/window_bench
# The memory is measured over 50 trips on the software renderer; a few trips give GL's scene loads.
for run in "software GL:LIBGL_ALWAYS_SOFTWARE=1:5" "SDL's software renderer:SDL_RENDER_DRIVER=software:50"; do
    IFS=: read -r name setting trips <<<"$run"
    echo "== The game in a window at 540x960, $name"
    env "$setting" SDL_RENDER_VSYNC=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$trips"
done
