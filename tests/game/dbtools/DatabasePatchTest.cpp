/*
 * Runs small patch files against a test database and checks which statements took effect, what was
 * logged or reported, and which version the database then records. Apply joins the chunks into a
 * file under a version line and hands it to ApplyDatabasePatch; most tests then read back the
 * artists that the chunks insert, as a trace of what ran.
 */
#include "game/dbtools/DatabasePatch.h"

#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DatabasePatch : public testing::Test {
protected:
    // Clears the history first, so a test sees just the lines of its latest patch. The reports are
    // not cleared and add up.
    void Apply(const QString& version, const QStringList& chunks, VersionCheck check = VersionCheck::On)
    {
        App.HistoryLines.clear();
        const QString path = App.File("db/test.tavrune");
        ASSERT_TRUE(WriteLines(path, {"Tavrune database patch v" + version, chunks.join("\r\n;\r\n")}));
        ApplyDatabasePatch(App, path, check);
    }

    static QString Add(const QString& name) { return "INSERT INTO tlkpArtists (ArtistName) VALUES ('" + name + "')"; }
    QString Artists()
    {
        return App.Db.DbLookupColumn("SELECT ArtistName FROM tlkpArtists ORDER BY ArtistID").join(',');
    }
    QString Recorded() { return App.Db.DbLookupColumn("SELECT Description FROM tlkpVersions").join(','); }

    TestStartup App;
};

TEST_F(DatabasePatch, ARecordedVersionRunsOnlyItsUncheckedStatements)
{
    Apply("9", {Add("a"), "SKIP:" + Add("never")});
    Apply("10", {Add("b")});
    // Version 10 is recorded, and 9 is below it as a number though not as text, so of this patch
    // just the NOCHECK statement without SKIP runs.
    Apply("9", {Add("never"), "NOCHECK:" + Add("c"), "NOCHECK:SKIP:" + Add("never")});
    EXPECT_THAT(App.HistoryLines, IsEmpty());
    Apply("11", {Add("d")}, VersionCheck::Off);
    EXPECT_EQ(Recorded(), "10");
    Apply("next", {Add("e")});
    EXPECT_EQ(Artists(), "a,b,c,d,e");
}

TEST_F(DatabasePatch, VariablesCarryTheLastRowAndLogShowsResults)
{
    // The last row wins, so Name becomes it's {VAR:N}. The text is joined from two halves because
    // the statement itself must hold no {VAR:N} to replace. Put into the insert, Name keeps its
    // apostrophe and its inner {VAR:N} is not replaced in turn. None comes from a query without
    // rows and gives nothing.
    Apply("1", {"VAR:LOG:SELECT 'x' AS Name, 1 AS N UNION ALL SELECT 'it''s {VAR' || ':N}', NULL",
                "VAR:SELECT CardID AS None FROM tblCards", "LOG:QUIET:SELECT 1",
                "-- Why\r\nLOG:" + Add("{VAR:Name}{VAR:None}")});

    EXPECT_EQ(Artists(), "it's {VAR:N}");
    EXPECT_THAT(App.HistoryLines,
                ElementsAre(HasText("Applying"), HasText("Name;N"), HasText("x;1"), HasText("it's {VAR:N};"),
                            HasText("1 record(s) changed by: INSERT"), HasText("applied")));
}

TEST_F(DatabasePatch, FailuresAreCountedAndKeepTheVersionUnrecorded)
{
    // The comment above the good statement stays in force for later ones, so BAD 2 is reported
    // under One and Two.
    Apply("1", {"BAD 1", "--One\r\n--Two\r\n" + Add("a"), "BAD 2", Add("{VAR:Unknown}"), Add("b")});
    EXPECT_EQ(Artists(), "a,b");
    EXPECT_EQ(Recorded(), "");
    EXPECT_THAT(App.Reports, ElementsAre(HasText("Automatic database patch\r\n\r\nBAD 1"),
                                         HasText("One\r\nTwo\r\n\r\nBAD 2"), HasText("Unknown")));
    EXPECT_THAT(App.HistoryLines.last(), HasText("errors: 3"));

    // The drop itself succeeds; the one error comes from recording the version in a table that is
    // gone.
    Apply("1", {"DROP TABLE tlkpVersions"});
    EXPECT_THAT(App.HistoryLines.last(), HasText("errors: 1"));
}

TEST_F(DatabasePatch, ATransactionCannotOutliveThePatch)
{
    Apply("1", {"BEGIN", Add("a"), "COMMIT", "BEGIN", Add("undone")});
    EXPECT_EQ(Artists(), "a");
    EXPECT_EQ(Recorded(), "");
    EXPECT_THAT(App.Reports, ElementsAre(HasText("rolled back")));
}

TEST_F(DatabasePatch, TheShippedOneAppliesAndOtherFilesAreRefused)
{
    ApplyDatabasePatch(App, App.File(kAutomaticPatchFile), VersionCheck::On);
    // Off forces a second run, so the shipped patch has to bear repetition without an error.
    ApplyDatabasePatch(App, App.File(kAutomaticPatchFile), VersionCheck::Off);
    EXPECT_THAT(App.Reports, IsEmpty());
    EXPECT_NE(Recorded(), "");

    ApplyDatabasePatch(App, App.File("db/BasicLands.txt"), VersionCheck::Off);
    ApplyDatabasePatch(App, App.File("db/none"), VersionCheck::Off);
    EXPECT_THAT(App.Reports, ElementsAre(HasText("not a Tavrune database patch"), HasText("db/none")));
}

} // namespace
} // namespace game
