/*
 * Assembles the deck editor window from its editor, form and command objects and handles what
 * concerns the window as a whole: mode, theme, placement, choosing a deck and closing. The
 * constructor translates, arranges, scales and themes the form before it shows the first deck, and
 * that order matters. Every way of closing passes through closeEvent, which can refuse when a
 * changed deck could not be saved; cmdSelect_Click relies on this and raises DeckChosen after a
 * successful close.
 */
#include "game/decks/ui/frmDataEnv.h"

#include "common/ui/Controls.h"
#include "common/ui/FormPosition.h"
#include "common/ui/Prompts.h"
#include "game/decks/DeckViewing.h"
#include "game/decks/ui/editor/ColumnWidths.h"
#include "game/decks/ui/editor/EditMenu.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Grid.h"
#include "game/foundation/ui/Theming.h"
#include "game/foundation/ui/frmTheme.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace game {
namespace {

constexpr int kTitle = 6002;
constexpr int kColumnsMode = 2087;
constexpr int kStackedMode = 2088;
constexpr int kCloseForModeQuestion = 8113;

const QString kModeSetting = "DeckEditorMode";
const QString kPositionSetting = "DeckPosition";
constexpr QSize kSizeWithoutTable{1152, 768};

// Asked once, in the constructor; the answer stays in m_fillsScreen for the life of the window.
bool IsFullScreenMode(int windowMode)
{
    return windowMode == 0 || windowMode == 2;
}

// The layouts follow the fonts. Children go first, or they would inherit a scaled font and scale it again.
void FitToScreen(const QWidget& form, const Startup& startup)
{
    QWidgetList controls = form.findChildren<QWidget*>();
    // findChildren lists a parent before its children, so reversing the list puts the children
    // first.
    std::ranges::reverse(controls);
    for (QWidget* control : std::as_const(controls)) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QGroupBox*>(control)
            || qobject_cast<QLabel*>(control))
            ApplyFormLayout(*control, startup);
    }
}

} // namespace

frmDataEnv::frmDataEnv(Startup& startup, SessionLink& link)
    : m_startup(startup)
    , m_link(link)
    , m_fillsScreen(IsFullScreenMode(ReadWindowMode(startup.Settings)))
    , m_editor(startup)
    , m_form(startup, m_editor, this)
    , m_view(startup, m_editor, m_form)
    , m_search(startup, m_form)
    , m_deckCommands(startup, m_editor, m_form)
    , m_cardCommands(startup, m_editor, m_form, m_view)
    , m_fileCommands(startup, m_editor, m_form, m_deckCommands)
{
    setObjectName("frmDataEnv");
    // The title is set as the text id "6002", for TranslateForm to replace below.
    setWindowTitle(QString::number(kTitle));
    resize(kSizeWithoutTable);
    // The form is the menu's parent and deletes it, so no pointer is kept.
    new EditMenu(startup, m_editor, m_form, m_cardCommands);
    ConnectWindowCommands();

    // Before there are counters, which would be taken for text ids.
    TranslateForm(*this, startup.Language);
    // 0 means columns and any other number stacked. cmdDEMode_Click stores the enum's value, so
    // Columns has to remain 0.
    SetEditorMode(startup.Settings.Integer(kModeSetting) == 0 ? EditorMode::Columns : EditorMode::Stacked);
    FitToScreen(m_form, startup);
    Dress();
    RestoreColumnWidths(startup, m_form);
    EnableSelect();

    m_form.gridDecks->setFocus();
    // 0 is no deck's id, so this falls back to the first deck in the list.
    m_deckCommands.SelectDeck(0);
    // Until the first search, the results are the cards of the first deck.
    m_form.gridCards->Model().SetRows(m_editor.Contents().Rows());
}

void frmDataEnv::ConnectWindowCommands()
{
    connect(m_form.cmdSelect, &QPushButton::clicked, this, &frmDataEnv::cmdSelect_Click);
    connect(m_form.cmdTheme, &QPushButton::clicked, this, &frmDataEnv::cmdTheme_Click);
    connect(m_form.cmdClose, &QPushButton::clicked, this, &frmDataEnv::close);
    connect(m_form.cmdDEMode, &QPushButton::clicked, this, &frmDataEnv::cmdDEMode_Click);
    connect(m_form.cmdSearch, &QPushButton::clicked, &m_form, &DataEnvForm::ShowSearch);
    connect(m_form.cmdColumnDefault, &QPushButton::clicked, this, [this] { ResetColumnWidths(m_startup, m_form); });

    const auto press = [this](QKeyCombination key, QPushButton* button) {
        // click() does nothing on a disabled button, so a key obeys the same enabled state as the
        // mouse.
        connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    };
    press(Qt::Key_F3, m_form.cmdSearch);
    press(Qt::ControlModifier | Qt::Key_S, m_form.cmdSave);
    press(Qt::AltModifier | Qt::Key_F4, m_form.cmdClose);
}

void frmDataEnv::Dress()
{
    ApplyTheme(*this, m_startup);
    // Comes after the theme, so that it fits controls that already have their new look.
    // cmdTheme_Click repeats both steps.
    m_form.FitControls();
}

void frmDataEnv::Cover(const QWidget& table)
{
    if (table.windowTitle().isEmpty() || table.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        setWindowTitle({});
        // Qt hides a visible window when its flags change, so call Cover before showing the
        // window.
        setWindowFlag(Qt::FramelessWindowHint);
    }
    setGeometry(table.geometry());
    if (m_fillsScreen)
        setWindowState(Qt::WindowMaximized);
}

void frmDataEnv::EnableSelect()
{
    m_form.cmdSelect->setEnabled(m_startup.LocalPlayerIndex >= 0);
}

void frmDataEnv::SetEditorMode(EditorMode mode)
{
    const bool stacked = mode == EditorMode::Stacked;
    // setChecked does not emit clicked, so this cannot call cmdDEMode_Click again.
    m_form.cmdDEMode->setChecked(stacked);
    m_form.cmdDEMode->setText(m_startup.GetLangText(stacked ? kStackedMode : kColumnsMode));
    m_form.Arrange(mode);
}

void frmDataEnv::cmdDEMode_Click(bool down)
{
    const EditorMode mode = down ? EditorMode::Stacked : EditorMode::Columns;
    SetEditorMode(mode);
    // Stored before the question, so the choice holds even if the user keeps the window open. The
    // close itself may still be refused in closeEvent.
    m_startup.Settings.SetNumber(kModeSetting, static_cast<int>(mode));
    if (Confirm(this, m_startup.GetLangText(kCloseForModeQuestion), kGameProgram))
        close();
}

void frmDataEnv::cmdSelect_Click()
{
    // Refreshes the button first, since the seat may have been lost while the window stayed
    // active. The test below then reads the current state.
    EnableSelect();
    if (m_editor.DeckID() == 0 || !m_form.cmdSelect->isEnabled() || !close())
        return;
    // The seat and the title as they are now: either may have changed since the window opened.
    if (m_startup.LocalPlayerIndex >= 0)
        emit DeckChosen(m_startup.LocalPlayerIndex, m_editor.DeckID(), m_editor.SavedField(DeckColumn::DeckTitle));
}

void frmDataEnv::cmdTheme_Click()
{
    frmTheme(m_startup, this).exec();
    Dress();
}

void frmDataEnv::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Goes on just when the window becomes active, not when it loses activation. The seat may have
    // changed in the meantime, and a window that fills the screen is maximized again.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    EnableSelect();
    if (m_fillsScreen)
        setWindowState(Qt::WindowMaximized);
}

void frmDataEnv::closeEvent(QCloseEvent* event)
{
    if (!m_deckCommands.OfferToSave()) {
        // Ignoring the event makes close() return false. Nothing below has run by then, so the
        // window carries on as before.
        event->ignore();
        return;
    }
    SaveColumns(m_startup, m_form);
    // A minimized window has no useful position, so the one stored earlier is kept.
    if (!isMinimized())
        m_startup.Settings.SetText(kPositionSetting, FormPositionText(*this));
    AnnounceStoppedViewingDecks(m_startup, m_link);
}

// No layout here, which would give the window a minimum size.
void frmDataEnv::resizeEvent(QResizeEvent* event)
{
    // The form is resized by hand to fill the window.
    m_form.resize(event->size());
}

} // namespace game
