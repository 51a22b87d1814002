/*
 * Tests what surrounds a server while it runs: the choice of its port, the files that announce it
 * and the watch over silent connections. Time passes only through PassTicks, so intervals and
 * limits are reached exactly and without waiting. Where both ends watch the link, each needs its
 * own ticks.
 */
#include "common/ServerInfo.h"
#include "game/net/Liveness.h"
#include "game/net/Network.h"
#include "tests/support/StallingProxy.h"
#include "tests/support/Testing.h"
#include "tests/support/WebServer.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

#include <QFile>

namespace game {
namespace {

QString InfoFile(const TestCopy& copy, const QString& extension)
{
    return copy.File(QString("Server%1.%2").arg(copy.Port()).arg(extension));
}

TEST(Serving, ATakenPortGivesWayToAHigherOneButABadAddressIsAFailure)
{
    TestCopy first("First");
    TestCopy second("Second");
    // The second copy asks for the very port that the first one holds.
    second.Options.LocalPort = QString::number(first.Serve());
    second.Options.LocalIP = "no address";
    second.Session.Serve();
    EXPECT_FALSE(second.Session.Serving());
    EXPECT_TRUE(second.Said("Cannot serve"));

    second.Options.LocalIP = "127.0.0.1";
    second.Session.Serve();
    EXPECT_GT(second.Port(), first.Port());

    second.Session.StopServing();
    second.Options.LocalPort = "letters";
    second.Session.Serve();
    // A port that is no number is replaced by one from 1001 to 5000.
    EXPECT_TRUE(second.Port() >= 1001 && second.Port() <= 5000) << second.Port();
}

TEST(Serving, TheInfoFilesCarryThePublicAddressAndEndWithTheServer)
{
    WebServer web;
    // The line break must not become part of the address.
    web.Pages["/"] = "192.0.2.7\n";
    TestCopy host("Host");
    host.Options.CheckPublicIP = host.Options.MakeServerInfoFile = true;
    host.Options.IPAddressSite = web.Address();
    host.Options.ServerInfoInterval = 12;
    host.Options.ServerPass = "admin";
    const QString port = QString::number(host.Serve("game"));

    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(InfoFile(host, "svi")); }));
    // The last two values are the players and the spectators: the host alone, and nobody watching.
    EXPECT_EQ(*ReadServerInfo(InfoFile(host, "svi"), host.Settings.Vault()),
              (ServerInfo{"192.0.2.7", port, "game", "admin", 1, 0}));

    // The chat program takes the first file away; only the second is kept up to date.
    QFile::remove(InfoFile(host, "svi"));
    RawPeer watcher(host.Port());
    watcher.Sit("Watcher", "=GETSPECTATORINDEX;PASSWORD=game");
    // The interval is 12, so after 11 the file still shows the old count. One more brings the
    // watcher in.
    host.PassTicks(11 * kLongInterval);
    EXPECT_EQ(ReadServerInfo(InfoFile(host, "rsi"), host.Settings.Vault())->Spectators, 0);
    host.PassTicks(kLongInterval);
    EXPECT_EQ(ReadServerInfo(InfoFile(host, "rsi"), host.Settings.Vault())->Spectators, 1);
    EXPECT_FALSE(QFile::exists(InfoFile(host, "svi")));

    host.Game.ShutDown();
    EXPECT_FALSE(QFile::exists(InfoFile(host, "rsi")));
}

TEST(Serving, AnIdleLinkIsKeptAliveBothWaysAndASilentOneGivenUpByBoth)
{
    TestCopy host("Host");
    TestCopy bob("Bob");
    host.Serve();
    // The proxy stands between the two so that the link can fall silent without being closed,
    // which either end would notice at once.
    StallingProxy proxy(host.Port());
    bob.Options.GamePassword = host.Options.GamePassword;
    bob.Connect(proxy.Port());
    ASSERT_TRUE(WaitUntil([&] { return bob.HasArrived() && host.Players[1]; }));
    // Takes the two counts from the host's first traffic line: what follows the first space is
    // split at the slash, so "x 3/5" gives 3 and 5.
    const auto traffic = [&] { return host.Session.TrafficLines().value(0).section(u' ', 1).split(u'/'); };

    // Each end hears the other's keep-alives, and neither is taken for dead however long the table is idle.
    for (int pass = 0; pass * Liveness::kKeepAliveEvery <= 2 * Liveness::kSilenceLimit; ++pass) {
        const QStringList before = traffic();
        host.PassTicks(Liveness::kKeepAliveEvery);
        bob.PassTicks(Liveness::kKeepAliveEvery);
        // Both counts must grow in each pass, which shows traffic in both directions.
        ASSERT_TRUE(WaitUntil([&] {
            const QStringList now = traffic();
            return now[0].toInt() > before[0].toInt() && now[1].toInt() > before[1].toInt();
        }));
    }
    EXPECT_TRUE(bob.HasArrived());

    proxy.Stall();
    // One tick beyond the limit. Neither end can tell the other, so each must find out for itself.
    host.PassTicks(Liveness::kSilenceLimit + 1);
    bob.PassTicks(Liveness::kSilenceLimit + 1);
    EXPECT_TRUE(host.Says("Bob has lost the connection"));
    EXPECT_TRUE(bob.Says("The connection to the server has ended"));
    EXPECT_FALSE(bob.Session.Net().tcpClient.Connected());
}

TEST(Serving, AnOlderClientIsNeverGivenUpForItsSilence)
{
    TestCopy host("Host");
    host.Serve();
    RawPeer old(host.Port());
    old.Sit("Old");
    // The peer sends nothing of its own in this time, and twice the limit must still not cost it
    // the seat.
    host.PassTicks(2 * Liveness::kSilenceLimit);
    EXPECT_TRUE(old.IsOpen());
    EXPECT_TRUE(host.Players[1]);
}

} // namespace
} // namespace game
