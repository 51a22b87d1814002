/*
 * Builds one context menu for two grids and adapts it just before it opens. The constructor
 * creates the items once and wires them to CardCommands. A grid's MenuRequested then goes to
 * PopUpForResult or PopUpForCopy, which work out the card's title and whether it can be moved, and
 * both end in PopUp, which sets the remaining captions and visibility and shows the menu. Captions
 * and visibility last until the next opening, so whatever depends on the card or the view has to
 * be set again on that path.
 */
#include "game/decks/ui/editor/EditMenu.h"

#include "common/ui/Controls.h"
#include "game/decks/DeckEditor.h"
#include "game/decks/ui/editor/CardCommands.h"
#include "game/decks/ui/editor/DataEnvForm.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Grid.h"

namespace game {
namespace {

// These ids go to GetLangText. kAddToOwned and kAddToDeck caption the same submenu, depending on
// the view.
constexpr int kAddToOwned = 1192;
constexpr int kMenuTitle = 1228;
constexpr int kAddToDeck = 1230;
constexpr int kOneCopy = 1231;
constexpr int kAddToSideboard = 1232;
constexpr int kAddOwnedCopy = 1233;
constexpr int kRemoveOwnedCopy = 1234;
constexpr int kMoveToDeck = 1235;
constexpr int kMoveToSideboard = 1236;
constexpr int kRemove = 1237;
constexpr int kRemoveAll = 1238;
constexpr int kInDeck = 5088;

constexpr int kMostCopies = 10;

} // namespace

EditMenu::EditMenu(const Startup& startup, DeckEditor& editor, DataEnvForm& form, CardCommands& commands)
    : QMenu(startup.GetLangText(kMenuTitle), &form)
    , m_startup(startup)
    , m_editor(editor)
    , m_form(form)
    , m_commands(commands)
{
    setObjectName("mnuEdit");
    mnuEditCardName = AddItem("mnuEditCardName", {});
    mnuEditCardName->setEnabled(false);
    addSeparator();

    // The keys belong to the grids; the menu only names them.
    mnuEditAdd = AddCounts("mnuEditAdd", DeckSection::Main);
    // AddCounts adds the counts in ascending order, so the first action is the one for a single
    // copy. It gets a caption of its own here; 2 to 10 keep their bare numbers.
    mnuEditAdd->actions().constFirst()->setText(startup.GetLangText(kOneCopy));
    mnuEditAddS = AddCounts("mnuEditAddS", DeckSection::Sideboard);
    mnuEditAddS->setTitle(startup.GetLangText(kAddToSideboard));
    // QMenu shows what follows a tab in the shortcut column without registering a shortcut, so the
    // key is not claimed twice.
    mnuEditAddS->actions().constFirst()->setText("1\tF6");
    QAction* mnuEditAddOwned = AddItem("mnuEditAddOwned", startup.GetLangText(kAddOwnedCopy));
    QAction* mnuEditRemoveOwned = AddItem("mnuEditRemoveOwned", startup.GetLangText(kRemoveOwnedCopy));
    addSeparator();
    mnuEditToDeck = AddItem("mnuEditToDeck", startup.GetLangText(kMoveToDeck) + "\tF4");
    mnuEditToSideboard = AddItem("mnuEditToSideboard", startup.GetLangText(kMoveToSideboard) + "\tF5");
    QAction* mnuEditRemove = AddItem("mnuEditRemove", startup.GetLangText(kRemove) + "\tDel");
    mnuEditRemoveAll = AddItem("mnuEditRemoveAll", {});

    connect(mnuEditAddOwned, &QAction::triggered, &commands, &CardCommands::mnuEditAddOwned_Click);
    connect(mnuEditRemoveOwned, &QAction::triggered, &commands, &CardCommands::mnuEditRemoveOwned_Click);
    connect(mnuEditToDeck, &QAction::triggered, &commands, [this] { m_commands.MoveCardToSection(DeckSection::Main); });
    connect(mnuEditToSideboard, &QAction::triggered, &commands,
            [this] { m_commands.MoveCardToSection(DeckSection::Sideboard); });
    connect(mnuEditRemove, &QAction::triggered, &commands, &CardCommands::mnuEditRemove_Click);
    connect(mnuEditRemoveAll, &QAction::triggered, &commands, &CardCommands::mnuEditRemoveAll_Click);
    connect(form.gridCards, &Grid::MenuRequested, this, &EditMenu::PopUpForResult);
    connect(form.gridDeckCards, &Grid::MenuRequested, this, &EditMenu::PopUpForCopy);
}

QAction* EditMenu::AddItem(const QString& name, const QString& caption)
{
    // addAction does not take ownership, so the item is made a child of the menu and is deleted
    // with it.
    auto* item = Named<QAction>(name, caption, this);
    addAction(item);
    return item;
}

QMenu* EditMenu::AddCounts(const QString& name, DeckSection section)
{
    auto* menu = Named<QMenu>(name, this);
    addMenu(menu);
    for (int count = 1; count <= kMostCopies; ++count) {
        const QString number = QString::number(count);
        // count and section are captured by value because the loop is long over when the action
        // fires. For the sideboard submenu, the third action adds 3 cards and is named
        // "mnuEditAddSN3".
        menu->addAction(number, &m_commands, [this, count, section] { m_commands.AddCardsToDeck(count, section); })
            ->setObjectName(name + "N" + number);
    }
    return menu;
}

void EditMenu::PopUpForResult(int row, const QPoint& position)
{
    // A negative row means that no card was hit, so there is nothing to offer.
    if (row < 0)
        return;
    const QString title = m_form.gridCards->Model().Cell(row, CardColumn::CardTitle);
    // A search result is no particular copy in a deck, so movable is false and both move items are
    // hidden.
    PopUp(title, m_startup.GetLangText(kRemoveAll) + " <" + title + ">", false, position);
}

void EditMenu::PopUpForCopy(int row, const QPoint& position)
{
    if (row < 0)
        return;
    // The grid's row is used directly as a row of the editor's contents, so the two must stay in
    // the same order.
    const QString title = m_editor.Contents().Cell(row, CardColumn::CardTitle);
    const bool inSideboard = m_editor.Contents().SectionOf(row) == DeckSection::Sideboard;
    // Just one move makes sense for a copy: to the section it is not in.
    mnuEditToDeck->setEnabled(inSideboard);
    mnuEditToSideboard->setEnabled(!inSideboard);
    PopUp(title + " (" + (inSideboard ? "In Sideboard" : m_startup.GetLangText(kInDeck)) + ")",
          "Delete all <" + title + ">", m_editor.DeckViewActive(), position);
}

void EditMenu::PopUp(const QString& cardName, const QString& removeAll, bool movable, const QPoint& position)
{
    const bool deckView = m_editor.DeckViewActive();
    mnuEditCardName->setText(LiteralCaption(cardName));
    mnuEditAdd->setTitle(m_startup.GetLangText(deckView ? kAddToDeck : kAddToOwned));
    // A submenu's entry is shown or hidden through its menuAction; the QMenu's own visibility is
    // that of the opened pop-up.
    mnuEditAddS->menuAction()->setVisible(deckView);
    mnuEditToDeck->setVisible(movable);
    mnuEditToSideboard->setVisible(movable);
    // The tab is added after LiteralCaption, so that it still separates the key from the caption.
    mnuEditRemoveAll->setText(LiteralCaption(removeAll) + "\tShift+Del");
    popup(position);
}

} // namespace game
