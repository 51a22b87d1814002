/*
 * Checks the catalogue database from two sides: through the program's own Database and through the
 * stock sqlite3 tool, which has to be on the search path. The program ignores case beyond ASCII,
 * while the indexes in the file must stay in the order of SQLite's own NOCASE, or other programs
 * would miss rows. WriteInEarlierOrder produces files that break this rule, and the tests around
 * it follow what OpenFile does with them. The rest covers lookups, nested transactions, and
 * opening a catalogue folder, where an Access file is first turned into a working copy.
 */
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/CatalogueFile.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/Testing.h"
#include "tests/support/game/TestCatalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sqlite3.h>

namespace game {
namespace {

using namespace std::chrono_literals;

// What another program makes of the file: the stock command-line tool, with SQLite's own NOCASE.
QString StockSqlite(const QString& path, const QString& sql)
{
    QProcess tool;
    tool.start("sqlite3", {path, sql});
    // waitForFinished is also false when the tool could not be started. The error text is returned
    // as if it were the result, so a comparison with the expected text fails and shows the cause.
    if (!tool.waitForFinished(60'000) || tool.exitCode() != 0)
        return "failed: " + tool.readAllStandardError();
    // The tool ends its output with a line break; trimming it lets a single value be compared
    // directly. Several rows stay separated by line breaks.
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

TEST(Database, TextIgnoresCaseBeyondAsciiInAFileThatOtherProgramsTrust)
{
    TestCatalogue catalogue;
    for (const char* title : {"Ærial Séance", "bog", "Crag's Edge", "Ash", "éa", "Éz"})
        catalogue.AddCard({.Title = title});
    // These titles sort differently in the two orders. Ignoring case beyond ASCII gives æa, ÆB,
    // éa, Éz; NOCASE leaves É and é apart and goes by their bytes, which gives ÆB, Éz, æa, éa.
    for (const char* title : {"éa deck", "Éz deck", "ÆB deck", "æa deck"})
        catalogue.AddDeck(title, {});
    const auto titles = [&](const QString& condition, const QString& value) {
        return catalogue.Db().DbLookupColumn("SELECT CardTitle FROM tblCards WHERE " + condition, {value}).join('|');
    };

    EXPECT_EQ(titles("CardTitle = ? COLLATE CASELESS", "æRIAL SÉANCE"), "Ærial Séance");
    // The underscore stands for the a in Séance. The pattern also has to bridge the text between
    // and after the typed pieces, here "ial" and "ce".
    EXPECT_EQ(titles("CardTitle LIKE ?", SqlLikePattern("ær SÉ_n")), "Ærial Séance");
    // The escape character makes the apostrophe literal, and the percent sign then matches "s
    // Edge". This is the form of LIKE that takes a third argument, which must ignore case as well.
    EXPECT_EQ(titles("CardTitle LIKE ? ESCAPE '!'", "CRAG!'%"), "Crag's Edge");
    EXPECT_EQ(titles("CardTitle = ? COLLATE CASELESS", "ÉZ"), "Éz");
    // READING sorts Æ and é near their plain letters. Byte order would give Ash, Crag's Edge, bog,
    // Ærial Séance, Éz, éa.
    EXPECT_EQ(titles("CardTitle <> ? ORDER BY CardTitle COLLATE READING", ""),
              "Ærial Séance|Ash|bog|Crag's Edge|éa|Éz");

    // The check compares neighbouring index entries using the tool's own NOCASE, so "ok" means
    // that the program wrote them in that order.
    EXPECT_EQ(StockSqlite(catalogue.Path(), "PRAGMA integrity_check"), "ok");
    for (const char* title : {"Éz deck", "éa deck", "ÆB deck"}) {
        EXPECT_EQ(
            StockSqlite(catalogue.Path(), QString("SELECT DeckTitle FROM tblDecks WHERE DeckTitle = '%1'").arg(title)),
            title);
    }
}

TEST(Database, ACaselessLookupFindsItsRowsThroughTheIndex)
{
    // Long enough that a condition with a term for each of its letters' other forms is too deep for SQLite.
    const QString longTitle = QString("Éé").repeated(527) + "É";
    // The long title has 527 pairs and one more letter, 1055 in all. This variant is lower case
    // except at index 1000, so a comparison that gives up early cannot tell it apart.
    QString longOther = longTitle.toLower();
    longOther[1000] = u'É';
    // Told from the value only past the letters that have stretches of their own.
    const QString longLate = longTitle.toUpper().left(100) + longTitle.mid(100).toLower();
    TestCatalogue catalogue;
    // Near misses stand among the spellings to be found: ÆRIAL SEANCE without its accent, Skulls
    // with one letter more, eight é beside seven, and the long title with an s appended. The order
    // counts too, since results are read back by CardID.
    for (const QString& title : QStringList{"Ærial Séance",
                                            "ærial sÉance",
                                            "ÆRIAL SEANCE",
                                            "Éz",
                                            "éz",
                                            "Skull",
                                            "ſkull",
                                            "SKULL",
                                            "Skulls",
                                            "s\u212Aull",
                                            "ΣΟΦΟΣ",
                                            "σοφο\u03C2",
                                            "ÉÉÉÉÉÉÉ",
                                            "éééééééé",
                                            "ééééééé",
                                            "Ash",
                                            "",
                                            "Crag's Edge",
                                            longTitle,
                                            longOther,
                                            longLate,
                                            longTitle.toUpper() + "s",
                                            "Sorcerous Spellbook Keeper's Sisters"})
        catalogue.AddCard({.Title = title});
    Database& db = catalogue.Db();

    // Seven letters with two forms each, as in ÉéÉéÉéÉ, already make 128 spellings. Σοφοσ has to
    // find the title with a final sigma, which is a third form of that letter.
    const struct {
        QString Value;
        QStringList Found;
    } cases[] = {
        {"æRIAL SÉANCE", {"Ærial Séance", "ærial sÉance"}},
        {"ÉZ", {"Éz", "éz"}},
        {"Σοφοσ", {"ΣΟΦΟΣ", "σοφο\u03C2"}},
        // Too many spellings to name each.
        {"ÉéÉéÉéÉ", {"ÉÉÉÉÉÉÉ", "ééééééé"}},
        // The long s and the Kelvin sign, which fold into ASCII letters.
        {"skull", {"Skull", "ſkull", "SKULL", "s\u212Aull"}},
        {"ſKULL", {"Skull", "ſkull", "SKULL", "s\u212Aull"}},
        {"SORCEROUS SPELLBOOK KEEPER'S SISTERS", {"Sorcerous Spellbook Keeper's Sisters"}},
        {"crag's edge", {"Crag's Edge"}},
        {"", {""}},
        {"Ærial", {}},
        {longTitle.toUpper(), {longTitle, longOther, longLate}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Value.left(40));
        // The condition and its values belong together: Sql holds the placeholders that Values
        // fills in order.
        const TextCondition condition = CaselessEquals("CardTitle", each.Value);
        const QStringList found = db.DbLookupColumn(
            "SELECT CardTitle FROM tblCards WHERE " + condition.Sql + " ORDER BY CardID", condition.Values);
        EXPECT_EQ(found, each.Found);
        // What a whole reading with CASELESS finds, and what another program finds with SQLite's NOCASE.
        EXPECT_EQ(
            db.DbLookupColumn("SELECT CardTitle FROM tblCards WHERE CardTitle = ? COLLATE CASELESS ORDER BY CardID",
                              {each.Value}),
            found);
        // The tool takes a finished statement with nothing bound, so the value has to be quoted
        // into it, including the apostrophe in "crag's edge".
        const QString stock =
            StockSqlite(catalogue.Path(), "SELECT CardTitle FROM tblCards WHERE CardTitle = " + SqlQuote(each.Value)
                                              + " COLLATE NOCASE ORDER BY CardID");
        // NOCASE may find fewer rows, but none that the program misses: for "skull" it gives Skull
        // and SKULL, without the long s and the Kelvin sign. Empty parts are skipped because an
        // output without rows would otherwise count as an empty title.
        for (const QString& title : stock.split('\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(found.contains(title)) << title.left(40).toStdString();
        QStringList plan;
        // The fourth column of a query plan is its description. A step that uses an index to reach
        // its rows begins with SEARCH, one that walks a whole table or index with SCAN.
        for (const QStringList& step :
             db.Query("EXPLAIN QUERY PLAN SELECT CardID FROM tblCards WHERE " + condition.Sql, condition.Values).Rows)
            plan.append(step.value(3));
        EXPECT_THAT(plan.join('|'), testing::Not(HasText("SCAN"))) << "every row is read";
    }
}

// As earlier copies of the program wrote it: NOCASE replaced by one that ignores case beyond ASCII.
void WriteInEarlierOrder(const QString& path, const QStringList& statements)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &handle), SQLITE_OK);
    // SQLite passes lengths in bytes and text that need not end in a zero, so both sizes must be
    // handed on to the conversion.
    const auto compare = [](void*, int leftSize, const void* left, int rightSize, const void* right) {
        return QString::fromUtf8(static_cast<const char*>(left), leftSize)
            .compare(QString::fromUtf8(static_cast<const char*>(right), rightSize), Qt::CaseInsensitive);
    };
    // A collation belongs to the connection and not to the file. The schema goes on naming NOCASE,
    // while the entries inserted from here on are placed by this comparison; registering it after
    // the statements would leave the file in order.
    sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, compare);
    for (const QString& sql : statements)
        EXPECT_EQ(sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(handle);
}

TEST(Database, AnEarlierCopysIndexesArePutInSqlitesOrderOnceAndNothingElseChanges)
{
    // Each alone is out of order: the decks' index by title, the cards' by title, set and version, or the cards' by set
    // and rarity, in its second column only.
    const struct {
        // In the second case the earlier order takes all three titles as equal and sorts by set,
        // giving cards 5, 6, 7. SQLite wants both Éa before éa, giving 5, 7, 6, so a search for
        // 'Éa' that trusts the index could stop at 6 and miss 7.
        QStringList Rows;
        const char* Lookup;
        // What the tool prints. In the first case the deck is the third one inserted but has ID 4,
        // because a new TestCatalogue already holds a deck.
        const char* Found;
    } cases[] = {
        {{"INSERT INTO tblDecks (DeckTitle, DeckTypeID) VALUES ('Ab', 1), ('éa deck', 1), ('Éz deck', 1), ('ba', 1)"},
         "SELECT DeckID FROM tblDecks WHERE DeckTitle = 'Éz deck'",
         "4"},
        {{"INSERT INTO tlkpCardSets (CardSetID, CardSetName) VALUES (8, 'A'), (9, 'B')",
          "INSERT INTO tblCards (CardID, CardTitle, CardSetID) VALUES (5, 'Éa', 8), (6, 'éa', 9), (7, 'Éa', 9)"},
         "SELECT group_concat(CardID) FROM tblCards WHERE CardTitle = 'Éa'",
         "5,7"},
        {{"INSERT INTO tlkpCardSets (CardSetID, CardSetName) VALUES (8, 'A')",
          "INSERT INTO tblCards (CardID, CardTitle, CardSetID, RarityCode) VALUES (5, 'a', 8, 'é'), (6, 'b', 8, 'É')"},
         "SELECT group_concat(CardID) FROM tblCards WHERE CardSetID = 8 AND RarityCode = 'É'",
         "6"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Lookup);
        const TestCatalogue empty;
        const QString path = empty.Path();
        WriteInEarlierOrder(path, each.Rows);
        // Without this the case would prove nothing: the rows must really have left an index out
        // of order.
        ASSERT_NE(StockSqlite(path, "PRAGMA integrity_check"), "ok");
        // A dump holds the schema and the rows as SQL, but not the order of index entries, so
        // rebuilding an index must leave it the same.
        const QString before = StockSqlite(path, ".dump");

        QByteArray reordered;
        for (int opening = 0; opening < 2; ++opening) {
            Database db;
            ASSERT_TRUE(db.OpenFile(path));
            db.Close();
            // Read after Close, so that the bytes are those the first opening left behind. The
            // second opening has to find nothing to mend.
            if (opening == 0)
                reordered = *ReadFile(path);
        }
        EXPECT_EQ(StockSqlite(path, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(StockSqlite(path, each.Lookup), each.Found);
        EXPECT_EQ(StockSqlite(path, ".dump"), before);
        EXPECT_EQ(*ReadFile(path), reordered) << "the second opening wrote the file";
        // Changing indexed text makes SQLite find and remove the old entries before it adds new
        // ones, which only leaves a sound file if they were where NOCASE expects them.
        EXPECT_EQ(StockSqlite(path, "UPDATE tblCards SET CardTitle = CardTitle || 'é', RarityCode = 'É';"
                                    " UPDATE tblDecks SET DeckTitle = 'É' || DeckTitle; PRAGMA integrity_check"),
                  "ok");
    }
}

TEST(Database, AnEarlierCopysFileThatCannotBeMendedIsReadInItsOwnOrder)
{
    const TestCatalogue empty;
    const QString path = empty.Path();
    WriteInEarlierOrder(path, {"INSERT INTO tblDecks (DeckTitle, DeckTypeID) VALUES ('Ab', 1), ('éa deck', 1),"
                               " ('Éz deck', 1), ('ba', 1)"});
    // Another program is writing to it.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock without changing anything. Others can still read the
    // file, so it opens, but its indexes cannot be rewritten.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Database db;
    ASSERT_TRUE(db.OpenFile(path));
    for (const char* title : {"ÉZ DECK", "éa deck", "ba"}) {
        // The index is still in the earlier order, and the condition must find its rows
        // regardless, in the stored case and in another.
        const TextCondition titled = CaselessEquals("DeckTitle", title);
        EXPECT_NE(db.DbLookup("SELECT DeckID FROM tblDecks WHERE " + titled.Sql, titled.Values), "") << title;
    }
    // Closed only after the lookups, since closing ends the transaction and gives up the lock.
    sqlite3_close(writer);
}

TEST(Database, AnIndexThatCannotBeReadThroughIsAnErrorNotAnEarlierOrder)
{
    TestCatalogue sound;
    sound.AddDeck("éa deck", {});
    sound.AddDeck("Éz deck", {});
    const QString path = sound.Path();
    // Picks one index of the decks that has a NOCASE column. The tool prints its name and root
    // page as "name|page", hence the split into two parts.
    const QStringList index = StockSqlite(path, "SELECT m.name, m.rootpage FROM sqlite_master AS m,"
                                                " pragma_index_xinfo(m.name) AS x WHERE m.tbl_name = 'tblDecks'"
                                                " AND x.coll = 'NOCASE' LIMIT 1")
                                  .split('|');
    ASSERT_EQ(index.size(), 2);
    const int pageSize = StockSqlite(path, "PRAGMA page_size").toInt();
    sound.Db().Close();
    QFile file(path);
    // SQLite numbers pages from 1, so page 5 of 4096 bytes starts at 16384. The product is
    // computed in 64 bits.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(qint64(index[1].toInt() - 1) * pageSize));
    // A page of 0xFF bytes has no valid page type, so walking the index fails outright instead of
    // merely showing entries in an odd order.
    file.write(QByteArray(pageSize, '\xFF'));
    file.close();

    const QTemporaryDir home;
    SettingsStore settings(home.filePath("Tavrune.conf"));
    Database db(settings);
    const Result opened = db.OpenFile(path);
    ASSERT_FALSE(opened);
    EXPECT_THAT(opened.Error(), HasText("malformed"));
    EXPECT_FALSE(db.IsOpen());
    // No note may be left for a file that failed, or a later opening could take its indexes as
    // checked.
    EXPECT_EQ(settings.Find("CatalogueIndexesInOrder"), std::nullopt);
}

TEST(Database, AFileFoundInOrderIsCheckedAgainOnlyOnceItHasChanged)
{
    // Two files of one size, but one written in the earlier order.
    const TestCatalogue sound;
    const TestCatalogue earlier;
    const QString rows = "INSERT INTO tblDecks (DeckTitle, DeckTypeID) VALUES ('éa', 1), ('Éz', 1)";
    ASSERT_EQ(StockSqlite(sound.Path(), rows), "");
    WriteInEarlierOrder(earlier.Path(), {rows});
    const QByteArray misordered = *ReadFile(earlier.Path());
    // With equal sizes, the modification time is the one outward sign that can tell the two files
    // apart.
    ASSERT_EQ(misordered.size(), QFileInfo(sound.Path()).size());

    const QTemporaryDir home;
    SettingsStore settings(home.filePath("Tavrune.conf"));
    const QString path = sound.Path();
    // Each opening uses a new Database, so whatever is remembered between them has to come from
    // the shared settings.
    const auto open = [&] {
        Database db(settings);
        EXPECT_TRUE(db.OpenFile(path));
    };
    const auto modified = [&] { return QFileInfo(path).lastModified(); };
    const auto backdate = [&](const QDateTime& time) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
    };

    open();
    const QDateTime seen = modified();
    // The misordered bytes replace the sound ones and the old time is put back. Size and time now
    // match what the first opening saw, so the check is skipped and the disorder remains.
    ASSERT_TRUE(WriteFile(path, misordered));
    backdate(seen);
    open();
    EXPECT_NE(StockSqlite(path, "PRAGMA integrity_check"), "ok") << "the unchanged file was checked again";

    // An earlier time counts as a change too; the file need not look newer.
    backdate(seen.addSecs(-60));
    open();
    EXPECT_EQ(StockSqlite(path, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(StockSqlite(path, "SELECT DeckID FROM tblDecks WHERE DeckTitle = 'Éz'"), "3");
}

TEST(Database, TellsRowsNullsAndFailuresApart)
{
    TestCatalogue catalogue;
    Database& db = catalogue.Db();

    // A null QString is bound as empty text and comes back valid, while an invalid QVariant is
    // bound as NULL and comes back invalid.
    const QVariantMap row = db.DbLookupRow("SELECT ? AS Unset, ? AS Absent", {QString(), QVariant()}).value();
    EXPECT_TRUE(row["Unset"].isValid());
    EXPECT_FALSE(row["Absent"].isValid());
    // The colon and the question mark inside the quotes must not be taken for placeholders.
    EXPECT_EQ(db.DbLookup("SELECT " + SqlQuote("it's :a ?")), "it's :a ?");
    EXPECT_EQ(db.DbLookupLast("SELECT RulesName FROM tlkpTournamentRules ORDER BY RulesID"), "Banned");
    EXPECT_EQ(db.DbLookupLast("SELECT CardID FROM tblCards"), "");
    // Shows how values turn into text: true becomes 1, a double keeps the digits needed to tell it
    // from 0.3, and a blob is read as UTF-8.
    EXPECT_EQ(db.Query("SELECT ?, 2.5, 0.1 + 0.2, x'C3A9', ?", {true, 1e20}).Rows.value(0),
              QStringList({"1", "2.5", "0.30000000000000004", "é", "1e+20"}));

    // Rows count as affected even when their value stays the same.
    EXPECT_EQ(db.Query("UPDATE tlkpTournamentRules SET RulesName = RulesName").Affected, 4);
    // SQLite keeps the count of the last change to rows, so without care this would report the 4
    // of the statement before.
    EXPECT_EQ(db.Query("CREATE TABLE extra (a)").Affected, 0);
    // The last statement fails while rows are being read, not when it is prepared: with RulesID 2
    // it reaches -9223372036854775808, whose absolute value does not fit in 64 bits.
    for (const char* bad :
         {"", "SELECT nothing", "SELECT 1; SELECT 2", "INSERT INTO trelDecks_Cards VALUES (1, 9, 1, 0)",
          "SELECT abs(-9223372036854775806 - RulesID) FROM tlkpTournamentRules"})
        EXPECT_FALSE(db.Query(bad)) << bad;
}

TEST(Database, AFailedTransactionUndoesOnlyItsOwnWork)
{
    TestCatalogue catalogue;
    Database& db = catalogue.Db();
    const auto addThenFail = [&] {
        catalogue.AddDeck("Lost", {});
        return Result(Failure("no"));
    };

    EXPECT_EQ(db.Transaction(addThenFail).Error(), "no");
    // The inner failure takes back the inner deck alone. The outer transaction goes on, adds its
    // own and commits.
    EXPECT_TRUE(db.Transaction([&] {
        EXPECT_FALSE(db.Transaction(addThenFail));
        catalogue.AddDeck("Kept", {});
        return Result();
    }));
    EXPECT_EQ(db.DbLookupColumn("SELECT DeckTitle FROM tblDecks ORDER BY DeckID").join(u','), "Owned,Kept");
}

class CatalogueOpening : public testing::Test {
protected:
    Result Open() { return Db.Open(Folder.path(), Program.Folder().Path()); }
    void Put(const QByteArray& bytes) { ASSERT_TRUE(WriteFile(Folder.filePath("Mystral.MDB"), bytes)); }
    // Hidden files are listed as well, so that a leftover temporary file would show.
    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden); }

    TestProgramFolder Program;
    QTemporaryDir Folder;
    Database Db;
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first: 4 bytes, 15 letters and spaces, and 2 more bytes make 21.
    const QByteArray AccessSignature = QByteArray("\0\1\0\0Standard Jet DB\0\1", 21);
};

TEST_F(CatalogueOpening, AMissingOrDamagedFileFailsAndCreatesNothing)
{
    // SQLite by default creates a file that is not there, so a failed opening must also leave the
    // folder empty.
    EXPECT_FALSE(Open());
    EXPECT_EQ(Files(), QStringList());

    const QByteArray sound = *ReadFile(Program.File("db/empty.mdb"));
    // An empty file, plain text, a catalogue cut off after 5000 bytes, and one that begins like an
    // Access file without being one.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("text"), sound.left(5000), AccessSignature + sound}) {
        Put(bytes);
        EXPECT_FALSE(Open());
        EXPECT_FALSE(Db.IsOpen());
        EXPECT_EQ(Files(), QStringList{"Mystral.MDB"});
    }
    Put(sound);
    EXPECT_TRUE(Open());
}

TEST_F(CatalogueOpening, ACopyThatHangsIsEnded)
{
    const QString copier = Program.File("db/AccessCopy");
    // exec makes the sleep take over the shell's process, so ending that process leaves no child
    // running for the remaining time.
    ASSERT_TRUE(WriteFile(copier, "#!/bin/sh\nexec sleep 600\n"));
    Put(AccessSignature);

    // The signature alone is enough to have the copier started. The limit of 50 ms is far below
    // the 600 seconds it would sleep.
    EXPECT_THAT(WorkingDatabase(Folder.path(), Program.Folder().Path(), 50ms).Error(), HasText("timed out"));
    EXPECT_EQ(Files(), QStringList{"Mystral.MDB"});
}

TEST_F(CatalogueOpening, AnAccessFileIsCopiedOnceAndLeftAlone)
{
    if (qEnvironmentVariableIsEmpty("TAVRUNE_FIXTURES"))
        GTEST_SKIP() << "TAVRUNE_FIXTURES does not name the folder of access-catalogue.mdb";
    const QByteArray access = ReadFile(qEnvironmentVariable("TAVRUNE_FIXTURES") + "/access-catalogue.mdb").ValueOr({});

    // Half a file must fail without leaving anything that the next opening would take for a
    // finished copy.
    Put(access.left(access.size() / 2));
    EXPECT_FALSE(Open());

    Put(access);
    ASSERT_TRUE(Open());
    TestCatalogue catalogue(Db);
    EXPECT_EQ(catalogue.Count("tblCards"), 6);
    EXPECT_EQ(catalogue.Count("tlkpCardSets WHERE CommonBooster"), 1);
    EXPECT_EQ(
        catalogue.Count("trelDecks_Cards JOIN tblDecks USING (DeckID) WHERE DeckTitle = 'embers' AND Sideboard = 0"),
        5);
    EXPECT_EQ(Db.DbLookup("SELECT RulesText FROM tblCards WHERE CardTitle = 'ærial wisp' COLLATE CASELESS"),
              "Drifts — never blocks.");
    // Long text has to come through the copying uncut.
    EXPECT_GT(Db.DbLookup("SELECT RulesText FROM tblCards WHERE CardID = 103").size(), 16384);
    // ID 3 follows the two decks that came from the Access file.
    EXPECT_EQ(catalogue.AddDeck("Mine", {101}), 3);

    // A second copying would lose the new deck and bring the count back to 2.
    ASSERT_TRUE(Open());
    EXPECT_EQ(catalogue.Count("tblDecks"), 3);
    EXPECT_EQ(*ReadFile(Folder.filePath("Mystral.MDB")), access);
}

} // namespace
} // namespace game
