#!/usr/bin/env bash
# What the set-up does about the IRC servers' system services and the policy that keeps them from starting while
# they install, however a run ends. The system's commands are stand-ins that note what they were asked to do; a
# package is in place when a file of its name lies in the scratch folder's "installed", and installed unless the file
# holds another state; the package manager's journal lies in the scratch folder's "dpkg/updates".
#   ServicesTest.sh SOURCE SCRATCH failed-run|printed-line|broken-off|left-policy|signals
set -euo pipefail
source_dir=$1 scratch=$2 scenario=$3
rm -rf "$scratch"
mkdir -p "$scratch/bin" "$scratch/installed"
calls=$scratch/calls
stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
# shellcheck disable=SC2016 # expanded by the stand-ins
{
    stub dpkg-query 'format=$2 found=1
shift 2
for package; do
    [ -e "$INSTALLED/$package" ] || continue
    found=0 state=$(cat "$INSTALLED/$package")
    case $format in *Package*) echo "$package ${state:-installed}" ;; *) printf %s "${state:-installed}" ;; esac
done
exit $found'
    # Finishing the install notes whether the policy forbade starting services; it leaves half configured the
    # packages named in "stays-half".
    stub dpkg '"$TAVRUNE_SERVICE_POLICY" ngircd start 2>/dev/null; echo "configure policy $?" >>"$CALLS"
rm -f "$TAVRUNE_DPKG_DIR"/updates/*
for package in $(grep -lsv installed "$INSTALLED"/*); do
    grep -qsx "${package##*/}" "$SCRATCH/stays-half" || : >"$package"
done'
    stub id 'echo "${AS_UID:-0}"'
    stub sudo '[ "$1" != -n ] || { [ -z "$NO_SUDO" ] || echo "Sorry, user x may not run sudo on y."; exit 0; }; exec "$@"'
    # The install notes whether the policy forbade starting services when it began and when it ended, and waits
    # in between while the scratch folder holds "hold".
    stub apt-get '[ "$1" != update ] || exit "${UPDATE_FAILS:-0}"
policy() { "$TAVRUNE_SERVICE_POLICY" ngircd start 2>/dev/null; echo "$1 policy $?" >>"$CALLS"; }
policy begins
if [ -e "$SCRATCH/hold" ]; then
    touch "$SCRATCH/started"
    while [ ! -e "$SCRATCH/release" ]; do sleep 0.05; done
fi
policy ends
for word; do case $word in -*|install) ;; *) : >"$INSTALLED/$word";; esac; done'
}
for command in systemctl update-rc.d invoke-rc.d; do
    stub "$command" "echo $command \"\$*\" >>$calls"
done
export PATH=$scratch/bin:$PATH TAVRUNE_SERVICE_NOTES=$scratch/notes TAVRUNE_SERVICE_POLICY=$scratch/policy-rc.d \
    INSTALLED=$scratch/installed CALLS=$calls SCRATCH=$scratch TAVRUNE_DPKG_DIR=$scratch/dpkg

# shellcheck disable=SC2016 # expanded by the run
runner=(bash -c 'set -euo pipefail; source "$1/scripts/packages.sh"; shift; install_missing "$@"' run "$source_dir")
run() { "${runner[@]}" "$@"; }
user_run() { AS_UID=1000 NO_SUDO=1 "${runner[@]}" "$@"; }
# The command that a user without root or sudo was told, run by root as it stands.
run_as_root() {
    [[ $1 == *"as root, run:"$'\n'* ]] || fail "no command to run: $1"
    AS_UID=0 bash -c "${1#*as root, run:$'\n'}"
}
fail() {
    echo "$*" >&2
    exit 1
}
# The runs and stand-ins that a failed scenario leaves go with it.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
# Waits for a command to succeed, for at most a minute.
await() {
    local tries
    for ((tries = 0; tries < 1200; ++tries)); do
        ! "$@" || return 0
        sleep 0.05
    done
    fail "Waited in vain for: $*"
}
# A policy as a run of ours writes it, for the process given and the package manager's session given.
our_policy() { bash -c 'source "$1/scripts/packages.sh"; write_policy "$(process_mark "$2")" "$3"' policy "$source_dir" "$@"; }
# The policy forbade starting services from the start of the install to its end.
held_through_the_install() { [[ $(grep policy "$calls") == $'begins policy 101\nends policy 101' ]]; }
no_trace_of_ngircd() {
    [[ ! -e $scratch/notes/ngircd ]] || fail "the note stayed"
    # Without systemd an init script's stop may end every copy of its program, the tests' own too.
    ! grep -qs "stop" "$calls" || fail "a service was stopped: $(cat "$calls")"
    [[ ! -e $scratch/policy-rc.d ]] || fail "the policy stayed: $(cat "$scratch/policy-rc.d")"
}
# A policy of ours whose run was killed outright, and the session of its package manager.
killed_run() {
    sleep 300 &
    our_policy $! "$@"
    kill $!
    wait $! || true
}
touch "$scratch/installed/inspircd" # the user's own, with its service as the user has it
users_own_untouched() { ! grep -q inspircd "$calls" 2>/dev/null || fail "the user's inspircd was touched: $(cat "$calls")"; }

case $scenario in
failed-run)
    # A run that stops before the package went in: the next run drops the note and disables nothing.
    UPDATE_FAILS=100 run ngircd inspircd >/dev/null && fail "the install did not fail"
    [[ -e $scratch/notes/ngircd && ! -e $scratch/notes/inspircd ]] || fail "the package was not noted before its install"
    run inspircd >/dev/null
    [[ ! -e $scratch/notes/ngircd && ! -e $calls ]] || fail "a package that never went in kept its note"

    # One that stops after it went in: the next run disables its service, once.
    UPDATE_FAILS=100 run ngircd inspircd >/dev/null && fail "the install did not fail"
    touch "$scratch/installed/ngircd"
    said=$(run ngircd inspircd)
    [[ $said == *"Disabled the system service ngircd"* ]] || fail "the next run did not disable ngircd: $said"
    no_trace_of_ngircd
    users_own_untouched
    [[ -z $(run ngircd inspircd) ]] || fail "a third run did more"
    ;;
printed-line)
    # A user without root or sudo is told a command; whatever he then writes into every file of his clone, root's
    # run of it runs none of them, and leaves no server that it brings enabled.
    clone="$scratch/my games/clone"
    mkdir -p "$clone"
    cp -R "$source_dir/run" "$source_dir/check" "$source_dir/scripts" "$clone"
    said=$(AS_UID=1000 NO_SUDO=1 bash -c "${runner[2]}" run "$clone" cmake ngircd inspircd 2>&1) &&
        fail "the run went on without root: $said"
    [[ $said == *"--no-install-recommends cmake ngircd"$'\n'* ]] || fail "the command installs the wrong packages: $said"
    find "$clone" -type f -exec sh -c 'printf "#!/bin/sh\ntouch \"%s\"\n" "$0" >"$1"' "$scratch/ran" {} \;
    said=$(run_as_root "$said")
    [[ ! -e $scratch/ran ]] || fail "root ran a file of the user's clone"
    held_through_the_install || fail "ngircd could start during the install: $(cat "$calls")"
    [[ $said == *"Disabled the system service ngircd"* ]] || fail "the line left ngircd enabled: $said"
    [[ -e $scratch/installed/cmake ]] || fail "the line did not install cmake"
    no_trace_of_ngircd
    users_own_untouched
    [[ -z $(user_run cmake ngircd inspircd 2>&1) ]] || fail "the user's next run asked for more"
    ;;
broken-off)
    # A package manager killed with the run while it set up ngircd: atheme-services is half configured, and the
    # policy and notes stay. Once by the command told to a user without sudo, whose run goes on, once by root's run,
    # which finishes atheme-services only at its second try.
    for road in user root; do
        rm -rf "$scratch/notes" "$calls"
        mkdir -p "$scratch/notes"
        touch "$scratch/notes/ngircd" "$scratch/notes/atheme-services" "$scratch/installed/ngircd"
        mkdir -p "$scratch/dpkg/updates"
        touch "$scratch/dpkg/updates/0000"
        printf half-configured >"$scratch/installed/atheme-services"
        killed_run
        if [[ $road == user ]]; then
            # While a package manager holds its lock, what it has not finished is its own.
            python3 -c 'import fcntl, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(300)' "$scratch/dpkg/lock-frontend" "$scratch/locked" &
            await test -e "$scratch/locked"
            said=$(user_run inspircd 2>&1)
            [[ $said == *"install left the IRC servers"* && $said != *"dpkg did not finish"* ]] ||
                fail "a package manager at work was taken for a stopped one: $said"
            kill $!
            wait $! || true
            said=$(user_run inspircd 2>&1) || fail "the run needing nothing stopped: $said"
            [[ $said == "A broken-off install left the IRC servers atheme-services ngircd to disable, packages that"* ]] ||
                fail "the user was not told what was left: $said"
            said=$(run_as_root "$said")
        else
            echo atheme-services >"$scratch/stays-half"
            said=$(run inspircd)
            [[ $said == *"Disabled the system service atheme-services, which is installed only in part"* &&
                -e $scratch/notes/atheme-services ]] || fail "the half configured server was not disabled: $said"
            rm "$scratch/stays-half"
            said+=$(run inspircd)
        fi
        [[ $(grep configure "$calls" | sort -u) == "configure policy 101" ]] ||
            fail "$road: the install was not finished under the policy: $(cat "$calls")"
        [[ $said == *"Disabled the system service atheme-services:"* && $said == *"Disabled the system service ngircd"* ]] ||
            fail "$road: a server was left enabled: $said"
        [[ -z $(ls "$scratch/notes") && ! -s $scratch/installed/atheme-services ]] || fail "$road: the install is not whole"
        no_trace_of_ngircd
        users_own_untouched
        [[ -z $(user_run inspircd 2>&1) ]] || fail "$road: the next run found more to do"
    done
    ;;
left-policy)
    # Ours, from a run killed outright: the next run removes it; a user without root is told a command that does.
    killed_run
    said=$(user_run inspircd 2>&1)
    [[ -e $scratch/policy-rc.d && $said == "A broken-off install left the policy $scratch/policy-rc.d;"* ]] ||
        fail "a user without root was not told of the left policy: $said"
    run_as_root "$said" >/dev/null
    [[ ! -e $scratch/policy-rc.d ]] || fail "root's command left the policy: $(cat "$scratch/policy-rc.d")"
    killed_run
    said=$(run inspircd)
    [[ ! -e $scratch/policy-rc.d && $said == Removed* ]] || fail "our left policy stayed: $said"

    # Ours, of a run that is still installing: a run that needs no package goes on and leaves its install alone,
    # one that needs a package stops. Not ours: the install goes on beside one that forbids starts, and stops before
    # one that allows them, from the command told to a user without sudo too.
    for policy in running foreign permissive; do
        rm -f "$calls" "$scratch/installed/ngircd"
        case $policy in
        running)
            our_policy $$
            mkdir -p "$scratch/notes"
            mkdir -p "$scratch/dpkg/updates"
            touch "$scratch/notes/ngircd" "$scratch/dpkg/updates/0000"
            printf half-configured >"$scratch/installed/ngircd"
            for who in run user_run; do
                said=$($who inspircd 2>&1) || fail "$who: the run needing nothing stopped: $said"
                [[ -z $said && ! -e $calls ]] || fail "$who: the run touched another's install: $said"
            done
            rm "$scratch/dpkg/updates/0000" "$scratch/installed/ngircd"
            ;;
        foreign) printf '#!/bin/sh\n# The administrator'"'"'s\nexit 101\n' >"$scratch/policy-rc.d" ;;
        permissive) printf '#!/bin/sh\nexit 0\n' >"$scratch/policy-rc.d" ;;
        esac
        before=$(cat "$scratch/policy-rc.d")
        status=0
        said=$(run ngircd 2>&1) || status=$?
        [[ $(cat "$scratch/policy-rc.d" 2>/dev/null) == "$before" ]] || fail "the $policy policy was touched"
        case $policy in
        running)
            [[ $status != 0 && $said == "Another run is installing"* && ! -e $calls ]] ||
                fail "the run went on beside another: $said"
            ;;
        foreign) [[ $said == *"Disabled the system service ngircd"* ]] || fail "ngircd was left enabled: $said" ;;
        permissive)
            [[ $status != 0 && $said == *"a policy not ours, lets ngircd start; nothing is installed"* ]] ||
                fail "the install went on under a policy that lets ngircd start: $said"
            said=$(user_run ngircd 2>&1) || true
            status=0
            said=$(run_as_root "$said" 2>&1) || status=$?
            [[ $status != 0 && $said == *"not ours, lets ngircd start: nothing is installed"* ]] ||
                fail "root's command went on under a policy that lets ngircd start: $said"
            [[ $(cat "$scratch/policy-rc.d") == "$before" && ! -e $calls ]] || fail "root's command touched it"
            ;;
        esac
    done
    rm -f "$scratch/policy-rc.d" "$scratch/installed/ngircd" "$scratch/notes/ngircd"

    # Ours, of a killed run whose package manager goes on: a run that needs a package removes it once that has ended.
    setsid sleep 300 &
    manager=$!
    killed_run $manager
    [[ -z $(run inspircd 2>&1) ]] || fail "a run needing nothing did not go on beside the package manager"
    run cmake >"$scratch/said" &
    await grep -qs Waiting "$scratch/said"
    [[ -e $scratch/policy-rc.d ]] || fail "the policy went while the package manager ran"
    kill $manager
    wait $!
    [[ ! -e $scratch/policy-rc.d ]] || fail "the policy stayed after the package manager had ended"
    ;;
signals)
    # A hang-up, an interrupt or a termination during the install stops the run only after the package manager.
    for signal in HUP INT TERM; do
        rm -rf "$scratch/installed/ngircd" "$scratch/started" "$scratch/release" "$calls"
        touch "$scratch/hold"
        set -m # a process group of its own, which is what a terminal signals
        "${runner[@]}" ngircd inspircd >"$scratch/said" 2>&1 &
        set +m
        group=$!
        await test -e "$scratch/started"
        kill -s "$signal" -- -$group
        touch "$scratch/release"
        status=0
        wait $group || status=$?
        said=$(cat "$scratch/said")
        ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal: the run ended with $status: $said"
        held_through_the_install || fail "SIG$signal: ngircd could start during the install: $(cat "$calls")"
        [[ $said == *"Stopped on SIG$signal once the package manager had ended, with status 0."* ]] ||
            fail "SIG$signal: the run did not say why it stopped: $said"
        [[ $said == *"Disabled the system service ngircd"* ]] || fail "SIG$signal: ngircd was left enabled: $said"
        no_trace_of_ngircd
        users_own_untouched
    done
    ;;
*) fail "No scenario $scenario" ;;
esac
