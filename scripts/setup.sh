# What ./play and ./check share. Sourced, with $root naming the top of the checkout.

# Prints the packages in the given sections of packages.txt.
list_packages() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        on && NF && !/^#/ { print $1 }' "$root/packages.txt"
}

# Installs whichever packages of the given sections are missing.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(list_packages "$@")

    if ! command -v apt-get >/dev/null; then
        [ -f "$root/build/build.ninja" ] ||
            echo "There is no apt here. Sancak needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            sed -n 's/^installed //p'))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
