#!/usr/bin/env bash
# What the set-up installs, tells and removes, and how it fetches the IRC servers. The system's commands are
# stand-ins that note their calls; a package is installed when a file of its name lies in the scratch folder's
# "installed", in the state that the file holds or else "installed".
#   SetUpTest.sh SOURCE SCRATCH packages|leftovers|servers
set -euo pipefail
source_dir=$1 scratch=$2 scenario=$3
rm -rf "$scratch"
mkdir -p "$scratch/bin" "$scratch/installed" "$scratch/journal"
calls=$scratch/calls
stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
# shellcheck disable=SC2016 # expanded by the stand-ins
{
    stub dpkg-query 'for file in "$INSTALLED"/*; do
    [ -e "$file" ] && state=$(cat "$file") && echo "${file##*/}:amd64 ${state:-installed}"
done; true'
    stub id 'echo "${AS_UID:-0}"'
    stub sudo '[ "$1" != -n ] || { [ -z "$NO_SUDO" ] || echo "Sorry, user x may not run sudo on y."; exit 0; }
echo "sudo $*" >>"$CALLS"; AS_UID=0 exec "$@"'
    stub dpkg 'echo "dpkg $* as ${AS_UID:-0}" >>"$CALLS"; rm -f "$SCRATCH"/journal/*; for f in "$INSTALLED"/*; do : >"$f"; done'
    stub apt-get 'echo "apt-get $* as ${AS_UID:-0}" >>"$CALLS"
[ "$1" != update ] || exit 0
for word; do case $word in -*|install) ;; *) : >"$INSTALLED/$word";; esac; done'
}
export PATH=$scratch/bin:$PATH INSTALLED=$scratch/installed CALLS=$calls SCRATCH=$scratch

# The set-up as a command sees it, with its old policy, notes and the package manager's journal in the scratch folder.
# shellcheck disable=SC2016 # expanded by the run
run() {
    bash -c 'set -euo pipefail; source "$1/scripts/packages.sh"
        old_policy=$2/policy-rc.d old_notes=$2/lib/tavrune/test-services dpkg_journal=$2/journal
        shift 2; install_missing "$@"' run "$source_dir" "$scratch" "$@"
}
user_run() { AS_UID=1000 NO_SUDO=1 run "$@"; }
fail() {
    echo "$*" >&2
    exit 1
}
expect_calls() {
    [[ $(cat "$calls" 2>/dev/null) == "$1" ]] || fail "expected the calls"$'\n'"$1"$'\n'"but saw"$'\n'"$(cat "$calls")"
    rm -f "$calls"
}

case $scenario in
packages)
    touch "$scratch/installed/cmake"
    # A user without root or sudo is told one line that names only packages, whatever his environment holds.
    # shellcheck disable=SC2016 # a home that a shell would run
    said=$(HOME='/home/$(touch x)' APT_CONFIG=/tmp/mine user_run cmake g++ ngircd-libs 2>&1) &&
        fail "the run went on without root: $said"
    [[ $said == "Installing packages needs root or sudo; as root, run:"$'\n'"apt-get update && apt-get install -y"` \
        `" --no-install-recommends g++ ngircd-libs" ]] || fail "the user was told: $said"
    expect_calls ""
    [[ -z $(user_run cmake 2>&1) ]] || fail "a run with nothing to install said something"

    # With sudo, and as root, the missing ones are installed; the next run does nothing.
    AS_UID=1000 run cmake g++ >/dev/null
    expect_calls $'sudo apt-get update -qq\napt-get update -qq as 0\nsudo env DEBIAN_FRONTEND=noninteractive '`
        `$'apt-get install -y -qq --no-install-recommends g++\napt-get install -y -qq --no-install-recommends g++ as 0'
    run cmake g++ libpng-dev >/dev/null
    expect_calls $'apt-get update -qq as 0\napt-get install -y -qq --no-install-recommends libpng-dev as 0'
    run cmake g++ libpng-dev
    expect_calls ""

    # A package manager stopped part-way, by its journal or by a package left unpacked, is told as apt tells it,
    # and finished first by root.
    for left in journal unpacked; do
        if [[ $left == journal ]]; then touch "$scratch/journal/0001"; else echo unpacked >"$scratch/installed/mold"; fi
        said=$(user_run cmake g++ 2>&1)
        [[ $said == "dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." ]] ||
            fail "a user was told of the $left: $said"
        said=$(user_run cmake g++ clang 2>&1) && fail "the run went on without root"
        [[ ${said##*$'\n'} == "dpkg --configure -a && apt-get update && apt-get install -y --no-install-recommends"` \
            `" clang" ]] || fail "the line misses the $left: $said"
        expect_calls ""
        run cmake g++ >/dev/null
        expect_calls "dpkg --configure -a as 0"
    done
    ;;
leftovers)
    # Root removes the policy and notes of an earlier set-up, only those, and says so; a user's run leaves them.
    mkdir -p "$scratch/lib/tavrune/test-services" "$scratch/lib/tavrune/games"
    touch "$scratch/lib/tavrune/test-services/ngircd" "$scratch/installed/ngircd"
    printf '#!/bin/sh\n%s: run 12 34, package manager 56\nexit 101\n' \
        "# Written by Tavrune's set-up while it installs packages" >"$scratch/policy-rc.d"
    user_run ngircd
    [[ -e $scratch/policy-rc.d && -e $scratch/lib/tavrune/test-services ]] || fail "a user's run removed them"
    said=$(run ngircd)
    [[ $said == *"Removed $scratch/policy-rc.d"*"Removed $scratch/lib/tavrune/test-services"* ]] ||
        fail "root was told: $said"
    [[ ! -e $scratch/policy-rc.d && ! -e $scratch/lib/tavrune/test-services ]] || fail "the leftovers stayed"
    [[ -e $scratch/installed/ngircd ]] || fail "the server installed earlier went"
    expect_calls ""

    printf '#!/bin/sh\n# The site forbids ngircd\nexit 101\n' >"$scratch/policy-rc.d"
    cp "$scratch/policy-rc.d" "$scratch/theirs"
    [[ -z $(run ngircd) ]] || fail "root's run told of what is not ours"
    cmp -s "$scratch/policy-rc.d" "$scratch/theirs" || fail "another's policy was touched"
    [[ -d $scratch/lib/tavrune/games ]] || fail "another's folder went"
    ;;
servers)
    # Packages as the distribution has them, which apt names and downloads into the folder it runs in, or fails
    # to as "fails" says.
    make_package() {
        mkdir -p "$scratch/pool/$1/DEBIAN" "$scratch/pool/$1/usr/sbin"
        printf 'Package: %s\nVersion: %s\nArchitecture: amd64\nMaintainer: t <t@t.invalid>\nDescription: t\n' \
            "$1" "$2" >"$scratch/pool/$1/DEBIAN/control"
        echo "$2" >"$scratch/pool/$1/usr/sbin/$1"
        dpkg-deb -b "$scratch/pool/$1" "$scratch/pool/${1}_${2}_amd64.deb" >/dev/null
    }
    # shellcheck disable=SC2016 # expanded by the stand-in
    stub apt-get '[ "$1" = download ] && shift
if [ "$1" = --print-uris ]; then
    for deb in "$SCRATCH"/pool/*.deb; do echo "'"'"'file://$deb'"'"' ${deb##*/} 1 SHA256:0"; done
    exit 0
fi
echo "download $*" >>"$CALLS"
if [ -e "$SCRATCH/fails" ]; then echo "Get:1 file:ngircd"; cat "$SCRATCH/fails" >&2; exit 100; fi
[ "$1" != -q ] || shift
for package; do cp "$SCRATCH"/pool/"$package"_*.deb .; echo "Get:1 file:$package"; done'
    unpack() { bash -c 'set -euo pipefail; source "$1/scripts/servers.sh"; unpack_servers "$2"' run "$source_dir" "$@"; }
    served() { [[ $(cat "$scratch/build/$1/usr/sbin/$1") == "$2" ]] || fail "$1 is not at $2"; }
    make_package ngircd 26.1-1
    make_package inspircd 3.15.0-1
    make_package atheme-services 7.2.12-1

    echo "E: Failed to fetch http://deb.invalid/ngircd_26.1-1_amd64.deb  Could not resolve 'deb.invalid'" \
        >"$scratch/fails"
    said=$(unpack "$scratch/build" 2>&1) && fail "a failed download went on"
    [[ $said == *"ngircd"*"Could not resolve 'deb.invalid'"* ]] || fail "a failed download said: $said"
    [[ -z $(find "$scratch/build" -mindepth 1) ]] || fail "a failed download left files"
    rm "$scratch/fails" "$calls"

    # A run killed during its download leaves a scratch folder, which the next clears.
    mkdir -p "$scratch/build/.fetch-killed" && touch "$scratch/build/.fetch-killed/ngircd_26.1-1_amd64.deb"
    unpack "$scratch/build" >/dev/null
    expect_calls "download -q ngircd inspircd atheme-services"
    served ngircd 26.1-1 && served atheme-services 7.2.12-1
    [[ -z $(find "$scratch/build" -name '.fetch-*') ]] || fail "the scratch folders stayed"
    [[ -z $(unpack "$scratch/build") ]] || fail "the same versions were fetched again"
    expect_calls ""

    # A new version of one replaces its old one.
    rm "$scratch"/pool/ngircd_*.deb
    make_package ngircd 26.1-2
    unpack "$scratch/build" >/dev/null
    expect_calls "download -q ngircd"
    served ngircd 26.1-2
    [[ ! -e $scratch/build/ngircd_26.1-1_amd64 ]] || fail "the old version stayed"
    ;;
esac
