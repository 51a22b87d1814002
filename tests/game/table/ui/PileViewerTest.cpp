/*
 * Opens the pile window over a table with two seats and checks which records it sends, which cards
 * and buttons it offers and when it closes. The fixture queues answers to the question of how many
 * cards to show, opens a pile, then presses buttons or drags rows out of the list. The helpers
 * that act end by draining the link, so an expectation sees just what was sent since the last
 * drain. Given changes the table directly, which is how the tests make an open window follow its
 * pile or lose it.
 */
#include "game/table/ui/input/dlgLibrary.h"
#include "tests/game/table/ui/TableSurface.h"

#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PileViewer : public TableSurface {
protected:
    // With the flag off, opening and closing are announced as plain "=H" text. The first test
    // switches it on and then expects a coded message.
    PileViewer() { startup.FeatureFlags.Set(Feature::kLanguageMessages, false); }

    // Answers are queued before the call because the question is asked and answered inside it;
    // std::nullopt cancels it.
    QStringList View(int seat, Zone zone, const QList<std::optional<QString>>& answers)
    {
        DialogScript script;
        for (const std::optional<QString>& answer : answers)
            script.Type(answer);
        viewer.ViewZoneCards(seat, zone);
        // Keeps the window clear of the table points where cards are dropped, as a drop on the
        // window itself sends nothing.
        viewer.move(OnScreen({1400, 100}));
        return link.TakeRecords();
    }

    QStringList Press(const QString& button)
    {
        QTest::mouseClick(&Find<QPushButton>(viewer, button), Qt::LeftButton);
        return link.TakeRecords();
    }

    // The keys are held for the press alone, so a Shift that shows up in the record was read when
    // the drag began. All three events go to the list's viewport, even when the point lies outside
    // it, as they would for a widget holding the mouse.
    QStringList DragOut(int row, const QPoint& globalPoint, Qt::KeyboardModifiers keys = {})
    {
        QWidget& surface = *list.viewport();
        const QPoint start = surface.mapToGlobal(list.visualItemRect(list.topLevelItem(row)).center());
        Send(surface, QEvent::MouseButtonPress, start, Qt::LeftButton, keys);
        Send(surface, QEvent::MouseMove, globalPoint, Qt::LeftButton);
        Send(surface, QEvent::MouseButtonRelease, globalPoint, Qt::LeftButton);
        return link.TakeRecords();
    }

    QStringList Titles() const
    {
        QStringList titles;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            titles << list.topLevelItem(row)->text(1);
        return titles;
    }

    // Shortens "cmdToTempStack" to "TempStack" and drops the two buttons that move nothing, which
    // have to be neighbours to match. A child of a hidden window is not visible, so a closed
    // viewer gives an empty string too.
    QString Moves() const
    {
        QStringList names;
        for (const QPushButton* button : viewer.findChildren<QPushButton*>()) {
            if (button->isVisible())
                names << button->objectName().remove("cmd").remove("To");
        }
        return names.join(' ').remove("ShowInfo CancelButton").trimmed();
    }

    dlgLibrary viewer{startup, table, link, pointer.Dragging(), &view};
    // Both references are looked up inside the viewer and so must be declared after it.
    QTreeWidget& list = Find<QTreeWidget>(viewer, "lstLibrary");
    QComboBox& depth = Find<QComboBox>(viewer, "cmbMoveTo");
};

TEST_F(PileViewer, OpensOnlyForACountThatThePileHas)
{
    EXPECT_THAT(View(0, Zone::Graveyard, {}), IsEmpty());
    for (const std::optional<QString>& answer : QList<std::optional<QString>>{std::nullopt, "", "0", "-3", "x"})
        EXPECT_THAT(View(0, Zone::Library, {answer}), IsEmpty());
    EXPECT_FALSE(viewer.isVisible());

    QSignalSpy selected(&viewer, &dlgLibrary::CardSelected);
    // The library holds 20 cards, so 21 is refused and the question comes again; 2.5 then counts
    // as 2.
    EXPECT_THAT(View(0, Zone::Library, {"21", "2.5"}),
                ElementsAre("=H;T=*Ann viewing the top 2 cards in Ann's library"));
    EXPECT_EQ(viewer.windowTitle(), "Library (top 2)");
    EXPECT_THAT(Titles(), ElementsAre("Card 1", "Card 2"));
    EXPECT_THAT(selected, ElementsAre(QVariantList{1}));

    startup.FeatureFlags.Set(Feature::kLanguageMessages, true);
    Given({"=SETLIBRARYVISIBLE;I=1;C=0"});
    // 20 is the whole library and the highest count accepted; the message then names no number.
    View(1, Zone::Library, {"20"});
    EXPECT_EQ(startup.HistoryLines.last(), "Ann is viewing Bob's Library");
    viewer.close();
    EXPECT_THAT(link.TakeRecords(), ElementsAre(HasText("9100:<CLI>:Ann:Bob's:library")));
}

TEST_F(PileViewer, OffersTheMovesOfThePileAndItsOwner)
{
    // Puts a card into the piles of both seats, since an empty one would not open.
    for (const int seat : {0, 1}) {
        for (const Zone zone : kPiles)
            Given({QString("=M;F=LIBRARY;T=%1;P=%2;S=%2").arg(ZoneKeyword(zone)).arg(seat)});
    }
    Given({"=SETLIBRARYVISIBLE;I=1;C=0", "=SETTEMPSTACKVISIBLE;I=1;C=-1"});
    // A pile does not offer itself as a target, except Ann's library, where the move changes a
    // card's depth. In Bob's piles Ann gets fewer moves or none.
    const std::tuple<int, Zone, QString> cases[] = {
        {0, Zone::Library, "Draw Graveyard Removed TempStack Sideboard Library Bottom"},
        {1, Zone::Library, "Graveyard Removed TempStack"},
        {0, Zone::Graveyard, "Draw Removed TempStack Library"},
        {1, Zone::Graveyard, ""},
        {0, Zone::Hand, "Graveyard Removed TempStack Library"},
        {0, Zone::Removed, "Draw Graveyard TempStack Library"},
        {0, Zone::Sideboard, "TempStack Library"},
        {0, Zone::TempStack, "Draw Graveyard Removed Library"},
        {1, Zone::TempStack, "Graveyard Removed"},
        {1, Zone::Removed, ""},
    };
    for (const auto& [seat, zone, moves] : cases) {
        View(seat, zone, {"1"});
        EXPECT_EQ(Moves(), moves) << seat << " " << ZoneKeyword(zone);
    }

    // A cancelled question leaves Bob's pile open with a stranger's rights.
    View(0, Zone::Graveyard, {std::nullopt});
    // Bob's removed cards are still shown from the last case. Had the cancelled request taken
    // effect, Ann's graveyard would offer "Draw Removed TempStack Library".
    EXPECT_EQ(Moves(), "");
    EXPECT_THAT(DragOut(0, OnScreen({800, 500})), IsEmpty());
}

TEST_F(PileViewer, NeverUncoversACardThatWasNotAskedFor)
{
    View(0, Zone::Library, {"4"});
    depth.setCurrentIndex(3);
    EXPECT_THAT(Press("cmdToLibrary"), ElementsAre("=M;F=LIBRARY;T=LIBRARY;P=0;S=0;I=1;TI=3"));
    EXPECT_THAT(Titles(), ElementsAre("Card 2", "Card 3", "Card 4", "Card 1"));
    // Index 4 lies just below the four cards asked for. Card 2 therefore leaves the list, and Card
    // 5, which moves up to the fourth place, must not appear in its stead.
    depth.setCurrentIndex(4);
    Press("cmdToLibrary");
    EXPECT_THAT(Titles(), ElementsAre("Card 3", "Card 4", "Card 1"));

    list.setCurrentItem(list.topLevelItem(2));
    EXPECT_THAT(Press("cmdToBottom"), ElementsAre("=M;F=LIBRARY;T=LIBRARY;P=0;S=0;I=3;B=1"));
    depth.setCurrentIndex(0);
    // With Card 1 gone from the last row the selection falls back to Card 4, now at position 2.
    EXPECT_THAT(Press("cmdToTempStack"), ElementsAre("=SHOWTEMPSTACK;I=0", "=M;F=LIBRARY;T=TEMPSTACK;P=0;S=0;I=2"));
    // The count shrinks with each card that leaves, from 4 down to 0, and at 0 the library window
    // closes itself.
    EXPECT_THAT(Press("cmdDraw"), ElementsAre("=M;F=LIBRARY;T=HAND;P=0;S=0;I=1",
                                              "=H;T=*Ann stopped viewing the top 0 cards in Ann's library"));
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(PileViewer, CardsAreDraggedOntoTheTableOnly)
{
    View(0, Zone::Library, {"2"});
    EXPECT_THAT(DragOut(0, OnScreen(At(Control::imgGraveyard, 0))), IsEmpty());
    EXPECT_THAT(DragOut(0, viewer.geometry().center()), IsEmpty());
    // The drop point becomes the card's corner while the record carries its centre, at 15 units to
    // the pixel: 800 * 15 + 562 = 12562 and 500 * 15 + 787 = 8287.
    EXPECT_THAT(DragOut(1, OnScreen({800, 500}), Qt::ShiftModifier),
                ElementsAre("=M;P=0;F=LIBRARY;T=PLAY;S=0;I=2;X=12562;Y=8287;B=1"));
    EXPECT_THAT(Titles(), ElementsAre("Card 1"));
    EXPECT_THAT(DragOut(0, OnScreen({900, 500})), ElementsAre(HasText("T=PLAY;S=0;I=1;"), HasText("stopped viewing")));

    Given({"=M;F=LIBRARY;T=GRAVEYARD;P=0;S=0"});
    View(0, Zone::Graveyard, {"1"});
    EXPECT_THAT(DragOut(0, OnScreen({1000, 500})), ElementsAre(HasText("=M;P=0;F=GRAVEYARD;T=PLAY;")));
    // Unlike the library, an emptied graveyard stays open.
    EXPECT_TRUE(viewer.isVisible());
}

TEST_F(PileViewer, NoCardIsPlayedThroughItOrAfterItHasClosed)
{
    Given({"=M;F=LIBRARY;T=HAND;P=0;S=0"});
    View(0, Zone::Library, {"2"});
    // Now the window covers the drop point of the next drag.
    viewer.move(OnScreen({500, 200}));
    EXPECT_THAT(DragAndDrop(HandRow(0, 0), {600, 300}), IsEmpty());

    const QPoint row = list.viewport()->mapToGlobal(list.visualItemRect(list.topLevelItem(0)).center());
    Send(*list.viewport(), QEvent::MouseButtonPress, row, Qt::LeftButton);
    Send(*list.viewport(), QEvent::MouseMove, OnScreen({1200, 500}), Qt::LeftButton);
    // Escape closes the window in the middle of a drag; the release that follows on the table must
    // not play the card.
    QTest::keyClick(&list, Qt::Key_Escape);
    Release({1200, 500});
    EXPECT_THAT(link.TakeRecords(), ElementsAre(HasText("stopped viewing")));
}

TEST_F(PileViewer, StaysOnTopButNotOfAQuestion)
{
    const auto onTop = [this] { return viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    View(0, Zone::Library, {"2"});
    DialogScript script;
    script.On<QInputDialog>([&](QInputDialog& question) {
        EXPECT_FALSE(onTop());
        question.reject();
    });
    // The viewer is already open here, so the question has to appear above it. The flag returns
    // even though the question is rejected.
    viewer.ViewZoneCards(0, Zone::Library);
    EXPECT_TRUE(onTop());
}

TEST_F(PileViewer, FollowsThePileAndGoesWithItsSeat)
{
    Given({"=M;F=LIBRARY;T=GRAVEYARD;P=1;S=1;C=2"});
    View(1, Zone::Graveyard, {"2"});
    Given({"=M;F=LIBRARY;T=GRAVEYARD;P=1;S=1"});
    // The newest card comes first, and the selection stays with Card 22, which moves from row 0 to
    // row 1.
    EXPECT_THAT(Titles(), ElementsAre("Card 23", "Card 22", "Card 21"));
    EXPECT_EQ(list.currentIndex().row(), 1);

    // Bob's library is shown only while he reveals it.
    EXPECT_THAT(View(1, Zone::Library, {}), IsEmpty());
    Given({"=SETLIBRARYVISIBLE;I=1;C=0"});
    View(1, Zone::Library, {"3"});
    Given({"=SETLIBRARYVISIBLE;I=1;C=1"});
    // The window is disabled at once but hides later, from the event loop, so the test has to wait
    // for that.
    EXPECT_FALSE(viewer.isEnabled());
    EXPECT_TRUE(WaitUntil([&] { return !viewer.isVisible(); }));
    EXPECT_THAT(link.TakeRecords(), ElementsAre(HasText("stopped viewing the top 3 cards in Bob's library")));

    DialogScript script;
    // While the question is open, Bob leaves and another player takes seat 1. The seat number is
    // valid again, yet accepting must not open the newcomer's pile.
    script.On<QInputDialog>([this](QInputDialog& question) {
        Given({"=UNLOADPLAYER;I=1"});
        link.SeatPlayer(1, "Cy");
        question.accept();
    });
    viewer.ViewZoneCards(1, Zone::Graveyard);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_THAT(link.TakeRecords(), IsEmpty());
}

} // namespace
} // namespace game
