#!/usr/bin/env bash
# The random run under the address and undefined-behaviour sanitizers: builds
# the library and fuzz/random_run with clang and the sanitizers in build-asan/
# (ccache speeds up later builds), then drives the window. Not part of
# `make test`; `make fuzz-short` runs it briefly.
#
#   fuzz/random-run.sh                    3000 actions from a new seed
#   fuzz/random-run.sh ACTIONS [SEED]     longer, or a failure replayed
#
# A failure prints the seed and the actions that led to it.
set -euo pipefail
cd "$(dirname "$0")/.."

actions=${1:-3000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
case "$actions$seed" in
*[!0-9]*)
    echo "usage: $0 [ACTIONS [SEED]]" >&2
    exit 2
    ;;
esac

out=build-asan
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "== random run: building in $out"
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE= -DBUILD_TESTING=OFF "${launcher[@]}" \
    -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" -DCMAKE_CXX_FLAGS="-O1 -g1 $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$out" --target random_run -j"$(nproc)" >/dev/null

# Either decimal separator, by the seed.
separator=.
[ $((seed % 2)) = 1 ] && separator=,
echo "== random run: $actions actions, seed $seed, decimal separator \"$separator\""
# The run's output shows as it comes and is kept for the check below.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() {
    status=0
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} QT_QPA_PLATFORM=offscreen \
        "$out/fuzz/random_run" --seed "$seed" --actions "$actions" --separator "$separator" \
        2>&1 | tee "$log" || status=$?
}
run
# The leak checker's own tracer sometimes crashes while it stops the threads
# at exit, after the run found no fault (a fault of the tool, not of the
# program). The seed replays the same run, so a leak would come back; the
# tool's crash seldom does.
if [ "$status" != 0 ] && grep -q 'no fault found$' "$log" &&
    grep -q '^Tracer caught signal' "$log" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$log"; then
    echo "== random run: the leak checker crashed, not the program; the same seed once more" >&2
    run
fi
if [ "$status" != 0 ]; then
    echo "== random run: replay with: bash fuzz/random-run.sh $actions $seed" >&2
    exit 1
fi
