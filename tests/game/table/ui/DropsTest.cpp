/*
 * Checks which record, if any, a drag on the table leads to, depending on what is lifted, where it
 * is dropped and who may move it. One test hands ready-made drags straight to DropRecord for a
 * whole grid of sources and targets. The others work the scene with the pointer, through
 * DragAndDrop or, when records have to arrive in between, through Lift and Release, and compare
 * the texts that the link received. Moves take effect on the table, so a later drag in a test
 * starts from what the earlier ones left.
 */
#include "tests/game/table/ui/TableSurface.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Drops : public TableSurface {
protected:
    /// Card 1 in play, cards 4, 3 and 2 in the hand, and a card in each other pile.
    Drops()
    {
        // Each move takes the next card of the library, so this order fixes the numbers: 1 goes
        // into play, then 2, 3 and 4 into the hand, where the newest lies first.
        Play(0, {600, 400});
        Given({"=M;F=LIBRARY;T=HAND;P=0;S=0;C=3"});
        for (const QString pile : {"GRAVEYARD", "REMOVED", "TEMPSTACK", "SIDEBOARD"})
            Given({"=M;F=LIBRARY;T=" + pile + ";P=0;S=0"});
    }

    // Gives the record as text, or an empty string when the drop does nothing. The 4 in the drag
    // comes back as B=4, and the second hand card, number 3, as I=2 when the hand is the source.
    QString Dropped(ControlRef source, ControlRef target)
    {
        const Drag drag = {source, {}, 4, table.Pile(0, Zone::Hand)->CardAt(2)->GetCardNumber(), Zone::Hand};
        const std::optional<Record> record = DropRecord(table, drag, target, {9000, 6000});
        return record ? record->ToText() : QString();
    }
};

TEST_F(Drops, EverySourceOnEveryPile)
{
    const QList<std::pair<Control, QString>> piles = {
        {Control::imgLibrary, "LIBRARY"},     {Control::imgGraveyard, "GRAVEYARD"}, {Control::imgRemoved, "REMOVED"},
        {Control::imgTempStack, "TEMPSTACK"}, {Control::imgSideboard, "SIDEBOARD"}, {Control::lstHand, "HAND"}};
    // One letter for each of those targets: x for a move, n for one without B, a for moving the area.
    const struct {
        ControlRef Source;
        QString From;
        QString Outcomes;
    } rows[] = {
        {{Control::imgLibrary, 0}, "LIBRARY", "-xxxxx"},
        {{Control::imgGraveyard, 0}, "GRAVEYARD", "x-xx-x"},
        {{Control::imgRemoved, 0}, "REMOVED", "xx-x-x"},
        {{Control::imgTempStack, 0}, "TEMPSTACK", "xxx--x"},
        {{Control::imgSideboard, 0}, "SIDEBOARD", "x-----"},
        {{Control::lstHand, 0}, "HAND", "xxxx--"},
        {{Control::imgPlayCard, 1}, "PLAY", "xxnx-x"},
        {{Control::picPlayer, 0}, "", "aaaa-a"},
        {{Control::lstLibrary, 0}, "", "------"},
    };
    for (const auto& [source, from, outcomes] : rows) {
        for (int column = 0; column < piles.size(); ++column) {
            const auto& [target, to] = piles[column];
            // S is the index of the source: the seat for a pile, but the card number for a card in
            // play, as in =M;F=PLAY;T=LIBRARY;P=0;S=1.
            const QString move =
                QString("=M;F=%1;T=%2;P=0;S=%3").arg(from, to).arg(source.Index) + (from == "HAND" ? ";I=2" : "");
            // The map is const, so looking up the dash, which it lacks, inserts nothing and gives
            // the empty string of a refused drop.
            const QMap<QChar, QString> expected = {
                {'x', move + ";B=4"}, {'n', move}, {'a', "=MOVEPLAYER;P=0;SOURCE=0;X=9000;Y=6000"}};
            EXPECT_EQ(Dropped(source, {target, 0}), expected[outcomes[column]]) << from << " on " << to;
            EXPECT_EQ(Dropped(source, {target, 1}), "") << from << " on Bob's " << to;
        }
    }
}

TEST_F(Drops, AHandCardGoesToAPileOrFaceDownIntoPlay)
{
    EXPECT_THAT(DragAndDrop(HandRow(0, 2), At(Control::imgGraveyard, 0)),
                ElementsAre("=M;F=HAND;T=GRAVEYARD;P=0;S=0;I=3;B=0"));
    // A pixel is 15 table units. The drop gives 1000 * 15 + 562 = 15562 and 500 * 15 + 787 = 8287,
    // yet the card's corner ends up at 1000, 500.
    EXPECT_THAT(DragAndDrop(HandRow(0, 1), {1000, 500}, Qt::ControlModifier),
                ElementsAre("=M;P=0;F=HAND;T=PLAY;S=0;I=2;X=15562;Y=8287;B=2"));
    ASSERT_THAT(table.CardsInPlay(), testing::SizeIs(2));
    EXPECT_EQ(scene.Card(table.CardsInPlay().last())->pos(), QPointF(1000, 500));
}

TEST_F(Drops, TheGrabPointStaysUnderThePointerAlsoOverOtherCards)
{
    Play(1, {900, 500});
    const QPoint onStrip = At(Control::lblPlayCard, 21);
    // At takes hold of a picture 10 pixels right of and 20 below its corner, so the corner lands
    // that far from the drop point.
    const QPoint corner = TablePoint(onStrip - QPoint(10, 20));
    table.LastPlacedCard = 0;

    EXPECT_THAT(DragAndDrop(At(Control::imgPlayCard, 1), onStrip),
                ElementsAre(QString("=O;P=0;S=1;L=1;X=%1;Y=%2").arg(corner.x()).arg(corner.y())));
    EXPECT_EQ(table.LastPlacedCard, 1);

    const QPoint graveyard =
        scene.Area(0)->mapToScene(scene.Area(0)->RectOf(Control::imgGraveyard).topLeft()).toPoint();
    // Held 5 and 7 pixels inside the picture, the card gets its corner at 1200, 300, hence 1200 *
    // 15 + 562 = 18562 and 300 * 15 + 787 = 5287.
    EXPECT_THAT(DragAndDrop(graveyard + QPoint(5, 7), {1205, 307}),
                ElementsAre("=M;P=0;F=GRAVEYARD;T=PLAY;S=0;X=18562;Y=5287;B=0"));
    EXPECT_THAT(DragAndDrop(At(Control::imgSideboard, 0), {1205, 607}), IsEmpty());
}

TEST_F(Drops, PicturesAreDraggedByTheControllerAndLabelsByTheOwner)
{
    Play(1, {900, 500});
    // The two cards swap controllers but keep their owners, so each is now controlled by the
    // player who does not own it.
    Given({"=GIVECARDCONTROLTO;F=0;P=1;S=1", "=GIVECARDCONTROLTO;F=1;P=0;S=21"});
    ASSERT_EQ(table.CardInPlay(1)->Controller, 1);
    table.LastPlacedCard = 0;

    EXPECT_THAT(DragAndDrop(At(Control::lblPlayCard, 21), {1200, 300}), IsEmpty());
    EXPECT_THAT(DragAndDrop(At(Control::imgPlayCard, 21), At(Control::imgGraveyard, 0)), IsEmpty());
    EXPECT_THAT(DragAndDrop(At(Control::imgPlayCard, 21), {1210, 320}), ElementsAre("=O;P=1;S=21;L=21;X=18000;Y=4500"));
    // Moving Bob's card leaves this alone, whereas the test above sees it set by a card of the
    // player's own.
    EXPECT_EQ(table.LastPlacedCard, 0);

    EXPECT_THAT(DragAndDrop(At(Control::imgPlayCard, 1), {1200, 600}), IsEmpty());
    EXPECT_THAT(DragAndDrop(At(Control::lblTapped, 1), At(Control::imgGraveyard, 0)),
                ElementsAre("=M;F=PLAY;T=GRAVEYARD;P=0;S=1;B=0"));
}

TEST_F(Drops, AHandThatWasHandedOverIsOnlyPlayedFrom)
{
    Given({"=M;F=LIBRARY;T=HAND;P=1;S=1;C=3"});
    EXPECT_THAT(DragAndDrop(HandRow(1, 0), {1000, 500}), IsEmpty());

    Given({"=SETHANDCONTROL;I=1;C=0"});
    // Control of the hand allows playing from it, but not discarding from it.
    EXPECT_THAT(DragAndDrop(HandRow(1, 0), At(Control::imgGraveyard, 0)), IsEmpty());
    EXPECT_THAT(DragAndDrop(HandRow(1, 0), {1000, 500}), ElementsAre(HasText("=M;P=1;F=HAND;T=PLAY;S=1;I=1;")));

    startup.LocalPlayerIndex = -1;
    EXPECT_THAT(DragAndDrop(HandRow(1, 0), {1200, 500}), IsEmpty());
    Given({"=SETHANDCONTROL;I=1;C=-1"});
    EXPECT_THAT(DragAndDrop(HandRow(1, 0), {1200, 500}), ElementsAre(HasText("=M;P=1;F=HAND;T=PLAY;S=1;I=1;")));
}

TEST_F(Drops, TheOwnAreaMovesAnywhereButOntoAnotherPlayersSurface)
{
    EXPECT_THAT(DragAndDrop(At(Control::picPlayer, 1), {1000, 500}), IsEmpty());
    EXPECT_THAT(DragAndDrop(At(Control::picPlayer, 0), At(Control::lblPlayerBack, 1)), IsEmpty());
    EXPECT_THAT(DragAndDrop(At(Control::picPlayer, 0), {1003, 580}),
                ElementsAre("=MOVEPLAYER;P=0;SOURCE=0;X=15000;Y=7500"));
    EXPECT_THAT(DragAndDrop(At(Control::lblPlayerName, 0), At(Control::lblPlayerName, 1)),
                ElementsAre(HasText("=MOVEPLAYER;")));
}

TEST_F(Drops, RecordsThatArriveDuringADragAreHeeded)
{
    Lift(HandRow(0, 2), {1000, 500});
    // Taking away the first card moves the lifted one from third to second place, so the release
    // has to send I=2 and not the I=3 of the moment it was lifted.
    Given({"=M;F=HAND;T=GRAVEYARD;P=0;S=0;I=1"});
    Release(At(Control::imgRemoved, 0));
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=M;F=HAND;T=REMOVED;P=0;S=0;I=2;B=0"));

    Lift(At(Control::imgPlayCard, 1), {1000, 500});
    // The lifted card has left play by the time of the release, and below the whole seat is gone;
    // both drags must end without a record.
    Given({"=M;F=PLAY;T=GRAVEYARD;P=0;S=1"});
    Release({1000, 500});
    Lift(At(Control::imgLibrary, 0), {1000, 500});
    Given({"=UNLOADPLAYER;I=0"});
    Release({1000, 500});
    EXPECT_THAT(link.TakeRecords(), IsEmpty());
    EXPECT_THAT(scene.items(), testing::SizeIs(1));
}

} // namespace
} // namespace game
