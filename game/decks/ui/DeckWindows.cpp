#include "game/decks/ui/DeckWindows.h"

#include "game/decks/DeckViewing.h"
#include "game/decks/ui/frmDataEnv.h"
#include "game/decks/ui/frmSelectDeck.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"

#include <QEvent>

namespace game {
namespace {

// A window that has closed may still be waiting for its deletion.
bool IsOpen(const QWidget* window)
{
    return window && window->isVisible();
}

} // namespace

DeckWindows::DeckWindows(Startup& startup, SessionLink& link, QWidget& table)
    : m_startup(startup)
    , m_link(link)
    , m_table(table)
{
    table.installEventFilter(this);
}

DeckWindows::~DeckWindows()
{
    delete m_editor;
    delete m_picker;
}

void DeckWindows::cmdDeckEditor_Click()
{
    if (!IsOpen(m_editor)) {
        m_editor = new frmDataEnv(m_startup, m_link);
        m_editor->setAttribute(Qt::WA_DeleteOnClose);
        m_editor->Cover(m_table);
        connect(m_editor, &frmDataEnv::DeckChosen, this, &DeckWindows::DeckChosen);
        // The deck last played may be changed or deleted from here on, so it is not loaded again unasked.
        emit DeckChosen(m_startup.LocalPlayerIndex, 0, {});
    }
    m_editor->EnableSelect();
    BringUp(*m_editor);
    AnnounceViewingDecks(m_startup, m_link);
}

void DeckWindows::mnuPlayerLoadDeck_Click()
{
    AnnounceViewingDecks(m_startup, m_link);
    if (!IsOpen(m_picker)) {
        m_picker = new frmSelectDeck(m_startup, m_link, &m_table);
        m_picker->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_picker, &frmSelectDeck::DeckChosen, this, &DeckWindows::DeckChosen);
    }
    m_picker->EnableOkay();
    BringUp(*m_picker);
}

void DeckWindows::DismissDeckEditor()
{
    // Only hidden: one of its commands may be waiting for an answer, and needs the window when it goes on.
    if (m_editor)
        m_editor->hide();
}

// The program ends with the table, so the editor closes first, which offers to save a changed deck.
bool DeckWindows::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Close || !IsOpen(m_editor) || m_editor->close())
        return false;
    event->ignore();
    return true;
}

} // namespace game
