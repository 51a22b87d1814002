/*
 * Runs a sealed game as a chain of windows that never blocks the caller. The request window only
 * passes its answer on as a signal; StartSealed later turns the two texts into packs, has a set
 * chosen for each "Any" pack in turn, and then opens the editor on the resulting pool. m_step
 * holds whichever chooser or editor is current, and m_packs is filled in along the way.
 */
#include "game/decks/ui/sealed/SealedPlay.h"

#include "game/decks/ui/sealed/frmSealed.h"
#include "game/decks/ui/sealed/frmSealedEditor.h"
#include "game/decks/ui/sealed/frmSelectSet.h"
#include "game/foundation/ui/FormLayout.h"

#include <algorithm>

namespace game {
namespace {

// A window that has closed may still be waiting for its deletion.
bool IsOpen(const QWidget* window)
{
    return window && window->isVisible();
}

void Open(QWidget& window)
{
    window.setAttribute(Qt::WA_DeleteOnClose);
    // An open sealed window does not keep the program running once its other windows are closed.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    BringUp(window);
}

} // namespace

SealedPlay::SealedPlay(Startup& startup, SessionLink& link)
    : m_startup(startup)
    , m_link(link)
{
}

SealedPlay::~SealedPlay()
{
    // These windows have no parent to delete them. A QPointer is null once its window is gone, so
    // deleting it then does nothing.
    delete m_request;
    delete m_step;
}

void SealedPlay::mnuPlayerSealedDeck_Click()
{
    if (!IsOpen(m_request)) {
        auto* request = new frmSealed(m_startup);
        connect(request, &frmSealed::RequestSealed, this, &SealedPlay::RequestSealed);
        m_request = request;
    }
    Open(*m_request);
}

void SealedPlay::StartSealed(const QString& starterDecks, const QString& boosterPacks)
{
    if (IsOpen(m_step))
        return Open(*m_step);
    m_packs = PacksOf(starterDecks, boosterPacks);
    ChooseSetsFrom(0);
}

void SealedPlay::ChooseSetsFrom(qsizetype first)
{
    const auto pack =
        std::find_if(m_packs.cbegin() + first, m_packs.cend(), [](const Pack& p) { return p.SetName == kAnySet; });
    if (pack == m_packs.cend())
        return OpenEditor();

    auto* chooser = new frmSelectSet(m_startup, pack->Kind);
    // The index is kept rather than the iterator, because writing to m_packs may detach the list.
    // If packs 1 and 3 are "Any", the first chooser fills 1 and calls this with 2, which finds 3;
    // the next call finds none and opens the editor.
    connect(chooser, &QDialog::finished, this, [this, chooser, index = pack - m_packs.cbegin()](int result) {
        if (result == QDialog::Accepted)
            m_cardSetToLoad = chooser->ChosenSet();
        m_packs[index].SetName = m_cardSetToLoad;
        ChooseSetsFrom(index + 1);
    });
    m_step = chooser;
    Open(*chooser);
}

void SealedPlay::OpenEditor()
{
    auto* editor = new frmSealedEditor(m_startup, m_link, BuildSealedPool(m_startup, m_packs));
    connect(editor, &frmSealedEditor::DeckChosen, this, &SealedPlay::DeckChosen);
    m_step = editor;
    Open(*editor);
}

} // namespace game
