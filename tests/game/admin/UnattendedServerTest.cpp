/*
 * Runs the real game program as a separate process in a test folder and judges its unattended
 * servers from outside, by the info files, log and ban list they leave there and by raw
 * connections to their ports. The fixture writes the settings first, then a test starts the
 * program, waits until the info files show its servers, and gives orders as an administrator or
 * sends signals. Since the program works on its own time, tests poll the folder and the processes
 * until an expected state is reached. The later tests type the command into a terminal's shell, to
 * check that servers started together also end together. Ports, folder and settings belong to the
 * fixture and are shared by all the copies of one test.
 */
#include "common/AdminProtocol.h"
#include "common/LanguageTable.h"
#include "common/Product.h"
#include "common/Security.h"
#include "common/ServerInfo.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "tests/support/DetachedCopies.h"
#include "tests/support/PortBlock.h"
#include "tests/support/Terminal.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/Testing.h"
#include "tests/support/WebServer.h"
#include "tests/support/game/RawPeer.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>

#include <unistd.h>

#include <algorithm>
#include <csignal>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

// Given to the waits for a server to come up or come back, while waits for a running server's
// reaction use the shorter call without it.
constexpr std::chrono::seconds kTimeToStart{120};

/// The real program, serving without a screen.
class UnattendedServerTest : public testing::Test {
protected:
    // The settings are synced here because the program is another process, and cannot see a value
    // that is still held in this one. The language is fixed since the tests compare the English
    // wording of replies and log lines.
    UnattendedServerTest()
    {
        m_settings.SetNumber("LanguageID", kEnglish);
        m_web.AnnounceLoopback(m_settings);
        m_settings.Sync();
    }

    // Points the program at the configuration inside the test folder, so that it reads the
    // settings written here and not those of the user who runs the tests. Start and the terminal
    // tests both use it.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", m_folder.ConfigHome());
        return environment;
    }

    // The switches must hold %1, which becomes the first port, and are split at single spaces, so
    // no value may contain a space. With a first port of 5000, "-SERVE -STARTPORT %1" becomes the
    // three arguments -SERVE, -STARTPORT and 5000. It returns without waiting for a server; the
    // caller waits on Ports or InfoFiles.
    void Start(const QString& switches)
    {
        Process.setProcessEnvironment(Environment());
        Process.setProcessChannelMode(QProcess::ForwardedChannels);
        Process.start(m_folder.File(kGameProgram), switches.arg(FirstPort).split(u' '));
    }

    /// Of the servers that have announced themselves.
    QList<int> Ports() const
    {
        // The order is that of the file names, which is how QDir sorts by default, and the tests
        // that compare with ElementsAre rely on it matching the order of the ports. A file that
        // cannot be read still adds an entry, so the size is the number of files.
        QList<int> ports;
        for (const QString& name : QDir(m_folder.Folder().Path()).entryList({"*.svi"}))
            ports << ReadServerInfo(m_folder.File(name), m_settings.Vault()).ValueOr({}).Port.toInt();
        return ports;
    }

    /// Of every copy that has started, in the one log of their shared folder.
    qsizetype LoggedStarts() const
    {
        const QStringList lines = Log();
        return std::ranges::count_if(lines, [](const QString& line) { return line.contains(": Program Starts: "); });
    }

    /// Of every file that a server leaves for the chat program to find.
    QStringList InfoFiles() const { return QDir(m_folder.Folder().Path()).entryList({"*.svi", "*.rsi"}); }

    /// Whether every copy that started has logged its end, and nothing after the last one's.
    bool LoggedEveryEndLast() const
    {
        // With three servers and one restart this asks for four starts, four ends and an end on
        // the last line. An empty log counts as a failure, not as zero starts matched by zero
        // ends.
        const QStringList lines = Log();
        const auto ends =
            std::ranges::count_if(lines, [](const QString& line) { return line.contains(": Program Closes: "); });
        return !lines.isEmpty() && ends == LoggedStarts() && lines.last().contains(": Program Closes: ");
    }

    QString File(const QString& name) const { return m_folder.File(name); }
    // Reads the file anew at each call, so a condition that is polled sees lines added since the
    // last look. A log that does not exist yet gives an empty list.
    QStringList Log() const { return ReadLines(File("Tavrune.log")).ValueOr({}); }

    SettingsStore& Settings() { return m_settings; }

    // Logs in with the hash of "boss", so the servers must have been started with -ADMIN boss. The
    // reply to the login is taken here, which lets callers count just the replies to their own
    // commands.
    static std::unique_ptr<RawPeer> Administrator(int port)
    {
        auto admin = std::make_unique<RawPeer>(port);
        admin->Verify().Send(AdminCommandRecord("ADMIN", MD5String(u"boss")).ToText());
        admin->Take(1);
        return admin;
    }

    // For the orders that end a server, DOWN and RESTART: success is seen by the server closing
    // the connection.
    static void Order(int port, const QString& word)
    {
        const auto admin = Administrator(port);
        admin->Send(AdminCommandRecord(word).ToText());
        EXPECT_TRUE(admin->IsClosedByServer());
    }

private:
    // The order of these members matters: the settings need the folder's path, and FirstPort below
    // needs the block of ports. They are destroyed in reverse.
    TestProgramFolder m_folder{TestProgramFolder::WithPrograms | TestProgramFolder::WithSampleCatalogue};
    SettingsStore m_settings{m_folder.SettingsPath()};
    PortBlock m_ports;
    WebServer m_web;

protected:
    const int FirstPort = m_ports.First();
    QProcess Process;
    /// Last, so that the copies end before their ports and their folder are given up.
    DetachedCopies Copies{m_folder.File(kGameProgram)};
};

TEST_F(UnattendedServerTest, InstancesServeOnPortsOfTheirOwnWithTheirUsersWatching)
{
    Start("-SERVE pw -ADMIN boss -STARTPORT %1 -INSTANCES 3 -MIN -SPECTATE");
    ASSERT_TRUE(WaitUntil([this] { return Ports().size() >= 3; }, kTimeToStart));

    EXPECT_THAT(Ports(), ElementsAre(FirstPort, FirstPort + 1, FirstPort + 2));
    EXPECT_TRUE(WaitUntil([this] { return Copies.Count() == 3; }));

    // The list of ports is read once, before the first turn, so the info files that vanish as
    // servers go down do not disturb the loop.
    for (const int port : Ports()) {
        // Bob gets seat 0 on all three ports, which shows that each server keeps seats of its own.
        // The peer lives for this one statement.
        EXPECT_EQ(RawPeer(port).Sit("Bob", "=GETPLAYERINDEX;PASSWORD=pw").Seat, 0);
        Order(port, "DOWN");
    }
    EXPECT_TRUE(WaitUntil([this] { return Copies.Count() == 0 && Process.state() == QProcess::NotRunning; }));
    EXPECT_THAT(Ports(), IsEmpty());
    // None of them started the log afresh over the others' lines.
    EXPECT_EQ(LoggedStarts(), 3);
}

TEST_F(UnattendedServerTest, ARestartComesBackOnTheSamePort)
{
    Start("-SERVE -ADMIN boss -STARTPORT %1");
    ASSERT_TRUE(WaitUntil([this] { return !Ports().isEmpty(); }, kTimeToStart));

    Order(FirstPort, "RESTART");
    // Both conditions are needed: the info file alone could still be the old server's. The copy
    // that comes back is no longer the process started here, so it is recognised by its file, and
    // it is left to Copies to end it.
    ASSERT_TRUE(
        WaitUntil([this] { return Process.state() == QProcess::NotRunning && !Ports().isEmpty(); }, kTimeToStart));
    EXPECT_THAT(Ports(), ElementsAre(FirstPort));
}

TEST_F(UnattendedServerTest, TheServersOfOneFolderKeepEachOthersBans)
{
    Start("-SERVE -ADMIN boss -STARTPORT %1 -INSTANCES 2");
    ASSERT_TRUE(WaitUntil([this] { return Ports().size() == 2; }, kTimeToStart));
    const auto first = Administrator(FirstPort);
    const auto second = Administrator(FirstPort + 1);

    // The steps alternate between two servers, so that a server which wrote back its own idea of
    // the list would drop the other's bans. Replies is the number of messages to wait for after a
    // step.
    const struct {
        RawPeer& Admin;
        const char* Word;
        const char* Address;
        int Replies;
    } steps[] = {
        {*first, "BANIP", "203.0.113.1", 1},
        {*first, "BANIP", "203.0.113.2", 1},
        {*second, "BANIP", "203.0.113.3", 1},
        {*second, "UNBANIP", "203.0.113.1", 2},
        // Refused, as an address of the server's own computer.
        {*first, "BANIP", "127.0.0.1", 1},
    };
    // Waiting for the replies before the next step keeps the steps in order, although they travel
    // over two connections.
    for (const auto& step : steps) {
        step.Admin.Send(AdminCommandRecord(step.Word, step.Address).ToText());
        step.Admin.Take(step.Replies);
    }
    const QString banned = File("db/BannedIps.txt");
    EXPECT_THAT(ReadLines(banned).ValueOr({}), ElementsAre("203.0.113.2", "203.0.113.3"));
    first->Send(AdminCommandRecord("SHOWBANLIST").ToText());
    // The reply is one leading message, cut off by sliced(1), and then one for each ban. The first
    // server must also show .3, which was banned through the second.
    EXPECT_THAT(first->Take(3).sliced(1), ElementsAre("=H;T=203.0.113.2", "=H;T=203.0.113.3"));

    // Both at once: neither loses a ban of the other's.
    QStringList expected = {"203.0.113.2", "203.0.113.3"};
    // Twenty addresses, .10 to .29: the odd ones go to the first server and the even ones to the
    // second, ten each. No reply is awaited in between, so that both servers change the file at
    // the same time.
    for (int i = 10; i < 30; ++i) {
        expected << QString("203.0.113.%1").arg(i);
        (i % 2 ? *first : *second).Send(AdminCommandRecord("BANIP", expected.last()).ToText());
    }
    first->Take(10);
    second->Take(10);
    // The order in which the two servers reach the file is open, so both lists are sorted before
    // they are compared. Expected are 22 entries, the two from before and the twenty new ones.
    std::ranges::sort(expected);
    QStringList found = ReadLines(banned).ValueOr({});
    std::ranges::sort(found);
    EXPECT_EQ(found, expected);

    // As an older copy in the folder could have banned it: the computer that every connection here comes from.
    ASSERT_TRUE(WriteLines(banned, {"127.0.0.1"}));
    // The list was changed behind the servers' backs, so they must look at the file again when a
    // connection arrives. The refused peer gets no message at all before it is closed.
    for (const int port : Ports()) {
        RawPeer refused(port);
        EXPECT_TRUE(refused.IsClosedByServer()) << port;
        EXPECT_THAT(refused.Received, IsEmpty()) << port;
    }

    // DOWN goes over the connections opened earlier, since a new administrator would come from the
    // banned address and be turned away.
    for (RawPeer* admin : {first.get(), second.get()})
        admin->Send(AdminCommandRecord("DOWN").ToText());
    EXPECT_TRUE(WaitUntil([this] { return Copies.Count() == 0 && Process.state() == QProcess::NotRunning; }));
}

TEST_F(UnattendedServerTest, ABanThatCannotHaveTheListInTimeIsRefusedWhileTheServerGoesOn)
{
    Start("-SERVE -ADMIN boss -STARTPORT %1");
    ASSERT_TRUE(WaitUntil([this] { return !Ports().isEmpty(); }, kTimeToStart));
    const auto admin = Administrator(FirstPort);
    const QString banned = File("db/BannedIps.txt");
    // Stands in for another program by holding the lock file beside the list, under the name that
    // the servers use. While it is held, no server can change the list.
    QLockFile held(banned + ".lock");
    ASSERT_TRUE(held.tryLock(0));

    admin->Send(AdminCommandRecord("BANIP", "203.0.113.7").ToText());
    // Bob sits down before the administrator's reply is taken, so that his arrival falls into the
    // time in which the ban is waiting for the lock.
    RawPeer player(FirstPort);
    player.Sit("Bob");
    EXPECT_THAT(admin->Take(1),
                ElementsAre("=H;T=203.0.113.7\t! Not banned: another program holds the ban list, try again"));
    EXPECT_FALSE(QFile::exists(banned));
    // Bob was let in while the ban waited, not after it.
    ASSERT_TRUE(WaitUntil([this] { return Log().filter("The ban of 203.0.113.7 is refused").size() == 1; }));
    const QStringList log = Log();
    // Gives the position of the first line with the part, or the size of the log if there is none.
    // A missing line about Bob would therefore fail the comparison below, not pass it.
    const auto logged = [&log](const char* part) {
        return std::ranges::find_if(log, [part](const QString& line) { return line.contains(part); }) - log.cbegin();
    };
    EXPECT_LT(logged("Bob takes a seat"), logged("The ban of 203.0.113.7 is refused"));
    EXPECT_THAT(log.filter("The ban of").last(), HasText("another program has held its lock"));

    // Nor does the server keep it for itself.
    held.unlock();
    // The next ban succeeds and is the sole entry in both the file and the server's own answer.
    // Had the server remembered the refused .7, it would appear in one of them.
    admin->Send(AdminCommandRecord("BANIP", "203.0.113.8").ToText());
    admin->Take(1);
    EXPECT_THAT(ReadLines(banned).ValueOr({}), ElementsAre("203.0.113.8"));
    admin->Send(AdminCommandRecord("SHOWBANLIST").ToText());
    EXPECT_THAT(admin->Take(2).sliced(1), ElementsAre("=H;T=203.0.113.8"));
    admin->Send(AdminCommandRecord("DOWN").ToText());
    EXPECT_TRUE(WaitUntil([this] { return Process.state() == QProcess::NotRunning; }));
}

TEST_F(UnattendedServerTest, EveryBanAndUnbanThatTheListCannotTakeIsRefusedWithItsAddress)
{
    Start("-SERVE -ADMIN boss -STARTPORT %1 -INSTANCES 3");
    ASSERT_TRUE(WaitUntil([this] { return Ports().size() == 3; }, kTimeToStart));
    std::vector<std::unique_ptr<RawPeer>> admins;
    for (const int port : Ports())
        admins.push_back(Administrator(port));
    const QString banned = File("db/BannedIps.txt");
    ASSERT_TRUE(WriteLines(banned, {"203.0.113.1"}));

    // Three administrators at once, while another program holds the list.
    QLockFile lock(banned + ".lock");
    ASSERT_TRUE(lock.tryLock(0));
    for (int change = 0; change < 25; ++change) {
        for (size_t admin = 0; admin < admins.size(); ++admin) {
            // Gives 75 different addresses, .0 to .74: the third administrator's change number 3,
            // for example, is 2 * 25 + 3 = 53.
            const QString address = QString("198.51.100.%1").arg(admin * 25 + change);
            admins[admin]->Send(AdminCommandRecord("BANIP", address).ToText());
            admins[admin]->Send(AdminCommandRecord("UNBANIP", "203.0.113.1").ToText());
        }
    }
    const QString held = "another program holds the ban list, try again";
    for (const auto& admin : admins) {
        // Each administrator sent 25 bans and 25 unbans, so 50 replies are due, and none may be
        // lost or merged although they all waited for the same lock. The tab and mark before "Not
        // banned" keep the two kinds apart.
        const QStringList replies = admin->Take(50);
        EXPECT_EQ(replies.filter("\t! Not banned: " + held).size(), 25);
        EXPECT_EQ(replies.filter("=H;T=203.0.113.1\t! Not unbanned: " + held).size(), 25);
    }
    EXPECT_THAT(ReadLines(banned).ValueOr({}), ElementsAre("203.0.113.1"));
    // The log may be written a moment after the answer has gone.
    const auto refusals = [this] { return Log().filter("The unban of 203.0.113.1 is refused: "); };
    // Three administrators with 25 unbans each make 75 lines in the shared log.
    EXPECT_TRUE(WaitUntil([&] { return refusals().size() == 75; })) << refusals().size();
    EXPECT_THAT(refusals().last(), HasText("another program has held its lock"));
    EXPECT_THAT(Log().filter("The administrator unbans"), IsEmpty());

    // A list that cannot be written.
    lock.unlock();
    // A folder of the same name takes the file's place, so the lock can now be had but the list
    // cannot be written. This reaches the other reason for a refusal, with a message of its own.
    ASSERT_TRUE(QFile::remove(banned) && QDir().mkdir(banned));
    admins[1]->Send(AdminCommandRecord("UNBANIP", "203.0.113.1").ToText());
    EXPECT_THAT(admins[1]->Take(1), ElementsAre("=H;T=203.0.113.1\t! Not unbanned: the ban list cannot be saved"));
    // The 75 refusals from before and this one.
    EXPECT_TRUE(WaitUntil([&] { return refusals().size() == 76; })) << refusals().size();

    for (const auto& admin : admins)
        admin->Send(AdminCommandRecord("DOWN").ToText());
    EXPECT_TRUE(WaitUntil([this] { return Copies.Count() == 0 && Process.state() == QProcess::NotRunning; }));
}

// Takes three signals in turn, with a new server on the same port for each. The next start depends
// on the last server having ended and given up the port.
TEST_F(UnattendedServerTest, ASignalToEndEndsTheServerAsDownDoes)
{
    Settings().SetBoolean("MakeServerInfoFile", true);
    Settings().Sync();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Start("-SERVE -STARTPORT %1");
        // With the setting above, one server leaves two files that InfoFiles finds. Waiting for
        // both means that the check for an empty list afterwards covers them both.
        ASSERT_TRUE(WaitUntil([this] { return InfoFiles().size() == 2; }, kTimeToStart)) << signal;
        RawPeer player(FirstPort);
        player.Sit("Bob");

        ASSERT_EQ(::kill(pid_t(Process.processId()), signal), 0);
        EXPECT_TRUE(player.IsClosedByServer()) << signal;
        ASSERT_TRUE(WaitUntil([this] { return Process.state() == QProcess::NotRunning; })) << signal;
        // QProcess reports a normal exit only if the program ended by itself. A program killed by
        // the signal would show as a crash, so this proves that the signal was handled.
        EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_THAT(InfoFiles(), IsEmpty()) << signal;
        const QStringList log = Log();
        ASSERT_FALSE(log.isEmpty());
        EXPECT_THAT(log.last(), HasText(": Program Closes: ")) << signal;
    }
}

// What happens to the three servers between their start and the ending. KillOfTheJob goes with
// Ending::None, because that signal itself has to end them all.
enum class Before { Nothing, RestartOfTheFirst, RestartOfTheSecond, KillOfTheFirst, KillOfTheSecond, KillOfTheJob };
enum class Ending { CtrlC, HangUp, None };

// Name becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
// digits or underscores.
struct CommandCase {
    const char* Name;
    Before Step;
    Ending End;
};

/// The README's three servers, typed into a terminal's shell.
class ServersOfOneCommand : public UnattendedServerTest, public testing::WithParamInterface<CommandCase> {
protected:
    /// Of the copy that listens on the port, found by the socket that it holds.
    qint64 ServerOn(int port) const
    {
        // Works in two steps: the kernel's tables give the inodes of the sockets listening on the
        // port, then the open files of each running copy are searched for one of them. The result
        // is 0 if no copy listens there.
        QStringList sockets;
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            for (const QString& line : ReadLines(table).ValueOr({})) {
                // Local address and port, remote ones, state (0A listens), and later the socket's inode.
                const QStringList fields = line.simplified().split(u' ');
                // The port is written in hexadecimal after the colon, so 5000 appears as 1388. The
                // size check skips short lines, and the state check passes over the table's
                // heading and established connections.
                if (fields.size() > 9 && fields[1].section(u':', 1).toInt(nullptr, 16) == port && fields[3] == "0A")
                    sockets << QString("socket:[%1]").arg(fields[9]);
            }
        }
        for (const qint64 id : Copies.Ids()) {
            const QString folder = QString("/proc/%1/fd").arg(id);
            // QDir::System is needed because the entries are links to sockets, not to files that
            // exist, and QDir leaves such links out by default.
            for (const QString& fd : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
                char target[64] = {};
                const QByteArray path = QFile::encodeName(folder + u'/' + fd);
                // readlink does not end its result with a zero. The buffer starts zeroed and its
                // last byte is kept back, so the target is a proper string whatever its length.
                if (::readlink(path.constData(), target, sizeof target - 1) > 0 && sockets.contains(target))
                    return id;
            }
        }
        return 0;
    }

    // Judged by process id, so a server that restarted counts as gone even though its port is
    // served again.
    bool Gone(qint64 id) const { return !Copies.Ids().contains(id); }
};

TEST_P(ServersOfOneCommand, EndAsOneWhateverWentBefore)
{
    const auto [name, step, ending] = GetParam();
    Terminal terminal(Environment());
    const auto shown = [&terminal] { return QString::fromLocal8Bit(terminal.Shown()); };
    // The offscreen platform lets Qt run without a display, and the path is quoted because the
    // shell would split it at a space. The command runs in the foreground, so the shell waits for
    // it.
    terminal.Type("QT_QPA_PLATFORM=offscreen " + Terminal::Quoted(File(kGameProgram))
                  + " -SERVE gamepassword -ADMIN boss -STARTPORT " + QByteArray::number(FirstPort)
                  + " -INSTANCES 3 -MIN -SPECTATE\n");
    ASSERT_TRUE(WaitUntil([this] { return Ports().size() == 3; }, kTimeToStart)) << shown();
    // The ids are taken before the step, at the index of their port, so that afterwards the old
    // servers can be told from the copies that replaced them.
    const QList<qint64> servers = {ServerOn(FirstPort), ServerOn(FirstPort + 1), ServerOn(FirstPort + 2)};
    ASSERT_THAT(servers, testing::Not(Contains(0)));

    switch (step) {
    case Before::Nothing:
        break;
    case Before::RestartOfTheFirst:
    case Before::RestartOfTheSecond: {
        const int port = FirstPort + (step == Before::RestartOfTheSecond);
        Order(port, "RESTART");
        // The fourth start in the log proves that a new copy came up. Three info files alone could
        // be seen before the old server had even begun to leave.
        ASSERT_TRUE(WaitUntil([this] { return LoggedStarts() == 4 && Ports().size() == 3; }, kTimeToStart));
        ASSERT_TRUE(WaitUntil([&] { return Gone(servers[port - FirstPort]) && ServerOn(port) != 0; }));
        break;
    }
    case Before::KillOfTheFirst:
    case Before::KillOfTheSecond: {
        // It ends alone.
        const qint64 killed = servers[step == Before::KillOfTheSecond];
        ASSERT_EQ(::kill(pid_t(killed), SIGTERM), 0);
        ASSERT_TRUE(WaitUntil([&] { return Gone(killed) && Ports().size() == 2; }));
        // The killed server must be gone and the other two still running.
        for (const qint64 server : servers)
            EXPECT_EQ(Gone(server), server == killed);
        break;
    }
    case Before::KillOfTheJob:
        // The shell's job: the process that it started and waits for.
        ASSERT_EQ(::kill(pid_t(::getpgid(pid_t(servers[0]))), SIGTERM), 0);
        break;
    }

    if (ending == Ending::CtrlC)
        terminal.PressCtrlC();
    else if (ending == Ending::HangUp)
        terminal.HangUp();
    // Counts the copies that came from a restart too, which must not outlive the command that they
    // go back to.
    EXPECT_TRUE(WaitUntil([this] { return Copies.Count() == 0; })) << shown();
    EXPECT_THAT(InfoFiles(), IsEmpty());
    EXPECT_TRUE(LoggedEveryEndLast()) << Log().join(u'\n');
    // After a hang-up there is no terminal left to type into.
    if (ending != Ending::HangUp) {
        EXPECT_TRUE(terminal.ShellRunning());
        // The shell's prompt is back once they have all ended, and only then.
        terminal.Type("echo $((6 * 7))\n");
        EXPECT_TRUE(WaitUntil([&] { return terminal.Shown().contains("42"); })) << shown();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ServersOfOneCommand,
    testing::Values(CommandCase{"CtrlC", Before::Nothing, Ending::CtrlC},
                    CommandCase{"HangUp", Before::Nothing, Ending::HangUp},
                    CommandCase{"RestartOfTheFirstThenCtrlC", Before::RestartOfTheFirst, Ending::CtrlC},
                    CommandCase{"RestartOfTheFirstThenHangUp", Before::RestartOfTheFirst, Ending::HangUp},
                    CommandCase{"RestartOfTheSecondThenCtrlC", Before::RestartOfTheSecond, Ending::CtrlC},
                    CommandCase{"KillOfTheFirstThenCtrlC", Before::KillOfTheFirst, Ending::CtrlC},
                    CommandCase{"KillOfTheFirstThenHangUp", Before::KillOfTheFirst, Ending::HangUp},
                    CommandCase{"KillOfTheSecondThenCtrlC", Before::KillOfTheSecond, Ending::CtrlC},
                    CommandCase{"KillOfTheCommand", Before::KillOfTheJob, Ending::None}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.Name); });

TEST_F(UnattendedServerTest, SignalsInAnyRhythmEndTheServerCleanly)
{
    enum class Rhythm { OneMoreOnceItsFilesAreGone, StreamUntilItEnds, StreamFromItsStart };
    Settings().SetBoolean("MakeServerInfoFile", true);
    Settings().Sync();
    // Counts on through all the rhythms, so the signals take turns: the fourth one sent is SIGTERM
    // again.
    int next = 0;
    const auto signal = [&] {
        const int kinds[] = {SIGTERM, SIGINT, SIGHUP};
        // Never 0, which would be this test's own process group.
        if (const qint64 id = Process.processId(); id > 0)
            ::kill(pid_t(id), kinds[next++ % 3]);
    };
    QTimer stream;
    // An interval of 0 fires on every pass of the event loop, which sends signals as fast as the
    // test can while it waits.
    stream.setInterval(0);
    QObject::connect(&stream, &QTimer::timeout, signal);

    for (const Rhythm rhythm :
         {Rhythm::OneMoreOnceItsFilesAreGone, Rhythm::StreamUntilItEnds, Rhythm::StreamFromItsStart}) {
        SCOPED_TRACE(int(rhythm));
        Start("-SERVE -STARTPORT %1");
        if (rhythm == Rhythm::StreamFromItsStart) {
            // The process must exist before the stream begins, but it is not given time to finish
            // starting.
            ASSERT_TRUE(Process.waitForStarted());
            stream.start();
        } else {
            ASSERT_TRUE(WaitUntil([this] { return InfoFiles().size() == 2; }, kTimeToStart));
            RawPeer(FirstPort).Sit("Bob");
            signal();
            if (rhythm == Rhythm::OneMoreOnceItsFilesAreGone) {
                // The files go before the process does, so the second signal is aimed at the last
                // part of the shutdown. If the server has already ended, signal does nothing.
                ASSERT_TRUE(WaitUntil([this] { return InfoFiles().isEmpty(); }));
                signal();
            }
            if (rhythm == Rhythm::StreamUntilItEnds)
                stream.start();
        }
        ASSERT_TRUE(WaitUntil([this] { return Process.state() == QProcess::NotRunning; }));
        stream.stop();
        EXPECT_THAT(InfoFiles(), IsEmpty());
        // One that ends while it starts has nothing to take back, and may not have begun its log.
        if (rhythm != Rhythm::StreamFromItsStart) {
            // Not asked of a server signalled from its start, which may die of the signal before
            // it is ready to handle one.
            EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit);
            EXPECT_THAT(Log(), Contains(HasText("The server has stopped")));
        }
        const QStringList log = Log();
        EXPECT_TRUE(log.isEmpty() || log.last().contains(": Program Closes: ")) << log.join(u'\n');
        // Cleared so that the next turn is judged by its own lines. Otherwise the message that an
        // earlier server stopped could satisfy the check for a later one.
        QFile::remove(File("Tavrune.log"));
    }
}

} // namespace
} // namespace game
