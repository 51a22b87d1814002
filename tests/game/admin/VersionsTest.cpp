/*
 * Checks the version table that a program keeps in db/Version.dat and the way connected copies
 * settle on shared features. The first tests write a table, load it through a FeatureS, then
 * compare the flags set in the Startup with the text written back to the file. The Negotiation
 * tests set up a LocalLink or join whole copies and raw peers over a port, and watch flags, seat
 * answers and history lines as versions come and go.
 */
#include "game/admin/FeatureS.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCopy.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace game {
namespace {

// The loop ends with kFlipCards, so a feature numbered above it would go unseen here until the
// bound is moved.
QList<int> FeaturesOn(const Startup& startup)
{
    QList<int> on;
    for (int feature = 0; feature <= Feature::kFlipCards; ++feature) {
        if (startup.FeatureFlags[feature])
            on << feature;
    }
    return on;
}

class VersionTablesTest : public testing::Test {
protected:
    // With the flags cleared here, a flag that is on after Load was set by that load.
    VersionTablesTest() { Program.FeatureFlags = {}; }

    FeatureS::EmptyTables Load(const QByteArray& versions)
    {
        EXPECT_TRUE(WriteFile(Path, versions));
        return Features.InitFeatures();
    }
    // The parsed version is dereferenced unchecked, so the text must be one that Parse accepts.
    // The lookup is not read-only: an unknown version can gain an entry in the table and in the
    // file.
    QString CodeOf(const QString& version) { return Features.GetVersionFeatureCode(*VersionNumbers::Parse(version)); }

    TestStartup Program;
    QString Path = Program.File("db/Version.dat");
    FeatureS Features{Program};
};

TEST_F(VersionTablesTest, TheOwnCodeIsAppliedAndTheFileTidied)
{
    Load("\r\n1 03 07 f|Beta|more\r\n1 3 507 C8|Own");
    // A code is filled up with zeros on the right to three hex digits and read from its highest
    // bit. C8 becomes C80, in binary 1100 1000 0000, which turns on features 0, 1 and 4.
    EXPECT_THAT(FeaturesOn(Program), ElementsAre(0, 1, 4));
    EXPECT_EQ(*ReadFile(Path), "1 3 7 f00|Beta\r\n1 3 507 C80|Own\r\n");
    EXPECT_FALSE(Features.IsBannedVersion("1.3.7"));
    EXPECT_TRUE(Features.IsBannedVersion("1.03.507.1"));
}

TEST_F(VersionTablesTest, ADamagedTableIsLeftAloneAndAnEmptyOneReported)
{
    // The middle line has no code, and that spoils the whole table: the well-formed line for the
    // own version is not applied either, and a later lookup must not write to the file.
    const QByteArray damaged = "1 3 507 7FE|Own\r\n2 0 0|x\r\n3 0 0 F|Later\r\n";
    EXPECT_FALSE(Load(damaged).Versions);
    EXPECT_THAT(FeaturesOn(Program), IsEmpty());
    CodeOf("1.0.0");
    EXPECT_EQ(*ReadFile(Path), damaged);

    EXPECT_TRUE(Load(QByteArray(1, '\0')).Versions);
    EXPECT_FALSE(Load("\r\n\r\n").Versions);
    // Load has just replaced the file with two blank lines, so this base entry was written by that
    // second load.
    EXPECT_EQ(*ReadFile(Path), "1 0 0 0|Base Version 1.0.0\r\n");

    ASSERT_TRUE(WriteFile(Program.File("db/Feature.dat"), ""));
    EXPECT_TRUE(Load("1 3 507 FFF|Own").Features);
    EXPECT_THAT(FeaturesOn(Program), ElementsAre(0));
}

TEST_F(VersionTablesTest, ANewVersionInheritsFromTheEntryBehindItButNotAtOnce)
{
    Load("1 0 0 1|a\r\n1 2 0 2|b\r\n1 3 507 3|c\r\n");
    // The first call puts 1.2.5 before 1.3.507 with that entry's code, 300, but still answers with
    // an empty code. The next call finds the entry, and 02 counts as 2.
    EXPECT_EQ(CodeOf("1.2.5"), "");
    EXPECT_EQ(CodeOf("1.02.5"), "300");
    EXPECT_EQ(CodeOf("3.0.0"), "");
    EXPECT_EQ(CodeOf("3.3.507"), "");
    // Found although an entry with a higher number now stands before it.
    EXPECT_EQ(CodeOf("1.2.0"), "200");
    EXPECT_THAT(*ReadLines(Path),
                ElementsAre("1 0 0 100|a", "3 0 0 200|3.0.0", "1 2 0 200|b", "1 2 5 300|1.2.5", "1 3 507 300|c"));
}

TEST_F(VersionTablesTest, PeersCannotGrowTheTableUntilItNoLongerLoads)
{
    Load("1 3 507 7FE|" + QByteArray(32'600, 'x'));
    for (int revision = 0; revision < 20; ++revision)
        CodeOf(QString("1.0.%1").arg(revision));

    // A second FeatureS reads the file anew. More than one entry shows that versions were added,
    // and equal sizes show that the file still loads with as many entries as the first one holds
    // in memory.
    FeatureS nextStart(Program);
    nextStart.InitFeatures();
    EXPECT_GT(nextStart.Versions().size(), 1);
    EXPECT_EQ(nextStart.Versions().size(), Features.Versions().size());
}

TEST(Negotiation, ACopyThatOnlyAdministersFollowsTheFeaturesButKeepsItsVersion)
{
    TestStartup program;
    Table table(program);
    LocalLink link(program, table);
    FeatureS features(program);
    features.InitFeatures();
    features.AnnounceThrough(link);
    const QString own = features.ActiveVersion();

    // While the link merely administers, 1.0.0 turns features off but leaves the active version
    // and the history alone. The same call changes both once IsAdministering is cleared.
    link.IsConnected = link.IsAdministering = true;
    features.SetClientVersions("1.0.0", true);
    EXPECT_FALSE(program.FeatureFlags[Feature::kPronouns]);
    EXPECT_EQ(features.ActiveVersion(), own);
    EXPECT_THAT(program.HistoryLines, Not(Contains(HasText("now uses the features"))));

    link.IsAdministering = false;
    features.SetClientVersions("1.0.0", true);
    EXPECT_EQ(features.ActiveVersion(), "1.0.0");
    EXPECT_THAT(program.HistoryLines, Contains(HasText("now uses the features")));
}

TEST(Negotiation, EveryTableFollowsTheLowestVersionWhileItHasASeat)
{
    TestCopy host("Host");
    TestCopy early("Early");
    TestCopy late("Late");
    host.Serve();
    early.Join(host);
    RawPeer watcher(host.Port());
    // The watcher has to sit before Old to hear what the host announces then. Its own 1.3.505
    // takes nothing away: ten features are still on.
    watcher.Sit("Watcher", "=GETSPECTATORINDEX;VER=1.3.505");
    const QList<int> all = FeaturesOn(host);
    EXPECT_EQ(all.size(), 10);

    RawPeer old(host.Port());
    old.Sit("Old", "=GETPLAYERINDEX;VER=1.0.0");
    const QStringList heard = watcher.Sync();
    EXPECT_EQ(heard.value(0), "=H;T=Feature 1: Player Pronouns Disabled");
    EXPECT_THAT(heard, Contains("=H;T=Setting Client Versions;VER=1.0.0"));
    EXPECT_THAT(heard, Contains("=H;T=Server 1.3.507 running in compatibility mode for Client 1.0.0"));

    // A seat that is freed must not make the clients forget what their server has said.
    late.Join(host);
    watcher.Abort();
    ASSERT_TRUE(late.Says("Watcher stops watching"));
    Settle({&early, &late});
    for (const TestCopy* copy : {&host, &early, &late})
        EXPECT_THAT(FeaturesOn(*copy), IsEmpty());

    late.Session.Disconnect(false);
    EXPECT_EQ(FeaturesOn(late), all);
    host.Session.KickPlayer(old.Seat);
    Settle({&early});
    EXPECT_EQ(FeaturesOn(host), all);
    EXPECT_EQ(FeaturesOn(early), all);
    for (const TestCopy* copy : {&host, &early}) {
        EXPECT_THAT(copy->HistoryLines, Not(Contains(HasText("for Client 1.3.507"))));
        EXPECT_THAT(copy->HistoryLines, Not(Contains(HasText("features of version 1.3.507"))));
    }
}

TEST(Negotiation, ABannedVersionGetsNoSeatAndKeepsNoClient)
{
    TestCopy host("Host");
    TestCopy bob("Bob");
    // Code 8 becomes 800 and turns on feature 0, the mark of a banned version; in 7FE that bit is
    // off.
    ASSERT_TRUE(WriteFile(host.File("db/Version.dat"), "1 2 0 8|Bad\r\n1 3 507 7FE|Own\r\n"));
    host.Game.Features.InitFeatures();
    RawPeer banned(host.Serve());
    banned.Verify().Send("=GETPLAYERINDEX;NAME=Old;VER=1.2.0");
    EXPECT_THAT(banned.Take(1), ElementsAre("=GOTPLAYERINDEX;I=-1;REASON=Banned version"));
    EXPECT_TRUE(host.FeatureFlags[Feature::kLanguageMessages]);

    // FFE differs from 7FE in the highest bit alone, so here Bob's table bans 1.3.507 while the
    // host's accepts it.
    ASSERT_TRUE(WriteFile(bob.File("db/Version.dat"), "1 3 507 FFE|Own\r\n"));
    bob.Game.Features.InitFeatures();
    bob.Connect(host.Port());
    EXPECT_TRUE(host.Says("Bob leaves the table"));
    EXPECT_FALSE(bob.Session.Connected());
}

} // namespace
} // namespace game
