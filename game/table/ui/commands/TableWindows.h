#pragma once

#include "game/dbtools/ui/DatabaseTools.h"
#include "game/decks/ui/DeckWindows.h"
#include "game/decks/ui/sealed/SealedPlay.h"
#include "game/net/ui/SessionCommands.h"
#include "game/table/Zone.h"

#include <QObject>

namespace game {

class Game;
class frmMain;

/// Opens the program's other windows from the table, and passes on what is decided in them.
class TableWindows : public QObject {
    Q_OBJECT

public:
    TableWindows(Game& game, frmMain& window);

    // Each waits until its window has closed.
    void ShowAbout();
    void ShowOptions();
    void ShowTheme();
    void ShowServerOptions();
    void ShowCardInfo(int cardId);

    void ViewZoneCards(int seat, Zone zone);
    void FocusChat();
    void ApplyOptions();
    /// The caption of a sentence item, which is also what it says: the plain sentence until the options are saved.
    QString SentenceCaption(const QString& sentence) const;

    SessionCommands Session;
    DeckWindows Decks;
    SealedPlay Sealed;
    DatabaseTools Database;

private:
    Game& m_game;
    frmMain& m_window;
    bool m_optionsSaved = false;
};

} // namespace game
