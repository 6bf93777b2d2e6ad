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

echo '<map' > "$scratch/broken.tmx"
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
