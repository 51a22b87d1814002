/*
 * Imports and removes spoiler files in a test catalogue and checks the card rows, the picture
 * files and the final report. Run writes a spoiler file, starts a SpoilerImportRun on it, answers
 * its questions from a list and waits for the report. Put lays out the pictures to be found and
 * Pictures lists what the image folder holds afterwards, so a test can tell which source file
 * ended up where.
 */
#include "game/dbtools/SpoilerImportRun.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QDirIterator>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two sets of answers share these numbers: 1 to 4 mean overwrite, keep, overwrite all and keep all
// when a card exists already, but copy, move, copy all and move all for an old picture. Cancel is
// 5 for both.
enum Button { kOverwrite = 1, kKeep, kOverwriteAll, kKeepAll, kCancel, kCopy = 1, kMove, kCopyAll, kMoveAll };

class SpoilerImport : public testing::Test {
protected:
    // Runs a spoiler of these card blocks, giving the answers in turn, and returns the report.
    QString Run(const QString& blocks, QList<int> answers = {}, ImportMode mode = ImportMode::Import)
    {
        const QString path = App.File("new/ash.txt");
        EXPECT_TRUE(WriteFile(path, ToAnsi("Ash Spoiler\n(Released June 4, 2001)\n3 Cards Total\n" + blocks)));
        SpoilerImportRun run(App, OpenSpoilerFile(App, path).value(), path, mode, [&](const ImportQuestion&) {
            // A second connection takes a transaction of its own here, which would fail if the run
            // kept the catalogue locked while it waits for the user. It is closed again when the
            // handler returns.
            Database other;
            EXPECT_TRUE(other.OpenFile(App.File("catalogue/mystral.mdb")) && other.Begin()) << "locked while asking";
            EXPECT_FALSE(answers.isEmpty()) << "one question too many";
            // Running out of answers marks the test as failed and cancels the run, so that it
            // still ends and gives a report.
            return answers.isEmpty() ? kCancel : answers.takeFirst();
        });
        QString report;
        QObject::connect(&run, &SpoilerImportRun::Finished, [&](const QString& text) { report = text; });
        EXPECT_TRUE(WaitUntil([&] { return !report.isEmpty(); }));
        EXPECT_THAT(answers, IsEmpty());
        return report;
    }

    // Each picture holds its own name, which tells later where it came from.
    void Put(const QStringList& paths)
    {
        for (const QString& path : paths)
            ASSERT_TRUE(WriteFile(App.File(path), QFileInfo(path).fileName().toUtf8()));
    }

    QStringList Pictures() const
    {
        const QDir folder(App.Options.ImageDir);
        QStringList pictures;
        for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            // An entry such as Own/owl.jpg=00008.jpg reads as place and origin. The list is sorted
            // because the iterator promises no order.
            pictures.append(folder.relativeFilePath(path) + '=' + *ReadFile(path));
        }
        pictures.sort();
        return pictures;
    }

    QString Column(const QString& name)
    {
        return App.Db.DbLookupColumn("SELECT " + name + " FROM tblCards ORDER BY CardID").join(',');
    }

    TestStartup App;
    TestCatalogue Catalogue{App.Db};
};

TEST_F(SpoilerImport, AddsCardsAndMovesTheFirstPictureFound)
{
    // Fox has two candidates for each size. The picture beside the spoiler beats the one in
    // SmallJPG, and the plain number 7.jpg beats 00007.jpg.
    Put({"new/fox.JPG", "new/SmallJPG/Fox.jpg", "new/largejpg/7.jpg", "new/largejpg/00007.jpg",
         "new/SmallJPG/00008.jpg"});
    const QString report = Run("Card Name: Fox\nCard ID: 7\nCost: 2UU\nArtist: Ann\n"
                               "Card Name: Owl\nCard ID: 8\nSmallImage: Own\\owl.jpg\n"
                               "Card Name: Sea-Gate's Æra, No. 3: Go!\n");

    // The file name expected for a title turns spaces and hyphens into underscores, drops the
    // other punctuation and writes Æ as ae.
    EXPECT_EQ(report,
              "Added 3 cards, updated 0 cards, 2 small pictures, 1 large pictures!\r\n\r\nMissing pictures: \r\n"
              "Sea-Gate's Æra, No. 3: Go!: Sea_Gates_aera_No_3_Go.jpg\r\n");
    EXPECT_THAT(Pictures(), ElementsAre("Own/owl.jpg=00008.jpg", "largejpg/00XXX/00007.jpg=7.jpg",
                                        "smalljpg/00XXX/00007.jpg=fox.JPG"));
    EXPECT_FALSE(QFile::exists(App.File("new/fox.JPG")));
    // The folder is the card number without its last three digits, filled up to five places: 7
    // gives 00XXX and 10604001 gives 10604XXX. The third card had no number in the spoiler and was
    // given this one.
    EXPECT_EQ(Column("SmallImagePath"), R"(smalljpg\00XXX\00007.jpg,Own\owl.jpg,smalljpg\10604XXX\10604001.jpg)");
    // For Fox, 2UU adds up to 4, and the two zeros say that artist and casting cost are filled in.
    // The other two cards lack both, hence 11.
    EXPECT_EQ(Column("CastCostTotal || Power || (ArtistID IS NULL) || (CastingCost IS NULL)"), "4N/A00,0N/A11,0N/A11");
}

TEST_F(SpoilerImport, AsksBeforeOverwritingAndKeepsTheLegality)
{
    const QString blocks = "Card Name: A\nCard ID: 1\nCard Name: B\nCard ID: 2\nCard Name: C\nCard ID: 3\n";
    for (const int id : {1, 2, 3})
        Catalogue.AddCard({.Id = id, .Title = "Old", .Rule = "Banned"});

    EXPECT_THAT(Run(blocks, {kKeepAll}), HasText("Skipped the following card IDs: 1,2,3\r\n"));
    // Card 1 is overwritten, and the cancel at card 2 ends the run, so 2 is listed as skipped and
    // 3 is never reached.
    EXPECT_THAT(Run(blocks, {kOverwrite, kCancel}), HasText("Skipped the following card IDs: 2\r\n"));
    EXPECT_EQ(Column("CardTitle"), "A,Old,Old");
    EXPECT_THAT(Run(blocks, {kKeep, kOverwriteAll}), HasText("Added 0 cards, updated 2 cards"));
    EXPECT_EQ(Column("CardTitle || TournTypeIID"), "A4,B4,C4");
}

TEST_F(SpoilerImport, OldPicturesFollowOnlyACardThatIsWritten)
{
    Catalogue.AddCard({.Id = 1, .Title = "Old", .SmallImagePath = "old\\s.jpg", .LargeImagePath = "old\\l.jpg"});
    Put({"catalogue/Images/old/s.jpg", "catalogue/Images/old/l.jpg"});

    // The cancel comes at the large picture, after the move of the small one was agreed. Nothing
    // of the card may have happened by then: neither the new title nor the first move.
    Run("Card Name: New\nCard ID: 1\n", {kOverwrite, kMove, kCancel});
    EXPECT_EQ(Column("CardTitle"), "Old");
    EXPECT_THAT(Pictures(), ElementsAre("old/l.jpg=l.jpg", "old/s.jpg=s.jpg"));

    Run("Card Name: New\nCard ID: 1\n", {kOverwrite, kMove, kCopy});
    EXPECT_THAT(Pictures(),
                ElementsAre("largejpg/00XXX/00001.jpg=l.jpg", "old/l.jpg=l.jpg", "smalljpg/00XXX/00001.jpg=s.jpg"));
}

TEST_F(SpoilerImport, PicturePathsCannotLeaveTheirFolders)
{
    // Each way out is tried once: a relative and an absolute SmallImage, a linked folder, a linked
    // file, and an old path stored with card 3. The single answer is for overwriting card 3, so no
    // question about its old picture may come up.
    Put({"new/A.jpg", "new/B.jpg", "catalogue/secret", "elsewhere/C.jpg"});
    QFile::link(App.File("elsewhere"), App.File("new/LargeJPG"));
    QFile::link(App.File("elsewhere/C.jpg"), App.File("new/D.jpg"));
    Catalogue.AddCard({.Id = 3, .Title = "C", .SmallImagePath = "..\\secret"});

    EXPECT_THAT(Run("Card Name: A\nSmallImage: ..\\..\\out.jpg\nCard Name: B\nSmallImage: " + App.File("out.jpg")
                        + "\nCard Name: C\nCard ID: 3\nCard Name: D\n",
                    {kOverwrite}),
                HasText("Added 3 cards, updated 1 cards, 0 small pictures, 0 large pictures!"));
    EXPECT_THAT(Pictures(), IsEmpty());
    EXPECT_FALSE(QFile::exists(App.File("out.jpg")));
    EXPECT_TRUE(QFile::exists(App.File("elsewhere/C.jpg")));
}

TEST_F(SpoilerImport, ACardThatIsRefusedLeavesNothingBehind)
{
    Catalogue.Run(
        "CREATE TRIGGER no BEFORE INSERT ON tblCards WHEN NEW.CardID = 1 BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The artist is stored for the card's sake, so when the card is refused Ann has to go as well.
    // The next card is still added.
    EXPECT_THAT(Run("Card Name: Bad\nCard ID: 1\nArtist: Ann\nCard Name: Good\n"), HasText("card IDs: 1\r\n"));
    EXPECT_EQ(Column("CardTitle"), "Good");
    EXPECT_EQ(Catalogue.Count("tlkpArtists"), 0);
    EXPECT_THAT(App.Reports, ElementsAre(HasText("'Bad'")));

    Catalogue.Run("PRAGMA query_only = ON");
    EXPECT_THAT(Run("Card Name: A\nCard ID: 5\nCard Name: B\nCard ID: 6\n"), HasText("Added 0 cards"));
    // Two cards fail to be written, yet just one report joins the earlier one about Bad.
    EXPECT_EQ(App.Reports.size(), 2);
}

TEST_F(SpoilerImport, RemovalKeepsWhatOtherCardsStillNeed)
{
    const QString blocks = "Card Name: A\nCard Name: B\n";
    Put({"new/A.jpg", "new/LargeJPG/A.jpg"});
    Run(blocks);
    // Guest's path names the folder of A's small picture in another letter case. That is enough to
    // keep the small picture, while the large one is deleted.
    Catalogue.AddCard({.Id = 5, .Title = "Guest", .Set = "Other", .SmallImagePath = "SMALLJPG\\10604XXX\\5.jpg"});
    Catalogue.AddDeck("Mixed", {10604001, 5});

    EXPECT_THAT(Run(blocks + "Card Name: Never there\n", {}, ImportMode::Remove), HasText("Removed 2 cards!"));
    EXPECT_EQ(Column("CardTitle"), "Guest");
    EXPECT_EQ(Catalogue.Count("trelDecks_Cards"), 1);
    EXPECT_THAT(App.Db.DbLookupColumn("SELECT CardSetName FROM tlkpCardSets"), ElementsAre("Other"));
    EXPECT_THAT(Pictures(), ElementsAre("smalljpg/10604XXX/10604001.jpg=A.jpg"));
}

} // namespace
} // namespace game
