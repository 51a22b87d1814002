#pragma once

#include "game/decks/files/XmlDeckFile.h"
#include "game/decks/files/ZarvicDecFile.h"

class ProgramFolder;

namespace game {

class Database;

/// An online deck in the catalogue's terms. A card has no id when the catalogue lacks that printing.
struct OnlineDeck {
    QList<DeckFileCard> MainDeck;
    QList<DeckFileCard> Sideboard;
    QList<int> UnknownIds; // Those that the user is to hear of.
};

/// What the online edition's card ids stand for: db/cardmap.txt, db/newcards.txt and db/CSMap.txt.
class OnlineCardLists {
public:
    /// Tells which list is missing.
    std::optional<Problem> Load(const ProgramFolder& folder);
    OnlineDeck Map(const ZarvicDecFile& file, Database& db) const;

private:
    DeckFileCard CardOf(int onlineId, Database& db) const;

    OnlineCardMap m_cards;
    QHash<QString, QString> m_sets;
};

} // namespace game
