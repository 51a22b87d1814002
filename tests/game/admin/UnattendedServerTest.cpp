#include "common/AdminProtocol.h"
#include "common/Security.h"
#include "common/ServerInfo.h"
#include "platform/SettingsStore.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

#include <QDir>
#include <QProcess>

#include <algorithm>

using testing::ElementsAre;

namespace game {
namespace {

constexpr std::chrono::seconds kTimeToStart{120};

/// The real program, serving without a screen.
class UnattendedServerTest : public testing::Test {
protected:
    UnattendedServerTest()
    {
        m_settings.SetNumber("LanguageID", kEnglish);
        m_settings.Sync();
    }

    /// The copies that the program starts are not this test's children, so they are asked to end.
    void TearDown() override
    {
        for (const int port : Ports())
            Order(port, "DOWN");
        EXPECT_TRUE(WaitUntil([this] { return RunningCopies() == 0; }));
        Process.waitForFinished();
    }

    void Start(const QString& switches)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", m_folder.ConfigHome());
        Process.setProcessEnvironment(environment);
        Process.setProcessChannelMode(QProcess::ForwardedChannels);
        Process.start(m_folder.File(kGameProgram), switches.arg(FirstPort).split(u' '));
    }

    /// Of the servers that have announced themselves.
    QList<int> Ports() const
    {
        QList<int> ports;
        for (const QString& name : QDir(m_folder.Folder().Path()).entryList({"*.svi"}))
            ports << ReadServerInfo(m_folder.File(name), m_settings.Vault()).ValueOr({}).Port.toInt();
        return ports;
    }

    qsizetype RunningCopies() const
    {
        const QString program = QFileInfo(m_folder.File(kGameProgram)).canonicalFilePath();
        return std::ranges::count_if(QDir("/proc").entryList({"[0-9]*"}), [&](const QString& process) {
            return QFileInfo("/proc/" + process + "/exe").symLinkTarget() == program;
        });
    }

    static void Order(int port, const QString& word)
    {
        RawPeer admin(port);
        admin.Verify().Send(AdminCommandRecord("ADMIN", MD5String(u"boss")).ToText());
        admin.Send(AdminCommandRecord(word).ToText());
        EXPECT_TRUE(admin.IsClosedByServer());
    }

private:
    TestProgramFolder m_folder{TestProgramFolder::WithPrograms | TestProgramFolder::WithSampleCatalogue};
    SettingsStore m_settings{m_folder.SettingsPath()};

protected:
    const int FirstPort = FreePort();
    QProcess Process;
};

TEST_F(UnattendedServerTest, InstancesServeOnPortsOfTheirOwnWithTheirUsersWatching)
{
    Start("-SERVE pw -ADMIN boss -STARTPORT %1 -INSTANCES 3 -MIN -SPECTATE");
    ASSERT_TRUE(WaitUntil([this] { return Ports().size() >= 3; }, kTimeToStart));

    for (const int port : Ports()) {
        EXPECT_GE(port, FirstPort);
        EXPECT_EQ(RawPeer(port).Sit("Bob", "=GETPLAYERINDEX;PASSWORD=pw").Seat, 0);
    }
    EXPECT_TRUE(WaitUntil([this] { return RunningCopies() == 3; }));
}

TEST_F(UnattendedServerTest, ARestartComesBackOnTheSamePort)
{
    Start("-SERVE -ADMIN boss -STARTPORT %1");
    ASSERT_TRUE(WaitUntil([this] { return !Ports().isEmpty(); }, kTimeToStart));
    const int port = Ports().first();

    Order(port, "RESTART");
    ASSERT_TRUE(
        WaitUntil([this] { return Process.state() == QProcess::NotRunning && !Ports().isEmpty(); }, kTimeToStart));
    EXPECT_THAT(Ports(), ElementsAre(port));
}

} // namespace
} // namespace game
