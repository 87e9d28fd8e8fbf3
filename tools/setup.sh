# Shared by ./play and ./test, which source it from the repository's root.

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local section package missing=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^$/{/^[a-z]/p}" packages.txt); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_dir PRESET
build_dir() {
    if [[ $1 == default ]]; then echo build; else echo "build/$1"; fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1 dir
    shift
    dir=$(build_dir "$preset")
    [[ -f $dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$dir" --parallel "$jobs" ${1:+--target "$@"}
}

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
