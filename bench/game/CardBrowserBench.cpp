/*
 * Times the card browser on a large catalogue and sets each result beside the cost of comparable
 * SQL run without the window. The fixture fills a catalogue, opens the window and grabs it to
 * force painting. Each benchmark builds its own fixture before the timed loop, so filling the
 * catalogue is never counted. Once the loop is over, the fixture reads the same database file
 * through a second, read-only connection. Open must come before Paint, which uses the window that
 * Open creates.
 */
#include "game/decks/search/CardQuery.h"
#include "game/decks/ui/frmDataEnv.h"
#include "game/decks/ui/search/SearchPanel.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/ui/Grid.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestStartup.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <numeric>
#include <utility>

// The card browser on 30,000 cards, from the command until the window is painted. The counter "bare_ms" is the
// same query read through SQLite alone. Aims: opening, listing and sorting 300 ms each, a text search 50 ms.

namespace game {
namespace {

// Titles repeat so that a search for one word finds about 600 cards.
const QString kFillCatalogue = R"(
    WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)
    INSERT INTO tblCards (CardID, CardTitle, CardSetID, ColorCode, CastingCost, Power, Toughness, RulesText,
                          OracleText, FlavorText, RarityCode, SpellTypeID, CreatureClassID, SmallImagePath,
                          LargeImagePath, TournTypeIID, TournType1_5ID, TournTypeExtendedID, TournTypeIIID)
    SELECT i, char(65 + i * 7 % 26) || 'arden of ' || IIF(i % 50, 'Stone ', 'Ember ') || (i * 7919 % 30011), CardSetID,
           substr('WUBRG', i % 5 + 1, 1), (i * 31 % 7) || 'R', i % 6, i % 7, RulesText || i, RulesText || i,
           'Nobody who crossed the river that night spoke of it again.', 'C', SpellTypeID, CreatureClassID,
           'Small\' || i || '.jpg', 'Large\' || i || '.jpg', 2, 2, 2, 2
    FROM n, tblCards WHERE CardID = 1)";

class Browser {
public:
    Browser()
    {
        TestCatalogue catalogue(m_startup.Db);
        // Card 1 is the template for the fill: the SQL joins its counter to this one row and
        // copies its set, types and rules text into cards 2 to 30000, so it must exist first. Card
        // 50, for example, becomes "Marden of Ember 5807", and every fiftieth card after it is an
        // "Ember" too, which makes 600.
        catalogue.AddCard({.Id = 1,
                           .Title = "First",
                           .Text = "Whenever this creature attacks, draw a card, then "
                                   "discard a card unless you control two or more lands. "});
        catalogue.Run(kFillCatalogue);
        QList<int> deck(60);
        // The deck holds ids 1 to 60, all of which the fill has just created.
        std::iota(deck.begin(), deck.end(), 1);
        catalogue.AddDeck("A deck", deck);
        // SQLite itself tells where the open database lies, so that BareMilliseconds can open the
        // same file.
        m_file = catalogue.Run("SELECT file FROM pragma_database_list").Text();
    }

    // A second call builds the new window before the assignment destroys the old one, so a
    // reference from an earlier call dangles. In BrowserOpens, every round after the first
    // therefore also pays for closing the previous window.
    DataEnvForm& Open()
    {
        m_window = std::make_unique<frmDataEnv>(m_startup, m_link);
        m_window->resize(1920, 1080);
        m_window->show();
        return *m_window->findChild<DataEnvForm*>();
    }

    // grab() renders the whole window into a pixmap before it returns, so no event loop has to
    // turn for the painting to be counted.
    void Paint() const { benchmark::DoNotOptimize(m_window->grab()); }

    double BareMilliseconds(const CardQuery& query) const
    {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        sqlite3_open_v2(m_file.toUtf8(), &db, SQLITE_OPEN_READONLY, nullptr);
        // SQLite keeps custom functions and collations per connection, so this one needs its own
        // before a query is prepared. Opening and this setup stay outside the timer.
        InstallCaseFolding(db);
        QElapsedTimer timer;
        timer.start();
        sqlite3_prepare_v2(db, query.Sql.toUtf8(), -1, &statement, nullptr);
        int parameter = 0;
        // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
        // it copy the text at once, since the temporary UTF-8 bytes are gone when the statement
        // ends.
        for (const QVariant& value : query.Values)
            sqlite3_bind_text(statement, ++parameter, value.toString().toUtf8(), -1, SQLITE_TRANSIENT);
        // Rows are produced only as they are stepped through, so every column of every row is
        // fetched to make the query do its full work.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        }
        const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return milliseconds;
    }

private:
    // The order matters: the table and the link are built on the startup, and the window on both
    // startup and link. Being last, the window is destroyed first, while all it uses still exists.
    TestStartup m_startup;
    Table m_table{m_startup};
    LocalLink m_link{m_startup, m_table};
    QString m_file;
    std::unique_ptr<frmDataEnv> m_window;
};

void BrowserOpens(benchmark::State& state)
{
    Browser browser;
    for (auto _ : state) {
        browser.Open();
        browser.Paint();
    }
    state.counters["bare_ms"] = browser.BareMilliseconds(
        {CardRowSelect() + " JOIN trelDecks_Cards USING (CardID) ORDER BY Sideboard, " + kCardRowOrder});
    state.SetLabel("target: under 300 ms");
}

// With 0 the titles are searched, with 1 the rules texts too.
void BrowserSearchesText(benchmark::State& state)
{
    Browser browser;
    DataEnvForm& form = browser.Open();
    SearchCriteria criteria = SearchCriteria::Cleared();
    criteria.SetChecked(SearchTag::Text, state.range(0) != 0);
    // The titles spell it "Ember", so finding them relies on a search that ignores case.
    criteria.SetText(SearchTag::Keyword, "ember");
    // The criteria are set once before the loop, so a round covers only the click and the
    // painting.
    form.fraSearch->SetCriteria(criteria);
    for (auto _ : state) {
        Find<QPushButton>(form, "cmdList").click();
        browser.Paint();
    }
    state.counters["cards"] = form.gridCards->Model().RowCount();
    state.counters["bare_ms"] = browser.BareMilliseconds(*BuildCardQuery(criteria));
    state.SetLabel("target: under 50 ms");
}

void BrowserListsAllCards(benchmark::State& state)
{
    Browser browser;
    DataEnvForm& form = browser.Open();
    for (auto _ : state) {
        Find<QPushButton>(form, "cmdlistallcards").click();
        browser.Paint();
    }
    state.counters["cards"] = form.gridCards->Model().RowCount();
    state.counters["bare_ms"] = browser.BareMilliseconds(AllCardsQuery());
    state.SetLabel("target: under 300 ms");
}

void BrowserSortsAColumn(benchmark::State& state)
{
    Browser browser;
    DataEnvForm& form = browser.Open();
    // The grid needs its rows before the first timed sort.
    Find<QPushButton>(form, "cmdlistallcards").click();
    // By turns, so that no sort finds the rows in order.
    bool byTitle = false;
    for (auto _ : state) {
        // exchange returns the old value, so the first round sorts by RulesText, the second by
        // CardTitle, and so on.
        form.gridCards->GridSortOnHeaderClick(std::exchange(byTitle, !byTitle) ? CardColumn::CardTitle
                                                                               : CardColumn::RulesText);
        browser.Paint();
    }
    // The bare figure covers the order by rules text alone, while the timed rounds mix both
    // columns.
    state.counters["bare_ms"] = browser.BareMilliseconds({CardRowSelect() + " ORDER BY RulesText"});
    state.SetLabel("target: under 300 ms");
}

BENCHMARK(BrowserOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BrowserSearchesText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BrowserListsAllCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BrowserSortsAColumn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
