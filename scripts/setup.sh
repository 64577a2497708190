# Shared by run.sh and test.sh, which source it from the project's folder.

install_missing_packages() {
    local packages missing=() package
    mapfile -t packages < <(grep -v -e '^#' -e '^$' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "There is no apt here, so nothing is installed for you. The build needs the counterparts" \
            "of the Debian 12 packages in packages.txt." >&2
        command -v cmake >/dev/null && command -v ninja >/dev/null || exit 1
        return
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset release --log-level=WARNING -DZINTARI_WARNINGS_AS_ERRORS="${CI:-OFF}"
    cmake --build --preset release
}
