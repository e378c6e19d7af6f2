#!/usr/bin/env bash
# Starts the program, lets it run, asks it to stop as the system does
# (SIGTERM) and checks that it ran until then and exits with status 0.
#
#   start-stop.sh PROGRAM [--seconds N] [--settings FILE] [--probe COMMAND]
#
#   --seconds N      how long it runs before the stop (default 3)
#   --settings FILE  the settings file it must write as its window closes
#   --probe COMMAND  a shell command run while it runs; it must succeed
#
# The program runs offscreen unless QT_QPA_PLATFORM says otherwise, in the
# current directory. Its output is shown when a check fails.
set -uo pipefail

program=$1
shift
seconds=3
settings=
probe=
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --settings) settings=$2; shift 2 ;;
    --probe) probe=$2; shift 2 ;;
    *) echo "start-stop: unknown option $1" >&2; exit 2 ;;
    esac
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/started"
sleep 0.01 # a file written from now on is newer than the mark

fail() {
    echo "start-stop: $program: $*" >&2
    sed 's/^/    | /' "$work/log" >&2
    exit 1
}

QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$program" >"$work/log" 2>&1 &
pid=$!
sleep "$seconds"
if ! kill -0 "$pid" 2>/dev/null || [ "$(ps -o stat= -p "$pid" | cut -c1)" = Z ]; then
    wait "$pid"
    fail "ended by itself with status $? before it was asked to stop"
fi
if [ -n "$probe" ] && ! (bash -c "$probe") >"$work/probe" 2>&1; then
    kill -KILL "$pid"
    cat "$work/probe" >&2
    fail "the probe failed while it ran: $probe"
fi
[ -z "$probe" ] || sed 's/^/    probe | /' "$work/probe"

kill -TERM "$pid"
# A program that does not end within 15 s is killed, and fails.
(sleep 15 && kill -KILL "$pid" 2>/dev/null) &
watchdog=$!
wait "$pid"
status=$?
kill "$watchdog" 2>/dev/null
wait "$watchdog" 2>/dev/null
[ "$status" -eq 0 ] || fail "exited with status $status after SIGTERM (137: killed after 15 s)"

if [ -n "$settings" ]; then
    [ -f "$settings" ] || fail "wrote no settings file $settings"
    [ "$settings" -nt "$work/started" ] || fail "did not write $settings as it closed"
    grep -q '^\[INTERFACE_220\]' "$settings" || fail "$settings lacks its last section"
fi
echo "start-stop: $program ran ${seconds} s and exited cleanly${settings:+, writing $settings}"
