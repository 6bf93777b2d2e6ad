#!/usr/bin/env bash
# The autoplay tool as a map maker uses it. Takes the program as its argument.
set -u
program=$1
assets=${SANCAK_ASSETS:-$(dirname "$program")/assets}
scratch=$(mktemp -d)
trap 'kill -KILL ${holder:-} ${stopped:-} 2> /dev/null; rm -rf "$scratch"' EXIT

autoplay() { "$program" --assets "$assets" "$@"; }
fail() { echo "FAILED: $*"; exit 1; }

first=$(autoplay --battle 0_9 --crazy --seed 5)
[[ $first == '{"battle":"0_9","outcome":'* ]] || fail "no result line: $first"
[[ $(autoplay --battle 0_9 --crazy --seed 5 --shot "20:$scratch/shot.png") == "$first" ]] ||
    fail "the same seed gave another battle"
[[ -s $scratch/shot.png ]] || fail "no picture"

cp "$assets/maps/small.tmx" "$scratch/mine.tmx"
units=$(autoplay --map "$scratch/mine.tmx" --dump)
[[ $units == '{"id":'* && $units == "$(autoplay --map maps/small.tmx --dump)" ]] ||
    fail "a map from outside the assets loads differently"

[[ $(autoplay --battle 0_9 --policy idle --seconds 30 --side european) == *'"outcome":"undecided","seconds":30,'* ]] ||
    fail "an idle player's battle did not stop at its seconds"
[[ $(autoplay --battle 0_9 --network guest) == *'"seconds":0,'* ]] || fail "a network battle was played"

# One program at a time keeps a save, and the system lets go of a killed one's. Nothing can take
# a killed one's scratch folder away, so that is made among the test's.
save=$scratch/save
TMPDIR=$scratch "$program" --assets "$assets" --campaign --save-dir "$save" > /dev/null &
holder=$!
for _ in {1..600}; do [[ -e $save/db2.txt ]] && break; sleep 0.1; done
complaint=$(autoplay --battle 0_9 --save-dir "$save" 2>&1) && fail "two played on one save"
[[ $complaint == "sancak: another game has the save in $save open; "*"--save-dir DIR"* &&
    $complaint != *$'\n'* ]] || fail "the refusal does not say where and why in one line: $complaint"
kill -KILL $holder
wait $holder 2> /dev/null
[[ $(autoplay --battle 0_9 --save-dir "$save") == '{"battle":"0_9",'* ]] || fail "a killed game's save stays held"

# A run stopped by a signal while it plays dies of it, with no result for the battle that it broke
# off, and takes its scratch folder with it.
for signal in INT TERM HUP; do
    own=$scratch/stopped-by-$signal
    mkdir "$own"
    set -m # or the shell's job in the background would not hear SIGINT
    TMPDIR=$own "$program" --assets "$assets" --battle 0_9 --policy idle --seconds 1000000 \
        --shot "1:$own.png" > "$own.out" &
    stopped=$!
    set +m
    for _ in {1..600}; do [[ -s $own.png ]] && break; sleep 0.1; done
    kill -$signal $stopped
    wait $stopped 2> /dev/null
    status=$?
    ((status == 128 + $(kill -l $signal))) || fail "SIG$signal ended the run with status $status"
    [[ -z $(ls -A "$own") ]] || fail "SIG$signal left in TMPDIR: $(ls -AR "$own")"
    [[ ! -s $own.out ]] || fail "the battle that SIG$signal broke off has a result: $(< "$own.out")"
done

# A victory that the save could not keep is not reported as kept.
mkdir -p "$scratch/unsaved/db2.txt.new"
result=$(autoplay --battle 0_0 --save-dir "$scratch/unsaved" 2> "$scratch/errors") &&
    fail "a victory that could not be saved ended well"
[[ $result == *'"outcome":"won"'* && $(< "$scratch/errors") == *"sancak: the save in $scratch/unsaved could not be written"* ]] ||
    fail "the unsaved victory was not told: $result $(< "$scratch/errors")"

mkdir "$scratch/sources"
echo "notes" > "$scratch/sources/notes.txt"
echo '<map' > "$scratch/broken.tmx"
complaint=$(autoplay --map "$scratch/broken.tmx" 2>&1)
[[ $complaint == *"$scratch/broken.tmx"* ]] || fail "the complaint does not name the map: $complaint"
while read -ra arguments; do
    complaint=$(autoplay "${arguments[@]}" 2>&1) && fail "accepted: ${arguments[*]}"
    [[ -n $complaint && $complaint != *$'\n'* ]] || fail "not one line: $complaint"
done <<END
--battle 9_9
--battle 0_0 --seed x
--battle 0_0 --shot 5
--battle 0_0 --campaign
--battle
--map maps/small.tmx --age 5
--map maps/nowhere.tmx
--map $scratch/broken.tmx
--battle 0_0 --assets $scratch/sources
--battle 0_0 --save-dir $scratch/broken.tmx
END
