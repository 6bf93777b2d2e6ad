#!/usr/bin/env bash
# The campaign needs its player, and the gold that he wins. Takes autoplay as its argument.
set -euo pipefail
program=$1
battles_of_age=(20 20 22 38 50)

# The victories among the battles of the given ages, fought with the options that follow them.
victories() {
    local ages=$1 age number
    shift
    for age in $ages; do
        for ((number = 0; number < battles_of_age[age]; ++number)); do
            "$program" --battle "${age}_$number" "$@" || exit
        done
    done | sed -n '/"won"/p'
}

at_most() {
    local limit=$1 who=$2 won
    shift 2
    won=$(victories "$@")
    (($(grep -c . <<< "$won") <= limit)) && return
    printf 'FAILED: %s wins more than %d battles:\n%s\n' "$who" "$limit" "$won"
    exit 1
}

for side in ottoman european; do
    at_most 10 "an $side army never upgraded" 2 --side "$side"
    at_most 10 "an idle $side player" "0 1 2 3 4" --side "$side" --seasoned --policy idle --seconds 480
done
