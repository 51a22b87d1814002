#!/usr/bin/env bash
# A run that stops after noting an IRC server's package leaves its service to the next run, which disables it once
# the package is in place; a service of a package that the user had installed stays as it is. The system's commands are stand-ins that note
# what they were asked to do.
set -euo pipefail
source_dir=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/bin"
calls=$scratch/calls
stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
    chmod +x "$scratch/bin/$1"
}
# shellcheck disable=SC2016 # expanded by the stand-in
stub dpkg-query 'for word; do package=$word; done; case " $MISSING " in *" $package "*) exit 1;; esac; printf installed'
stub apt-get 'exit 100'
stub sudo 'exec "$@"'
for command in systemctl update-rc.d invoke-rc.d; do
    stub "$command" "echo $command \"\$*\" >>$calls"
done
export PATH=$scratch/bin:$PATH TAVRUNE_SERVICE_NOTES=$scratch/notes

run() { bash -c 'set -euo pipefail; source "$1/scripts/packages.sh"; shift; install_missing "$@"' run "$source_dir" "$@"; }
fail() {
    echo "$*" >&2
    exit 1
}

fail_to_install() {
    MISSING=ngircd run ngircd inspircd >/dev/null && fail "the install did not fail"
    [[ -e $scratch/notes/ngircd && ! -e $scratch/notes/inspircd ]] || fail "the package was not noted before its install"
}

# Stopped before the package went in: the note goes, and nothing is disabled.
fail_to_install
MISSING=ngircd run inspircd >/dev/null
[[ ! -e $scratch/notes/ngircd && ! -e $calls ]] || fail "a package that never went in kept its note"

fail_to_install

said=$(MISSING='' run ngircd inspircd)
[[ $said == *"disabled the system service ngircd"* ]] || fail "the next run did not disable ngircd: $said"
[[ ! -e $scratch/notes/ngircd ]] || fail "the note stayed"
! grep -q inspircd "$calls" 2>/dev/null || fail "the user's inspircd was touched: $(cat "$calls")"
[[ -z $(MISSING='' run ngircd inspircd) ]] || fail "a third run did more"
