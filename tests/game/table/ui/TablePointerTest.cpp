/*
 * Sends mouse events to the table view and checks what the pointer handling makes of them: records
 * on the link, signals for menus, viewers and targets, or a changed big card or text strip. The
 * fixture puts one card of each seat into play, so every test can compare Ann's rights over her
 * own card with those over Bob's. Records that the pointer sends also take effect on the table,
 * and later steps in a test build on that.
 */
#include "tests/game/table/ui/TableSurface.h"

#include <QSignalSpy>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pointer : public TableSurface {
protected:
    /// Ann's card 1 and Bob's card 21 are in play.
    Pointer()
    {
        Play(0, {600, 400});
        Play(1, {900, 400});
    }

    // Collects the records of the whole gesture, so a first click that sent something of its own
    // would show up as well.
    QStringList DoubleClicked(Control control, int index)
    {
        DoubleClick(At(control, index));
        return link.TakeRecords();
    }

    // Asks what lies topmost at the point, as the enlarged text covers the ordinary strip.
    bool ShowsWholeText(const QPoint& point) const { return scene.ControlAt(point).Name == Control::lblPlayCardBig; }
};

TEST_F(Pointer, DoubleClicksTapByTheRightsOfPictureAndLabel)
{
    EXPECT_THAT(DoubleClicked(Control::imgPlayCard, 1), ElementsAre("=T;I=1"));
    EXPECT_THAT(DoubleClicked(Control::imgPlayCard, 21), IsEmpty());
    EXPECT_THAT(DoubleClicked(Control::lblPlayCard, 21), IsEmpty());

    // Bob now controls card 1. Its picture no longer taps for Ann, but its label still does, until
    // the state in the next record stops that too.
    Given({"=GIVECARDCONTROLTO;F=0;P=1;S=1"});
    EXPECT_THAT(DoubleClicked(Control::imgPlayCard, 1), IsEmpty());
    EXPECT_THAT(DoubleClicked(Control::lblTapped, 1), ElementsAre("=T;I=1"));
    Given({"=S;I=1;B=8"});
    EXPECT_THAT(DoubleClicked(Control::lblPlayCard, 1), IsEmpty());
}

TEST_F(Pointer, DoubleClicksOnASeat)
{
    QSignalSpy viewer(&pointer, &TablePointer::ViewerRequested);
    QSignalSpy life(&pointer, &TablePointer::LifeStepRequested);

    EXPECT_THAT(DoubleClicked(Control::imgLibrary, 0), ElementsAre("=M;F=LIBRARY;T=HAND;P=0;S=0"));
    EXPECT_THAT(DoubleClicked(Control::imgLibrary, 1), IsEmpty());
    EXPECT_THAT(DoubleClicked(Control::lblPlayerName, 1), ElementsAre("=SETACTIVEPLAYER;I=1"));
    // Empties the library: of 20 cards one is in play and the double click above drew another,
    // which leaves 18.
    Given({"=M;F=LIBRARY;T=HAND;P=0;S=0;C=18"});
    EXPECT_THAT(DoubleClicked(Control::imgLibrary, 0), IsEmpty());

    // Of Bob's four piles just the removed cards ask for a viewer. The size is asserted first
    // because the next line reads the entry.
    for (const Control pile :
         {Control::imgGraveyard, Control::imgRemoved, Control::imgTempStack, Control::imgSideboard})
        DoubleClicked(pile, 1);
    ASSERT_EQ(viewer.size(), 1);
    EXPECT_EQ(viewer[0][1].value<Zone>(), Zone::Removed);

    // Two quick clicks are two points of life.
    DoubleClicked(Control::cmdMinus, 0);
    EXPECT_THAT(life, ElementsAre(QVariantList{0, -1}, QVariantList{0, -1}));
}

TEST_F(Pointer, TheMiddleButtonTargets)
{
    QSignalSpy card(&pointer, &TablePointer::TargetCardRequested);
    Click(At(Control::imgPlayCard, 21), Qt::MiddleButton);
    Click(At(Control::lblPlayCard, 21), Qt::MiddleButton);
    Click(At(Control::lblPlayerName, 1), Qt::MiddleButton);
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=TARGETPLAYER;I=1"));

    // With the feature off a click on the name targets nobody, while the player's picture still
    // does; the one record left is for seat 0.
    startup.LocalPlayerIndex = -1;
    startup.FeatureFlags.Set(Feature::kTargetPlayer, false);
    Click(At(Control::imgPlayCard, 21), Qt::MiddleButton);
    Click(At(Control::lblPlayerName, 1), Qt::MiddleButton);
    Click(At(Control::picPlayer, 0), Qt::MiddleButton);
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=TARGETPLAYER;I=0"));
    // Card 21 was clicked three times, twice on its picture and once on its label, for a single
    // signal.
    EXPECT_THAT(card, ElementsAre(QVariantList{21}));
}

TEST_F(Pointer, AModifierKeepsOnlyCardAndHandMenusShut)
{
    QSignalSpy card(&pointer, &TablePointer::CardMenuRequested);
    QSignalSpy pile(&pointer, &TablePointer::PileMenuRequested);
    QSignalSpy background(&pointer, &TablePointer::BackgroundMenuRequested);
    for (const QPoint& point : {At(Control::lblTapped, 21), At(Control::lstHand, 0), At(Control::imgLibrary, 0)}) {
        Click(point, Qt::RightButton);
        Click(point, Qt::RightButton, Qt::ShiftModifier);
    }
    Click({1200, 300}, Qt::RightButton);

    EXPECT_THAT(card, ElementsAre(QVariantList{21}));
    // The hand answers the plain click and the library both clicks, which makes 3.
    EXPECT_EQ(pile.size(), 3);
    // The position is in table units, 15 to the pixel: 1200 * 15 = 18000 and 300 * 15 = 4500.
    EXPECT_THAT(background, ElementsAre(QVariantList{QPoint(18000, 4500)}));
}

TEST_F(Pointer, TheBigCardFollowsThePointerButKeepsSecrets)
{
    Hover(At(Control::imgPlayCard, 1));
    EXPECT_EQ(bigCard.BigCardID(), 1);
    Given({"=S;I=1;B=128", "=S;I=21;B=16", "=M;F=LIBRARY;T=HAND;P=1;S=1", "=M;F=LIBRARY;T=GRAVEYARD;P=1;S=1"});
    // The big card takes up the new state of card 1 without any movement of the mouse.
    EXPECT_TRUE(bigCard.IsFlipped());

    Hover(At(Control::imgPlayCard, 21));
    // The pointer knows which card it is over even when the big card must not show it. Neither the
    // face-down card, the library nor Bob's hidden hand row replaces card 1.
    EXPECT_EQ(pointer.MouseCard(), 21);
    Hover(At(Control::imgLibrary, 1));
    EXPECT_EQ(pointer.MouseCard(), 0);
    Click(HandRow(1, 0));
    EXPECT_EQ(bigCard.BigCardID(), 1);

    Hover(At(Control::imgGraveyard, 1));
    EXPECT_EQ(bigCard.BigCardID(), 23);
    Given({"=M;F=LIBRARY;T=HAND;P=0;S=0;C=7"});
    Click(HandRow(0, 3));
    // Rows count from 0 and cards in a pile from 1, so row 3 is card 4 of the hand.
    EXPECT_EQ(bigCard.BigCardID(), table.Pile(0, Zone::Hand)->GetCard(4));

    Hover(At(Control::imgPlayCard, 1));
    Given({"=M;F=PLAY;T=GRAVEYARD;P=0;S=1"});
    // The card left from under a resting pointer, so its number has to be cleared without a mouse
    // event.
    EXPECT_EQ(pointer.MouseCard(), 0);
}

TEST_F(Pointer, RestingOnTheStripShowsTheWholeText)
{
    const QPoint strip = At(Control::lblPlayCard, 1);
    Hover(strip);
    EXPECT_FALSE(ShowsWholeText(strip));
    ASSERT_TRUE(WaitUntil([&] { return ShowsWholeText(strip); }));
    // 80 pixels from the middle is beside the card but still on the enlarged text, which therefore
    // stays.
    Hover(strip + QPoint(80, 0));
    EXPECT_TRUE(ShowsWholeText(strip));
    Hover({1200, 300});
    EXPECT_EQ(scene.ControlAt(strip), (ControlRef{Control::lblPlayCard, 1}));

    // Grabbed beside the picture, the card hangs by its middle.
    Hover(strip);
    ASSERT_TRUE(WaitUntil([&] { return ShowsWholeText(strip); }));
    // This record carries the corner, half a card up and left of the drop: 18000 - 562 = 17438 and
    // 4500 - 788 = 3712.
    EXPECT_THAT(DragAndDrop(strip + QPoint(80, 0), {1200, 300}), ElementsAre("=O;P=0;S=1;L=1;X=17438;Y=3712"));

    const QPoint bobs = At(Control::lblPlayCard, 21);
    Hover(bobs);
    ASSERT_TRUE(WaitUntil([&] { return ShowsWholeText(bobs); }));
    // Turning the card face down takes the text away at once, although the pointer has not moved.
    Given({"=S;I=21;B=16"});
    EXPECT_FALSE(ShowsWholeText(bobs));
}

TEST_F(Pointer, TheWholeTextStaysAwayDuringADrag)
{
    // The first pixel of a drag is still a move over the strip.
    const QPoint strip = At(Control::lblPlayCard, 1);
    Lift(strip, strip + QPoint(1, 0));
    ASSERT_TRUE(WaitUntil([&] { return ShowsWholeText(strip); }));
    // Hover would report no button held, so the move is sent directly with the left one still
    // down.
    Send(*view.viewport(), QEvent::MouseMove, OnScreen({1200, 300}), Qt::LeftButton);
    EXPECT_FALSE(ShowsWholeText(strip));
}

TEST_F(Pointer, ALongHandScrolls)
{
    Given({"=M;F=LIBRARY;T=HAND;P=0;S=0;C=15"});
    PlayerAreaItem& area = *scene.Area(0);
    const QRect bar = area.mapRectToScene(area.Hand().ScrollBarRect()).toRect();
    // A drag that starts on the scroll bar belongs to the bar and must not pick up a card.
    EXPECT_THAT(DragAndDrop(bar.center(), bar.bottomLeft() + QPoint(200, -300)), IsEmpty());
    Click({bar.center().x(), bar.bottom()});

    // After the click at the bar's lower end the bottom row is the last card, number 15.
    EXPECT_THAT(DragAndDrop(bar.bottomLeft() - QPoint(40, 4), At(Control::imgGraveyard, 0)),
                ElementsAre("=M;F=HAND;T=GRAVEYARD;P=0;S=0;I=15;B=0"));
}

} // namespace
} // namespace game
