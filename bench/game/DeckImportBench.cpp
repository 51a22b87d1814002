#include "game/decks/CardRow.h"
#include "game/decks/DeckVerdicts.h"
#include "game/decks/files/DeckImporter.h"
#include "game/decks/files/XmlDeckFile.h"
#include "platform/Ansi.h"
#include "platform/Files.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <benchmark/benchmark.h>

// Decks against a catalogue of 30,000 cards: each card of a deck is looked up by its title, once or more.

namespace game {
namespace {

constexpr int kCards = 30'000;
constexpr int kSets = 60;
constexpr int kDeckCards = 75;

// Every title has two printings, in sets of different blocks; about one in twenty has an accented letter.
QString Title(int card)
{
    const int title = card % (kCards / 2);
    return QString("%1arden of %2 %3")
        .arg(QString(QChar(65 + title * 7 % 26)), title % 20 ? "Stone" : "Séance")
        .arg(title);
}

class Catalogue {
public:
    Catalogue()
    {
        TestCatalogue catalogue(Startup.Db);
        for (int set = 1; set <= kSets; ++set)
            catalogue.AddSet(QString("Bench Set %1").arg(set), 2 + set % 6);
        catalogue.AddCard({.Id = 1, .Title = Title(1), .Set = "Bench Set 1"});
        // The titles of Title(), written in SQL.
        catalogue.Run(R"(
            WITH RECURSIVE n(i, t) AS (SELECT 2, 2 UNION ALL SELECT i + 1, (i + 1) % 15000 FROM n WHERE i < 30000)
            INSERT INTO tblCards (CardID, CardTitle, CardSetID, RarityCode, SpellTypeID, CreatureClassID,
                                  TournTypeIID, TournType1_5ID, TournTypeExtendedID, TournTypeIIID)
            SELECT i, char(65 + t * 7 % 26) || 'arden of ' || IIF(t % 20, 'Stone ', 'Séance ') || t,
                   (SELECT CardSetID FROM tlkpCardSets WHERE CardSetName = 'Bench Set ' || (i % 60 + 1)),
                   RarityCode, SpellTypeID, CreatureClassID, 2, 2, 2, 2
            FROM n, tblCards WHERE CardID = 1)");
    }

    // Titles as a player writes them, not always in the catalogue's case.
    static QStringList DeckTitles()
    {
        QStringList titles;
        for (int copy = 0; copy < kDeckCards; ++copy) {
            const QString title = Title(copy * 397 + 11);
            titles.append(copy % 3 ? title : title.toUpper());
        }
        return titles;
    }

    void ForgetDecks()
    {
        Startup.Db.Query("DELETE FROM trelDecks_Cards");
        Startup.Db.Query("DELETE FROM tblDecks WHERE DeckID > 1");
    }

    TestStartup Startup;
};

// With 0 a text list, whose cards are found by title and then by id; with 1 an XML file that names its cards only.
void ImportDeck(benchmark::State& state)
{
    Catalogue catalogue;
    const QStringList titles = Catalogue::DeckTitles();
    QByteArray bytes;
    QString name = "bench.dec";
    if (state.range(0) == 0) {
        for (const QString& title : titles)
            bytes += ToAnsi("1 " + title + "\r\n");
    } else {
        DeckFile deck{.Title = "Bench"};
        for (const QString& title : titles)
            deck.MainDeck.append({std::nullopt, title});
        bytes = WriteXmlDeck(deck, XmlLayout::Compact);
        name = "bench.xml";
    }
    const QString path = catalogue.Startup.File(name);
    if (!WriteFile(path, bytes))
        return state.SkipWithError("cannot write the deck");

    DeckImporter importer(catalogue.Startup);
    for (auto _ : state) {
        state.PauseTiming();
        catalogue.ForgetDecks();
        state.ResumeTiming();
        benchmark::DoNotOptimize(importer.Import(path));
    }
    const int copies = catalogue.Startup.Db.Query("SELECT COUNT(*) FROM trelDecks_Cards").Number();
    if (copies != kDeckCards)
        return state.SkipWithError("cards are missing");
    state.SetLabel("target: under 20 ms");
}

BENCHMARK(ImportDeck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The editor's verdict for the block, which looks up each card's set and, outside the deck's block, its printings.
void JudgeDeck(benchmark::State& state)
{
    Catalogue catalogue;
    QStringList ids;
    for (int copy = 0; copy < kDeckCards; ++copy)
        ids.append(QString::number(copy * 397 % kCards + 1));
    const GridRows deck =
        QueryRows(catalogue.Startup.Db, CardRowSelect() + " WHERE CardID IN (" + ids.join(',') + ")").ValueOr({});
    if (deck.size() != kDeckCards)
        return state.SkipWithError("cards are missing");

    for (auto _ : state)
        benchmark::DoNotOptimize(
            CheckDeckLegality(deck, CardColumn::Block, catalogue.Startup.Db, catalogue.Startup.BasicLandTitles));
    state.SetLabel("target: under 10 ms");
}

BENCHMARK(JudgeDeck)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
