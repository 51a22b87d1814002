#pragma once

#include "game/decks/sealed/SealedPool.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace game {

class SessionLink;
class Startup;

/// Leads the local player through a sealed game: the request, the choice of "Any" sets and the building of a deck.
class SealedPlay : public QObject {
    Q_OBJECT

public:
    SealedPlay(Startup& startup, SessionLink& link);
    ~SealedPlay() override;

    void mnuPlayerSealedDeck_Click();
    /// Returns at once, since a received record calls it. While a game is being prepared it only brings that forward.
    void StartSealed(const QString& starterDecks, const QString& boosterPacks);

signals:
    void RequestSealed(const QString& starterDecks, const QString& boosterPacks);
    void DeckChosen(int seat, const QList<int>& libraryIds, const QList<int>& sideboardIds);

private:
    void ChooseSetsFrom(qsizetype first);
    void OpenEditor();

    Startup& m_startup;
    SessionLink& m_link;
    QList<Pack> m_packs;
    /// The set last chosen, which also stands in when a chooser is just closed.
    QString m_cardSetToLoad;
    QPointer<QWidget> m_request;
    /// The set chooser or the editor.
    QPointer<QWidget> m_step;
};

} // namespace game
