/*
 * Runs real IRC servers as child processes, set up from settings templates, and talks to them over
 * plain sockets. A fixture's constructor fills in its templates, writes them to the temporary
 * folder and hands Launch a closure that starts the processes in order. Restart kills them and
 * runs the same closure, so the files and ports stay as they were. A closure returns once the
 * server's own process listens and, where services are linked, once a peer has seen NickServ. What
 * goes wrong on the way is thrown through Require.
 */
#include "tests/support/IrcServers.h"

#include "platform/Ansi.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTimer>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// @PENALTY@ stands right before [Options], so that it can give way to a whole line with its line
// end, which then still belongs to [Limits], or to nothing.
constexpr char kNgIrcdSettings[] = R"([Global]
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
@PENALTY@[Options]
DNS = no
Ident = no
PAM = no
IncludeDir =
)";

// Clients and the services' link have separate ports here. The link's name and passwords must
// agree with "serverinfo" and "uplink" in the Atheme settings below, or the two do not link.
constexpr char kInspIrcdSettings[] = R"(<server name="irc.test.invalid" description="test" id="001" network="TestNet">
<admin name="test" nick="test" email="test@test.invalid">
<path datadir="@DIR@" logdir="@DIR@" runtimedir="@DIR@" moduledir="@MODULES@">
<bind address="127.0.0.1" port="@LINKPORT@" type="servers">
<bind address="127.0.0.1" port="@PORT@" type="clients">
@CONNECT@
<dns server="127.0.0.1" timeout="1">
<performance clonesonconnect="no">
<module name="spanningtree">
<module name="services_account">
<module name="deaf">
<link name="services.test.invalid" ipaddr="127.0.0.1" port="@LINKPORT@" allowmask="127.0.0.1"
      sendpass="link" recvpass="link">
<uline server="services.test.invalid" silent="yes">
)";

// ngIRCd's own penalties as shipped, or none.
constexpr char kNgIrcdNoPenalty[] = "MaxPenaltyTime = 0\n";

// Debian's shipped limits: fakelag, a burst of 10 commands, then one a second, 8 KiB waiting at most.
constexpr char kInspIrcdShippedLimits[] =
    R"(<connect allow="*" resolvehostnames="no" useident="no" fakelag="yes" threshold="10" commandrate="1000"
         recvq="8192" softsendq="8192" hardsendq="262144" localmax="1000" globalmax="1000" maxchans="100" timeout="60"
         pingfreq="120">)";
// The command rate counts thousandths: 1000 above is one command a second, so 100000000 here is
// 100000 a second.
constexpr char kInspIrcdNoLimits[] =
    R"(<connect allow="*" resolvehostnames="no" useident="no" fakelag="no" threshold="1000000" commandrate="100000000"
         recvq="10M" softsendq="10M" hardsendq="10M" localmax="1000" globalmax="1000" maxchans="100" timeout="60"
         pingfreq="120">)";

// Atheme looks for the modules that a module needs in its own folder where it is installed, so those come first, by
// the path where they lie.
constexpr char kAthemeSettings[] = R"(loadmodule "@MODULES@/transport/rfc1459";
loadmodule "@MODULES@/protocol/base36uid";
loadmodule "@MODULES@/backend/corestorage";
loadmodule "@MODULES@/protocol/inspircd";
loadmodule "@MODULES@/backend/opensex";
loadmodule "@MODULES@/crypto/pbkdf2v2";
loadmodule "@MODULES@/nickserv/main";
loadmodule "@MODULES@/nickserv/register";
loadmodule "@MODULES@/nickserv/identify";
loadmodule "@MODULES@/nickserv/info";
loadmodule "@MODULES@/nickserv/help";
loadmodule "@MODULES@/chanserv/main";
serverinfo {
  name = "services.test.invalid"; desc = "test"; numeric = "00A"; recontime = 1; netname = "TestNet";
  hidehostsuffix = "users.test.invalid"; adminname = "test"; adminemail = "test@test.invalid";
  registeremail = "test@test.invalid"; loglevel = { error; info; network; }; maxlogins = 100; maxusers = 1000;
  mdlimit = 30; emaillimit = 1000; emailtime = 300; auth = none; casemapping = rfc1459;
};
uplink "irc.test.invalid" { host = "127.0.0.1"; port = @LINKPORT@; password = "link"; };
# "spam", which needs ChanServ, greets unregistered nicks.
nickserv {
  nick = "NickServ"; user = "NickServ"; host = "services.test.invalid"; real = "Nickname Services"; spam; maxnicks = 5;
};
chanserv { nick = "ChanServ"; user = "ChanServ"; host = "services.test.invalid"; real = "Channel Services"; };
general { flood_msgs = 0; ratelimit_uses = 0; commit_interval = 5; };
)";

// Throwing from a fixture's constructor still ends the processes started so far, since the
// IrcNetwork base is complete by then and its destructor runs. The failure text is built even when
// the condition holds, so costly texts need an early return before the call.
void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

/// Whether the process itself listens on that port of loopback: the kernel's table of TCP sockets names the
/// listening one, and the process holds it among its files.
bool ListensOn(const QProcess& process, quint16 port)
{
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QString local = QString("0100007F:%1").arg(port, 4, 16, QChar(u'0')).toUpper();
    QString socket;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
        // The local address, the state, which is listening, and the inode.
        if (fields.size() > 9 && fields[1] == local && fields[3] == "0A")
            socket = "socket:[" + fields[9] + "]";
    }
    // A process that has ended has the id 0 here, for which there is no such folder: the list is
    // then empty and the answer is no.
    const QDir files(QString("/proc/%1/fd").arg(process.processId()));
    // These links point to names like "socket:[12345]", which are no files. QDir leaves such
    // dangling links out unless asked for system entries.
    return !socket.isEmpty() && std::ranges::any_of(files.entryList(QDir::System), [&](const QString& file) {
        // Qt makes the link's target an absolute path by putting the folder before it, so only its
        // end can be compared.
        return QFile::symLinkTarget(files.filePath(file)).endsWith(socket);
    });
}

struct ServerFiles {
    QString program;
    /// Its modules' folder, which it must be told of, or nothing.
    QString modules;
    /// Libraries of its own, which the system does not have, or nothing.
    QString libraries;
};

/// Where a server's files lie in its package, which ./check unpacks into the build: a copy installed on the system,
/// which may differ in version or run as a service, is never used.
ServerFiles FilesOf(const QString& package)
{
    // The paths are relative to the package's root; an empty one means that the server needs no
    // such folder.
    struct Layout {
        const char* package;
        const char* program;
        const char* modules;
        const char* libraries;
    };
    static constexpr Layout kLayouts[] = {
        {"ngircd", "usr/sbin/ngircd", "", ""},
        {"inspircd", "usr/sbin/inspircd", "usr/lib/inspircd/modules", ""},
        {"atheme-services", "usr/bin/atheme-services", "usr/lib/" LIBRARY_ARCHITECTURE "/atheme/modules",
         "usr/lib/" LIBRARY_ARCHITECTURE},
    };
    // An unknown package yields the end of the array, so it has to be refused before the layout is
    // used.
    const auto layout = std::ranges::find(kLayouts, package, &Layout::package);
    Require(layout != std::end(kLayouts), "No layout for " + package);
    // A link named after the package leads to the version unpacked last.
    const QDir root(QString(IRC_SERVERS_DIR) + "/" + package);
    const QString program = root.filePath(layout->program);
    Require(QFileInfo(program).isExecutable(), program + " is missing: ./check fetches the IRC servers");
    // An empty path must stay empty: joined to the root it would name the root itself, and Start
    // would take that for a folder of libraries.
    const auto path = [&root](const char* relative) { return *relative ? root.filePath(relative) : QString(); };
    return {program, path(layout->modules), path(layout->libraries)};
}

} // namespace

IrcNetwork::IrcNetwork() = default;

IrcNetwork::~IrcNetwork()
{
    // The destructor's body runs before any member goes, so the folder and the ports are still
    // held while the processes end.
    Stop();
}

// Needs an earlier Launch, since calling an empty function throws. What the servers wrote to the
// folder is still there when they start again.
void IrcNetwork::Restart()
{
    Stop();
    m_launch();
}

void IrcNetwork::Launch(std::function<void()> launch)
{
    // Kept before the first run, so that a later Restart repeats the same steps. The closures
    // capture `this`, which holds because a network cannot be copied.
    m_launch = std::move(launch);
    m_launch();
}

void IrcNetwork::Stop()
{
    for (const auto& process : m_processes) {
        process->kill();
        // Waiting reaps the process and lets go of its ports, which the next launch needs at once.
        process->waitForFinished();
    }
    m_processes.clear();
}

QString IrcNetwork::WriteSettings(const QString& name, QString text, const QString& package) const
{
    // The order of the two does not matter: "@LINKPORT@" does not contain "@PORT@", as a K and no
    // @ stands before its PORT. With 30001 as the first port, the link gets 30002.
    text.replace("@PORT@", QString::number(Port())).replace("@LINKPORT@", QString::number(Port() + 1));
    // Without a package a @MODULES@ in the text would stay as it is; the ngIRCd settings have
    // none.
    if (!package.isEmpty())
        text.replace("@MODULES@", FilesOf(package).modules);
    const QString path = m_folder.filePath(name);
    Require(bool(WriteFile(path, text.replace("@DIR@", Folder()).toUtf8())), "Cannot write " + path);
    return path;
}

void IrcNetwork::Start(const QString& package, const QStringList& arguments)
{
    const ServerFiles files = FilesOf(package);
    // The list owns the process before it starts, so Stop reaches it whatever happens next. The
    // pointer keeps it in place while the list grows.
    QProcess& process = *m_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Named after the program, as WaitUntilListening looks for it. Each start empties the file, so
    // after a restart it shows the last run only.
    process.setStandardOutputFile(m_folder.filePath(QFileInfo(files.program).fileName() + ".out"));
    if (!files.libraries.isEmpty()) {
        // Setting an environment replaces the inherited one, so the system's is copied and
        // extended.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_LIBRARY_PATH", files.libraries);
        process.setProcessEnvironment(environment);
    }
    // A test that is killed takes its servers along, and leaves no ports taken.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(files.program, arguments);
    // This only tells that the program was executed; it may still end over its settings or not
    // listen yet.
    Require(process.waitForStarted(), package + " did not start: " + process.errorString());
}

// Looks at the process started last, so it belongs right after the server's Start and before that
// of the services, which do not listen on this port.
void IrcNetwork::WaitUntilListening() const
{
    const QProcess& process = *m_processes.back();
    const auto ended = [&] { return process.state() != QProcess::Running; };
    // The wait also stops when the process ends, so that a server that refuses its settings fails
    // at once and not after the full time. Hence the second look at `ended`: a wait that succeeded
    // may mean either.
    if (WaitUntil([&] { return ListensOn(process, Port()) || ended(); }) && !ended())
        return;
    const QString output = m_folder.filePath(QFileInfo(process.program()).fileName() + ".out");
    Require(false, "The IRC server does not listen: " + QString::fromLocal8Bit(ReadFile(output).ValueOr({})));
}

NgIrcd::NgIrcd(FloodLimits limits)
{
    QString settings = kNgIrcdSettings;
    // With the shipped limits the line is left out altogether, and ngIRCd's default applies.
    settings.replace("@PENALTY@", limits == FloodLimits::Off ? kNgIrcdNoPenalty : "");
    const QString path = WriteSettings("ngircd.conf", settings);
    // The path is captured by value, because the closure is kept for restarts and outlives this
    // constructor. "-n" keeps the server in the foreground: as a daemon it would leave the process
    // that is watched and killed here.
    Launch([this, path] {
        Start("ngircd", {"-n", "-f", path});
        WaitUntilListening();
    });
}

InspIrcd::InspIrcd(FloodLimits limits)
{
    QString settings = kInspIrcdSettings;
    settings.replace("@CONNECT@", limits == FloodLimits::Off ? kInspIrcdNoLimits : kInspIrcdShippedLimits);
    // Both files are filled from the same block of ports, so the server's link port is the one
    // that the services connect to.
    const QString path = WriteSettings("inspircd.conf", settings, "inspircd");
    const QString services = WriteSettings("atheme.conf", kAthemeSettings, "atheme-services");
    Launch([this, path, services] {
        Start("inspircd", {"--nofork", "--nopid", "--runasroot", "--config", path});
        WaitUntilListening();
        Start("atheme-services",
              {"-n", "-c", services, "-D", Folder(), "-l", Folder() + "/atheme.log", "-p", Folder() + "/atheme.pid"});

        // Declared before the timer, so that the timer, whose callback refers to the probe, is
        // destroyed first.
        IrcPeer probe(*this, "probe");
        QTimer poll;
        // Asked again and again, since an ISON sent before the link stands is answered with an
        // empty list, "303 probe :", which does not match.
        poll.callOnTimeout([&probe] { probe.Send("ISON NickServ"); });
        poll.start(100ms);
        Require(probe.Receives("303 probe :NickServ"), "The services did not link");
    });
}

// ngIRCd takes the services' link on its clients' port, and shows the nicks that match the mask as services.
constexpr char kNgIrcdServicesLink[] = R"([Server]
Name = services.test.invalid
MyPassword = link
PeerPassword = link
Passive = yes
ServiceMask = *Serv
)";

NgIrcdWithServices::NgIrcdWithServices()
{
    QString settings = kNgIrcdSettings;
    settings.replace("@PENALTY@", kNgIrcdNoPenalty);
    // The link's section can simply be appended, because a new section header ends the [Options]
    // before it.
    const QString path = WriteSettings("ngircd.conf", settings + kNgIrcdServicesLink);
    QString athemeSettings = kAthemeSettings;
    // Must happen before WriteSettings fills in the numbers: with 30001 as the first port the
    // services then connect to 30001 and not to 30002, where ngIRCd does not listen.
    athemeSettings.replace("protocol/inspircd", "protocol/ngircd").replace("@LINKPORT@", "@PORT@");
    const QString services = WriteSettings("atheme.conf", athemeSettings, "atheme-services");
    Launch([this, path, services] {
        Start("ngircd", {"-n", "-f", path});
        WaitUntilListening();
        Start("atheme-services",
              {"-n", "-c", services, "-D", Folder(), "-l", Folder() + "/atheme.log", "-p", Folder() + "/atheme.pid"});

        // ngIRCd leaves services out of ISON.
        IrcPeer probe(*this, "probe");
        QTimer poll;
        // Before the services are there, WHOIS yields no 311 line, so the question is repeated
        // until one comes.
        poll.callOnTimeout([&probe] { probe.Send("WHOIS NickServ"); });
        poll.start(100ms);
        Require(probe.Receives("311 probe NickServ"), "The services did not link");
    });
}

IrcPeer::IrcPeer(const IrcNetwork& network, const QString& nick, int origin, const QString& user, Welcome welcome)
    : m_nick(nick)
{
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { Read(); });
    // All of 127/8 reaches the server on loopback.
    Require(m_socket.bind(QHostAddress(0x7f000001 + origin)), "No address for origin " + QString::number(origin));
    // Connecting goes on in the background; the socket keeps the lines written below until it is
    // connected.
    m_socket.connectToHost(network.Host(), network.Port());
    Send("NICK " + nick);
    const QString named = user.isEmpty() ? "peer" + (origin == 0 ? QString() : QString::number(origin)) : user;
    Send("USER " + named + " 0 * :Peer");
    if (welcome == Welcome::Awaited)
        Require(Welcomed(), nick + " was not welcomed");
}

void IrcPeer::Send(const QString& line)
{
    SendBytes(line.toUtf8());
}

void IrcPeer::SendBytes(const QByteArray& line)
{
    m_socket.write(line + "\r\n");
}

// Lines received earlier count too, so this returns at once if one of them matches. It cannot be
// used to wait for a second line with the same text.
bool IrcPeer::Receives(const QString& part)
{
    return WaitUntil([&] { return HasReceived(part); });
}

bool IrcPeer::HasReceived(const QString& part) const
{
    return std::ranges::any_of(m_lines, [&part](const QString& line) { return line.contains(part); });
}

void IrcPeer::Read()
{
    // A line that has come only in part stays in the socket until the rest arrives with a later
    // signal.
    while (m_socket.canReadLine()) {
        // Only the line end goes: whether a server keeps the blanks that end a line is for the tests to see.
        QByteArray bytes = m_socket.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        // Decided line by line, so one peer can read both UTF-8 and the older encoding on the same
        // connection.
        const QString line = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromAnsi(bytes);
        // A server drops a client that leaves its PING unanswered. All after the first blank goes
        // back: "PING :abc" is answered with "PONG :abc".
        if (line.startsWith("PING "))
            Send("PONG " + line.section(u' ', 1));
        // Stored before the answer is called, so that the callback already finds the line among
        // those received.
        m_lines.append(line);
        if (m_answer)
            m_answer(line);
    }
}
