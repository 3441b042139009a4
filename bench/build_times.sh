#!/usr/bin/env bash
# Times a clean build of everything, without the compiler cache, and a rebuild after a change to one source
# file, in a folder of its own. With --ci it also times .ci/run.
#   bench/build_times.sh [--ci]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source cmake/set_up.sh
folder=build-timing
jobs=$(count_jobs)

# "SECONDS_OF_WALL_TIME SECONDS_OF_PROCESSOR_TIME" of a command, whose own output is dropped.
measure() {
    local TIMEFORMAT='%R %U %S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    read -r wall user system <<<"$times"
    echo "$wall $(echo "$user + $system" | bc)"
}

rm -rf "$folder"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    --log-level=WARNING >/dev/null
export CCACHE_DISABLE=1
read -r wall processor <<<"$(measure ninja -C "$folder" -j "$jobs" all benchmarks)"
echo "clean build of everything with $jobs jobs on $(nproc) cores: ${wall} s, ${processor} s of processor time"
echo "  slowest translation units:"
awk 'NR > 1 && $4 ~ /\.o$/ {printf "  %6.1f s  %s\n", ($2 - $1) / 1000, $4}' "$folder/.ninja_log" | sort -rn | head -5

touch src/match/dice/dice.cpp
read -r wall processor <<<"$(measure ninja -C "$folder" -j "$jobs" all)"
echo "rebuild after a change to src/match/dice/dice.cpp: ${wall} s"

if [[ ${1:-} == --ci ]]; then
    read -r wall processor <<<"$(measure bash .ci/run)"
    echo ".ci/run with $jobs jobs: ${wall} s"
fi
rm -rf "$folder"
