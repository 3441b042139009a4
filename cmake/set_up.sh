# Shared by play and check, which source it from the project's root.

# Installs the packages of cmake/packages.txt that are missing; where it cannot, it names them.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted <cmake/packages.txt
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Dadova builds with these Debian 12 packages; install what your system calls them:" >&2
        echo "  ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    # One unreachable source must not stop us when the lists that we need are there.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
        echo "Could not install the packages. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    }
}

# One job a core, but no more than there are gigabytes of memory. DADOVA_JOBS=N sets the number.
count_jobs() {
    local cores gigabytes
    if [[ -n ${DADOVA_JOBS:-} ]]; then
        echo "$DADOVA_JOBS"
        return
    fi
    cores=$(nproc)
    gigabytes=$(awk '/MemTotal/ {print int($2 / 1048576 + 0.5)}' /proc/meminfo)
    echo $((gigabytes > 0 && gigabytes < cores ? gigabytes : cores))
}

# build PRESET FOLDER [TARGET...]. DADOVA_WERROR=ON makes warnings errors.
build() {
    local preset=$1 folder=$2 werror=${DADOVA_WERROR:-}
    shift 2
    if [[ ! -f $folder/build.ninja || -n $werror ]]; then
        cmake --preset "$preset" --log-level=WARNING ${werror:+"-DDADOVA_WERROR=$werror"} >/dev/null
    fi
    ninja -C "$folder" -j "$(count_jobs)" "$@"
}
