#pragma once

#include <QList>
#include <QObject>

namespace game {

class SessionLink;
class Startup;

/// Shuffles as the options say and tells every table the new order.
void ShufflePlayerLibrary(Startup& startup, SessionLink& link, int seat);

/// Brings a deck to a seat, as a series of records that every table applies.
class DeckLoader : public QObject {
    Q_OBJECT

public:
    DeckLoader(Startup& startup, SessionLink& link);

    /// Loads a deck of the catalogue and remembers it as the chosen one.
    void PlayerLoadDeck(int seat, int deckId, const QString& deckName);
    /// Loads the deck last chosen, if any.
    void PlayerLoadDeck(int seat);
    void PlayerLoadSealedDeck(int seat, const QList<int>& mainIds, const QList<int>& sideboardIds);

private:
    void ClearSeat(int seat, const QString& deckName);
    void AddCards(int seat, const QList<int>& mainIds, const QList<int>& sideboardIds);

    Startup& m_startup;
    SessionLink& m_link;
    int m_selectedDeckId = 0;
    QString m_selectedDeckName;
    int m_loads = 0;
};

} // namespace game
