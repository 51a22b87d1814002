/*
 * Builds a small saved game record by record and runs it through one rehearsal again and again, in
 * turn with a variant that fails late. This shows both that the text form survives different line
 * breaks and that a failed check leaves nothing behind.
 */
#include "game/net/state/SavedGames.h"
#include "game/table/Zone.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/Testing.h"

namespace game {
namespace {

// Only the PLAY record varies. It must name I=4, which the C record before it introduces, or the
// file cannot be carried out.
SavedGameFile OnePlayerWithACardInPlay(const QString& play)
{
    SavedGameFile file{"owner"};
    for (const char* line :
         {"=LOADPLAYER;I=0;NAME=Ann;COLOR=5;WIDTH=15000;HEIGHT=9000;MALE=0;CONNECTED=1",
          "=SEAT;I=0;LIFE=20;DECKNAME=d;X=-1;Y=-1;SHOWN=0;SAVING=0;TARGETED=0", "=CARDS;P=0;NUMBERS=1,2;IDS=7,8"})
        file.State << Record::Parse(QString(line));
    for (const Zone zone : kPiles) {
        file.State << Record("PILE")
                          .Add("P", 0)
                          .Add("T", ZoneKeyword(zone))
                          .Add("VISIBLE", 0)
                          .Add("REVEAL", 0)
                          .Add("CONTROL", 0)
                          .Add("CONTENTS", zone == Zone::Library ? "2,1" : "");
    }
    for (const QString& line :
         {QString("=C;ID=7;I=4;P=0"), play, QString("=TURNSTATE;NB=1;ACTIVE=0;PHASE=0;COMBAT=0;EOT=0")})
        file.State << Record::Parse(line);
    return file;
}

TEST(SavedGameFileTest, FilesAreRehearsedOneAfterAnotherOnAnEmptyTable)
{
    const TestProgramFolder folder;
    SavedGameRehearsal rehearsal(folder.Folder());
    const SavedGameFile saved = OnePlayerWithACardInPlay("=PLAY;I=4;X=6000;Y=3000");
    const QStringList lines = saved.ToLines();
    // No record introduces I=9, so this file fails only after its seat, cards and piles have been
    // set up.
    const SavedGameFile broken = OnePlayerWithACardInPlay("=PLAY;I=9;X=6000;Y=3000");

    // Line breaks as written here, as another system writes them, and without the last one.
    for (const QString& text : {lines.join("\r\n") + "\r\n", lines.join('\n') + '\n', lines.join("\r\n")}) {
        const Expected<SavedGameFile> file = SavedGameFile::Parse(text);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->State, saved.State);
        // A failure half-way leaves no seat or card behind for the next file.
        EXPECT_TRUE(rehearsal.Check(*file));
        // From the second round on, the good file is checked right after this failure and must
        // still pass.
        EXPECT_FALSE(rehearsal.Check(broken));
    }
}

} // namespace
} // namespace game
