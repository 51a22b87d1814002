/*
 * Connects what the user does at the table window, by button, pointer or key, to the commands and
 * menus that answer it. The constructor builds the commands, windows and menus first and then
 * attaches everything once. Most handlers pass straight on to m_commands, m_windows or a menu and
 * keep no state of their own. Values that change during play, such as the card under the pointer,
 * the current phase or the local player, are read when the handler runs and not when it is
 * attached.
 */
#include "game/table/ui/commands/TableControls.h"

#include "game/Game.h"
#include "game/table/ui/frmMain.h"
#include "game/table/ui/panel/BarButton.h"

#include <QComboBox>

namespace game {
namespace {

using namespace CardState;

// Member pointers name a button and a command without needing a panel or a TurnCommands object, so
// the table can be constant. AttachButtons supplies both objects.
struct TurnButton {
    BarButton* LeftPanel::*Button;
    void (TurnCommands::*Command)();
};

// Only commands of TurnCommands that take no arguments fit here. The deck editor and main menu
// buttons are therefore connected one by one in AttachButtons.
constexpr TurnButton kTurnButtons[] = {
    {&LeftPanel::cmdUntapAll, &TurnCommands::UntapAll},   {&LeftPanel::cmdEndOfTurn, &TurnCommands::EndOfTurn},
    {&LeftPanel::cmdStart, &TurnCommands::Start},         {&LeftPanel::cmdNextCombat, &TurnCommands::NextCombat},
    {&LeftPanel::cmdNextPhase, &TurnCommands::NextPhase}, {&LeftPanel::cmdFlipCoin, &TurnCommands::FlipCoin},
    {&LeftPanel::cmdDiceRoll, &TurnCommands::RollDie},
};

// Pressed with Alt.
constexpr std::pair<Qt::Key, BarButton * LeftPanel::*> kButtonKeys[] = {
    {Qt::Key_C, &LeftPanel::cmdNextCombat}, {Qt::Key_D, &LeftPanel::cmdDeckEditor},
    {Qt::Key_E, &LeftPanel::cmdEndOfTurn},  {Qt::Key_F, &LeftPanel::cmdFlipCoin},
    {Qt::Key_N, &LeftPanel::cmdNextPhase},  {Qt::Key_R, &LeftPanel::cmdDiceRoll},
    {Qt::Key_U, &LeftPanel::cmdUntapAll},
};

// Kept apart from kAnyFlagKeys because these go through ToggleOwnCardFlag and the others through
// ToggleCardFlag.
constexpr std::pair<Qt::Key, int> kOwnFlagKeys[] = {
    {Qt::Key_F3, kAttacking}, {Qt::Key_F4, kBlocking}, {Qt::Key_F5, kUsesEffect}, {Qt::Key_F6, kFaceDown}};
constexpr std::pair<Qt::Key, int> kAnyFlagKeys[] = {{Qt::Key_F7, kTargeted}, {Qt::Key_F8, kFlipped}};
// Used twice: on the keypad alone the step changes the local player's life, and with Shift held it
// steps a counter on the card under the pointer.
constexpr std::pair<Qt::Key, int> kStepKeys[] = {{Qt::Key_Plus, 1}, {Qt::Key_Minus, -1}};

} // namespace

// m_context is built from m_commands and m_windows, and m_mainMenu from m_context. C++ builds
// members in the order of their declaration, so the class must declare them in this order too.
TableControls::TableControls(Game& game, frmMain& window)
    : m_game(game)
    , m_window(window)
    , m_commands(game.Startup, game.Table, game.Session)
    , m_windows(game, window)
    , m_context{game.Startup, game.Table, game.Session, m_commands, m_windows, window}
    , m_mainMenu(m_context, window.Modes())
    , m_keys(window)
{
    AttachButtons();
    AttachPointer();
    BindWindowKeys();
    BindCardKeys();
}

void TableControls::AttachButtons()
{
    const LeftPanel& panel = m_window.Panel();
    // The capture copies item, pointers and all, so the handler does not depend on the loop
    // variable once the loop has ended.
    for (const TurnButton& item : kTurnButtons)
        connect(panel.*item.Button, &QPushButton::clicked, this, [=, this] { (m_commands.Turns.*item.Command)(); });
    connect(panel.cmdDeckEditor, &QPushButton::clicked, &m_windows.Decks, &DeckWindows::cmdDeckEditor_Click);
    connect(panel.cmdMain, &QPushButton::clicked, this, [this] { m_mainMenu.PopUp(); });
    connect(&m_window.Modes(), &WindowModes::MainMenuRequested, this, [this] { m_mainMenu.PopUp(); });

    connect(panel.cmbPhase, &QComboBox::activated, this, [this](int phase) {
        // QComboBox sends activated even when the user picks the entry already shown. Without this
        // check, choosing the current phase again would send it once more.
        if (phase != m_game.Table.Turn().Phase)
            m_commands.Turns.SelectPhase(phase);
    });
    // Setting the index from code does not send activated, so putting the box back at the end
    // cannot call this handler again.
    connect(panel.cmbCombat, &QComboBox::activated, this, [this, box = panel.cmbCombat](int step) {
        if (step != m_game.Table.Turn().Combat)
            m_commands.Turns.SelectCombat(step);
        // Outside the combat phase the table does not follow, so the box goes back.
        box->setCurrentIndex(m_game.Table.Turn().Combat);
    });
}

void TableControls::AttachPointer()
{
    const TablePointer* pointer = &m_window.Pointer();
    connect(pointer, &TablePointer::CardMenuRequested, this, [this](int number) { m_cardMenu.SetupCardMenu(number); });
    connect(pointer, &TablePointer::PileMenuRequested, this,
            [this](int seat, Zone zone) { m_pileMenus.PopUp(seat, zone); });
    connect(pointer, &TablePointer::PlayerMenuRequested, this,
            [this](int seat) { m_playerMenus.SetupPlayerMenu(seat); });
    connect(pointer, &TablePointer::BackgroundMenuRequested, this,
            [this](QPoint place) { m_backgroundMenu.PopUp(place); });
    connect(pointer, &TablePointer::TargetCardRequested, this,
            [this](int number) { m_commands.Cards.ToggleCardFlag(number, kTargeted); });
    connect(pointer, &TablePointer::LifeStepRequested, this,
            [this](int seat, int sign) { m_commands.Players.ChangeLife(seat, sign); });
    connect(pointer, &TablePointer::LifeMenuRequested, this,
            [this](int seat, int sign) { m_playerMenus.PopUpLifeMenu(seat, sign); });
    connect(pointer, &TablePointer::LifeDialogRequested, this, [this](int seat) { m_playerMenus.AskLife(seat); });
}

void TableControls::BindWindowKeys()
{
    m_keys.Bind(Qt::Key_F1, [this] { m_windows.ShowAbout(); });
    m_keys.Bind(Qt::Key_F2, [this] { m_windows.FocusChat(); });
    m_keys.Bind(Qt::Key_Escape, [this] { m_game.Session.ConnectStop(); });
    m_keys.Bind(Qt::ALT | Qt::Key_G, [this] { m_mainMenu.PopUp(); });
    m_keys.Bind(Qt::ALT | Qt::Key_F4, [this] { m_window.close(); });
    // The button is fetched from the panel here, once, so the panel must have made its buttons
    // before the keys are bound. The key presses the button itself and does not name a command,
    // which keeps kButtonKeys free of what each button does.
    for (const auto& [key, button] : kButtonKeys)
        m_keys.Bind(Qt::ALT | key, [button = m_window.Panel().*button] { button->Press(); });
    for (const auto& [key, step] : kStepKeys) {
        // LocalPlayerIndex is read at each press, so the step goes to whoever is the local player
        // at that moment, even if the index has changed since binding.
        m_keys.Bind(Qt::KeypadModifier | key,
                    [this, step = step] { m_commands.Players.ChangeLife(m_game.Startup.LocalPlayerIndex, step); });
    }
}

void TableControls::BindCardKeys()
{
    // Wraps a command that wants a card number into one without arguments, as Bind takes it.
    // MouseCard is asked at the press, so the command gets the card the pointer is on then.
    const auto bind = [this](QKeyCombination key, std::function<void(int number)> command) {
        m_keys.Bind(key, [this, command = std::move(command)] { command(m_window.Pointer().MouseCard()); });
    };

    for (const auto& [key, flag] : kOwnFlagKeys)
        bind(key, [this, flag = flag](int number) { m_commands.Cards.ToggleOwnCardFlag(number, flag); });
    for (const auto& [key, flag] : kAnyFlagKeys)
        bind(key, [this, flag = flag](int number) { m_commands.Cards.ToggleCardFlag(number, flag); });
    for (const auto& [key, step] : kStepKeys) {
        // The same keypad key without Shift is bound to life in BindWindowKeys, so the modifiers
        // must stay part of the key for the two to be told apart.
        bind(Qt::ShiftModifier | Qt::KeypadModifier | key,
             [this, step = step](int number) { m_commands.Cards.StepCounter(number, step); });
    }
    bind(Qt::SHIFT | Qt::Key_F3, [this](int number) { m_commands.Cards.ToggleOwnCardFlag(number, kAttacking, false); });
    bind(Qt::SHIFT | Qt::Key_Insert, [this](int number) {
        // For a card that IsControlled turns down, the key does nothing.
        if (m_commands.Cards.IsControlled(number))
            m_commands.Tokens.Clone(number);
    });
}

} // namespace game
