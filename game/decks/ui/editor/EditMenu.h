/*
 * Declares a menu that is built once and refitted for the clicked card at each opening; the
 * members below are the items whose caption, visibility or enabled state then changes.
 */
#pragma once

#include "game/decks/DeckContents.h"

#include <QMenu>

namespace game {

class CardCommands;
class DataEnvForm;
class DeckEditor;
class Startup;

/// The pop-up menu of the search results and of the deck's contents.
class EditMenu : public QMenu {
    Q_OBJECT

public:
    EditMenu(const Startup& startup, DeckEditor& editor, DataEnvForm& form, CardCommands& commands);

private:
    QAction* AddItem(const QString& name, const QString& caption);
    QMenu* AddCounts(const QString& name, DeckSection section);
    void PopUpForResult(int row, const QPoint& position);
    void PopUpForCopy(int row, const QPoint& position);
    // Common last step of both PopUpFor methods; movable shows the two items that move a copy
    // between deck and sideboard.
    void PopUp(const QString& cardName, const QString& removeAll, bool movable, const QPoint& position);

    const Startup& m_startup;
    DeckEditor& m_editor;
    DataEnvForm& m_form;
    CardCommands& m_commands;
    QAction* mnuEditCardName;
    QMenu* mnuEditAdd;
    QMenu* mnuEditAddS;
    QAction* mnuEditToDeck;
    QAction* mnuEditToSideboard;
    QAction* mnuEditRemoveAll;
};

} // namespace game
