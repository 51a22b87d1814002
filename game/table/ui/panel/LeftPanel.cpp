/*
 * Builds the column of big card, buttons, turn boxes, history, chat line and status line, and
 * keeps the boxes in step with the table. The constructor creates the controls first, since both
 * the layout and the connections use them. History lines go straight to the history view, while
 * each change of turn or of the whole table goes through ShowTurn. Theme changes arrive through
 * UsePlainLook and LoadButtons, which set palettes and fonts on the same controls.
 */
#include "game/table/ui/panel/LeftPanel.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"
#include "game/table/Table.h"
#include "game/table/ui/panel/BarButton.h"
#include "game/table/ui/panel/BigCardView.h"
#include "game/table/ui/panel/ChatInput.h"
#include "game/table/ui/panel/HistoryView.h"
#include "game/table/ui/panel/TurnBox.h"
#include "platform/Units.h"

#include <QGridLayout>
#include <QLabel>

namespace game {

namespace {

// ShowTurn uses the phase number as an index into the box, so the order here must be that of the
// phases.
constexpr int kPhaseTexts[] = {7001, 7002, 7003, 7004, 7005};
constexpr int kCombatTexts[] = {7006, 7007, 7008};
constexpr int kBigCardName = 21501;
constexpr int kPhaseName = 21502;
constexpr int kCombatName = 21503;
constexpr int kHistoryName = 21504;
constexpr int kChatName = 21505;

struct ButtonStyle {
    const char* File;
    QColor Caption;
};

// Indexed by the theme's button style. Styles 4 and 6 share a picture and a caption colour.
constexpr ButtonStyle kStyles[kButtonStyles] = {
    {"Default.bmp", {255, 255, 255}}, {"Red.bmp", {64, 0, 0}},     {"Blue.bmp", {0, 0, 64}},
    {"Green.bmp", {0, 64, 0}},        {"White.bmp", {64, 64, 64}}, {"Black.bmp", {224, 224, 224}},
    {"White.bmp", {64, 64, 64}},
};

constexpr int kButtonsPerRow = 3;
constexpr int kButtonHeight = 27;
constexpr int kSpacing = 3;
constexpr qreal kButtonPointSize = 10;
constexpr qreal kSmallPointSize = 7.5;
constexpr QColor kCombatRed(255, 64, 64);
constexpr QColor kPlainPanel(34, 38, 46);
constexpr QColor kPlainField(12, 13, 16);
constexpr QColor kPlainInk(236, 236, 232);
constexpr QColor kHintInk(150, 150, 150);

} // namespace

LeftPanel::LeftPanel(Startup& startup, const Table& table, CardArt& art, QWidget* parent)
    : QWidget(parent)
    , m_startup(startup)
    , m_table(table)
{
    setAutoFillBackground(true);
    setFixedWidth(startup.Screen.VirtualToScreen(TwipsToPixels(kPlayAreaLeft)));
    imgCard = Named<BigCardView>("imgCard", startup, art);
    imgCard->setAccessibleName(startup.GetLangText(kBigCardName));
    CreateButtons();
    CreateTurnBoxes();
    CreateTexts();
    LayOut();

    connect(&startup.History, &History::LineAdded, richChat, &HistoryView::AddLine);
    connect(&table, &Table::TurnChanged, this, &LeftPanel::ShowTurn);
    connect(&table, &Table::EverythingChanged, this, &LeftPanel::ShowTurn);
}

// The order is that of the grid, row by row, so moving an entry here moves the button on the
// screen.
std::array<BarButton*, 9> LeftPanel::Buttons() const
{
    return {cmdMain,       cmdDiceRoll,  cmdFlipCoin,  cmdDeckEditor, cmdStart,
            cmdNextCombat, cmdNextPhase, cmdEndOfTurn, cmdUntapAll};
}

void LeftPanel::CreateButtons()
{
    const auto button = [this](const QString& name, int textId) {
        return Named<BarButton>(name, m_startup.GetLangText(textId));
    };
    cmdMain = button("cmdMain", 2018);
    cmdMain->setText(cmdMain->text().toUpper());
    cmdDiceRoll = button("cmdDiceRoll", 2026);
    cmdFlipCoin = button("cmdFlipCoin", 2023);
    cmdDeckEditor = button("cmdDeckEditor", 2025);
    cmdStart = button("cmdStart", 2021);
    cmdNextCombat = button("cmdNextCombat", 2022);
    cmdNextPhase = button("cmdNextPhase", 2024);
    cmdEndOfTurn = button("cmdEndOfTurn", 2020);
    cmdUntapAll = button("cmdUntapAll", 2019);
}

void LeftPanel::CreateTurnBoxes()
{
    const auto box = [this](const QString& name, int nameId) {
        auto* created = Named<TurnBox>(name, m_startup.GetLangText(nameId));
        // A choice counts only once its record has changed the table.
        connect(created, &QComboBox::activated, this, &LeftPanel::ShowTurn, Qt::QueuedConnection);
        return created;
    };
    cmbPhase = box("cmbPhase", kPhaseName);
    for (const int textId : kPhaseTexts)
        cmbPhase->addItem(m_startup.GetLangText(textId));
    cmbCombat = box("cmbCombat", kCombatName);
    // The empty entry takes index 0, so the combat texts start at index 1, as ShowTurn expects of
    // the combat number.
    cmbCombat->addItem({});
    for (const int textId : kCombatTexts)
        cmbCombat->addItem(m_startup.GetLangText(textId));
}

void LeftPanel::CreateTexts()
{
    richChat = Named<HistoryView>("richChat");
    richChat->setAccessibleName(m_startup.GetLangText(kHistoryName));
    txtChat1 = Named<ChatInput>("txtChat1");
    txtChat1->setAccessibleName(m_startup.GetLangText(kChatName));
    txtChat1->setPlaceholderText(txtChat1->accessibleName());
    txtStatus = Named<QLabel>("txtStatus");
    // Plain text keeps angle brackets in a message from being read as markup.
    txtStatus->setTextFormat(Qt::PlainText);
    txtStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtStatus->setAlignment(Qt::AlignCenter);
    txtStatus->setWordWrap(true);
}

void LeftPanel::LayOut()
{
    auto* buttons = new QGridLayout;
    int place = 0;
    for (BarButton* button : Buttons()) {
        button->setFixedHeight(m_startup.Screen.VirtualToScreen(kButtonHeight));
        // With three buttons to a row, place 4 is row 1, column 1, counted from 0: the middle of
        // the grid.
        buttons->addWidget(button, place / kButtonsPerRow, place % kButtonsPerRow);
        ++place;
    }
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(cmbPhase);
    boxes->addWidget(cmbCombat);

    auto* controls = new QVBoxLayout;
    controls->setContentsMargins(kSpacing, 0, kSpacing, kSpacing);
    controls->addLayout(buttons);
    controls->addLayout(boxes);
    // The only stretch in this layout: the history takes whatever height the other controls leave.
    controls->addWidget(richChat, 1);
    controls->addWidget(txtChat1);
    controls->addWidget(txtStatus);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 1, 0, 0);
    column->setSpacing(kSpacing);
    column->addWidget(imgCard, 0, Qt::AlignHCenter);
    column->addLayout(controls, 1);
}

void LeftPanel::UsePlainLook()
{
    // An empty palette and font make a control inherit from its parent again, so the palette set
    // on the panel below reaches the controls that a theme had coloured one by one.
    for (QWidget* control : findChildren<QWidget*>()) {
        control->setPalette({});
        control->setFont({});
    }
    // The history's colours are made for a dark ground.
    QPalette plain(kPlainInk, kPlainPanel, kPlainPanel.lighter(), kPlainField, kPlainPanel, kPlainInk, kPlainInk,
                   kPlainField, kPlainPanel);
    plain.setColor(QPalette::PlaceholderText, kHintInk);
    setPalette(plain);
}

void LeftPanel::LoadButtons()
{
    const int index = m_startup.Theme.ButtonStyle;
    // A style number outside the table gives null, which leads to plain buttons that keep their
    // caption colour.
    const ButtonStyle* style = index >= 0 && index < kButtonStyles ? &kStyles[index] : nullptr;
    const QImage picture = style ? QImage(m_startup.Folder.File(QString("buttons/") + style->File)) : QImage();
    for (BarButton* button : Buttons()) {
        if (style)
            button->SetCaptionColor(style->Caption);
        // If a known style's file cannot be read, the buttons keep the picture they had. The null
        // picture is passed on only when there is no style, where it asks for the plain face.
        if (!style || !picture.isNull())
            button->SetPicture(picture);
        // The button itself shrinks a caption that is too long.
        QFont font = m_startup.Theme.ButtonFont;
        font.setPointSizeF(kButtonPointSize * m_startup.Screen.ScreenScale);
        button->setFont(font);
    }

    // The panel's new ground must be set before FitTexts, which reads it to choose the ink of the
    // status line. ShowTurn comes last because it derives the phase box's colours from the palette
    // that the combat box has by then.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, m_startup.Theme.Color(ThemeRole::Picture));
    setPalette(colors);
    FitTexts();
    ShowTurn();
}

void LeftPanel::FitTexts()
{
    // The status line lies on the panel, whatever colour the theme gives that.
    QPalette status = palette();
    // Light ink goes on a ground with a grey value below 128, dark ink on others. The plain panel
    // colour (34, 38, 46) has a grey value of 37 and so gets the light ink.
    status.setColor(QPalette::WindowText, qGray(status.window().color().rgb()) < 128 ? kPlainInk : kPlainField);
    txtStatus->setPalette(status);

    QList<QWidget*> small = {txtStatus};
    // The status line is always made small; the other texts only when the screen is scaled.
    if (m_startup.Screen.ScreenIsScaled)
        small += {cmbPhase, cmbCombat, richChat, txtChat1};
    for (QWidget* control : small) {
        QFont font = control->font();
        // The minimum only ever shrinks: a 10 point font becomes 7.5, a 7 point font stays as it
        // is.
        font.setPointSizeF(std::min(font.pointSizeF(), kSmallPointSize));
        control->setFont(font);
    }
}

// Setting an index from code does not emit activated, so this does not trigger itself through the
// connection made in CreateTurnBoxes. Run after a user's choice, it puts a box back to the table's
// value if the choice changed nothing there.
void LeftPanel::ShowTurn()
{
    const TurnState& turn = m_table.Turn();
    cmbPhase->setCurrentIndex(turn.Phase);
    cmbCombat->setCurrentIndex(turn.Combat);

    // The combat box is never coloured here, so its palette serves as the normal one. The phase
    // box gets a copy, turned red during combat, and returns to the normal colours as soon as
    // combat is over.
    QPalette colors = cmbCombat->palette();
    if (turn.Combat != kNoCombat) {
        colors.setColor(QPalette::Button, kCombatRed);
        colors.setColor(QPalette::ButtonText, Qt::black);
    }
    cmbPhase->setPalette(colors);
}

} // namespace game
