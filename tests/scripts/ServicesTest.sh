#!/usr/bin/env bash
# What the set-up does about the IRC servers' system services and the policy that keeps them from starting while
# they install, however a run ends. The system's commands are stand-ins that note what they were asked to do; a
# package is installed when a file of its name lies in the scratch folder's "installed".
#   ServicesTest.sh SOURCE SCRATCH failed-run|printed-line|left-policy|signals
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
    stub dpkg-query 'for word; do package=$word; done; [ -e "$INSTALLED/$package" ] || exit 1; printf installed'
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
for word; do case $word in -*|install) ;; *) touch "$INSTALLED/$word";; esac; done'
}
for command in systemctl update-rc.d invoke-rc.d; do
    stub "$command" "echo $command \"\$*\" >>$calls"
done
export PATH=$scratch/bin:$PATH TAVRUNE_SERVICE_NOTES=$scratch/notes TAVRUNE_SERVICE_POLICY=$scratch/policy-rc.d \
    INSTALLED=$scratch/installed CALLS=$calls SCRATCH=$scratch

# shellcheck disable=SC2016 # expanded by the run
runner=(bash -c 'set -euo pipefail; source "$1/scripts/packages.sh"; shift; install_missing "$@"' run "$source_dir")
run() { "${runner[@]}" "$@"; }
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
    [[ ! -e $scratch/policy-rc.d ]] || fail "the policy stayed: $(cat "$scratch/policy-rc.d")"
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
    [[ $said == *"disabled the system service ngircd"* ]] || fail "the next run did not disable ngircd: $said"
    no_trace_of_ngircd
    users_own_untouched
    [[ -z $(run ngircd inspircd) ]] || fail "a third run did more"
    ;;
printed-line)
    # A user without root or sudo is told a line; root runs it, and no server that it brings is left enabled.
    said=$(AS_UID=1000 NO_SUDO=1 run cmake ngircd inspircd 2>&1) && fail "the run went on without root: $said"
    [[ $said == *"as root, run: "* ]] || fail "no line to run: $said"
    line=${said##*as root, run: }
    [[ $line == *" cmake ngircd" ]] || fail "the line installs the wrong packages: $line"
    said=$(AS_UID=0 bash -c "$line")
    held_through_the_install || fail "ngircd could start during the install: $(cat "$calls")"
    [[ $said == *"disabled the system service ngircd"* ]] || fail "the line left ngircd enabled: $said"
    [[ -e $scratch/installed/cmake ]] || fail "the line did not install cmake"
    no_trace_of_ngircd
    users_own_untouched
    [[ -z $(AS_UID=1000 NO_SUDO=1 run cmake ngircd inspircd 2>&1) ]] || fail "the user's next run asked for more"
    ;;
left-policy)
    # Ours, from a run killed outright: the next run removes it, without root only asking for it.
    killed_run() {
        sleep 300 &
        our_policy $! "$@"
        kill $!
        wait $! || true
    }
    killed_run
    said=$(AS_UID=1000 NO_SUDO=1 run inspircd 2>&1)
    [[ -e $scratch/policy-rc.d && $said == *"policy-rc.d) needs root or sudo; as root, run: bash "* ]] ||
        fail "a user without root was not told of the left policy: $said"
    said=$(run inspircd)
    [[ ! -e $scratch/policy-rc.d && $said == Removed* ]] || fail "our left policy stayed: $said"

    # Ours, of a run that is still installing: the next run waits for it. Not ours: the install goes on beside it.
    for policy in running foreign; do
        if [[ $policy == running ]]; then
            our_policy $$
        else
            printf '#!/bin/sh\n# The administrator'"'"'s\nexit 101\n' >"$scratch/policy-rc.d"
        fi
        before=$(cat "$scratch/policy-rc.d")
        status=0
        said=$(run ngircd 2>&1) || status=$?
        [[ $(cat "$scratch/policy-rc.d" 2>/dev/null) == "$before" ]] || fail "the $policy policy was touched"
        if [[ $policy == running ]]; then
            [[ $status != 0 && $said == "Another run is installing"* && ! -e $calls ]] ||
                fail "the run went on beside another: $said"
        else
            [[ $said == *"disabled the system service ngircd"* ]] || fail "ngircd was left enabled: $said"
        fi
    done
    rm "$scratch/policy-rc.d" "$scratch/installed/ngircd"

    # Ours, of a killed run whose package manager goes on: removed once that has ended.
    setsid sleep 300 &
    manager=$!
    killed_run $manager
    run inspircd >"$scratch/said" &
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
        [[ $said == *"disabled the system service ngircd"* ]] || fail "SIG$signal: ngircd was left enabled: $said"
        no_trace_of_ngircd
        users_own_untouched
    done
    ;;
*) fail "No scenario $scenario" ;;
esac
