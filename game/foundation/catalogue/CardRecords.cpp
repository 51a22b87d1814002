/*
 * Moves card records between clsCardInfo and the catalogue's tables. The column tables at the top
 * drive both directions, so the reading query and the written row stay in step. Inserts and
 * updates share WriteCardRow, which gathers the printed columns and the lookup ids in one
 * transaction and then runs the caller's own statement. Tournament rules are words in a record
 * that was read but ids in one to be inserted, so WithRuleIds has to come between the two.
 */
#include "game/foundation/catalogue/CardRecords.h"

#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "game/foundation/catalogue/Database.h"

#include <algorithm>

namespace game {
namespace {

using Field = QString clsCardInfo::*;

// A table of names that card rows point into.
struct LookupTable {
    QString Table;
    QString IdColumn;
    QString NameColumn;
    // The card's field for the name. Its address also serves to tell the artist entry from the
    // others.
    Field Name;
    int FailureText;
};

// Table and column names cannot be bound to a "?", so they are put into the SQL text from these
// constants; the card's own values are bound.
const LookupTable kLookupTables[] = {
    {"tlkpCardSets", "CardSetID", "CardSetName", &clsCardInfo::CardSetName, text::kSetNotCreated},
    {"tlkpSpellTypes", "SpellTypeID", "SpellTypeName", &clsCardInfo::SpellTypeName, text::kSpellTypeNotCreated},
    {"tlkpCreatureClasses", "CreatureClassID", "CreatureClassName", &clsCardInfo::CreatureClassName,
     text::kCreatureClassNotCreated},
    {"tlkpArtists", "ArtistID", "ArtistName", &clsCardInfo::Artist, text::kArtistNotCreated},
};

const std::pair<QString, Field> kTextColumns[] = {
    {"CardTitle", &clsCardInfo::CardTitle},
    {"CardVersion", &clsCardInfo::Version},
    {"ColorCode", &clsCardInfo::ColorCode},
    {"CastingCost", &clsCardInfo::CastingCost},
    {"Power", &clsCardInfo::Power},
    {"Toughness", &clsCardInfo::Toughness},
    {"RulesText", &clsCardInfo::RulesText},
    {"FlavorText", &clsCardInfo::FlavorText},
    {"OracleText", &clsCardInfo::OracleText},
    {"SmallImagePath", &clsCardInfo::SmallImagePath},
    {"LargeImagePath", &clsCardInfo::LargeImagePath},
    {"RarityCode", &clsCardInfo::RarityCode},
};

// InsertCardRow writes these fields as they stand and expects ids in them, while ReadCardInfo
// fills them with words. Updates leave the columns out.
const std::pair<QString, Field> kRuleColumns[] = {
    {"TournTypeIID", &clsCardInfo::TournClassic},
    {"TournType1_5ID", &clsCardInfo::TournBlock},
    {"TournTypeExtendedID", &clsCardInfo::TournExtended},
    {"TournTypeIIID", &clsCardInfo::TournStandard},
};

// The columns of a statement with their values.
struct Assignments {
    // Both lists run in parallel: the value at a position belongs to the column and the "?" at
    // that position. Add keeps them equally long.
    QStringList Columns;
    QVariantList Values;

    void Add(const QString& column, const QVariant& value)
    {
        Columns.append(column);
        Values.append(value);
    }
};

QVariant OrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : text;
}

Expected<int> FindOrCreate(Database& database, const LookupTable& lookup, const QString& name)
{
    // The name matches regardless of case, so several rows may fit; ordering by id makes the
    // lowest one win each time.
    const TextCondition named = CaselessEquals(lookup.NameColumn, name);
    const QueryResult found = database.Query(
        QString("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(lookup.IdColumn, lookup.Table, named.Sql), named.Values);
    if (!found.Rows.isEmpty())
        return found.Number();
    const QueryResult made =
        database.Query(QString("INSERT INTO %1 (%2) VALUES (?)").arg(lookup.Table, lookup.NameColumn), {name});
    if (!made)
        return Failure(made.Error);
    return made.InsertedId;
}

std::optional<Problem> AssignLookups(Database& database, const clsCardInfo& card, Assignments& row)
{
    for (const LookupTable& lookup : kLookupTables) {
        const QString& name = card.*lookup.Name;
        // A card may lack an artist, and NULL then stands for it instead of an artist row with an
        // empty name. Empty set, type and class names are looked up like any other. As
        // ReadCardInfo leaves the artist empty, a record from there clears the stored artist when
        // it is passed to UpdateCardRow unchanged.
        if (lookup.Name == &clsCardInfo::Artist && name.isEmpty()) {
            row.Add(lookup.IdColumn, {});
            continue;
        }
        const Expected<int> id = FindOrCreate(database, lookup, name);
        if (!id)
            return Problem{lookup.FailureText, {SqlQuote(name)}, id.Error()};
        row.Add(lookup.IdColumn, *id);
    }
    return std::nullopt;
}

Assignments PrintedColumns(const clsCardInfo& card)
{
    Assignments row;
    // An empty casting cost is stored as NULL, the other empty texts as empty strings.
    for (const auto& [column, field] : kTextColumns)
        row.Add(column, field == &clsCardInfo::CastingCost ? OrNull(card.*field) : card.*field);
    // The search columns are worked out afresh from the casting cost at each write, so they cannot
    // drift from it.
    const CostColumns cost = CostColumns::Of(card.CastingCost);
    row.Add("CastCostBlack", cost.Black);
    row.Add("CastCostBlue", cost.Blue);
    row.Add("CastCostGreen", cost.Green);
    row.Add("CastCostRed", cost.Red);
    row.Add("CastCostWhite", cost.White);
    row.Add("CastCostGray", cost.Gray);
    row.Add("CastCostTotal", cost.Total);
    return row;
}

std::optional<Problem> WriteCardRow(Database& database, const clsCardInfo& card, int failureText,
                                    const std::function<Result(Assignments&)>& write)
{
    // Lives outside the transaction, which hands back just a Result: a failed lookup keeps its own
    // message and the quoted name this way.
    std::optional<Problem> problem;
    const Result written = database.Transaction([&] {
        Assignments row = PrintedColumns(card);
        problem = AssignLookups(database, card, row);
        // A failed lookup has to fail the transaction too, so that lookup rows created before it
        // do not stay behind.
        return problem ? Failure(problem->Cause) : write(row);
    });
    // No lookup failed, so the statement or the transaction itself did, and the caller's message
    // about the card applies.
    if (!written && !problem)
        return Problem{failureText, {SqlQuote(card.CardTitle)}, written.Error()};
    return problem;
}

// The table knows a card's rules by their words.
clsCardInfo WithRuleIds(clsCardInfo card)
{
    static const QStringList kRuleWords = {"Unlimited", "Legal", "Restricted", "Banned"};
    for (const auto& [column, field] : kRuleColumns) {
        // The position in the list, counted from 1, is the id: "Banned" is at index 3 and becomes
        // "4". The match is exact, and any other word becomes an empty text, which InsertCardRow
        // stores as NULL.
        const qsizetype index = kRuleWords.indexOf(card.*field);
        card.*field = index < 0 ? QString() : QString::number(index + 1);
    }
    return card;
}

std::optional<Problem> AddCardOfTable(Startup& startup, int cardId)
{
    // A card that the catalogue already has keeps its row, whatever the table's record says.
    if (!startup.Db.DbLookup("SELECT CardID FROM tblCards WHERE CardID = ?", {cardId}).isEmpty())
        return std::nullopt;
    const clsCardInfo* card = startup.GetCardInfo(cardId);
    if (!card)
        return Problem{text::kCardNotAdded, {QString::number(cardId)}};
    return InsertCardRow(startup.Db, WithRuleIds(*card), text::kCardNotAdded);
}

std::optional<Problem> AddDeckRow(Database& database, int deckId, int cardId, bool sideboard)
{
    // Every copy gets a row of its own with quantity 1; an earlier row for the same card is not
    // counted up.
    const Result added =
        database.Execute("INSERT INTO trelDecks_Cards (DeckID, CardID, Quantity, Sideboard) VALUES (?, ?, 1, ?)",
                         {deckId, cardId, sideboard ? 1 : 0});
    if (added)
        return std::nullopt;
    const QString title = SqlQuote(database.DbLookup("SELECT CardTitle FROM tblCards WHERE CardID = ?", {cardId}));
    return Problem{
        text::kCardNotAdded, {QString("%1 (%2) into deck").arg(title, QString::number(cardId))}, added.Error()};
}

// A query for one card, and the field that each of its columns fills.
struct CardQuery {
    QString Sql;
    QList<Field> Fields;
};

// Column and field are appended together, since ReadCardInfo pairs them by position alone.
CardQuery MakeCardQuery()
{
    QStringList columns;
    QList<Field> fields;
    for (const auto& [column, field] : kTextColumns) {
        columns.append(column);
        fields.append(field);
    }
    for (const auto& [column, field] : kRuleColumns) {
        // As a subquery, an id without a match gives NULL, where an inner join would drop the
        // whole card.
        columns.append("(SELECT RulesName FROM tlkpTournamentRules WHERE RulesID = card." + column + ')');
        fields.append(field);
    }
    for (const LookupTable& lookup : kLookupTables) {
        if (lookup.Name == &clsCardInfo::Artist)
            continue;
        // For sets this gives (SELECT CardSetName FROM tlkpCardSets WHERE CardSetID =
        // card.CardSetID). The bare column belongs to the lookup table, the prefixed one to the
        // card.
        columns.append(
            QString("(SELECT %1 FROM %2 WHERE %3 = card.%3)").arg(lookup.NameColumn, lookup.Table, lookup.IdColumn));
        fields.append(lookup.Name);
    }
    return {"SELECT " + columns.join(',') + " FROM tblCards card WHERE CardID = ?", fields};
}

QString StandardPath(const QString& folder, int cardId)
{
    const QString id = PaddedCardId(cardId);
    // The folder is the padded id without its last three digits: 1234 becomes "01234" and lies in
    // 01XXX.
    return QString(R"(%1\%2XXX\%3.jpg)").arg(folder, id.chopped(3), id);
}

} // namespace

std::optional<clsCardInfo> ReadCardInfo(Database& database, int cardId)
{
    // Built at the first call and then reused, as the text does not depend on the card.
    static const CardQuery kQuery = MakeCardQuery();
    const QueryResult result = database.Query(kQuery.Sql, {cardId});
    if (result.Rows.isEmpty())
        return std::nullopt;

    clsCardInfo card{.CardID = cardId};
    for (qsizetype column = 0; const Field field : kQuery.Fields)
        card.*field = result.Text(0, column++);
    return card;
}

bool AddCardToDeckRecord(Startup& startup, int deckId, int cardId, bool sideboard)
{
    // The card comes first, in a transaction of its own: it stays in the catalogue even when the
    // deck row then fails.
    std::optional<Problem> problem = AddCardOfTable(startup, cardId);
    if (!problem)
        problem = AddDeckRow(startup.Db, deckId, cardId, sideboard);
    if (problem)
        ReportProblem(startup, *problem);
    return !problem;
}

QString PaddedCardId(int cardId)
{
    // Pads but never cuts: an id of six digits keeps them all.
    return QString::number(cardId).rightJustified(5, '0');
}

QString StandardSmallPath(int cardId)
{
    return StandardPath("smalljpg", cardId);
}

QString StandardLargePath(int cardId)
{
    return StandardPath("largejpg", cardId);
}

void FillInPicturePaths(clsCardInfo& card)
{
    if (card.SmallImagePath.isEmpty())
        card.SmallImagePath = StandardSmallPath(card.CardID);
    if (card.LargeImagePath.isEmpty())
        card.LargeImagePath = StandardLargePath(card.CardID);
}

CostColumns CostColumns::Of(const QString& cost)
{
    const auto count = [&cost](char symbol) { return static_cast<int>(cost.count(symbol)); };
    // Only digits at the very start count as the generic part; those after the first other
    // character are ignored.
    const auto firstSymbol = std::find_if(cost.begin(), cost.end(), [](QChar c) { return c < '0' || c > '9'; });
    const QString digits = cost.left(firstSymbol - cost.begin());
    const QString variable = QString(count('X'), 'X') + QString(count('*'), '*');

    CostColumns columns{count('B'), count('U'), count('G'), count('R'), count('W')};
    // "2UU" gives gray "2" and "XR" gives "X"; "UU" has neither digits nor variables and keeps the
    // default "0".
    if (const QString gray = digits + variable; !gray.isEmpty())
        columns.Gray = gray;
    // Nine digits always fit an int, while a longer number could overflow and make toInt return 0.
    // Each X or * counts as one: "2UU" totals 4 and "XR" 2.
    columns.Total = digits.left(9).toInt() + static_cast<int>(variable.size()) + columns.Black + columns.Blue
                    + columns.Green + columns.Red + columns.White;
    return columns;
}

std::optional<Problem> InsertCardRow(Database& database, const clsCardInfo& card, int failureText)
{
    return WriteCardRow(database, card, failureText, [&](Assignments& row) {
        row.Add("CardID", card.CardID);
        for (const auto& [column, field] : kRuleColumns)
            row.Add(column, OrNull(card.*field));
        // Counted after the last Add, so that each column has its mark.
        const QString marks = QStringList(row.Columns.size(), "?").join(',');
        return database.Execute("INSERT INTO tblCards (" + row.Columns.join(',') + ") VALUES (" + marks + ')',
                                row.Values);
    });
}

std::optional<Problem> UpdateCardRow(Database& database, const clsCardInfo& card, int failureText)
{
    return WriteCardRow(database, card, failureText, [&](Assignments& row) {
        // The separator supplies " = ?" for all columns but the last, which gets it from the text
        // that follows. The card's id is appended last to match the final mark.
        return database.Execute("UPDATE tblCards SET " + row.Columns.join(" = ?, ") + " = ? WHERE CardID = ?",
                                row.Values << card.CardID);
    });
}

} // namespace game
