/*
 * Reads and writes decks, their card rows and the owned copies as SQL on the catalogue. A deck's
 * copies and the owned copies are stored a row apiece, so their number is a COUNT(*). New decks go
 * through Insert, which yields their id, and changes of several statements run in one transaction.
 * The deck for loose owned copies is known by an id in the settings, outside the database, so that
 * setting is written only after the deck exists.
 */
#include "game/decks/DeckStore.h"

#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/Database.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"

namespace game {
namespace {

const QString kOwnedDeckSetting = "OwnedDeckID";
const QString kNoSuchDeck = "The deck is no longer in the catalogue.";

} // namespace

// The names stand in the order of DeckColumn and of the SELECT in DeckList, so a column added to
// one belongs at the same place in the others.
QStringList DeckListHeaders()
{
    return QString("DeckID DeckTitle DeckType Creator Version Description Email Comments IsSealedDeck InDeck InSb")
        .split(u' ');
}

DeckStore::DeckStore(Database& db, SettingsStore& settings)
    : m_db(db)
    , m_settings(settings)
{
}

Expected<GridRows> DeckStore::DeckList() const
{
    // The type name comes from a subquery rather than a join, so a deck whose type is not in
    // tlkpDeckTypes still gets its row. DeckID settles the order of equal titles.
    return QueryRows(
        m_db, "SELECT DeckID, DeckTitle,"
              " (SELECT DeckTypeName FROM tlkpDeckTypes WHERE DeckTypeID = tblDecks.DeckTypeID) AS DeckType,"
              " Creator, Version, Description, Email, Comments,"
              " CASE WHEN IsSealedDeck THEN 'True' ELSE 'False' END AS IsSealedDeck,"
              " (SELECT COUNT(*) FROM trelDecks_Cards WHERE DeckID = tblDecks.DeckID AND Sideboard = 0) AS InDeck,"
              " (SELECT COUNT(*) FROM trelDecks_Cards WHERE DeckID = tblDecks.DeckID AND Sideboard = 1) AS InSb"
              " FROM tblDecks ORDER BY DeckTitle COLLATE READING, DeckID");
}

QList<DeckType> DeckStore::DeckTypes() const
{
    // DeckImporter picks a type by its position in this list, so the order is part of the result.
    const QueryResult result = m_db.Query("SELECT DeckTypeID, DeckTypeName FROM tlkpDeckTypes ORDER BY DeckTypeID");
    QList<DeckType> types;
    for (const QStringList& row : result.Rows)
        types.append({row.at(0).toInt(), row.at(1)});
    return types;
}

Expected<GridRows> DeckStore::DeckCards(int deckId) const
{
    // The join yields a row for each row of trelDecks_Cards, so four copies of a card come back as
    // four rows.
    return QueryRows(m_db,
                     CardRowSelect("Sideboard") + " JOIN trelDecks_Cards ON tblCards.CardID = trelDecks_Cards.CardID"
                         + " WHERE DeckID = ? ORDER BY Sideboard, " + kCardRowOrder,
                     {deckId});
}

bool DeckStore::HasDeck(int deckId) const
{
    return !m_db.DbLookup("SELECT DeckID FROM tblDecks WHERE DeckID = ?", {deckId}).isEmpty();
}

bool DeckStore::HasDeckTitled(const QString& title) const
{
    const TextCondition titled = CaselessEquals("DeckTitle", title);
    return !m_db.DbLookup("SELECT DeckID FROM tblDecks WHERE " + titled.Sql, titled.Values).isEmpty();
}

QString DeckStore::UniqueTitle(const QString& title) const
{
    // With "Elves" and "Elves2" taken the result is "Elves3": the number follows the title as
    // given, not the last candidate. Case is ignored, so "elves" takes "Elves" as well.
    QString candidate = title;
    for (int number = 2; HasDeckTitled(candidate); ++number)
        candidate = title + QString::number(number);
    return candidate;
}

Expected<int> DeckStore::Insert(const QString& sql, const QVariantList& values)
{
    const QueryResult result = m_db.Query(sql, values);
    if (!result)
        return Failure(result.Error);
    // This matters to CloneDeck, which inserts from a SELECT: when the source deck is gone, the
    // statement succeeds but adds no row.
    if (result.Affected == 0)
        return Failure(kNoSuchDeck);
    return result.InsertedId;
}

Expected<int> DeckStore::InsertDeck(const std::function<Expected<int>()>& insert,
                                    const std::function<Result(int)>& fill)
{
    // The id leaves the transaction through this variable, as the body can only return a Result. A
    // failure in either step undoes the deck too, so the caller gets an id only for a deck that
    // has been filled.
    int deckId = 0;
    const Result done = m_db.Transaction([&]() -> Result {
        const Expected<int> inserted = insert();
        if (!inserted)
            return Failure(inserted.Error());
        deckId = *inserted;
        return fill(deckId);
    });
    if (!done)
        return Failure(done.Error());
    return deckId;
}

Expected<int> DeckStore::CreateDeck(const DeckInfo& info, const QList<DeckCard>& cards)
{
    const auto insert = [&] {
        return Insert("INSERT INTO tblDecks (DeckTitle, DeckTypeID, Creator, Version, Description, Email, Comments)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {UniqueTitle(info.DeckTitle), info.DeckTypeID, info.Creator, info.Version, info.Description,
                       info.Email, info.Comments});
    };
    // SaveDeckCards starts its own transaction inside the one of InsertDeck, so Transaction has to
    // work when nested.
    return InsertDeck(insert, [&](int deckId) { return SaveDeckCards(deckId, cards); });
}

Expected<int> DeckStore::CloneDeck(int deckId)
{
    const auto insert = [&] {
        // For a missing deck this finds no title and the SELECT below no row, so the clone ends
        // with kNoSuchDeck.
        const QString title = m_db.DbLookup("SELECT DeckTitle FROM tblDecks WHERE DeckID = ?", {deckId});
        return Insert("INSERT INTO tblDecks"
                      " (DeckTitle, DeckTypeID, Creator, Version, Description, Email, Comments, IsSealedDeck)"
                      " SELECT ?, DeckTypeID, Creator, Version, Description, Email, Comments, IsSealedDeck"
                      " FROM tblDecks WHERE DeckID = ?",
                      {UniqueTitle(title), deckId});
    };
    return InsertDeck(insert, [&](int cloneId) {
        return m_db.Execute("INSERT INTO trelDecks_Cards (DeckID, CardID, Sideboard, Quantity)"
                            " SELECT ?, CardID, Sideboard, Quantity FROM trelDecks_Cards WHERE DeckID = ?",
                            {cloneId, deckId});
    });
}

Result DeckStore::DeleteDeck(int deckId)
{
    // The owned copies are moved and the card rows deleted before the deck itself, so neither is
    // left naming a deck that is gone.
    const auto deleteInFavourOf = [&](int ownedId) -> Result {
        if (Result moved = m_db.Execute("UPDATE tblMyCards SET DeckID = ? WHERE DeckID = ?", {ownedId, deckId}); !moved)
            return moved;
        if (Result emptied = m_db.Execute("DELETE FROM trelDecks_Cards WHERE DeckID = ?", {deckId}); !emptied)
            return emptied;
        return m_db.Execute("DELETE FROM tblDecks WHERE DeckID = ?", {deckId});
    };

    // With 1 stored, deleting deck 5 moves its copies to deck 1. Deleting deck 1 itself, or any
    // deck while the stored one is missing, first makes a new Owned deck to take them.
    const int ownedId = StoredOwnedDeckID();
    if (ownedId != deckId && HasDeck(ownedId))
        return m_db.Transaction([&] { return deleteInFavourOf(ownedId); });

    // The setting changes only once the new deck is committed; until then its id may be given out again.
    const Expected<int> successor = InsertDeck([this] { return InsertOwnedDeck(); }, deleteInFavourOf);
    if (!successor)
        return Failure(successor.Error());
    m_settings.SetNumber(kOwnedDeckSetting, *successor);
    return {};
}

Result DeckStore::SaveDeckInfo(int deckId, const QVariantMap& fields)
{
    if (fields.isEmpty())
        return {};
    // A QVariantMap gives keys and values in the same order, so each value meets its column:
    // Creator and Version become "[Creator] = ?, [Version] = ?". The names enter the statement as
    // they are and must be columns of tblDecks. The deck id goes last, for the WHERE.
    const QString assignments = "[" + fields.keys().join("] = ?, [") + "] = ?";
    return m_db.Execute("UPDATE tblDecks SET " + assignments + " WHERE DeckID = ?", fields.values() << deckId);
}

Result DeckStore::SaveDeckCards(int deckId, const QList<DeckCard>& cards)
{
    return m_db.Transaction([&]() -> Result {
        // Another copy of the program may have deleted it.
        if (!HasDeck(deckId))
            return Failure(kNoSuchDeck);
        // The old rows are replaced as a whole, with one new row for each copy. The loop ends at
        // the first failure, and returning that failure brings the old rows back.
        Result done = m_db.Execute("DELETE FROM trelDecks_Cards WHERE DeckID = ?", {deckId});
        for (auto card = cards.begin(); done && card != cards.end(); ++card) {
            done = m_db.Execute("INSERT INTO trelDecks_Cards (DeckID, CardID, Sideboard, Quantity) VALUES (?, ?, ?, 1)",
                                {deckId, card->CardID, static_cast<int>(card->Section)});
        }
        return done;
    });
}

// The id may name a deck that no longer exists, so callers test it with HasDeck before they file
// copies under it.
int DeckStore::StoredOwnedDeckID() const
{
    return m_settings.Integer(kOwnedDeckSetting, 1);
}

// Leaves the setting to the caller, because DeleteDeck may store the new id only after its
// transaction.
Expected<int> DeckStore::InsertOwnedDeck()
{
    return Insert("INSERT INTO tblDecks (DeckTitle, DeckTypeID) VALUES ('Owned', 1)", {});
}

Expected<int> DeckStore::getOwnedDeckID()
{
    if (const int stored = StoredOwnedDeckID(); HasDeck(stored))
        return stored;
    Expected<int> made = InsertOwnedDeck();
    if (made)
        m_settings.SetNumber(kOwnedDeckSetting, *made);
    return made;
}

Expected<GridRows> DeckStore::OwnedCards() const
{
    return QueryRows(m_db, CardRowSelect(kNoValue, "tblMyCards.MyCardsID")
                               + " JOIN tblMyCards ON tblCards.CardID = tblMyCards.CardID ORDER BY " + kCardRowOrder);
}

int DeckStore::OwnedCopies(int cardId) const
{
    return LeadingInteger(m_db.DbLookup("SELECT COUNT(*) FROM tblMyCards WHERE CardID = ?", {cardId}));
}

int DeckStore::OwnedCopiesOfTitle(const QString& title) const
{
    const TextCondition titled = CaselessEquals("CardTitle", title);
    return LeadingInteger(m_db.DbLookup(
        "SELECT COUNT(*) FROM tblMyCards WHERE CardID IN (SELECT CardID FROM tblCards WHERE " + titled.Sql + ')',
        titled.Values));
}

Expected<QList<int>> DeckStore::AddOwnedCards(const QList<int>& cardIds, int deckId)
{
    // Settled before the transaction below, since getOwnedDeckID may write a new id to the
    // settings, which a rollback would not take back.
    const Expected<int> filedUnder = deckId != 0 ? Expected<int>(deckId) : getOwnedDeckID();
    if (!filedUnder)
        return Failure(filedUnder.Error());

    QList<int> copies;
    const Result done = m_db.Transaction([&]() -> Result {
        // An id listed twice yields two copies, and the result follows the order of cardIds.
        for (const int cardId : cardIds) {
            const Expected<int> copy =
                Insert("INSERT INTO tblMyCards (CardID, MyInfoID, DeckID) VALUES (?, 1, ?)", {cardId, *filedUnder});
            if (!copy)
                return Failure(copy.Error());
            copies.append(*copy);
        }
        return {};
    });
    if (!done)
        return Failure(done.Error());
    return copies;
}

Result DeckStore::RemoveOwnedCard(int cardId)
{
    // The copy with the lowest MyCardsID goes. Without a copy MIN yields null, which equals
    // nothing, so no row is deleted.
    return m_db.Execute(
        "DELETE FROM tblMyCards WHERE MyCardsID = (SELECT MIN(MyCardsID) FROM tblMyCards WHERE CardID = ?)", {cardId});
}

Result DeckStore::RemoveOwnedCopies(const QList<int>& myCardsIds)
{
    return m_db.Transaction([&]() -> Result {
        for (const int copy : myCardsIds) {
            if (Result removed = m_db.Execute("DELETE FROM tblMyCards WHERE MyCardsID = ?", {copy}); !removed)
                return removed;
        }
        return {};
    });
}

} // namespace game
