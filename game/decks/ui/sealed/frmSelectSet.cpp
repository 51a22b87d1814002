/*
 * Offers the sets that have packs of the given kind and lets the player pick one. The button
 * accepts the dialog, while Escape or the close box rejects it, so the caller can tell a choice
 * from a mere closing. ChosenSet reads the list itself and must therefore be called while the
 * dialog exists.
 */
#include "game/decks/ui/sealed/frmSelectSet.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Theming.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace game {
namespace {

constexpr int kTextOkay = 2028;
constexpr int kTextChooseSet = 5028;
constexpr int kTextBoosterTitle = 6010;
constexpr int kTextStarterTitle = 6011;
constexpr QSize kWindowSize(340, 300);

} // namespace

frmSelectSet::frmSelectSet(Startup& startup, PackKind kind)
    : lstSet(Named<QListWidget>("lstSet"))
{
    setObjectName("frmSelectSet");
    setWindowTitle(QString::number(kind == PackKind::Starter ? kTextStarterTitle : kTextBoosterTitle));
    lstSet->addItems(SetsWithPacks(startup.Db, kind));
    // Okay works at once with the first set. An empty list gets no current item.
    lstSet->setCurrentRow(0);

    auto* Label1 = Captioned<QLabel>("Label1", kTextChooseSet);
    // A shortcut key in the label's text moves the focus to the list.
    Label1->setBuddy(lstSet);
    auto* cmdOkay = Captioned<QPushButton>("cmdOkay", kTextOkay);
    connect(cmdOkay, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Label1);
    column->addWidget(lstSet);
    column->addWidget(cmdOkay, 0, Qt::AlignRight);
    SetTopMost(*this, true);
    PrepareForm(*this, startup);
    resize(kWindowSize);
}

QString frmSelectSet::ChosenSet() const
{
    return lstSet->currentItem() ? lstSet->currentItem()->text() : QString();
}

} // namespace game
