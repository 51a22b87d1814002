"""The IRC servers that ./check unpacks into build/irc-servers: the benchmarks start them from there, never from the
system, where a copy may differ in version or run as a service."""

import os

FOLDER = os.path.join(os.path.dirname(os.path.realpath(__file__)), os.pardir, "build", "irc-servers")


def ngircd(settings):
    """The command line that runs ngIRCd in the foreground with the settings file `settings`."""
    return [program("ngircd", "usr/sbin/ngircd"), "-n", "-f", settings]


def inspircd(settings):
    """The command line that runs InspIRCd in the foreground with the settings file `settings`, which names
    `inspircd_modules()` as its module folder."""
    return [program("inspircd", "usr/sbin/inspircd"), "--nofork", "--nopid", "--runasroot", "--config", settings]


def inspircd_modules():
    return os.path.join(FOLDER, "inspircd", "usr/lib/inspircd/modules")


def program(package, path):
    found = os.path.join(FOLDER, package, path)
    if not os.access(found, os.X_OK):
        raise SystemExit(f"{found} is missing: ./check fetches the IRC servers")
    return found
