#!/bin/sh
# The window's start-up, keystroke and memory figures, side by side with a
# window of one label: installs valgrind when missing, builds, runs.
# Usage: bench/window.sh [build directory] [pairs of wall-time runs]
set -eu
build=${1:-build}
pairs=${2:-21}
cd "$(dirname "$0")/.."
if ! command -v valgrind >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y valgrind
fi
# A configure finds valgrind's headers once they are installed.
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_program one_label keystroke window_figures
"$build/bench/window_figures" "$build/bench" "$pairs"
