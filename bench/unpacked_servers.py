"""The IRC servers that ./check unpacks into build/irc-servers, with the flood limits that they ship with: the
benchmarks start them from there, never from the system, where a copy may differ in version or run as a service."""

import os
import socket

FOLDER = os.path.join(os.path.dirname(os.path.realpath(__file__)), os.pardir, "build", "irc-servers")

# ngIRCd with the flood penalties it ships with; only connections and joins are not limited.
NGIRCD_SETTINGS = """[Global]
Name = irc.test.invalid
Info = test
AdminInfo1 = test
AdminInfo2 = test
AdminEMail = test@test.invalid
Listen = 127.0.0.1
Ports = @PORT@
MotdPhrase = "test"
[Limits]
MaxConnectionsIP = 0
MaxJoins = 0
MaxNickLength = 30
[Options]
DNS = no
Ident = no
PAM = no
IncludeDir =
"""

# InspIRCd with the limits its package ships with (fakelag, a burst of ten commands, then one a second, 8 KiB waiting
# at most); only the connections from one address are raised.
INSPIRCD_SETTINGS = """<server name="irc.test.invalid" description="test" id="001" network="TestNet">
<admin name="test" nick="test" email="test@test.invalid">
<path datadir="@DIR@" logdir="@DIR@" runtimedir="@DIR@" moduledir="@MODULES@">
<bind address="127.0.0.1" port="@PORT@" type="clients">
<bind address="127.0.0.1" port="@LINKPORT@" type="servers">
<connect allow="*" resolvehostnames="no" useident="no" fakelag="yes" threshold="10" commandrate="1000"
         recvq="8192" softsendq="8192" hardsendq="262144" localmax="1000" globalmax="1000" maxchans="100" timeout="60"
         pingfreq="120">
<dns server="127.0.0.1" timeout="1">
<performance clonesonconnect="no">
<module name="spanningtree">
<module name="services_account">
<module name="deaf">
"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def ngircd(folder, port):
    """Writes ngIRCd's settings for `port` into `folder`; the command line that runs it in the foreground."""
    settings = write(folder, "ngircd.conf", NGIRCD_SETTINGS.replace("@PORT@", str(port)))
    return [program("ngircd", "usr/sbin/ngircd"), "-n", "-f", settings]


def inspircd(folder, port):
    """Writes InspIRCd's settings for `port` into `folder`, which it also keeps its files in; the command line that runs
    it in the foreground."""
    text = (INSPIRCD_SETTINGS.replace("@PORT@", str(port)).replace("@LINKPORT@", str(free_port()))
            .replace("@DIR@", folder).replace("@MODULES@", os.path.join(FOLDER, "inspircd", "usr/lib/inspircd/modules")))
    settings = write(folder, "inspircd.conf", text)
    return [program("inspircd", "usr/sbin/inspircd"), "--nofork", "--nopid", "--runasroot", "--config", settings]


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as settings:
        settings.write(text)
    return path


def program(package, path):
    found = os.path.join(FOLDER, package, path)
    if not os.access(found, os.X_OK):
        raise SystemExit(f"{found} is missing: ./check fetches the IRC servers")
    return found
