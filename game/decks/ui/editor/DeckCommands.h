#pragma once

#include "platform/Result.h"

#include <QObject>

class QMenu;

namespace game {

class DataEnvForm;
class DeckEditor;
class Startup;

/// What the user does to whole decks: the deck list with its keys and menu, and the deck buttons.
class DeckCommands : public QObject {
    Q_OBJECT

public:
    DeckCommands(Startup& startup, DeckEditor& editor, DataEnvForm& form);

    /// Asks whether to save a changed deck, and saves it or drops its edits. False when saving failed: the edits are
    /// still there, and whatever would replace them must not happen.
    [[nodiscard]] bool OfferToSave();
    /// Reads the deck list again and shows that deck, or the first one when there is no such deck.
    void SelectDeck(int deckId);

private:
    void BuildMenu();
    void gridDecks_SelChange();
    void FollowEditor();
    void ShowView();
    void cmdInfo_Click();
    void cmdOwned_Click();
    void mnuDeckNew_Click();
    void mnuDeckClone_Click();
    void mnuDeckDelete_Click();
    void mnuDeckAddtoOwned_Click();
    void SelectCreated(const Expected<int>& deckId);

    Startup& m_startup;
    DeckEditor& m_editor;
    DataEnvForm& m_form;
    QMenu* mnuDeck;
    bool m_following = false;
};

} // namespace game
