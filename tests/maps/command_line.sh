#!/usr/bin/env bash
# The map baker as a map maker runs it on plans of his own. Takes the program as its argument.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir "$scratch/battles"
: > "$scratch/battles/ages.txt"
valley=$'map 50 40\nriver 4 50,-5 50,105\nplayer 15,50 6 swordy\n'
printf '%s' "$valley" > "$scratch/battles/a0b0.plan"
printf '%s' "${valley}swamp 4 10,10" > "$scratch/battles/a0b1.plan"

# What --only asks for, the status, the count and the complaint. What a plan's mistakes are is the
# plan reader's test, so those lines are left out here.
while IFS='|' read -r only status count complaint; do
    "$program" --from "$scratch" --to "$scratch/baked" ${only:+--only "$only"} \
        > "$scratch/out" 2> "$scratch/errors"
    ended=$?
    said=$(grep -v -e '^$' -e '\.plan:' "$scratch/errors")
    [[ $ended == "$status" && $(< "$scratch/out") == "$count" && $said == "$complaint" ]] ||
        fail "--only '$only' ended with $ended, counted '$(< "$scratch/out")' and said '$said'"
done <<'END'
a0b0|0|  maps: 1 of 1|
a0b1|1|  maps: 0 of 1|could not bake maps/a0b1.tmx
|1|  maps: 1 of 2|could not bake maps/a0b1.tmx
a0b9|1||maps: nothing to bake has "a0b9" in its name
END
