/*
 * Checks the deck file formats by themselves, then whole imports into a catalogue, and finally the
 * spoiler export. The format tests pass bytes straight to the readers and writers. The import
 * tests share a fixture that writes a file, runs the importer on it and collects what it tells,
 * after which the stored cards are read back from the database. The spoiler tests export catalogue
 * rows with their pictures and look at the resulting files.
 */
#include "game/decks/files/DeckImporter.h"
#include "game/decks/files/SpoilerExport.h"
#include "game/decks/files/TextDeckList.h"
#include "game/decks/files/ZarvicDecFile.h"
#include "game/foundation/catalogue/SpoilerFile.h"
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QtEndian>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the binary deck layout by hand: 8 zero bytes, then for each section a 4-byte count and 16
// bytes per card, 8 zero bytes, the name at 4 bytes per character, and 8 zero bytes. Main deck
// {300, 301}, sideboard {302} and no name give 8 + 36 + 20 + 8 + 0 + 8 = 80 bytes.
QByteArray OnlineDeck(const QList<int>& mainDeck, const QList<int>& sideboard, const QByteArray& name)
{
    // The value fills the first four bytes in little-endian order and the rest stay zero, so size
    // must be at least 4.
    const auto unit = [](qsizetype value, int size) {
        QByteArray bytes(size, '\0');
        qToLittleEndian<qint32>(static_cast<qint32>(value), bytes.data());
        return bytes;
    };
    QByteArray bytes(8, '\0');
    for (const QList<int>& section : {mainDeck, sideboard}) {
        bytes += unit(section.size(), 4);
        for (const int id : section)
            bytes += unit(id, 16);
    }
    bytes.append(8, '\0');
    for (const char character : name)
        bytes += unit(character, 4);
    return bytes.append(8, '\0');
}

TEST(XmlDeckFile, AnyTextSurvivesTheRoundTrip)
{
    const DeckFile deck{"Salt & <Séance> \"%1\"",     3,         "Żofia 🂡", "", " spaced ", "a@b", "one\r\n\r\ntwo",
                        {{1, "A & B"}, {1, "A & B"}}, {{2, "Æ"}}};
    for (const XmlLayout layout : {XmlLayout::Compact, XmlLayout::ElementPerLine}) {
        const QByteArray bytes = WriteXmlDeck(deck, layout);
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // "a" of "ance" is one.
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\"?>")
                    && bytes.contains("S\xE9"
                                      "ance"));
        EXPECT_EQ(ReadXmlDeck(bytes).Deck, deck);
    }
}

TEST(XmlDeckFile, ToleratesSomeFaultsAndNamesTheOthers)
{
    // Each case makes one replacement in this sound file. Usable says whether a deck still comes
    // out, and Text is the id of the first problem, 0 standing for none. A problem does not always
    // cost the deck: without the email element it is still read, without the sideboard element it
    // is not.
    const QByteArray sound = WriteXmlDeck({.Title = "é", .MainDeck = {{1, "A"}}}, XmlLayout::Compact);
    const struct {
        QByteArray From, To;
        bool Usable;
        int Text;
    } cases[] = {
        {"<decktypeid>0", "<DecTypeId>0", true, 0},
        {"\"1.0\"?>", "\"1.0\" encoding=\"UTF-8\"?>", true, 0},
        {"<decktypeid>0", "<dectypeid>1", false, 8026},
        {"</zevevazavuvezevez>", "", false, 8026},
        {"<sideboard></sideboard>", "", false, 8023},
        {"<email />", "", true, 8023},
        {" id=\"1\"", "", true, 8025},
    };
    for (const auto& [from, to, usable, text] : cases) {
        // The replacement is made in a copy, so that the faults do not pile up from case to case.
        const XmlDeckReading reading = ReadXmlDeck(QByteArray(sound).replace(from, to));
        EXPECT_EQ(reading.Deck.value_or(DeckFile()).Title, usable ? "é" : "") << to.constData();
        EXPECT_EQ(reading.Problems.value(0).TextId, text) << to.constData();
    }
}

TEST(TextDeckList, ReadsCountsNamesAndSections)
{
    // The count 2.9 is cut to 2 and -1 becomes 0, while 32768 is over the limit and makes a bad
    // line. The line with // inside it shows up neither as an entry nor as a bad line.
    const TextDeckList list = ReadTextDeckList("//name:   Mine\r\n 4   Ash  Fox \r\nsb: 2.9 Owl\n\n1 A // B\n-1 Owl\n"
                                               "32768 Owl\nOwl\nSB:\n3");
    EXPECT_EQ(list.Title, "Mine");
    EXPECT_EQ(list.Entries, QList<TextDeckList::Entry>({{4, "Ash Fox", false}, {2, "Owl", true}, {0, "Owl", false}}));
    EXPECT_THAT(list.BadLines, ElementsAre("32768 Owl", "Owl", "SB:", "3"));
    // The total is limited as well: at 32767 copies a line, only three of the thousand lines
    // become entries.
    EXPECT_EQ(ReadTextDeckList(QByteArray("32767 Owl\n").repeated(1000)).Entries.size(), 3);
}

TEST(ZarvicDecFile, ReadsNothingOutsideTheFile)
{
    const QByteArray bytes = OnlineDeck({300, 301}, {302}, "");
    EXPECT_EQ(ReadZarvicDecFile(bytes)->Sideboard, QList<int>{302});
    // Every shorter piece of the file, the empty one included, must be refused rather than read
    // past its end.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ReadZarvicDecFile(bytes.left(size))) << size;

    // The single card record starts at offset 12, after the 8 leading bytes and the count, so
    // offset 20 is the ninth byte of that record. The backslash in the given path is expected as a
    // slash in the file.
    QByteArray unknown = OnlineDeck({12345}, {}, "C:/a.dec");
    unknown[0] = 6;
    unknown[20] = 1;
    EXPECT_EQ(UnknownCardDeck(12345, "C:\\a.dec"), unknown);
    EXPECT_FALSE(IsZarvicDecFile(unknown));
}

// Fixture with three printings of Fox, ids 1 to 3 in different sets, so that the id found in a
// deck shows which printing the importer chose.
class DeckImport : public testing::Test {
protected:
    DeckImport()
    {
        Catalogue.AddCard({.Id = 1, .Title = "Fox", .Set = "Old"});
        Catalogue.AddCard({.Id = 2, .Title = "Fox", .Set = "Middle"});
        Catalogue.AddCard({.Id = 3, .Title = "Fox", .Set = "Promo"});
        Catalogue.AddCard({.Id = 4, .Title = "Salt & Sea", .Set = "Promo"});
        const auto note = [this](const QString& text) { Told.append(text); };
        QObject::connect(&Importer, &DeckImporter::Told, note);
        QObject::connect(&Importer, &DeckImporter::CardsReported, note);
    }

    // ASSERT_TRUE returns from the function it stands in and so needs a void one, which Import is
    // not. A failed write marks the test as failed, but Import still goes on to run the importer.
    void Put(const QString& name, const QByteArray& bytes) { ASSERT_TRUE(WriteFile(App.File(name), bytes)); }

    // The name of the file that counts as imported.
    QString Import(const QString& name, const QByteArray& bytes)
    {
        Put(name, bytes);
        // Told holds the messages of the latest import only. App.Reports is not cleared here and
        // keeps growing over several imports.
        Told.clear();
        return QFileInfo(Importer.Import(App.File(name))).fileName();
    }

    // Sideboard copies are negative.
    QString Cards(const QString& title)
    {
        // The factor is 1 for a main deck row and -1 for a sideboard row, so card 4 in the
        // sideboard reads -4. Sorting by rowid gives the order in which the cards were stored.
        return App.Db
            .DbLookupColumn("SELECT CardID * (1 - 2 * Sideboard) FROM trelDecks_Cards JOIN tblDecks USING (DeckID)"
                            " WHERE DeckTitle = ? ORDER BY trelDecks_Cards.rowid",
                            {title})
            .join(' ');
    }

    // Members are built in the order of declaration, and App must come first because the catalogue
    // and the importer are both constructed from it.
    TestStartup App;
    TestCatalogue Catalogue{App.Db};
    DeckImporter Importer{App};
    QStringList Told;
};

TEST_F(DeckImport, XmlFallsBackOnTitlesAndNeverReplacesADeck)
{
    // Id 1 is known and wins over the differing title. Id 90 is not, so "fox" is looked up without
    // regard to case and gives printing 3. Nope fails both ways and is left out, which leaves "1 3
    // -4". The file does not count as imported although its deck is stored.
    DeckFile deck{.Title = "Mine",
                  .TypePosition = 2,
                  .MainDeck = {{1, "Renamed"}, {90, "fox"}, {91, "Nope"}},
                  .Sideboard = {{4, ""}}};
    EXPECT_EQ(Import("a.xml", WriteXmlDeck(deck, XmlLayout::Compact)), "");
    EXPECT_EQ(Cards("Mine"), "1 3 -4");
    // Type position 2 in the file is stored as DeckTypeID 3.
    EXPECT_EQ(Catalogue.Count("tblDecks WHERE DeckTypeID = 3"), 1);
    EXPECT_THAT(Told, ElementsAre(testing::AllOf(HasText("left out: Nope\r\n\r\n"), HasText("set: fox"))));

    deck = {.Title = "MINE", .MainDeck = {{2, "Fox"}}};
    EXPECT_EQ(Import("a.xml", WriteXmlDeck(deck, XmlLayout::Compact)), "");
    EXPECT_EQ(Cards("Mine"), "1 3 -4");
    EXPECT_THAT(Told, ElementsAre(HasText("already")));
}

TEST_F(DeckImport, AnXmlFileWithoutTitleIsNamedAfterItself)
{
    const QByteArray xml = WriteXmlDeck({.Title = "", .MainDeck = {{1, "Fox"}}}, XmlLayout::ElementPerLine);
    EXPECT_EQ(Import("blank.xml", xml), "blank.xml");
    // Only the last suffix is dropped for the title, so this deck becomes "none.deck".
    EXPECT_EQ(Import("none.deck.xml", QByteArray(xml).replace("<title />", "")), "none.deck.xml");
    EXPECT_THAT(App.Reports, ElementsAre(HasText("title")));

    EXPECT_EQ(Cards("blank"), "1");
    EXPECT_EQ(Cards("none.deck"), "1");
    EXPECT_EQ(Catalogue.Count("tblDecks WHERE TRIM(DeckTitle) = ''"), 0);
}

TEST_F(DeckImport, ATextListTakesTheNewestPrintingThatIsNotExcluded)
{
    // Excluding Promo moves Fox from printing 3 to 2. Salt & Sea exists in Promo alone and is
    // still found, so an excluded set is passed over only where another printing exists. The
    // corrections are followed in a chain: Salt/Sea, Salt and Sea, Salt & Sea.
    Put("db/ExcludedSets.txt", "PROMO\r\n");
    Put("db/TitleCorrections.txt", "Salt/Sea\tSalt and Sea\r\nsalt and sea\tSalt & Sea\r\n");

    EXPECT_EQ(Import("burn.DEC", "4 fox\r\nsb: 2 Salt/Sea\r\n1 Nope\r\n"), "burn.DEC.xml");
    EXPECT_EQ(Cards("burn"), "2 2 2 2 -4 -4");
    EXPECT_THAT(Told, ElementsAre("The following cards were not found in the card database: \r\nNope\r\n"));
    EXPECT_EQ(Import("burn.dec.txt", "1 Fox"), "burn.dec.txt.xml");
    EXPECT_EQ(Cards("burn.dec"), "2");
}

// The catalogue's own order knows case in ASCII only; the program's matching does not.
TEST_F(DeckImport, TitlesMatchWithoutCaseBeyondAscii)
{
    Catalogue.AddCard({.Id = 5, .Title = "Æther Fox", .Set = "Old"});
    EXPECT_EQ(Import("list.dec", "3 \xE6THER FOX\r\n"), "list.dec.xml");
    EXPECT_EQ(Cards("list"), "5 5 5");

    EXPECT_EQ(Import("a.xml", WriteXmlDeck({.Title = "Éz deck", .MainDeck = {{5, "Æther Fox"}}}, XmlLayout::Compact)),
              "a.xml");
    EXPECT_EQ(Import("b.xml", WriteXmlDeck({.Title = "éZ DECK", .MainDeck = {{1, "Fox"}}}, XmlLayout::Compact)), "");
    EXPECT_THAT(Told, ElementsAre(HasText("already")));
    EXPECT_EQ(Cards("Éz deck"), "5");
}

TEST_F(DeckImport, AnOnlineDeckGoesThroughTheCardLists)
{
    // An online id leads to a title and a set code, and the code to a set name: 300 is Salt & Sea
    // in P, which is Promo, hence card 4. Ids 900 and 901 are in neither list; 900 occurs twice
    // but is told once.
    Put("db/CSMap.txt", "O,Old\r\nP,Promo,x\r\n");
    Put("db/cardmap.txt", "junk\r\n257,\"Fox\",0,0,O\r\n256,\"Fox\",0,0,O\r\n");
    Put("db/newcards.txt", "300,\"Salt & Sea\",0,0,P");
    const QByteArray bytes = OnlineDeck({256, 900, 257, 900, 300}, {901, 257}, "Web");

    EXPECT_EQ(Import("a.dec", bytes), "a.dec");
    EXPECT_EQ(Cards("Web"), "1 4 -1");
    EXPECT_THAT(Told, ElementsAre(HasText("900"), HasText("901")));
    EXPECT_TRUE(QFile::exists(App.File("Unknown Cards/901.dec")));
    EXPECT_EQ(Import("a.dec", bytes), "");

    // The deck titled Web is already stored, yet the only message concerns the missing list, so
    // that check comes before the one for the title.
    QFile::remove(App.File("db/cardmap.txt"));
    EXPECT_EQ(Import("a.dec", bytes), "");
    EXPECT_THAT(Told, ElementsAre(HasText("cardmap.txt")));
}

TEST_F(DeckImport, AFailureIsToldAndChangesNothing)
{
    // Main deck rows are stored before sideboard rows, so this trigger makes the import fail
    // halfway, after the first card has gone in.
    Catalogue.Run(
        "CREATE TRIGGER no BEFORE INSERT ON trelDecks_Cards WHEN NEW.Sideboard BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QByteArray xml =
        WriteXmlDeck({.Title = "A", .MainDeck = {{1, ""}}, .Sideboard = {{1, ""}}}, XmlLayout::Compact);
    // The cut at 30 bytes falls inside the second card record: 8 leading bytes, 4 for the count
    // and 16 for the first card make 28.
    const std::pair<QString, QByteArray> cases[] = {
        {"refused.xml", xml},
        {"short.xml", xml.left(200)},
        {"empty.xml", ""},
        {"short.dec", OnlineDeck({300, 301}, {}, "A").left(30)},
        {"one.dec", UnknownCardDeck(300, "a")},
    };
    for (const auto& [name, bytes] : cases) {
        // Import clears Told but not the reports. With both empty, the sum shows that each failure
        // gives exactly one message, whichever way it comes.
        App.Reports.clear();
        EXPECT_EQ(Import(name, bytes), "");
        EXPECT_EQ(Told.size() + App.Reports.size(), 1) << name;
        EXPECT_EQ(Catalogue.Count("tblDecks") + Catalogue.Count("trelDecks_Cards"), 1) << name;
    }
}

TEST(SpoilerExport, IsReadBackWithItsPictures)
{
    TestStartup app;
    TestCatalogue catalogue(app.Db);
    catalogue.AddCard({.Id = 7,
                       .Title = "Fox",
                       .Set = "Oak",
                       .Class = "Beast",
                       .Power = "2",
                       .Toughness = "*",
                       .Text = "It’s quick.\r\n\r\nT: Run.\nT: Hide.",
                       .SmallImagePath = "SMALLJPG\\00XXX\\00007.JPG",
                       .LargeImagePath = "own\\fox.png"});
    catalogue.AddCard({.Id = 8, .Title = "Spark", .Set = "Ash", .Type = "Instant"});
    catalogue.AddCard({.Id = 9, .Title = "Owl", .Set = "Oak"});
    // Only the large picture exists, which accounts for the counts 0 and 1. Its path differs in
    // case from the one in the catalogue and must be found all the same.
    ASSERT_TRUE(WriteFile(app.File("catalogue/Images/Own/Fox.png"), "large"));
    const GridRows rows = *QueryRows(app.Db, CardRowSelect() + " ORDER BY CardID");
    EXPECT_EQ(ProposedSpoilerName(rows), "Oak 2 Ash 1");

    const SpoilerTarget target(app, "../My: Set.b");
    // Dots, the slash, the colon and the space each become an underscore in the folder and file
    // names, while the header inside the file keeps the title as given.
    ASSERT_EQ(target.FilePath(), app.File("___My__Set_b/___My__Set_b.txt"));
    const CopiedPictures pictures = ExportSpoiler(app, target, rows, true).value();
    EXPECT_EQ(std::pair(pictures.Small, pictures.Large), std::pair(0, 1));
    EXPECT_EQ(ReadFile(target.Folder + "/LargeJPG/7.png").ValueOr({}), "large");

    SpoilerReader reader = OpenSpoilerFile(app, target.FilePath()).value();
    const clsCardInfo fox = reader.NextCard().value();
    EXPECT_EQ(reader.Header().SetTitle, "../My: Set.b");
    // The rules text comes back changed: the curly apostrophe is straight, the blank line is gone
    // and each line break is \r\n. The small image path is empty, as no small picture was copied.
    EXPECT_EQ(QStringList({QString::number(fox.CardID), fox.CardSetName, fox.CreatureClassName, fox.Toughness,
                           fox.RulesText, fox.SmallImagePath, fox.LargeImagePath})
                  .join('|'),
              "7|Oak|Beast|*|It's quick.\r\nT: Run.\r\nT: Hide.||own\\fox.png");
    EXPECT_EQ(reader.NextCard().value().SpellTypeName, "Instant");
    EXPECT_THAT(reader.TakeWarnings(), IsEmpty());
    EXPECT_THAT(app.Reports, IsEmpty());
}

TEST(SpoilerExport, NeitherLosesAPictureNorCopiesOtherFiles)
{
    TestStartup app;
    app.Options.ImageDir = app.File("Art");
    TestCatalogue(app.Db).AddCard(
        {.Id = 7, .Title = "Fox", .SmallImagePath = "SmallJPG\\7.jpg", .LargeImagePath = "..\\secret.key"});
    ASSERT_TRUE(WriteFile(app.File("Art/SmallJPG/7.jpg"), "small"));
    ASSERT_TRUE(WriteFile(app.File("secret.key"), "secret"));

    // The target folder is the image folder itself, so source and destination of the small picture
    // coincide and its content must survive. The large path leads out of that folder to a file
    // that does exist, so the 0 cannot come from a missing file.
    EXPECT_EQ(ExportSpoiler(app, {app, "Art"}, *QueryRows(app.Db, CardRowSelect()), true).value().Large, 0);
    EXPECT_EQ(ReadFile(app.File("Art/SmallJPG/7.jpg")).ValueOr({}), "small");
}

} // namespace
} // namespace game
