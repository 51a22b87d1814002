/*
 * Opens dialogs over the table window and wires the deck, sealed and database helpers to the game.
 * The constructor makes the lasting connections, so a choice made in a helper's window reaches the
 * deck loader or the session by signal. The dialogs live on the stack of the method that shows
 * them, and their signals are handled while exec runs.
 */
#include "game/table/ui/commands/TableWindows.h"

#include "game/Game.h"
#include "game/admin/ui/frmServerOptions.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/frmAbout.h"
#include "game/foundation/ui/frmOptions.h"
#include "game/foundation/ui/frmTheme.h"
#include "game/table/ui/dialogs/frmCardInfo.h"
#include "game/table/ui/frmMain.h"
#include "game/table/ui/panel/ChatInput.h"

#include <QCoreApplication>

#include <cstdlib>

namespace game {
namespace {

constexpr int kTextSentence = 1061;

} // namespace

// Asks the window for its viewer, so frmMain must have built that member before the controls that
// hold this object.
TableWindows::TableWindows(Game& game, frmMain& window)
    : Session(game.Startup, game.Session, window)
    , Decks(game.Startup, game.Session, window)
    , Sealed(game.Startup, game.Session)
    , Database(game.Startup, game.Session, window)
    , m_game(game)
    , m_window(window)
{
    // Not queued, unlike frmMain's own close on the same signal, so the deck editor is dismissed
    // before the window closes.
    connect(&game.Commands, &ServerCommands::ExitRequested, &Decks, &DeckWindows::DismissDeckEditor);
    connect(&Decks, &DeckWindows::DeckChosen, &game.Decks,
            qOverload<int, int, const QString&>(&DeckLoader::PlayerLoadDeck));
    connect(&Sealed, &SealedPlay::RequestSealed, &game.Session, &game::Session::RequestSealed);
    connect(&game.Session, &game::Session::StartSealed, &Sealed, &SealedPlay::StartSealed);
    connect(&Sealed, &SealedPlay::DeckChosen, &game.Decks, &DeckLoader::PlayerLoadSealedDeck);
    connect(&Database, &DatabaseTools::CardsChanged, &window, &frmMain::ShowCardsDecks);
    connect(&window.Viewer(), &dlgLibrary::CardInfoRequested, this, &TableWindows::ShowCardInfo);
}

void TableWindows::ShowAbout()
{
    frmAbout(m_game.Startup, &m_window).exec();
}

void TableWindows::ShowOptions()
{
    frmOptions form(m_game.Startup, &m_window);
    connect(&form, &frmOptions::Saved, this, &TableWindows::ApplyOptions);
    // Never set back, so SentenceCaption looks its text up for the rest of this object's life.
    connect(&form, &frmOptions::Saved, this, [this] { m_optionsSaved = true; });
    connect(&form, &frmOptions::Saved, this, [this] {
        // Two of the options bear on the play area that a game shares.
        if (m_game.Session.Serving() || m_game.Session.Connected())
            m_game.Table.CalcPlayArea();
    });
    // Queued, so that the dialog has closed first.
    connect(&form, &frmOptions::RestartRequested, &m_window, &QWidget::close, Qt::QueuedConnection);
    // Ends the running event loops with a failure code, the dialog's own included, so exec returns
    // here too.
    connect(&form, &frmOptions::Failed, this, [] { QCoreApplication::exit(EXIT_FAILURE); });
    form.exec();
}

QString TableWindows::SentenceCaption(const QString& sentence) const
{
    return m_optionsSaved ? m_game.Startup.GetLangText(kTextSentence, sentence) : sentence;
}

void TableWindows::ShowTheme()
{
    frmTheme(m_game.Startup, &m_window).exec();
}

void TableWindows::ShowServerOptions()
{
    frmServerOptions(m_game.Startup, &m_window).exec();
}

void TableWindows::ShowCardInfo(int cardId)
{
    frmCardInfo form(m_game.Startup, m_window.Art(), &m_window);
    form.SetCard(cardId);
    form.exec();
}

void TableWindows::ViewZoneCards(int seat, Zone zone)
{
    m_window.Viewer().ViewZoneCards(seat, zone);
}

void TableWindows::FocusChat()
{
    // Activated first, since focus set in an inactive window takes hold only once that window is
    // active.
    m_window.activateWindow();
    m_window.Panel().txtChat1->setFocus();
}

void TableWindows::ApplyOptions()
{
    m_window.ApplyOptions();
}

} // namespace game
