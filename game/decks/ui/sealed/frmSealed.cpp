/*
 * Lets the player put together two lists of packs, starters and boosters, and emits them as two
 * comma-separated texts. AddPackLists builds both halves from the same code, with PackPanels
 * supplying the names, texts and places that differ. The lists of chosen packs are the only record
 * of the choice, and cmdOkay_Click reads them when the player confirms. The window's position is
 * restored at the end of the constructor and stored in done().
 */
#include "game/decks/ui/sealed/frmSealed.h"

#include "common/ui/Controls.h"
#include "common/ui/FormPosition.h"
#include "common/ui/Prompts.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Theming.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace game {
namespace {

constexpr int kTextCancel = 2027;
constexpr int kTextOkay = 2028;
constexpr int kTextRemove = 2067;
constexpr int kTextAdd = 2068;
constexpr int kTextTitle = 6015;
constexpr int kTextNothingChosen = 8040;

constexpr QSize kWindowSize(640, 400);
constexpr int kChosenColumn = 2;
constexpr int kButtonRow = 2;
const QString kPositionKey = "Sealed";

// The sets on offer fill the column of this place, and the packs chosen its row in the last column.
struct PackPanels {
    int Place;
    QString Name;
    int SetsText;
    QString ChosenFrame;
    int ChosenText;
};

const PackPanels kStarters{0, "Starter", 4201, "fraStarterDecks", 4195};
const PackPanels kBoosters{1, "Booster", 4198, "fraBoosterPacks", 4192};

// The list spans both columns of row 0, and the buttons stand side by side in row 1: add in column
// 0, remove in column 1.
QGroupBox* Framed(const QString& name, int textId, QListWidget* list, const QList<QPushButton*>& buttons = {})
{
    auto* frame = Captioned<QGroupBox>(name, textId);
    auto* layout = new QGridLayout(frame);
    list->setAccessibleName(QString::number(textId));
    layout->addWidget(list, 0, 0, 1, 2);
    for (int column = 0; QPushButton * button : buttons) {
        // Push buttons in a dialog are auto-default, so without this Enter could add or remove a
        // pack instead of confirming.
        button->setAutoDefault(false);
        layout->addWidget(button, 1, column++);
    }
    return frame;
}

void AddPack(const QListWidget& sets, QListWidget& chosen)
{
    if (const QListWidgetItem* set = sets.currentItem()) {
        chosen.addItem(set->text());
        // The new row becomes current, so pressing remove straight after add takes back the same
        // pack. The same set may be added several times.
        chosen.setCurrentRow(chosen.count() - 1);
    }
}

void RemovePack(QListWidget& chosen)
{
    const int row = chosen.currentRow();
    // Without a current row, takeItem(-1) returns null and the delete does nothing. takeItem()
    // hands over the item, so it has to be deleted here.
    delete chosen.takeItem(row);
    // Selects the row above, so that remove can be pressed repeatedly: after row 2 is removed row
    // 1 is current, and after row 0 the new first row is.
    chosen.setCurrentRow(std::max(0, row - 1));
}

// Keeps the order and the repeats of the list: rows A, B, A give "A,B,A", and an empty list gives
// an empty text.
QString PackList(const QListWidget& chosen)
{
    QStringList names;
    for (int row = 0; row < chosen.count(); ++row)
        names.append(chosen.item(row)->text());
    return names.join(',');
}

} // namespace

frmSealed::frmSealed(Startup& startup)
    : m_startup(startup)
{
    setObjectName("frmSealed");
    setWindowTitle(QString::number(kTextTitle));
    auto* layout = new QGridLayout(this);
    lstStarter = AddPackLists(PackKind::Starter, *layout);
    lstBooster = AddPackLists(PackKind::Booster, *layout);
    for (int column = 0; column <= kChosenColumn; ++column)
        layout->setColumnStretch(column, 1);

    auto* cmdOkay = Captioned<QPushButton>("cmdOkay", kTextOkay);
    auto* cmdCancel = Captioned<QPushButton>("cmdCancel", kTextCancel);
    cmdOkay->setEnabled(!SetsWithPacks(startup.Db, PackKind::Booster).isEmpty());
    connect(cmdOkay, &QPushButton::clicked, this, &frmSealed::cmdOkay_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOkay);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, kButtonRow, kChosenColumn);

    SetTopMost(*this, true);
    PrepareForm(*this, startup);
    // The default size comes first, so that a stored position has the last word.
    resize(kWindowSize);
    ApplyFormPosition(*this, startup.Settings.Text(kPositionKey));
}

// Returns the list of the packs chosen.
QListWidget* frmSealed::AddPackLists(PackKind kind, QGridLayout& layout)
{
    const PackPanels& panels = kind == PackKind::Starter ? kStarters : kBoosters;
    auto* sets = Named<QListWidget>("lst" + panels.Name + "Set");
    auto* chosen = Named<QListWidget>("lst" + panels.Name);
    auto* add = Captioned<QPushButton>("cmdAdd" + panels.Name, kTextAdd);
    auto* remove = Captioned<QPushButton>("cmdRemove" + panels.Name, kTextRemove);
    // The frame of sets covers rows 0 to 2 of column 0 or 1. The frames of chosen packs share
    // column 2, starters in row 0 and boosters in row 1, which leaves row 2 of that column for the
    // okay and cancel buttons.
    layout.addWidget(Framed("fra" + panels.Name, panels.SetsText, sets), 0, panels.Place, kButtonRow + 1, 1);
    layout.addWidget(Framed(panels.ChosenFrame, panels.ChosenText, chosen, {add, remove}), panels.Place, kChosenColumn);
    setTabOrder(sets, add);

    const QStringList names = SetsWithPacks(m_startup.Db, kind);
    // The first row is "Any", or a notice when no set has such packs. The notice can't be added as
    // a pack, because both buttons are then disabled and a double click works through them.
    sets->addItem(names.isEmpty() ? "No CardSets Installed!" : kAnySet);
    sets->addItems(names);
    sets->setCurrentRow(0);
    add->setEnabled(!names.isEmpty());
    remove->setEnabled(!names.isEmpty());

    connect(add, &QPushButton::clicked, this, [sets, chosen] { AddPack(*sets, *chosen); });
    connect(remove, &QPushButton::clicked, this, [chosen] { RemovePack(*chosen); });
    connect(sets, &QListWidget::doubleClicked, add, &QPushButton::click);
    connect(chosen, &QListWidget::doubleClicked, remove, &QPushButton::click);
    return chosen;
}

void frmSealed::cmdOkay_Click()
{
    // One empty list is fine and is sent as an empty text; only two empty ones are refused, and
    // the window stays open.
    if (lstStarter->count() == 0 && lstBooster->count() == 0) {
        ShowMessage(this, {m_startup.GetLangText(kTextNothingChosen)});
        return;
    }
    accept();
    emit RequestSealed(PackList(*lstStarter), PackList(*lstBooster));
}

// Accepting, rejecting and closing the dialog all pass through here, so the position is stored
// whichever way it ends. A minimised window is left out, and the position stored earlier remains.
void frmSealed::done(int result)
{
    if (!isMinimized())
        m_startup.Settings.SetText(kPositionKey, FormPositionText(*this));
    QDialog::done(result);
}

} // namespace game
