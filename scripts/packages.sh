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

# While the service packages go in, a policy forbids starting any service. It names the run that wrote it and the
# session of its package manager, so that a later run knows one left behind and never touches another's.
service_policy=${TAVRUNE_SERVICE_POLICY:-/usr/sbin/policy-rc.d}
policy_mark="# Written by Tavrune's set-up while it installs packages"

# Run as a command, this file installs the packages that it is given, as root or through sudo.
packages_script=$(realpath "${BASH_SOURCE[0]}")

install_missing() {
    local package missing=() notes=() left_policy=''
    for package in "$@"; do
        [[ $(package_status "$package") == installed ]] || missing+=("$package")
    done
    for package in "$service_notes"/*; do
        [[ ! -e $package ]] || notes+=("$package")
    done
    ! policy_left_behind || left_policy=$service_policy
    ((${#missing[@]} + ${#notes[@]})) || [[ -n $left_policy ]] || return 0

    if [[ $(id -u) == 0 ]]; then
        install_as_root "${missing[@]}"
        return
    fi
    # A user whom sudo does not let in would learn so only after typing a password.
    if command -v sudo >/dev/null && [[ $(LC_ALL=C sudo -n -v 2>&1) != *"may not run sudo"* ]]; then
        sudo bash "$packages_script" "${missing[@]}"
        return
    fi
    if ((${#missing[@]} == 0)); then
        local left=("${notes[@]##*/}")
        [[ -z $left_policy ]] || left+=("$left_policy")
        echo "Disabling or removing what a broken-off install left (${left[*]}) needs root or sudo; as root, run:" \
            "bash $packages_script" >&2
        return 0
    fi
    # The line keeps the IRC servers among the packages from starting, and disables them, as a run with sudo does.
    echo "Installing packages needs root or sudo; as root, run: bash $packages_script ${missing[*]}" >&2
    exit 1
}

# The state of a package, such as "installed", or nothing for one that dpkg does not know.
package_status() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true
}

install_as_root() {
    local package services=() stop='' status=0
    if is_our_policy && ! policy_left_behind; then
        echo "Another run is installing packages; run again once it has ended" >&2
        exit 1
    fi
    remove_left_policy
    disable_noted_services
    (($#)) || return 0
    for package; do
        [[ " ${service_packages[*]} " != *" $package "* ]] || services+=("$package")
    done

    if ((${#services[@]})); then
        mkdir -p "$service_notes"
        for package in "${services[@]}"; do
            touch "$service_notes/$package"
        done
    fi
    echo "Installing $*"
    apt-get update -qq
    if ((${#services[@]} == 0)) || [[ -e $service_policy ]]; then
        env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
        disable_noted_services
        return
    fi
    # Until the package manager has ended, a signal only stops the run after it; a run killed outright leaves the
    # policy to the next one. A signal to the run's process group also ends the commands that it runs meanwhile, so
    # none of their failures ends the run, and it compares marks without starting any.
    local own manager=''
    own=$(process_mark $$)
    trap 'stop=1' HUP
    trap 'stop=2' INT
    trap 'stop=15' TERM
    trap 'await_manager "$manager"; drop_policy "$own"' EXIT
    if ! write_policy "$own"; then
        [[ -n $stop ]] || echo "Could not write $service_policy, which keeps the services from starting" >&2
        status=1
    elif [[ -z $stop ]]; then
        # In a session of its own the package manager gets no signal meant for the run.
        setsid --wait env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" &
        manager=$!
        write_policy "$own" "$manager" || true
        await_manager "$manager"
        wait "$manager" || status=$?
    fi
    drop_policy "$own" || true
    trap - HUP INT TERM EXIT
    if [[ -n $stop ]]; then
        disable_noted_services || true
        say_what_is_left "$stop" "${manager:+$status}"
        exit $((128 + stop))
    fi
    ((status == 0)) || exit "$status"
    disable_noted_services
}

# Waits for the package manager that this run started, if it did, through any signal.
await_manager() {
    [[ -n $1 ]] || return 0
    while [[ -e /proc/$1 ]]; do
        wait "$1" || true
    done
}

# Tells, after a signal, how the install ended and which services the next run disables.
say_what_is_left() {
    local signal note left=() message
    signal=$(kill -l "$1")
    for note in "$service_notes"/*; do
        [[ ! -e $note ]] || left+=("${note##*/}")
    done
    message="Stopped on SIG$signal before the package manager started."
    [[ -z $2 ]] || message="Stopped on SIG$signal once the package manager had ended, with status $2."
    ((${#left[@]} == 0)) || message+=" The next run disables the system services ${left[*]}."
    echo "$message" >&2
}

# "PID START" of a running process, where START tells it from a later one with the same id; nothing for none.
process_mark() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    # The fields after the command's name, which may hold blanks, start with the state: the start time is the 20th.
    read -r -a stat <<<"${stat##*) }"
    # A process killed outright lingers as a zombie until its parent notices.
    [[ ${stat[0]} == Z ]] || echo "$1 ${stat[19]}"
}

# Writes the policy for the run of that mark, and the session of its package manager once it has one.
write_policy() {
    [[ -n $1 ]] || return 1
    printf '#!/bin/sh\n%s: run %s, package manager %s\nexit 101\n' "$policy_mark" "$1" "${2:-none}" \
        >"$service_policy.new" && chmod 755 "$service_policy.new" && mv -f "$service_policy.new" "$service_policy"
}

# The line of the policy that says whose it is, read without starting a command.
read_policy_owner() {
    { read -r policy_owner && read -r policy_owner; } 2>/dev/null <"$service_policy"
}

# Whether the policy is ours, and with a run's mark also whether it is that run's.
is_our_policy() {
    local policy_owner
    read_policy_owner || return 1
    [[ $policy_owner == "$policy_mark: run "* && (-z ${1:-} || $policy_owner == *": run $1, "*) ]]
}

drop_policy() {
    ! is_our_policy "$1" || rm -f "$service_policy"
}

# Whether a process of the session of the package manager that the policy names still runs.
policy_manager_runs() {
    local policy_owner session stat
    read_policy_owner || return 1
    session=${policy_owner##*package manager }
    [[ $session =~ ^[0-9]+$ ]] || return 1
    for stat in /proc/[0-9]*/stat; do
        read -r stat 2>/dev/null <"$stat" || continue
        read -r -a stat <<<"${stat##*) }"
        [[ ${stat[0]} == Z || ${stat[3]} != "$session" ]] || return 0
    done
    return 1
}

# Whether the policy is one of ours whose run has ended, killed before it could remove it.
policy_left_behind() {
    local policy_owner owner
    is_our_policy && read_policy_owner || return 1
    owner=${policy_owner#"$policy_mark: run "}
    owner=${owner%%,*}
    [[ -z $owner || $(process_mark "${owner%% *}") != "$owner" ]]
}

remove_left_policy() {
    policy_left_behind || return 0
    if policy_manager_runs; then
        echo "Waiting for the package manager of a broken-off install to end before removing $service_policy"
        while policy_manager_runs; do
            sleep 1
        done
    fi
    rm -f "$service_policy"
    echo "Removed $service_policy, which a broken-off install had left"
}

# Disables the noted services whose packages are in place.
disable_noted_services() {
    local note service
    for note in "$service_notes"/*; do
        service=${note##*/}
        [[ -e $note ]] || continue
        case $(package_status "$service") in
            installed | triggers-*) ;;
            # The run that noted a package not in place never installed it; one that does notes it again.
            '' | not-installed | config-files)
                rm -f "$note"
                continue
                ;;
            # Half installed: the note stays for the run after the package manager has finished it.
            *) continue ;;
        esac
        if disable_service "$service"; then
            rm -f "$note"
            echo "Stopped and disabled the system service $service: the tests start their own"
        else
            echo "Could not disable the system service $service" >&2
        fi
    done
}

# Stops a service and keeps it from starting at boot, with or without a running systemd.
disable_service() {
    local service=$1 unit=/lib/systemd/system/$1.service
    if [[ -d /run/systemd/system ]]; then
        systemctl disable --now --quiet "$service"
        return
    fi
    # Without a running systemd the init script's links go, and the unit's too, for a later boot with it.
    if [[ -e /etc/init.d/$service ]]; then
        invoke-rc.d --quiet "$service" stop || true
        # Where systemctl is installed, it says that the script has no unit.
        update-rc.d "$service" disable >/dev/null 2>&1 || return
    fi
    if [[ -e $unit ]] && command -v systemctl >/dev/null; then
        systemctl disable --quiet "$service"
    elif [[ -e $unit ]]; then
        find /etc/systemd/system -type l -name "${unit##*/}" -delete
    fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    install_missing "$@"
fi
