#pragma once

#include "game/decks/DeckContents.h"
#include "platform/Result.h"

#include <QVariantMap>

#include <functional>

class SettingsStore;

namespace game {

class Database;

/// The columns of the deck list.
namespace DeckColumn {
// clang-format off
enum : int {
    DeckID, DeckTitle, DeckType, Creator, Version, Description, Email, Comments, IsSealedDeck, InDeck, InSb,
    Count,
};
// clang-format on
} // namespace DeckColumn

QStringList DeckListHeaders();

/// What describes a new deck.
struct DeckInfo {
    QString DeckTitle;
    int DeckTypeID = 1;
    QString Creator;
    QString Version;
    QString Description;
    QString Email;
    QString Comments;
};

struct DeckType {
    int DeckTypeID = 0;
    QString DeckTypeName;
};

/// The decks and the owned copies in the catalogue. Each change happens whole or not at all.
class DeckStore {
public:
    DeckStore(Database& db, SettingsStore& settings);

    /// By title, in the columns of DeckColumn.
    Expected<GridRows> DeckList() const;
    /// In the order in which the information panel lists them.
    QList<DeckType> DeckTypes() const;
    /// Card rows, main deck first.
    Expected<GridRows> DeckCards(int deckId) const;
    bool HasDeck(int deckId) const;
    bool HasDeckTitled(const QString& title) const;

    /// Both yield the new deck's id. A title that is taken gets the first free number from 2 up.
    Expected<int> CreateDeck(const DeckInfo& info, const QList<DeckCard>& cards = {});
    Expected<int> CloneDeck(int deckId);
    /// The owned copies that were filed under it go to the Owned deck.
    Result DeleteDeck(int deckId);
    /// `fields` maps columns of tblDecks to their new values.
    Result SaveDeckInfo(int deckId, const QVariantMap& fields);
    Result SaveDeckCards(int deckId, const QList<DeckCard>& cards);

    /// The deck that loose owned copies are filed under, made when it is missing.
    Expected<int> getOwnedDeckID();
    /// Card rows with their MyCardsID.
    Expected<GridRows> OwnedCards() const;
    int OwnedCopies(int cardId) const;
    int OwnedCopiesOfTitle(const QString& title) const;
    /// One copy for each id, filed under the deck, or the Owned deck for 0. Yields each copy's MyCardsID.
    Expected<QList<int>> AddOwnedCards(const QList<int>& cardIds, int deckId = 0);
    Result RemoveOwnedCard(int cardId);
    Result RemoveOwnedCopies(const QList<int>& myCardsIds);

private:
    QString UniqueTitle(const QString& title) const;
    int StoredOwnedDeckID() const;
    Expected<int> Insert(const QString& sql, const QVariantList& values);
    Expected<int> InsertOwnedDeck();
    Expected<int> InsertDeck(const std::function<Expected<int>()>& insert, const std::function<Result(int)>& fill);

    Database& m_db;
    SettingsStore& m_settings;
};

} // namespace game
