/*
 * Keeps one graphics item for each card in play and each occupied seat, and follows the table's
 * signals to create, restyle, place, stack and remove them. The table stays the source of truth:
 * each step reads the current state from it, has m_looks turn that into a look, and leaves the
 * painting to the item. While the table is restoring, these steps return early, and Refresh brings
 * everything up to date later. In the other direction, ControlAt turns a point into a control and
 * its card number or seat.
 */
#include "game/table/ui/scene/TableScene.h"

#include "game/foundation/Startup.h"
#include "game/table/Table.h"
#include "game/table/ui/CardArt.h"

#include <algorithm>

namespace game {

namespace {

// Areas lie below the cards, so that no card is ever lost under one; one's own lies on the others.
constexpr qreal kAreaLayer = -2;
constexpr qreal kOwnAreaLayer = -1;

template <typename Item>
Item* Lookup(const std::map<int, std::unique_ptr<Item>>& items, int index)
{
    // The [] operator would leave an empty entry behind for each number that is not there.
    const auto found = items.find(index);
    return found == items.end() ? nullptr : found->second.get();
}

} // namespace

TableScene::TableScene(const Startup& startup, const Table& table, CardArt& art, QObject* parent)
    : QGraphicsScene(parent)
    , m_startup(startup)
    , m_table(table)
    , m_looks(startup, table, art)
{
    // Items move too often for an index to pay.
    setItemIndexMethod(NoIndex);
    // What arrives as part of a whole table is shown at once, by Refresh, when all of it has come.

    connect(&table, &Table::CardEnteredPlay, this, &TableScene::ShowCard);
    // Slots run in the order they were connected, so the new card already has its item and place
    // when the stack is sorted.
    connect(&table, &Table::CardEnteredPlay, this, &TableScene::StackCards);
    connect(&table, &Table::CardChanged, this, &TableScene::ShowCard);
    connect(&table, &Table::CardMoved, this, &TableScene::PlaceCard);
    // Has to follow PlaceCard, because the stacking may depend on the card's new height on the
    // table.
    connect(&table, &Table::CardMoved, this, &TableScene::StackCards);
    // The map owns the item, and a graphics item takes itself out of its scene when it is
    // destroyed.
    connect(&table, &Table::CardLeftPlay, this, [this](int number) { m_cards.erase(number); });
    connect(&table, &Table::PileChanged, this, &TableScene::ShowSeat);
    connect(&table, &Table::SeatLoaded, this, &TableScene::ShowSeat);
    connect(&table, &Table::SeatUnloaded, this, &TableScene::ShowSeat);
    connect(&table, &Table::SeatChanged, this, &TableScene::ShowSeat);
    connect(&table, &Table::SeatChanged, this, &TableScene::ShowControllerBorders);
    connect(&table, &Table::TurnChanged, this, &TableScene::ShowSeats);
    connect(&table, &Table::PlayAreaChanged, this, &TableScene::KeepAllInPlayArea);
    connect(&table, &Table::EverythingChanged, this, &TableScene::Refresh);
    connect(&art, &CardArt::FaceChanged, this, &TableScene::ShowFace);
    // The signals tell only of changes, so what is already on the table has to be fetched once.
    Refresh();
}

void TableScene::Refresh()
{
    // ShowCard only adds and updates, so items of cards no longer in play have to go here.
    std::erase_if(m_cards, [this](const auto& entry) { return !m_table.CardInPlay(entry.first); });
    m_looks.PrepareCardsInPlay();
    for (const int number : m_table.CardsInPlay())
        ShowCard(number);
    KeepAllInPlayArea();
}

CardItem* TableScene::Card(int number) const
{
    return Lookup(m_cards, number);
}

PlayerAreaItem* TableScene::Area(int seat) const
{
    return Lookup(m_areas, seat);
}

TableItem* TableScene::ItemOf(ControlRef control) const
{
    if (IsCardControl(control.Name))
        return Card(control.Index);
    return IsSeatControl(control.Name) ? Area(control.Index) : nullptr;
}

ControlRef TableScene::ControlAt(const QPointF& point) const
{
    // Items come topmost first. Their bounding rectangles include the margin for shadow and
    // borders, hence the second test against the body: a point on a card's shadow goes to whatever
    // lies below. Subtracting the position is enough to get item coordinates, as items are moved
    // but never turned or scaled.
    for (const QGraphicsItem* found : items(point, Qt::IntersectsItemBoundingRect)) {
        const auto* item = dynamic_cast<const TableItem*>(found);
        if (item && item->Body().contains(point - item->pos()))
            return {item->ControlAt(point - item->pos()), item->Index()};
    }
    return {sceneRect().contains(point) ? Control::imgBackground : Control::None};
}

void TableScene::ShowWholeText(int number)
{
    const CardItem* card = Card(number);
    // A card without a strip changes nothing, so a text that is already open stays.
    if (!card || card->StripRect().isEmpty())
        return;

    lblPlayCardBig = std::make_unique<CardTextItem>(number, m_startup.Screen.ScreenScale, card->Look());
    const QPointF wanted = card->pos() + card->StripRect().topLeft();
    // The text starts on the strip but is pushed left or up where it would leave the scene: in a
    // scene 1000 wide, a text 200 wide that wants to start at 900 starts at 800.
    const QPointF farthest = sceneRect().bottomRight() - lblPlayCardBig->Body().bottomRight();
    lblPlayCardBig->setPos(QPointF(std::min(wanted.x(), farthest.x()), std::min(wanted.y(), farthest.y())).toPoint());
    lblPlayCardBig->setZValue(kFloatingLayer);
    addItem(lblPlayCardBig.get());
}

void TableScene::ShowCard(int number)
{
    if (m_table.Restoring())
        return;
    const CardPtr card = m_table.CardInPlay(number);
    if (!card)
        return;
    // The [] operator creates the entry if there is none, so the check that the card is in play
    // has to come first.
    std::unique_ptr<CardItem>& item = m_cards[number];
    if (!item) {
        item = std::make_unique<CardItem>(number, m_startup.Screen.ScreenScale);
        addItem(item.get());
    }
    item->SetLook(m_looks.OfCard(*card));
    PlaceCard(number);
}

void TableScene::PlaceCard(int number)
{
    if (m_table.Restoring())
        return;
    if (CardItem* item = Card(number))
        item->setPos(SceneRect(m_table.CardRect(number)).topLeft());
}

void TableScene::StackCards()
{
    if (m_table.Restoring())
        return;
    QList<CardItem*> order;
    for (const int number : m_table.CardsInPlay()) {
        if (CardItem* item = Card(number))
            order << item;
    }
    // Cards further down the table go in front. The stable sort leaves cards at the same height in
    // the order the table lists them.
    if (m_startup.Options.OptionsLowerFront)
        std::ranges::stable_sort(order, {}, &CardItem::y);

    // Only what is out of order is lifted, since every card that is lifted is drawn again.
    qreal below = 0;
    for (CardItem* item : order) {
        // Levels 1, 5, 3 become 1, 5, 6: the second card is already above the first and keeps its
        // level, and only the third is lifted. The lowest possible level is 1, which keeps cards
        // above the areas, and a new item at 0 is always raised.
        below = std::max(item->zValue(), below + 1);
        if (item->zValue() != below)
            item->setZValue(below);
    }
}

void TableScene::ShowControllerBorders(int seat)
{
    if (m_table.Restoring())
        return;
    for (const auto& [number, item] : m_cards) {
        const CardPtr card = m_table.CardInPlay(number);
        // ShowCard finds the existing entry for this number and adds none, so the loop over
        // m_cards stays valid. Cards whose border is already right are left alone.
        if (card && card->Controller == seat && item->Look().ControllerBorder != m_looks.ControllerBorder(*card))
            ShowCard(number);
    }
}

void TableScene::ShowSeat(int seat)
{
    if (m_table.Restoring())
        return;
    // This also serves seats that have just been vacated: their area is removed.
    if (!m_table.Player(seat)) {
        m_areas.erase(seat);
        return;
    }
    std::unique_ptr<PlayerAreaItem>& item = m_areas[seat];
    if (!item) {
        item = std::make_unique<PlayerAreaItem>(seat, m_startup.Screen.ScreenScale);
        addItem(item.get());
    }
    // Comes before the layer is chosen, which reads the new look.
    item->SetLook(m_looks.OfSeat(seat));
    item->setPos(SceneRect(m_table.AreaRect(seat)).topLeft());
    item->setZValue(item->Look().Own ? kOwnAreaLayer : kAreaLayer);
}

void TableScene::ShowSeats()
{
    for (int seat = 0; seat < kPlayerSeats; ++seat)
        ShowSeat(seat);
}

void TableScene::ShowFace(int cardId)
{
    for (const int number : m_table.CardsInPlay()) {
        // Several cards in play can share a face, so the search goes on after a match.
        if (m_table.CardInPlay(number)->GetID() == cardId)
            ShowCard(number);
    }
    // Piles show pictures too. SetLook ignores an unchanged look, so seats without the new face
    // are not drawn again.
    ShowSeats();
}

void TableScene::KeepAllInPlayArea()
{
    if (m_table.Restoring())
        return;
    setSceneRect(SceneRect(m_table.PlayArea()));
    for (const int number : m_table.CardsInPlay())
        PlaceCard(number);
    // Sorting reads the items' heights, so every card must be in its place by now.
    StackCards();
    ShowSeats();
}

} // namespace game
