# shellcheck shell=bash
# The Debian packages that the project needs, and a function that installs the missing ones.

build_packages=(g++ cmake ninja-build pkg-config ccache mold libgl-dev qt6-base-dev qt6-multimedia-dev qt6-svg-dev
    qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev mdbtools-dev libsodium-dev
    fonts-liberation ca-certificates xdg-utils)

test_packages=(clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool wmctrl scrot
    trayer ngircd inspircd atheme-services)

clang_packages=(clang clang-tidy libclang-rt-dev llvm)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
