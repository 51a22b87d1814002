# shellcheck shell=bash
# The Debian packages that the project needs, and a function that installs the missing ones.

build_packages=(g++ cmake ninja-build pkg-config ccache mold libgl-dev libxcb1-dev qt6-base-dev qt6-multimedia-dev
    qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev mdbtools-dev libsodium-dev
    fonts-liberation ca-certificates xdg-utils)

test_packages=(clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils openbox xdotool wmctrl
    scrot trayer ngircd inspircd atheme-services sqlite3 python3)

clang_packages=(clang clang-tidy libclang-rt-dev llvm)

# The tests start their own copies of these servers on loopback. The system services that come with the packages
# would listen on every address, so they are stopped and disabled when they are installed here.
service_packages=(ngircd inspircd atheme-services)

# A service package that is installed here is noted before it goes in, and the note goes once its service is
# disabled: so the next run disables one that a failed or broken-off run left enabled. A package that the user had
# installed before is never noted, and its service is left as the user has it.
service_notes=${TAVRUNE_SERVICE_NOTES:-/var/lib/tavrune/test-services}

install_missing() {
    local package missing=() services=() as_root=() notes=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    for package in "$service_notes"/*; do
        [[ ! -e $package ]] || notes+=("$package")
    done
    ((${#missing[@]} + ${#notes[@]})) || return 0

    if ((EUID != 0)); then
        # A user whom sudo does not let in would learn so only after typing a password.
        if ! command -v sudo >/dev/null || [[ $(LC_ALL=C sudo -n -v 2>&1) == *"may not run sudo"* ]]; then
            if ((${#missing[@]} == 0)); then
                echo "Disabling the system services ${notes[*]##*/} needs root or sudo" >&2
                return 0
            fi
            echo "Installing packages needs root or sudo; as root, run: apt-get install --no-install-recommends" \
                "${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    disable_noted_services
    ((${#missing[@]})) || return 0
    for package in "${missing[@]}"; do
        [[ " ${service_packages[*]} " != *" $package "* ]] || services+=("$package")
    done

    if ((${#services[@]})); then
        "${as_root[@]}" mkdir -p "$service_notes"
        for package in "${services[@]}"; do
            "${as_root[@]}" touch "$service_notes/$package"
        done
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    # A policy that forbids starting services keeps them from listening even for the time of the install.
    local policy=/usr/sbin/policy-rc.d own_policy=false
    if ((${#services[@]})) && [[ ! -e $policy ]]; then
        own_policy=true
        # shellcheck disable=SC2064 # the command is fixed now, while the variables are in scope
        trap "${as_root[*]} rm -f $policy" EXIT
        printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$policy" >/dev/null
        "${as_root[@]}" chmod 755 "$policy"
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    if $own_policy; then
        "${as_root[@]}" rm -f "$policy"
        trap - EXIT
    fi
    disable_noted_services
}

# Disables the noted services whose packages are in place. Called by install_missing, whose as_root it uses.
disable_noted_services() {
    local note service
    for note in "$service_notes"/*; do
        service=${note##*/}
        [[ -e $note ]] || continue
        # The run that noted a package not in place never installed it; one that does notes it again.
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$service" 2>/dev/null) != installed ]]; then
            "${as_root[@]}" rm -f "$note"
            continue
        fi
        if disable_service "$service"; then
            "${as_root[@]}" rm -f "$note"
            echo "Stopped and disabled the system service $service: the tests start their own"
        else
            echo "Could not disable the system service $service" >&2
        fi
    done
}

# Stops a service and keeps it from starting at boot, with or without a running systemd. Called by
# disable_noted_services, with its caller's as_root.
disable_service() {
    local service=$1 unit=/lib/systemd/system/$1.service
    if [[ -d /run/systemd/system ]]; then
        "${as_root[@]}" systemctl disable --now --quiet "$service"
        return
    fi
    # Without a running systemd the init script's links go, and the unit's too, for a later boot with it.
    if [[ -e /etc/init.d/$service ]]; then
        "${as_root[@]}" invoke-rc.d --quiet "$service" stop || true
        # Where systemctl is installed, it says that the script has no unit.
        "${as_root[@]}" update-rc.d "$service" disable >/dev/null 2>&1 || return
    fi
    if [[ -e $unit ]] && command -v systemctl >/dev/null; then
        "${as_root[@]}" systemctl disable --quiet "$service"
    elif [[ -e $unit ]]; then
        "${as_root[@]}" find /etc/systemd/system -type l -name "${unit##*/}" -delete
    fi
}
