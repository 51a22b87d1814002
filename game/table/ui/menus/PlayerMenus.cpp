/*
 * Builds the menu of a player's seat and the two life menus, and runs the dialogs for typing a
 * life total, saving a deck and resetting. Items that need control of the seat are greyed without
 * it, while those tied to a feature flag are left out when it is off. The menus stay open without
 * blocking the game, so saving a deck and kicking a player check permission again on the click.
 * The changes themselves are made by the command objects and the session.
 */
#include "game/table/ui/menus/PlayerMenus.h"

#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "game/net/Session.h"
#include "game/table/ui/commands/TableWindows.h"
#include "game/table/ui/dialogs/frmLife.h"

namespace game {
namespace {

// The first of a run of consecutive texts, one per amount; PopUpLifeMenu adds amount - 1 to it.
constexpr int kTextPlusOne = 1172;
constexpr int kTextMinusOne = 1183;
constexpr int kQuestionReset = 8048;
constexpr int kTextTitleTaken = 8050;
constexpr int kTextDeckSaved = 8051;
constexpr int kPromptDeckTitle = 10019;

constexpr int kLargestLifeStep = 10;

struct PilesItem {
    const char* Name;
    int TextId;
    ShownPiles Shown;
};

constexpr PilesItem kPilesItems[] = {
    {"mnuPlayerHideRemoved", 1051, ShownPiles::Graveyard},
    {"mnuPlayerShowRemoved", 1052, ShownPiles::Removed},
    {"mnuPlayerShowTempStack", 1053, ShownPiles::TempStack},
    {"mnuPlayerShowSideboard", 1054, ShownPiles::Sideboard},
};

} // namespace

void PlayerMenus::SetupPlayerMenu(int seat)
{
    // An onlooker without a seat gets no menu, unless this program is the one serving the game.
    if (!m_table.Player(seat) || (!IsSeated() && !m_session.Serving()))
        return;

    Menu& menu = NewSeatMenu("mnuPlayer", seat);
    AddDeckItems(menu, seat);
    menu.addSeparator();
    AddTurnItems(menu, seat);
    menu.addSeparator();
    AddPileItems(menu, seat);
    menu.addSeparator();
    AddSocialItems(menu, seat);
    menu.addSeparator();
    menu.Add("mnuPlayerSpectator", 1068, m_table.HasControl(seat),
             [this] { m_windows.Session.mnuPlayerSpectator_Click(); });
    menu.PopUp();
}

void PlayerMenus::AddDeckItems(Menu& menu, int seat)
{
    const bool own = m_table.HasControl(seat);
    menu.Add("mnuPlayerLoadDeck", 1043, own, [this] { m_windows.Decks.mnuPlayerLoadDeck_Click(); });
    menu.Add("mnuPlayerSealedDeck", 1044, own, [this] { m_windows.Sealed.mnuPlayerSealedDeck_Click(); });
    menu.Add("mnuPlayerSaveDeck", 1045, m_commands.Decks.MaySave(seat), [=, this] { SaveDeck(seat); });
    menu.Add("mnuPlayerReset", 1046, own, [=, this] { Reset(seat); });
}

void PlayerMenus::AddTurnItems(Menu& menu, int seat)
{
    menu.Add("mnuPlayerSetActive", 1048, [=, this] { m_commands.Turns.SetActivePlayer(seat); });
    // The test looks at the player whose turn it is, not at the seat this menu belongs to, so the
    // item can be enabled in the menu of any seat.
    if (m_startup.FeatureFlags[Feature::kAnotherTurn]) {
        const bool ownTurn = m_table.HasControl(m_table.Turn().ActivePlayer);
        menu.Add("mnuPlayerTakeAnotherTurn", 1062, ownTurn, [this] { m_commands.Turns.TakeAnotherTurn(); });
    }
    menu.Add("mnuPlayerSetName", 1049, m_table.HasControl(seat),
             [=, this] { m_commands.Players.SetName(seat, PromptForName()); });
}

void PlayerMenus::AddPileItems(Menu& menu, int seat)
{
    menu.Add("mnuPlayerCheckLegality", 1193, [=, this] { m_table.CheckDeckLegality(seat); });
    for (const PilesItem& item : kPilesItems)
        menu.Add(item.Name, item.TextId, [=, this] { m_commands.Players.ShowPiles(seat, item.Shown); });
}

void PlayerMenus::AddSocialItems(Menu& menu, int seat)
{
    // The sentence is turned into its caption once, and that same text is said on a click.
    // LiteralCaption is applied for the menu item alone, so its changes do not reach the chat.
    const auto addSentence = [&](const QString& name, const QString& sentence) {
        const QString caption = m_windows.SentenceCaption(sentence);
        menu.Add(name, LiteralCaption(caption), [=, this] { m_commands.Players.Say(caption); });
    };
    addSentence("mnuSentence2", m_startup.Options.Sentence2);
    addSentence("mnuSentence1", m_startup.Options.Sentence1);

    menu.Add("mnuPlayerSlap", 1058, [=, this] { m_commands.Players.Slap(seat); });
    if (m_startup.FeatureFlags[Feature::kTargetPlayer])
        menu.Add("mnuPlayerTarget", 1151, [=, this] { m_commands.Players.Target(seat); });

    // Permission is asked twice, for the look of the item and again on the click, because it can
    // change while the menu is open.
    menu.Add("mnuPlayerKick", 1059, m_commands.Players.MayKick(seat), [=, this] {
        if (m_commands.Players.MayKick(seat))
            m_session.KickPlayer(seat);
    });
    AddGiveControlMenu(menu, seat);
}

// Lists each occupied seat, this one included, but enables just those that are present and not
// controlled by the local user, as the request goes to somebody else. With a single player the
// whole submenu is greyed.
void PlayerMenus::AddGiveControlMenu(Menu& menu, int seat)
{
    const QList<clsPlayer*> players = m_startup.Players.Occupied();
    Menu& give = menu.AddMenu("mnuPlayerGiveControlTo", 1060, m_table.HasControl(seat) && players.size() > 1);
    for (const clsPlayer* player : players) {
        const int other = player->GetIndex();
        const bool canAnswer = !m_table.HasControl(other) && m_table.IsPresent(other);
        give.Add(ItemName("mnuPlayerGiveControlToN", other), LiteralCaption(player->Name), canAnswer,
                 [=, this] { m_commands.Players.RequestGiveControlTo(seat, other); });
    }
}

// The sign must be 1 or -1, since it is multiplied by the amount: the item for 3 calls ChangeLife
// with 3 or -3. Its caption is text 1172 + 3 - 1 = 1174 for plus and 1185 for minus.
void PlayerMenus::PopUpLifeMenu(int seat, int sign)
{
    if (!m_table.HasControl(seat))
        return;

    const bool plus = sign > 0;
    Menu& menu = NewSeatMenu(plus ? "mnuLifePls" : "mnuLifeMns", seat);
    for (int amount = 1; amount <= kLargestLifeStep; ++amount) {
        QAction* item = menu.Add(ItemName(plus ? "mnuLifePlus" : "mnuLifeMinus", amount),
                                 (plus ? kTextPlusOne : kTextMinusOne) + amount - 1,
                                 [=, this] { m_commands.Players.ChangeLife(seat, sign * amount); });
        // The last caption is replaced by "+1&0" or "-1&0", which makes 0 its shortcut key.
        if (amount == kLargestLifeStep)
            item->setText((plus ? '+' : '-') + NumberCaption(amount));
    }
    menu.PopUp();
}

// Lets the user type a life total in a dialog placed at the top left of the seat's area. Nothing
// changes unless the dialog is accepted.
void PlayerMenus::AskLife(int seat)
{
    if (!m_table.HasControl(seat))
        return;

    // Table coordinates are in twips. They are scaled to window pixels first and then mapped to
    // the screen, because a dialog is positioned in screen coordinates.
    const auto onScreen = [this](const QPoint& point) {
        return m_window.mapToGlobal(point * (m_startup.Screen.ScreenScale / kTwipsPerPixel));
    };
    const QRect playArea(onScreen(m_table.PlayArea().topLeft()), onScreen(m_table.PlayArea().bottomRight()));

    frmLife form(m_startup, m_table.Seat(seat).Life, &m_window);
    // The form has not been shown yet, so its size hint stands in for its size when it is fitted
    // into the play area.
    form.move(KeepInPlayArea({onScreen(m_table.AreaRect(seat).topLeft()), form.sizeHint()}, playArea).topLeft());
    if (form.exec() == QDialog::Accepted)
        m_commands.Players.SetLife(seat, form.TypedLife());
}

// Asks for a title, suggesting the present deck name, and reports the outcome. A cancelled prompt
// comes back as an empty title and is passed to SaveDeck like any other. Outcomes other than a
// taken title or a completed save show no message.
void PlayerMenus::SaveDeck(int seat)
{
    if (!m_commands.Decks.MaySave(seat))
        return;

    const QString title = Prompt(m_startup.GetLangText(kPromptDeckTitle), m_table.Player(seat)->Deckname);
    const DeckSaver::Outcome outcome = m_commands.Decks.SaveDeck(seat, title);
    if (outcome == DeckSaver::Outcome::TitleTaken)
        ShowMessage(&m_window,
                    {.Text = m_startup.GetLangText(kTextTitleTaken, SqlQuote(title)), .Icon = QMessageBox::Warning});
    else if (outcome == DeckSaver::Outcome::Saved)
        ShowMessage(&m_window,
                    {.Text = m_startup.GetLangText(kTextDeckSaved, SqlQuote(title)), .Icon = QMessageBox::NoIcon});
}

// Resets the seat's piles after a confirmation; closing the question without Ok leaves them as
// they are.
void PlayerMenus::Reset(int seat)
{
    const Message question{.Text = m_startup.GetLangText(kQuestionReset),
                           .Icon = QMessageBox::Question,
                           .Buttons = QMessageBox::Ok | QMessageBox::Cancel};
    if (ShowMessage(&m_window, question) == QMessageBox::Ok)
        m_commands.Piles.Reset(seat);
}

} // namespace game
