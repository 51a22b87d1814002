/*
 * Builds and shows the main menu from the state of the moment. PopUp makes a new Menu, the Add
 * methods fill it and its submenus, and it deletes itself after closing, so check marks and greyed
 * items are worked out once per showing. Choices run later from lambdas that capture this object,
 * which must therefore outlive an open menu. Switches bound to a GameOptions member go through
 * SetOption, while the display modes are actions borrowed from WindowModes.
 */
#include "game/table/ui/menus/MainMenu.h"

#include "common/ui/PickColor.h"
#include "game/net/Session.h"
#include "game/table/ui/WindowModes.h"
#include "game/table/ui/commands/TableWindows.h"
#include "platform/Units.h"

namespace game {
namespace {

// One check item bound to a GameOptions flag. The pointer to member lets a single row name the
// flag to read for the check mark and to write on a click.
struct OptionItem {
    const char* Name;
    int TextId;
    bool GameOptions::*Option;
};

constexpr OptionItem kCardOptions[] = {
    {"mnuCardOptionsAutoUntap", 1063, &GameOptions::AutoUntap},
    {"mnuCardOptionsShowMyCardText", 1017, &GameOptions::CardShowMyText},
    {"mnuCardOptionsShowOthersCardText", 1018, &GameOptions::CardShowOthersText},
    {"mnuCardOptionsShowActionBorders", 1019, &GameOptions::CardShowAction},
    {"mnuCardOptionsMarkYourCards", 1020, &GameOptions::CardShowMyColor},
    {"mnuCardOptionsMarkOthersCards", 1021, &GameOptions::CardShowOthersColor},
    {"mnuCardOptionsTappedMessage", 1065, &GameOptions::ShowTappedMessage},
};

// These three depend on ShowPlayerDeckCount, so AddCardOptions adds them in a loop of their own
// that greys them while it is off.
constexpr OptionItem kPileCountOptions[] = {
    {"mnuShowPlayerLibraryCount", 1114, &GameOptions::ShowPlayerLibraryCount},
    {"mnuShowPlayerHandCount", 1115, &GameOptions::ShowPlayerHandCount},
    {"mnuShowPlayerGraveCount", 1116, &GameOptions::ShowPlayerGraveCount},
};

} // namespace

MainMenu::MainMenu(const MenuContext& context, WindowModes& modes)
    : MenuGroup(context)
    , m_modes(modes)
{
}

void MainMenu::PopUp()
{
    Menu& menu = NewMenu("mnuMain");
    AddSessionItems(menu);

    menu.addSeparator();
    menu.Add("mnuOptions", 1009, [this] { m_windows.ShowOptions(); });
    AddMoreOptions(menu.AddMenu("mnuMoreOptions", 1010));
    AddCardOptions(menu.AddMenu("mnuCardOptions", 1016));
    AddDatabaseItems(menu.AddMenu("mnuDatabase", 1022));

    menu.addSeparator();
    const bool onScreen = !m_modes.mnuMainMinimize->isChecked();
    ShowKey(menu.Add("mnuMainChat", 1029, onScreen, [this] { m_windows.FocusChat(); }), Qt::Key_F2);
    menu.addSeparator();
    // addActions shares these actions without taking ownership, so they and their check marks
    // survive the deletion of this menu.
    menu.addActions({m_modes.mnuMainFullscreen, m_modes.mnuMainFullscreenTitlebar, m_modes.mnuMainFullscreenStartbar,
                     m_modes.mnuMainPlayArea, m_modes.mnuMainWindowed, m_modes.mnuMainMinimize});

    menu.addSeparator();
    menu.Add("mnuMainDebug", 1038, [this] { m_windows.Session.mnuMainDebug_Click(); })->setVisible(false);
    ShowKey(menu.Add("mnuMainAbout", 1039, [this] { m_windows.ShowAbout(); }), Qt::Key_F1);
    menu.addSeparator();
    menu.addAction(m_modes.mnuMainExit);
    menu.PopUp();
}

void MainMenu::AddSessionItems(Menu& menu)
{
    // Serving enables the status and stop items and greys the two connection items; otherwise it
    // is the reverse.
    const bool serving = m_session.Serving();
    menu.Add("mnuMainServe", 1001, [this] { m_windows.Session.mnuMainServe_Click(); });
    menu.Add("mnuMainServerOptions", 1002, [this] { m_windows.ShowServerOptions(); });
    menu.Add("mnuMainServerStatus", 1003, serving,
             [this] { m_commands.Players.ReportServerStatus(m_session.TrafficLines()); });
    menu.Add("mnuMainStopServing", 1004, serving, [this] { m_windows.Session.mnuMainStopServing_Click(); });
    menu.addSeparator();
    menu.Add("mnuMainConnect", 1006, !serving, [this] { m_windows.Session.mnuMainConnect_Click(); });
    menu.Add("mnuMainDisconnect", 1007, !serving, [this] { m_windows.Session.mnuMainDisconnect_Click(); });
    menu.addSeparator();
    menu.Add("mnuMainSaveGame", 1245, [this] { m_windows.Session.mnuMainSaveGame_Click(); });
    menu.Add("mnuMainLoadGame", 1244, [this] { m_windows.Session.mnuMainLoadGame_Click(); });
    AddOption(menu, "mnuMainAutosave", 1246, &GameOptions::AutoSave);
}

void MainMenu::AddMoreOptions(Menu& menu)
{
    menu.Add("mnuChangeName", 1011, [this] { m_commands.Players.ChangeName(PromptForName()); });
    // The item is worded the opposite way to the flag, so both directions are negated: with
    // AvatarsEnabled true it starts unchecked, and a click passes off = true, which stores false.
    menu.AddCheck("mnuDisableAvatars", 1243, !m_startup.Options.AvatarsEnabled,
                  [this](bool off) { SetOption(&GameOptions::AvatarsEnabled, !off); });
    AddOption(menu, "mnuOptionsMale", 1012, &GameOptions::Male);
    menu.Add("mnuChangeColor", 1013, [this] { ChangeColor(); });
    AddOption(menu, "mnuChatShowColors", 1014, &GameOptions::ChatShowColors);

    // The local user may have no seat. A null player then gives an unchecked, greyed item instead
    // of a dereference.
    const clsPlayer* player = m_table.Player(m_startup.LocalPlayerIndex);
    menu.AddCheck("mnuOptionsAllowSaving", 1015, player && player->AllowSaving,
                  [this](bool allowed) { m_commands.Players.AllowSaving(allowed); })
        ->setEnabled(player != nullptr);
    menu.Add("mnuMoreOptionsTheme", 2040, [this] { m_windows.ShowTheme(); });
}

void MainMenu::AddCardOptions(Menu& menu)
{
    for (const OptionItem& item : kCardOptions)
        AddOption(menu, item.Name, item.TextId, item.Option);

    Menu& counts = menu.AddMenu("mnuDeckStatusOptions", 1112);
    AddOption(counts, "mnuShowPlayerDeckCount", 1113, &GameOptions::ShowPlayerDeckCount);
    for (const OptionItem& item : kPileCountOptions)
        AddOption(counts, item.Name, item.TextId, item.Option)->setEnabled(m_startup.Options.ShowPlayerDeckCount);
}

void MainMenu::AddDatabaseItems(Menu& menu)
{
    menu.Add("mnuMainLoadNewCards", 1023, [this] { m_windows.Database.ImportSpoilerFile(); });
    menu.Add("mnuMainCardIDChecker", 1024, [this] { m_windows.Database.ShowCardIDs(); });
    menu.addSeparator();
    menu.Add("mnuMainLoadDatabasePatch", 1026, [this] { m_windows.Database.ChooseDatabasePatch(); });
    menu.Add("mnuMainQuery", 1027, [this] { m_windows.Database.ShowQuery(); });
}

// Reads the flag now for the check mark and copies the member pointer into the lambda, which runs
// after this call has returned. The item is returned so that a caller can grey it.
QAction* MainMenu::AddOption(Menu& menu, const QString& name, int textId, bool GameOptions::*option)
{
    return menu.AddCheck(name, textId, m_startup.Options.*option, [=, this](bool on) { SetOption(option, on); });
}

// The new value is stored first, so that it is in place when ApplyOptions runs.
void MainMenu::SetOption(bool GameOptions::*option, bool on)
{
    m_startup.SetOption(option, on);
    m_windows.ApplyOptions();
}

// Starts the picker from the color of the local participant, or from the stored option when there
// is no participant.
void MainMenu::ChangeColor()
{
    const Participant* local = m_startup.LocalParticipant();
    const QColor present = ColorFromNumber(local ? local->Color : m_startup.Options.PlayerColor);
    m_commands.Players.ChangeColor(ColorToNumber(PickColor(present, &m_window, m_startup.Settings)));
}

} // namespace game
