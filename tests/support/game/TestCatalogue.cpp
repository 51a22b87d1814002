/*
 * Fills a card catalogue database with rows for tests. Statements go through a reference to either
 * the object's own database or one the caller opened, so the later steps need not know which it
 * is. Adding a card also makes the set, rule, type and class rows it names, when those are new.
 */
#include "tests/support/game/TestCatalogue.h"

#include "tests/support/TestProgramFolder.h"

#include <QFile>

#include <stdexcept>

namespace game {

// Engaging m_folder creates the temporary directory. The other constructor leaves it empty, and
// Path() is then an empty string.
TestCatalogue::TestCatalogue()
    : m_folder(std::in_place)
    , m_database(m_own)
{
    const QString path = Path();
    QFile::copy(BuiltProgramFolder().File("db/empty.mdb"), path);
    if (const Result opened = m_own.OpenFile(path); !opened)
        throw std::runtime_error(opened.Error().toStdString());
    Run("PRAGMA synchronous = OFF");
}

TestCatalogue::TestCatalogue(Database& database)
    : m_database(database)
{
}

int TestCatalogue::AddSet(const QString& name, int cycle)
{
    const int id = RowNamed("tlkpCardSets", "CardSetName", name);
    Run("UPDATE tlkpCardSets SET CardsetCycleID = ? WHERE CardSetID = ?", {cycle, id});
    return id;
}

int TestCatalogue::AddCard(const TestCard& card)
{
    // An existing set is looked up here first because AddSet() would put its cycle back to the
    // default of 2.
    const int knownSet = Run("SELECT CardSetID FROM tlkpCardSets WHERE CardSetName = ?", {card.Set}).Number();
    const int rule = RowNamed("tlkpTournamentRules", "RulesName", card.Rule);
    // NULLIF turns an Id of 0 into NULL, which is how SQLite is asked to choose an integer primary
    // key itself.
    return Run("INSERT INTO tblCards (CardID, CardTitle, CardSetID, ColorCode, CastingCost, SpellTypeID,"
               " CreatureClassID, Power, Toughness, RulesText, OracleText, FlavorText, RarityCode, CardVersion,"
               " TournTypeIID, TournType1_5ID, TournTypeExtendedID, TournTypeIIID, SmallImagePath, LargeImagePath)"
               " VALUES (NULLIF(?, 0),?,?,?,?,?,?,?,?,?,?,'',?,?,?,?,?,?,?,?)",
               {card.Id, card.Title, knownSet ? knownSet : AddSet(card.Set), card.Color, card.Cost,
                RowNamed("tlkpSpellTypes", "SpellTypeName", card.Type),
                RowNamed("tlkpCreatureClasses", "CreatureClassName", card.Class), card.Power, card.Toughness, card.Text,
                card.Text, card.Rarity, card.Version, rule, rule, rule, rule, card.SmallImagePath, card.LargeImagePath})
        .InsertedId;
}

int TestCatalogue::AddDeck(const QString& title, const QList<int>& mainDeck, const QList<int>& sideboard)
{
    const int id = Run("INSERT INTO tblDecks (DeckTitle, DeckTypeID) VALUES (?, 1)", {title}).InsertedId;
    // The position runs on across both lists. With two main cards and one for the sideboard,
    // positions 0 and 1 store 0 and position 2 stores 1. A repeated card gets another row of
    // quantity 1.
    for (int position = 0; const int card : mainDeck + sideboard) {
        Run("INSERT INTO trelDecks_Cards (DeckID, CardID, Quantity, Sideboard) VALUES (?, ?, 1, ?)",
            {id, card, position++ < mainDeck.size() ? 0 : 1});
    }
    return id;
}

QueryResult TestCatalogue::Run(const QString& sql, const QVariantList& values)
{
    QueryResult result = m_database.Query(sql, values);
    if (!result)
        throw std::runtime_error((result.Error + ": " + sql).toStdString());
    return result;
}

int TestCatalogue::Count(const QString& from)
{
    return Run("SELECT COUNT(*) FROM " + from).Number();
}

int TestCatalogue::RowNamed(const QString& table, const QString& column, const QString& name)
{
    // Placeholders can stand only for values, so the table and column are put into the text and
    // the name is bound.
    const int id = Run(QString("SELECT rowid FROM %1 WHERE %2 = ?").arg(table, column), {name}).Number();
    return id ? id : Run(QString("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {name}).InsertedId;
}

} // namespace game
