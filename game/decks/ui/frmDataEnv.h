#pragma once

#include "game/decks/DeckEditor.h"
#include "game/decks/ui/editor/CardCommands.h"
#include "game/decks/ui/editor/CardView.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/decks/ui/editor/DeckCommands.h"
#include "game/decks/ui/files/DeckFileCommands.h"
#include "game/decks/ui/search/CardSearch.h"

#include <QWidget>

namespace game {

class SessionLink;
class Startup;

/// The deck editor window: the card browser and the deck manager side by side. One is built for each opening.
class frmDataEnv : public QWidget {
    Q_OBJECT

public:
    frmDataEnv(Startup& startup, SessionLink& link);

    /// Takes the table window's place on the screen, and its title bar or the lack of one.
    void Cover(const QWidget& table);
    /// A spectator may edit decks but not take one to the table.
    void EnableSelect();

signals:
    /// Raised after the window has closed.
    void DeckChosen(int seat, int deckId, const QString& deckName);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectWindowCommands();
    void Dress();
    void SetEditorMode(EditorMode mode);
    void cmdDEMode_Click(bool down);
    void cmdSelect_Click();
    void cmdTheme_Click();

    Startup& m_startup;
    SessionLink& m_link;
    const bool m_fillsScreen;
    DeckEditor m_editor;
    DataEnvForm m_form;
    CardView m_view;
    CardSearch m_search;
    DeckCommands m_deckCommands;
    CardCommands m_cardCommands;
    DeckFileCommands m_fileCommands;
};

} // namespace game
