#!/usr/bin/env bash
# Times the first picture of the game and of a bare SDL window under Xvfb, and reads their memory
# once the menu stands; then the same for ./play, which checks the packages and the build first.
# Last, three first starts screen by screen: when the menu's board is up, when the name prompt
# comes into view and when it comes to rest. Options go to the game.
set -euo pipefail
for tool in compare identify; do
    command -v $tool > /dev/null ||
        { echo "start_up.sh needs ImageMagick's $tool: see [look] in packages.txt" >&2; exit 1; }
done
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

# Pixels of a copy of the screen that differ from another.
differ() {
    compare -metric AE -fuzz 5% "xwd:$1" "xwd:$2" null: 2>&1 || true
}

# Copies the screen every 40 ms or so for five seconds, then compares each copy with the last one,
# which shows the prompt at rest. The board is up once no more than the prompt's share differs.
first_start() {
    local frames=$scratch/frames start program now copy board='' entry='' rest='' count
    mkdir -p "$frames/save"
    start=$(date +%s%N)
    "$build/sancak" --save-dir "$frames/save" "$@" 2>/dev/null &
    program=$!
    while now=$((($(date +%s%N) - start) / 1000000)) && [ $now -lt 5000 ]; do
        cp "$screen" "$frames/$(printf %05d $now).xwd"
        sleep 0.02
    done
    kill $program
    wait $program || true
    local last=$(ls "$frames"/*.xwd | tail -n 1) pixels=$(identify -format '%[fx:w*h]' "xwd:$screen")
    for copy in "$frames"/*.xwd; do
        now=$(basename "$copy" .xwd)
        count=$(differ "$copy" "$last")
        if [ -z "$board" ] && [ "$count" -lt $((pixels / 20)) ]; then board=$copy; fi
        if [ -n "$board" ] && [ -z "$entry" ] && [ "$(differ "$copy" "$board")" -gt 0 ]; then
            entry=$((10#$now))
        fi
        if [ "$count" -gt 0 ]; then rest=''; elif [ -z "$rest" ]; then rest=$((10#$now)); fi
    done
    echo "first start  board at $((10#$(basename "${board:-99999}" .xwd))) ms," \
        "name prompt in view at ${entry:-?} ms, at rest at ${rest:-?} ms"
    rm -rf "$frames"
    sleep 0.5
}

for _ in 1 2 3 4 5; do
    measure "$build/bare_window"
    measure "$build/sancak" --save-dir "$scratch" "$@"
    measure "$top/play" --save-dir "$scratch" "$@"
done
for _ in 1 2 3; do
    first_start "$@"
done
