/*
 * Lists the stored decks by title, keeps each id in its item's user data, and emits the chosen
 * deck together with the local seat. The list is read once, in the constructor, so the okay
 * handler asks the store again whether the deck still exists. Okay depends on the local player
 * having a seat, which is tested when the window is built, when its activation changes and once
 * more on the click.
 */
#include "game/decks/ui/frmSelectDeck.h"

#include "common/ui/Controls.h"
#include "game/decks/DeckStore.h"
#include "game/decks/DeckViewing.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Theming.h"

#include <QBoxLayout>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>

namespace game {
namespace {

constexpr int kTitle = 6008;
constexpr int kOkay = 22510;
constexpr int kCancel = 22511;
constexpr QSize kSize{280, 340};

} // namespace

frmSelectDeck::frmSelectDeck(Startup& startup, SessionLink& link, QWidget* parent)
    : QDialog(parent)
    , m_startup(startup)
    , m_link(link)
    , lstDecks(Named<QListWidget>("lstDecks"))
    , cmdOkay(Captioned<QPushButton>("cmdOkay", kOkay))
{
    setObjectName("frmSelectDeck");
    setWindowTitle(QString::number(kTitle));
    lstDecks->setAccessibleName(QString::number(kTitle));
    auto* cmdCancel = Captioned<QPushButton>("cmdCancel", kCancel);
    cmdCancel->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    column->addWidget(lstDecks);
    column->addLayout(buttons);
    buttons->addWidget(cmdOkay);
    buttons->addWidget(cmdCancel);
    cmdOkay->setDefault(true);

    for (const GridRow& deck : DeckStore(startup.Db, startup.Settings).DeckList().ValueOr({})) {
        auto* item = new QListWidgetItem(deck.at(DeckColumn::DeckTitle), lstDecks);
        item->setData(Qt::UserRole, deck.at(DeckColumn::DeckID).toInt());
    }
    lstDecks->setCurrentRow(0);

    connect(cmdOkay, &QPushButton::clicked, this, &frmSelectDeck::cmdOkay_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectDeck::reject);
    // A double click goes through the button, and click() does nothing on a disabled button, so a
    // spectator cannot load this way either.
    connect(lstDecks, &QListWidget::itemDoubleClicked, cmdOkay, &QPushButton::click);

    EnableOkay();
    SetTopMost(*this, true);
    PrepareForm(*this, startup);
    resize(kSize);
}

void frmSelectDeck::EnableOkay()
{
    cmdOkay->setEnabled(m_startup.LocalPlayerIndex >= 0);
}

void frmSelectDeck::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The seat can change while the dialog stays open, so the button is brought up to date when
    // the player returns to it.
    if (event->type() == QEvent::ActivationChange)
        EnableOkay();
}

void frmSelectDeck::cmdOkay_Click()
{
    EnableOkay();
    if (!cmdOkay->isEnabled())
        return;

    const QListWidgetItem* item = lstDecks->currentItem();
    const int deckId = item ? item->data(Qt::UserRole).toInt() : 0;
    const bool exists = DeckStore(m_startup.Db, m_startup.Settings).HasDeck(deckId);
    // Closing first means that the receivers of the signal run with the dialog already hidden.
    accept();
    AnnounceStoppedViewingDecks(m_startup, m_link);
    emit DeckChosen(m_startup.LocalPlayerIndex, exists ? deckId : 0, item ? item->text() : QString());
}

} // namespace game
