#!/usr/bin/env bash
# The autoplay tool as a map maker uses it. Takes the program as its argument.
set -u
program=$1
assets=${SANCAK_ASSETS:-$(dirname "$program")/assets}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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
END
