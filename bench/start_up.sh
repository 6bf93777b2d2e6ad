#!/usr/bin/env bash
# Times the first picture of the game and of a bare SDL window under Xvfb, and reads their memory
# once the menu stands; then the same for ./play, which checks the packages and the build first.
# Options go to the game.
set -euo pipefail
# The menu broadcasts, so all of it runs in a network of its own.
[ -n "${IN_OWN_NETWORK:-}" ] || IN_OWN_NETWORK=1 exec unshare --map-root-user --net "$0" "$@"

top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
scratch=$(mktemp -d)
screen=$scratch/Xvfb_screen0
Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$scratch" -br -nocursor -noreset \
    3>"$scratch/display" 2>/dev/null &
trap "kill $!; rm -rf '$scratch'" EXIT
until [ -s "$scratch/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")

measure() {
    local header=4096 start program shown
    cp "$screen" "$scratch/blank"
    start=$(date +%s%N)
    "$@" 2>/dev/null &
    program=$!
    while cmp -s -i $header "$screen" "$scratch/blank"; do kill -0 $program; done
    shown=$((($(date +%s%N) - start) / 1000000))
    sleep 3
    awk -v name="${1##*/}" -v ms=$shown \
        '/VmRSS/ { printf "%-12s first picture after %d ms, %d MB\n", name, ms, $2 / 1024 }' \
        /proc/$program/status
    kill $program
    wait $program
    sleep 0.5
}

for _ in 1 2 3 4 5; do
    measure "$build/bare_window"
    measure "$build/sancak" --save-dir "$scratch" "$@"
    measure "$top/play" --save-dir "$scratch" "$@"
done
