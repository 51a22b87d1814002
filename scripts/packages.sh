# shellcheck shell=bash
# The Debian packages that the project needs, and a function that installs the missing ones.

build_packages=(g++ cmake ninja-build pkg-config ccache mold libgl-dev libxcb1-dev qt6-base-dev qt6-multimedia-dev
    qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev mdbtools-dev libsodium-dev
    libjpeg62-turbo-dev libpng-dev fonts-liberation ca-certificates xdg-utils)

# The IRC servers themselves are not installed: the tests run them from their packages unpacked in the build
# (scripts/servers.sh). These are the libraries that they load from the system.
test_packages=(clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils openbox xdotool wmctrl
    scrot trayer sqlite3 python3 libident libpam0g libgnutls30 zlib1g libssl3 libcrypt1)

clang_packages=(clang clang-tidy libclang-rt-dev llvm)

# Earlier versions of the set-up installed the IRC servers as system services, and left these behind when they were
# stopped part-way: a policy that kept every service from starting, marked as theirs, and notes of the servers.
old_policy=/usr/sbin/policy-rc.d
old_policy_mark="# Written by Tavrune's set-up while it installs packages"
old_notes=/var/lib/tavrune/test-services

# A package manager stopped part-way leaves its journal here, which apt refuses to go past.
dpkg_journal=/var/lib/dpkg/updates

# The state of every package: one query costs what one for each package asked for would cost many times over.
package_states() {
    dpkg-query -W -f='${Package} ${db:Status-Status}\n' 2>/dev/null || true
}

install_missing() {
    local package status interrupted='' missing=() command
    local -A installed=()
    while read -r package status; do
        package=${package%%:*}
        [[ $status != installed ]] || installed[$package]=1
        [[ $status != unpacked && $status != half-* ]] || interrupted=1
    done < <(package_states)
    compgen -G "$dpkg_journal/[0-9]*" >/dev/null && interrupted=1
    for package; do
        [[ -n ${installed[$package]:-} ]] || missing+=("$package")
    done
    remove_old_leftovers

    ((${#missing[@]})) || [[ -n $interrupted ]] || return 0
    command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    ((${#missing[@]})) || command="apt-get install -y --no-install-recommends --fix-broken"
    [[ -z $interrupted ]] || command="dpkg --configure -a && $command"
    if [[ $(id -u) != 0 ]] && ! may_sudo; then
        if ((${#missing[@]} == 0)); then
            echo "dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." >&2
            return 0
        fi
        echo "Installing packages needs root or sudo; as root, run:" >&2
        echo "$command" >&2
        exit 1
    fi
    if [[ -n $interrupted ]]; then
        echo "dpkg was interrupted: running dpkg --configure -a"
        as_root env DEBIAN_FRONTEND=noninteractive dpkg --configure -a
    fi
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Whether sudo lets this user in; one whom it does not would learn so only after typing a password.
may_sudo() {
    command -v sudo >/dev/null && [[ $(LC_ALL=C sudo -n -v 2>&1) != *"may not run sudo"* ]]
}

as_root() {
    if [[ $(id -u) == 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Removes the policy and notes that an earlier set-up left, and nothing else: a policy without its mark is another's,
# and the servers that it installed stay as they are.
remove_old_leftovers() {
    local line=''
    { read -r line && read -r line; } 2>/dev/null <"$old_policy" || true
    [[ $line == "$old_policy_mark"* ]] || [[ -d $old_notes ]] || return 0
    [[ $(id -u) == 0 ]] || may_sudo || return 0
    if [[ $line == "$old_policy_mark"* ]]; then
        as_root rm -f "$old_policy"
        echo "Removed $old_policy, which an earlier set-up left behind"
    fi
    if [[ -d $old_notes ]]; then
        as_root rm -rf "$old_notes"
        as_root rmdir --ignore-fail-on-non-empty "${old_notes%/*}"
        echo "Removed $old_notes, the notes of an earlier set-up"
    fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    install_missing "$@"
fi
