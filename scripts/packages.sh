# shellcheck shell=bash
# The Debian packages that the project needs, and a function that installs the missing ones.

build_packages=(g++ cmake ninja-build pkg-config ccache mold libgl-dev libxcb1-dev qt6-base-dev qt6-multimedia-dev
    qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev mdbtools-dev libsodium-dev
    libjpeg62-turbo-dev libpng-dev fonts-liberation ca-certificates xdg-utils)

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

# A package manager holds its locks here, and one that was stopped outright leaves its journal.
dpkg_dir=${TAVRUNE_DPKG_DIR:-/var/lib/dpkg}

# Run as a command, this file installs the packages that it is given, as root or through sudo.
packages_script=$(realpath "${BASH_SOURCE[0]}")

install_missing() {
    local package status missing=() half='' left=() left_policy='' repair=''
    local -A states=()
    # One query for all: a query for each package cost most of the time of a run with nothing to install.
    while read -r package status; do
        [[ ${states[$package]:-} == installed ]] || states[$package]=$status
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package; do
        status=${states[$package]:-}
        [[ $status == installed ]] || missing+=("$package")
        ! half_installed "$status" || half=1
    done
    # While another run installs, its notes, policy and half-installed packages are its own.
    if another_install_runs; then
        ((${#missing[@]})) || return 0
        if [[ $(id -u) != 0 ]] || ! policy_left_behind; then
            echo "Another run is installing packages; run again once it has ended" >&2
            exit 1
        fi
    else
        mapfile -t left < <(noted_in_place)
        ! policy_left_behind || left_policy=$service_policy
        ! dpkg_interrupted "$half" || repair=1
    fi
    if [[ $(id -u) == 0 ]]; then
        # Root also drops the notes of packages that never went in.
        ((${#missing[@]})) || [[ -n $left_policy$repair ]] || compgen -G "$service_notes/*" >/dev/null || return 0
        install_as_root "$half" "${missing[@]}"
        return
    fi
    ((${#missing[@]} + ${#left[@]})) || [[ -n $left_policy$repair ]] || return 0
    # A user whom sudo does not let in would learn so only after typing a password.
    if command -v sudo >/dev/null && [[ $(LC_ALL=C sudo -n -v 2>&1) != *"may not run sudo"* ]]; then
        sudo bash "$packages_script" "${missing[@]}"
        return
    fi
    if ((${#missing[@]} == 0)); then
        local what=()
        ((${#left[@]} == 0)) || what+=("the IRC servers ${left[*]} to disable")
        [[ -z $repair ]] || what+=("packages that dpkg did not finish")
        [[ -z $left_policy ]] || what+=("the policy $left_policy")
        local list
        printf -v list '%s, ' "${what[@]}"
        echo "A broken-off install left ${list%, }; mending that needs root or sudo; as root, run:" >&2
        root_command "$repair" "${left[*]}" >&2
        return 0
    fi
    echo "Installing packages needs root or sudo; as root, run:" >&2
    root_command "$repair" "${left[*]}" "${missing[@]}" >&2
    exit 1
}

# Prints a command for root that does what a run with sudo does: it keeps the IRC servers among the packages from
# starting and disables them, finishes a broken-off install first and disables what that left. It is whole on its
# face, so that root can read it, and runs no file that a user could change while it runs.
#   root_command REPAIR "LEFT SERVICES" PACKAGES...
# shellcheck disable=SC2016 # expanded by root's shell
root_command() {
    local repair=$1 services=() noted=() package policy notes left_owner='' policy_owner
    read -r -a services <<<"$2"
    shift 2
    for package; do
        [[ " ${service_packages[*]} " != *" $package "* ]] || noted+=("\"\$n/$package\"")
        [[ " ${service_packages[*]} " != *" $package "* || " ${services[*]} " == *" $package "* ]] ||
            services+=("$package")
    done
    if ! policy=$(shell_quoted "$service_policy") || ! notes=$(shell_quoted "$service_notes"); then
        echo "(none: $service_policy or $service_notes holds a character that a command cannot quote)"
        return
    fi
    # The policy of ours that a broken-off run left is replaced; any other is kept and must forbid starting them.
    if policy_left_behind && ! policy_manager_runs && read_policy_owner; then
        left_owner=${policy_owner#"$policy_mark"}
        left_owner=${left_owner%%,*}
    fi
    if ((${#services[@]} == 0)) && [[ -z $repair$left_owner ]]; then
        echo "apt-get update && apt-get install -y --no-install-recommends $*"
        return
    fi
    printf '%s\n' "setsid -w sh -c '" \
        "p=$policy n=$notes" \
        'export DEBIAN_FRONTEND=noninteractive' \
        'trap "" HUP INT TERM'
    if [[ -n $left_owner ]]; then
        echo "if [ -e \"\$p\" ] && ! grep -qF \"$left_owner,\" \"\$p\"; then"
    else
        echo 'if [ -e "$p" ]; then'
    fi
    printf '%s\n' "  for v in ${services[*]}; do" \
        '    "$p" $v start >/dev/null 2>&1' \
        '    [ $? = 101 ] || { echo "$p, not ours, lets $v start: nothing is installed while it does" >&2; exit 1; }' \
        '  done' \
        'else' \
        '  w=1' \
        "  printf \"#!/bin/sh\\n${policy_mark//\'/\\047}: run %s %s, package manager %s\\nexit 101\\n\" \\" \
        '    $$ "$(cut -d" " -f22 /proc/$$/stat)" $$ >"$p" && chmod 755 "$p" || exit 1' \
        'fi'
    ((${#noted[@]} == 0)) || echo "mkdir -p \"\$n\" && touch ${noted[*]}"
    [[ -z $repair ]] || echo 'dpkg --configure -a'
    if (($#)); then
        echo "apt-get update && apt-get install -y --no-install-recommends ${repair:+--fix-broken }$*"
    elif [[ -n $repair ]]; then
        echo 'apt-get install -y --no-install-recommends --fix-broken'
    else
        echo 'true'
    fi
    printf '%s\n' 's=$?' \
        "for v in ${services[*]}; do" \
        '  if [ -e /etc/init.d/$v ] || [ -e /lib/systemd/system/$v.service ]; then' \
        '    update-rc.d $v disable >/dev/null 2>&1' \
        '    ! command -v systemctl >/dev/null || systemctl disable --quiet $v' \
        '    echo "Disabled the system service $v: the tests start their own"' \
        '  fi' \
        '  case $(dpkg-query -W -f="\${db:Status-Status}" $v 2>/dev/null) in' \
        '    ""|installed|triggers-*|not-installed|config-files) rm -f "$n/$v" ;;' \
        '  esac' \
        'done' \
        '[ -z "$w" ] || rm -f "$p"' \
        "exit \$s'"
}

# The path in double quotes, for a command in single quotes; fails for one that would need more.
shell_quoted() {
    [[ $1 != *[\'\"\$\`\\]* && $1 != *$'\n'* ]] || return 1
    echo "\"$1\""
}

# The noted service packages that are in place, if only in part.
noted_in_place() {
    local note
    for note in "$service_notes"/*; do
        [[ ! -e $note ]] || case $(package_status "${note##*/}") in
            '' | not-installed | config-files) ;;
            *) echo "${note##*/}" ;;
        esac
    done
}

# Whether the package manager was stopped before it had finished, so that it must configure what it unpacked: its
# journal holds entries, or one of the packages asked for (HALF) or noted is half installed.
#   dpkg_interrupted HALF
dpkg_interrupted() {
    local update note
    ! package_manager_runs || return 1
    [[ -z $1 ]] || return 0
    for update in "$dpkg_dir"/updates/[0-9]*; do
        [[ ! -e $update ]] || return 0
    done
    for note in "$service_notes"/*; do
        [[ ! -e $note ]] || ! half_installed "$(package_status "${note##*/}")" || return 0
    done
    return 1
}

# Whether a package in that state was unpacked and not yet configured in full.
half_installed() {
    [[ $1 == unpacked || $1 == half-configured || $1 == half-installed ]]
}

# Whether a package manager holds one of its locks, as the kernel lists them to anyone.
package_manager_runs() {
    local lock file fields
    for lock in "$dpkg_dir"/lock-frontend "$dpkg_dir"/lock; do
        file=$(stat -c '%Hd %Ld %i' "$lock" 2>/dev/null) || continue
        read -r -a fields <<<"$file"
        # As "MAJOR:MINOR:INODE", the device's numbers in hexadecimal.
        printf -v file '%02x:%02x:%s' "${fields[@]}"
        grep -q " $file " /proc/locks && return 0
    done
    return 1
}

# Whether an install of ours goes on: its run, or after the run was killed its package manager.
another_install_runs() {
    is_our_policy && { ! policy_left_behind || policy_manager_runs; }
}

# The state of a package, such as "installed", or nothing for one that dpkg does not know.
package_status() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true
}

#   install_as_root HALF PACKAGES...
install_as_root() {
    local half=$1 package services=() guarded=() stop='' status=0 repair='' manager_command
    shift
    if is_our_policy && ! policy_left_behind; then
        echo "Another run is installing packages; run again once it has ended" >&2
        exit 1
    fi
    remove_left_policy
    # A package manager stopped outright leaves packages unpacked or half configured, which it finishes under the
    # policy as it would have.
    ! dpkg_interrupted "$half" || repair=1
    if [[ -z $repair ]]; then
        disable_noted_services
        (($#)) || return 0
    fi
    for package; do
        [[ " ${service_packages[*]} " != *" $package "* ]] || services+=("$package")
    done
    guarded=("${services[@]}")
    [[ -z $repair ]] || mapfile -t -O "${#guarded[@]}" guarded < <(noted_in_place)
    # Another policy may stand in for ours, but only one that forbids starting the servers.
    if [[ -e $service_policy ]] && ! is_our_policy; then
        for package in "${guarded[@]}"; do
            status=0
            "$service_policy" "$package" start >/dev/null 2>&1 || status=$?
            ((status == 101)) || {
                echo "$service_policy, a policy not ours, lets $package start; nothing is installed while it does" >&2
                exit 1
            }
        done
        status=0
    fi

    if ((${#services[@]})); then
        mkdir -p "$service_notes"
        for package in "${services[@]}"; do
            touch "$service_notes/$package"
        done
    fi
    # shellcheck disable=SC2016 # expanded by the package manager's shell
    manager_command=(env DEBIAN_FRONTEND=noninteractive bash -c
        '[[ -z $1 ]] || dpkg --configure -a || true; shift; exec apt-get install -y -qq --no-install-recommends "$@"'
        manager "$repair" ${repair:+--fix-broken} "$@")
    if [[ -n $repair ]]; then
        echo "Finishing the install that a stopped package manager left (dpkg --configure -a), with services kept" \
            "from starting"
    fi
    if (($#)); then
        echo "Installing $*"
        apt-get update -qq
    fi
    if [[ -z $repair && ${#services[@]} == 0 || -e $service_policy ]]; then
        "${manager_command[@]}"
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
        setsid --wait "${manager_command[@]}" &
        manager=$!
        write_policy "$own" "$manager" || true
        await_manager "$manager"
        wait "$manager" || status=$?
    fi
    # Disabled while the policy still stands, so that no later run takes the notes for ones left behind.
    disable_noted_services || true
    drop_policy "$own" || true
    trap - HUP INT TERM EXIT
    if [[ -n $stop ]]; then
        say_what_is_left "$stop" "${manager:+$status}"
        exit $((128 + stop))
    fi
    ((status == 0)) || exit "$status"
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
    local note service half
    for note in "$service_notes"/*; do
        service=${note##*/} half=''
        [[ -e $note ]] || continue
        case $(package_status "$service") in
            installed | triggers-*) ;;
            # The run that noted a package not in place never installed it; one that does notes it again.
            '' | not-installed | config-files)
                rm -f "$note"
                continue
                ;;
            # Half installed, its links may be in place already: the note stays for the run after the package
            # manager has finished it.
            *) half=1 ;;
        esac
        if disable_service "$service"; then
            [[ -n $half ]] || rm -f "$note"
            echo "Disabled the system service $service${half:+, which is installed only in part}: the tests start" \
                "their own"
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
    # Without a running systemd the init script's links go, and the unit's too, for a later boot with it. Nothing is
    # stopped: the policy kept the service from starting, and an init script's stop may end every process of its
    # program, the tests' own servers too.
    if [[ -e /etc/init.d/$service ]]; then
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
