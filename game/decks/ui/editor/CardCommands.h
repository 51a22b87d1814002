#pragma once

#include "game/decks/DeckContents.h"

#include <QObject>

namespace game {

class CardView;
class DataEnvForm;
class DeckEditor;
class Grid;
class Startup;

/// The edits of a deck or of the owned copies, and their keys. Each acts on the current card of the grid that the
/// user worked in last: the search results or the deck's contents.
class CardCommands : public QObject {
    Q_OBJECT

public:
    CardCommands(Startup& startup, DeckEditor& editor, DataEnvForm& form, CardView& view);

    void AddCardsToDeck(int count, DeckSection section);
    void MoveCardToSection(DeckSection section);
    void mnuEditAddOwned_Click();
    void mnuEditRemoveOwned_Click();
    void mnuEditRemove_Click();
    void mnuEditRemoveAll_Click();

private:
    void BindKeys(Grid& grid);
    void cmdAddAll_Click();
    bool RequireDeck();
    void AddResults(const GridRows& cards, DeckSection section);
    void RemoveRows(const QList<int>& rows);
    GridRow CurrentCard() const;
    bool Succeeded(const Result& write);

    Startup& m_startup;
    DeckEditor& m_editor;
    DataEnvForm& m_form;
    CardView& m_view;
    Grid* m_activeGrid;
};

} // namespace game
