# What ./play and ./check have in common. They source this from the project's root.

# install_packages play|check
install_packages() {
    local last='$' package missing=() sudo=()
    [[ $1 == check ]] || last='/^# Checking/'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. tools/packages.txt lists what is needed." >&2
        return
    fi
    for package in $(sed -n "1,${last}p" tools/packages.txt | grep -v '^#'); do
        # Some builds of nodejs bring their own npm, and conflict with Debian's.
        [[ $package == npm ]] && command -v npm >/dev/null && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
