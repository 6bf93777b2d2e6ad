#!/usr/bin/env bash
# What ./play and ./check do about the packages, with apt, sudo, dpkg and id played by stand-ins.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

mkdir -p "$scratch/checkout/scripts" "$scratch/with-apt" "$scratch/without-apt"
cp "$top/packages.txt" "$scratch/checkout/"
cp "$top/scripts/setup.sh" "$scratch/checkout/scripts/"
for tool in awk grep sed env; do
    ln -s "$(command -v $tool)" "$scratch/with-apt/$tool"
    ln -s "$(command -v $tool)" "$scratch/without-apt/$tool"
done
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/with-apt/$1"
    chmod +x "$scratch/with-apt/$1"
}
stand_in apt-get 'echo "apt-get $*" >>"$CALLS"'
stand_in sudo 'echo sudo >>"$CALLS"; exec "$@"'
stand_in id 'echo "$USER_ID"'
# Reports g++ and cmake as installed, or everything it is asked about.
stand_in dpkg-query 'shift 3; for p in "$@"; do
    case "$INSTALLED $p" in all*|*" g++"|*" cmake") echo "installed $p";; *) echo "not-installed $p";; esac
done'

# set_up USER_ID INSTALLED BIN SECTIONS...: what install_packages says, and into $scratch/calls
# what it had done.
set_up() {
    local user=$1 installed=$2 bin=$3
    shift 3
    : >"$scratch/calls"
    PATH="$scratch/$bin" CALLS="$scratch/calls" USER_ID=$user INSTALLED=$installed \
        "$BASH" -c 'root=$1; shift; source "$root/scripts/setup.sh"; install_packages "$@"' \
        - "$scratch/checkout" "$@" 2>&1
}

said=$(set_up 1000 some with-apt play)
[[ $said == "Installing: ninja-build pkg-config libsdl2-dev "* ]] || fail "said: $said"
[[ $said != *g++* && $said != *xvfb* ]] || fail "offered what is there or not wanted: $said"
[[ $(head -n 2 "$scratch/calls") == $'sudo\napt-get update -qq' ]] || fail "$(cat "$scratch/calls")"
grep -q '^apt-get install .* ninja-build .*fluidr3mono-gm-soundfont$' "$scratch/calls" ||
    fail "installed: $(cat "$scratch/calls")"
grep -q ' g++' "$scratch/calls" && fail "installed g++ again"

set_up 0 some with-apt play check >/dev/null
grep -q sudo "$scratch/calls" && fail "root was sent to sudo"
grep -q '^apt-get install .* xvfb ' "$scratch/calls" || fail "./check's packages not installed"

said=$(set_up 1000 all with-apt play check)
[[ -z $said && ! -s $scratch/calls ]] || fail "with everything there: $said $(cat "$scratch/calls")"

said=$(set_up 1000 some without-apt play)
[[ $said == "There is no apt here. Sancak needs your system's equivalents of: g++ cmake "* &&
    $said == *" libsdl2-dev "* && $said != *$'\n'* ]] || fail "without apt: $said"
exit 0
