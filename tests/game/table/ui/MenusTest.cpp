/*
 * Opens the menus of the table window, picks items by object name and checks the records they send
 * or the state they leave. PlayedTable sets up a real window over a small game; Menus adds its own
 * set of menus on the same table, whose records a test collects with TakeRecords. A test opens a
 * menu through a SetupCardMenu, SetupPlayerMenu or PopUp call, then either walks it with Choose or
 * lists and closes it with TakeItems. Dialogs are answered by a DialogScript that has to be filled
 * before the item is chosen. The last tests use the window itself, with keys, clicks and its own
 * menus.
 */
#include "game/Game.h"
#include "game/foundation/ui/frmOptions.h"
#include "game/table/ui/commands/TableControls.h"
#include "game/table/ui/dialogs/frmCardInfo.h"
#include "game/table/ui/dialogs/frmLife.h"
#include "game/table/ui/frmMain.h"
#include "game/table/ui/panel/BarButton.h"
#include "game/table/ui/panel/ChatInput.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestStartup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace game {
namespace {

using namespace CardState;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Gives the popup in front, which is the submenu once one is open. The result is null when nothing
// is open and also when the popup is no menu.
QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Closes the open menu and lists what it offered, greyed items in brackets.
QString TakeItems()
{
    QMenu* menu = OpenMenu();
    if (!menu)
        return "no menu";

    QStringList names;
    for (const QAction* item : menu->actions()) {
        // Separators and hidden items are left out, so a list like "mnuCardLinkBreak
        // [mnuCardClone]" holds just what a user could read.
        if (item->isVisible() && !item->isSeparator())
            names << (item->isEnabled() ? item->objectName() : '[' + item->objectName() + ']');
    }
    menu->close();
    return names.join(' ');
}

// Works the open menu with the keyboard, along a path like "mnuHandRvl/mnuHandReveal(1)".
void Choose(const QString& path)
{
    for (const QString& name : path.split('/')) {
        QMenu* menu = OpenMenu();
        // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
        ASSERT_NE(menu, nullptr) << path;
        // The list needs a name because find returns an iterator into it, which would dangle if
        // the list were a temporary.
        const QList<QAction*> items = menu->actions();
        const auto item = std::ranges::find(items, name, &QObject::objectName);
        ASSERT_TRUE(item != items.end() && (*item)->isEnabled()) << path;
        EXPECT_FALSE((*item)->text().isEmpty()) << path;
        menu->setActiveAction(*item);
        // Activating an item that has a submenu brings that submenu to the front, and the next
        // name is looked up there. If the same menu is still in front, Return triggers the item.
        if (OpenMenu() == menu)
            QTest::keyClick(menu, Qt::Key_Return);
    }
}

// The real window. Ann, the local player, has card 1 in play, 3 and 2 in her hand, 4 in her graveyard and 5 to 9 in her
// library; Bob has card 11 in play.
struct PlayedTable : testing::Test {
    PlayedTable()
    {
        startup.Options.PlayerName = "Ann";
        window.Start();
        // The tests press keys and check the focus, which needs an active window.
        EXPECT_TRUE(WaitUntilActive(&window));
        link.SeatPlayer(1, "Bob");
        startup.AddCard(100, "Fox");
        Given({"=A;P=0;I=1;L=100,100,100,100,100,100,100,100,100;S=100", "=A;P=1;I=11;L=100,100;S=",
               "=M;F=LIBRARY;T=PLAY;P=1;S=1;X=11000;Y=4000", "=M;F=LIBRARY;T=PLAY;P=0;S=0;X=11000;Y=7000",
               "=M;F=LIBRARY;T=HAND;P=0;S=0;C=2", "=M;F=LIBRARY;T=GRAVEYARD;P=0;S=0"});
    }

    // Runs before the members are destroyed, so a menu that a failed test left open is closed
    // while the window still exists.
    ~PlayedTable() override { TakeItems(); }

    // Applies the records to the table directly and not through the link, so TakeRecords does not
    // return them.
    void Given(const QStringList& records)
    {
        for (const QString& record : records)
            EXPECT_TRUE(table.Apply(Record::Parse(record))) << record;
        // Tests that compare history lines should see only those that their own actions cause.
        startup.HistoryLines.clear();
    }

    // Both indices have to change: -1 takes the local user out of his seat, and 0 points to the
    // spectator just loaded.
    void BecomeSpectator()
    {
        table.LoadSpectator(0, {})->Name = "Eve";
        startup.LocalPlayerIndex = -1;
        startup.LocalSpectatorIndex = 0;
    }

    QPoint OnCard(int number)
    {
        // Table units are 15 to a pixel of the scene. The point lies 15 pixels above the middle of
        // the card, in coordinates of the viewport.
        return window.View().mapFromScene(table.CardRect(number).center() / 15 - QPoint(0, 15));
    }
    void PointAt(int number)
    {
        QWidget* viewport = window.View().viewport();
        const QPoint point = OnCard(number);
        // The event goes straight to the viewport without a button held, so the window learns of a
        // new pointer position while the real cursor stays where it is.
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, {}, {});
        QApplication::sendEvent(viewport, &move);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sent to the window and not to a widget, so that the key takes the way of a real one:
        // shortcuts get their chance and the focused widget receives the typed text.
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    // The order of these members matters: each one is built from those above it, and they are
    // destroyed in reverse.
    TestStartup startup;
    Game game{startup};
    Table& table = game.Table;
    frmMain window{game};
    LocalLink link{startup, table};
};

// The window's menus once more, on a link that keeps their records.
struct Menus : PlayedTable {
    // The commands are built on the link of the fixture, and every menu below reaches them through
    // the context, so both must be declared before the menus.
    TableCommands commands{startup, table, link};
    MenuContext context{startup, table, game.Session, commands, window.Windows(), window};
    MainMenu main{context, window.Modes()};
    CardMenu card{context};
    PileMenus piles{context};
    PlayerMenus players{context};
    BackgroundMenu background{context};
};

TEST_F(Menus, EachItemSendsItsRecords)
{
    const auto ownCard = [&] { card.SetupCardMenu(1); };
    const auto library = [&] { piles.PopUp(0, Zone::Library); };
    const auto hand = [&] { piles.PopUp(0, Zone::Hand); };
    const auto ann = [&] { players.SetupPlayerMenu(0); };
    const auto bob = [&] { players.SetupPlayerMenu(1); };
    // Seat 2 must be taken for the items that reveal a hand or give control to player 2.
    link.SeatPlayer(2, "Cy");
    startup.Options.Sentence1 = "Your go";

    // The steps share one table and each starts from what the earlier ones left, so their order
    // matters. Blocking sets B=2 and turning face down adds 16, which makes 18. The life item
    // takes 10 from 20. The saving option is chosen twice and sends -1, then 0.
    const struct {
        std::function<void()> Open;
        QString Item;
        QStringList Records;
    } steps[] = {
        {ownCard, "mnuCardTap", {"=T;I=1"}},
        {ownCard, "mnuCardBlock", {"=COMBAT;I=2", "=H;T=·9104:<CLI>:Ann:Fox", "=S;I=1;B=2"}},
        {ownCard, "mnuFaceDown", {"=S;I=1;B=18"}},
        {ownCard, "mnuCardIncCounter", {"=SETCOUNTER;I=1;TEXT=1"}},
        {ownCard, "mnuCardGiveControlTo/mnuCardGiveControlToN(1)", {"=GIVECARDCONTROLTO;F=0;P=1;S=1"}},
        {library, "mnuLibraryMoveLast/mnuLibraryLastBottom", {"=M;F=PLAY;T=LIBRARY;P=0;S=1;B=1"}},
        {library, "mnuLibrarySplitShuffle", {"=LIBRARYSHUFFLED;I=0;CONTENTS=8,5,9,6,1,7;T=2"}},
        {library, "mnuLibraryDraw", {"=M;F=LIBRARY;T=HAND;P=0;S=0"}},
        {library, "mnuLibraryVisible", {"=VISIBLE;T=LIBRARY;P=0;F=-1"}},
        {library, "mnuLibraryHidden", {"=VISIBLE;T=LIBRARY;P=0;F=-2"}},
        {library, "mnuLibraryRevealTo/mnuLibraryRevealToN(6)", {"=SETLIBRARYVISIBLE;I=0;C=-1"}},
        {hand, "mnuHandRvl/mnuHandReveal(2)", {"=SETHANDVISIBLE;I=0;C=2"}},
        {hand, "mnuHandControl/mnuHandControlN(1)", {"=SETHANDCONTROL;I=0;C=1"}},
        {[&] { piles.PopUp(0, Zone::TempStack); },
         "mnuTempstackReveal/mnuTempstackRevealN(1)",
         {"=SETTEMPSTACKVISIBLE;I=0;C=1"}},
        {[&] { piles.PopUp(0, Zone::Graveyard); },
         "mnuGraveyardFrmLib/mnuGraveyardFromLib(3)",
         {"=M;F=LIBRARY;T=GRAVEYARD;P=0;S=0;C=3"}},
        {[&] { players.PopUpLifeMenu(0, -1); }, "mnuLifeMinus(10)", {"=SETLIFE;I=0;VALUE=10"}},
        {ann, "mnuPlayerSetActive", {"=SETACTIVEPLAYER;I=0"}},
        {bob, "mnuPlayerTakeAnotherTurn", {"=EoT;eot=2", "=SETACTIVEPLAYER;I=0"}},
        {bob, "mnuPlayerShowTempStack", {"=SHOWTEMPSTACK;I=1"}},
        {bob, "mnuPlayerSlap", {"=SLAPPLAYER;I=1"}},
        {bob, "mnuPlayerTarget", {"=TARGETPLAYER;I=1"}},
        {bob, "mnuSentence1", {"=H;T=*Ann\t%23 Your go"}},
        {ann, "mnuPlayerGiveControlTo/mnuPlayerGiveControlToN(2)", {"=REQUESTGIVECONTROLTO;I=0;C=2;B=0"}},
        {[&] { main.PopUp(); }, "mnuMoreOptions/mnuOptionsAllowSaving", {"=ALLOWSAVING;I=0;C=-1"}},
        {[&] { main.PopUp(); }, "mnuMoreOptions/mnuOptionsAllowSaving", {"=ALLOWSAVING;I=0;C=0"}},
    };
    for (const auto& [open, item, records] : steps) {
        open();
        Choose(item);
        // Taking the records also empties the link, so the next step is compared with its own
        // records alone.
        EXPECT_THAT(link.TakeRecords(), ElementsAreArray(records)) << item;
    }
}

TEST_F(Menus, TheSentencesAreSaidInTheirSavedCaptions)
{
    startup.Options.Sentence1 = "Your go";
    // Leaves the menu open: the first call needs TakeItems to close it, and after the second
    // Choose goes on in the same menu.
    const auto sentenceItem = [&] {
        players.SetupPlayerMenu(1);
        const QList<QAction*> items = OpenMenu()->actions();
        return (*std::ranges::find(items, "mnuSentence1", &QObject::objectName))->text();
    };
    EXPECT_EQ(sentenceItem(), "Your go");
    TakeItems();

    startup.Options.ImageDir = startup.File("db");
    DialogScript user;
    // Saving the options without a change puts the sentence into curly quotes. The item and the
    // message must both use that saved form.
    user.On<frmOptions>([](frmOptions& options) { Find<QAbstractButton>(options, "cmdSave").click(); });
    window.Windows().ShowOptions();
    EXPECT_EQ(sentenceItem(), "“Your go”");
    Choose("mnuSentence1");
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=H;T=*Ann\t%23 “Your go”"));
}

TEST_F(Menus, ACardsMenuDependsOnWhoOwnsAndControlsIt)
{
    const auto itemsOf = [&](int number) {
        card.SetupCardMenu(number);
        return TakeItems();
    };
    // Card 11 is Bob's in both respects, so the items that change a card, such as mnuCardTap, are
    // missing.
    EXPECT_EQ(itemsOf(11), "mnuCardTargeted mnuCardLink mnuCardClone mnuCardInfo");

    card.SetupCardMenu(11);
    Choose("mnuCardLink");
    // Ann now owns card 1 without controlling it and controls card 11 without owning it. As owner
    // she keeps mnuCardGiveControlTo; as controller she gets the items to tap and turn the card.
    Given({"=GIVECARDCONTROLTO;F=0;P=1;S=1", "=S;I=1;B=16", "=GIVECARDCONTROLTO;F=1;P=0;S=11"});
    EXPECT_EQ(itemsOf(1), "mnuCardTargeted mnuCardLinkBreak [mnuCardClone] mnuCardGiveControlTo mnuCardInfo");

    startup.FeatureFlags.Set(Feature::kFlipCards, false);
    EXPECT_THAT(itemsOf(11), HasText("mnuFaceDown mnuCardTargeted mnuCardTap mnuCardDoesNotUntap mnuCardIncCounter"));

    BecomeSpectator();
    EXPECT_EQ(itemsOf(11), "mnuCardInfo");
}

TEST_F(Menus, ACardsMenuSetsApartOnlyTheGroupsThatItShows)
{
    // The items on either side of each separator.
    const auto separated = [&](int number) {
        card.SetupCardMenu(number);
        QList<QAction*> items = OpenMenu()->actions();
        // Hidden items go first, so that the neighbours of a separator are those that the user
        // sees beside it.
        items.removeIf([](const QAction* item) { return !item->isVisible(); });
        QStringList around;
        // Starts at 1 and stops one short of the end, so that both neighbours exist.
        for (qsizetype index = 1; index + 1 < items.size(); ++index) {
            if (items[index]->isSeparator())
                around << items[index - 1]->objectName() + '|' + items[index + 1]->objectName();
        }
        TakeItems();
        return around.join(' ');
    };
    EXPECT_EQ(separated(11), "mnuCardClone|mnuCardInfo");
    EXPECT_EQ(separated(1), "mnuCardDoesNotUntap|mnuCardIncCounter mnuCardSetText|mnuCardRemove "
                            "mnuCardGiveControlTo|mnuCardInfo");
    // Once Bob controls the card the counter and removal groups vanish, and their separators have
    // to vanish with them.
    Given({"=GIVECARDCONTROLTO;F=0;P=1;S=1"});
    EXPECT_EQ(separated(1), "mnuCardTargeted|mnuCardClone mnuCardGiveControlTo|mnuCardInfo");
}

TEST_F(Menus, OthersPilesAndAreasOfferOnlyWhatTheyAllow)
{
    const auto itemsOf = [&](int seat, Zone zone) {
        piles.PopUp(seat, zone);
        return TakeItems();
    };
    for (const Zone zone : {Zone::Library, Zone::Hand, Zone::TempStack, Zone::Sideboard})
        EXPECT_EQ(itemsOf(1, zone), "no menu");
    // With C=-1 the library is open to all, which lets Ann look through it but nothing more.
    Given({"=SETLIBRARYVISIBLE;I=1;C=-1"});
    EXPECT_EQ(itemsOf(1, Zone::Library), "mnuLibraryShow");

    // These items are greyed and not hidden, so they still appear in the list, in brackets.
    table.Player(1)->tcpClient = -1;
    EXPECT_THAT(itemsOf(0, Zone::Hand), HasText("[mnuHandRvl] [mnuHandControl]"));
    players.SetupPlayerMenu(1);
    const QString bobs = TakeItems();
    EXPECT_THAT(bobs, HasText("[mnuPlayerLoadDeck] [mnuPlayerSealedDeck] [mnuPlayerSaveDeck] [mnuPlayerReset]"));
    EXPECT_THAT(bobs, HasText("[mnuPlayerKick] [mnuPlayerGiveControlTo] [mnuPlayerSpectator]"));

    BecomeSpectator();
    // The library is still open to all, yet a spectator gets no menu for it. In the graveyard he
    // may only look.
    EXPECT_EQ(itemsOf(1, Zone::Library), "no menu");
    EXPECT_EQ(itemsOf(0, Zone::Graveyard),
              "[mnuGraveyardFrmLib] [mnuGraveyardReturn] mnuGraveyardCardInfo mnuGraveyardShow");
    players.SetupPlayerMenu(1);
    EXPECT_EQ(TakeItems(), "no menu");
    background.PopUp({});
    EXPECT_EQ(TakeItems(), "mnuFormPlayerMode");
}

TEST_F(Menus, PromptsReadTheirAnswers)
{
    // The colour code G puts the token into the submenu mnuFormTokenGreen, from which it is chosen
    // below.
    startup.Tokens[900] = {.CardID = 900, .CardTitle = "Wolf", .ColorCode = "G"};
    DialogScript user;
    // The library holds five cards, so 9 sends nothing and the prompt comes again. Then 2.5 is
    // read as 2, and the record has C=2.
    user.Type("9").Type("2.5");
    piles.PopUp(0, Zone::Library);
    Choose("mnuLibraryDrawN");

    // Refusing the mulligan sends nothing: the records compared below go straight from the draw to
    // the new name.
    user.Answer(QMessageBox::No);
    piles.PopUp(0, Zone::Hand);
    Choose("mnuHandMull");

    // The colons are dropped, and the name abc is both sent and stored in the settings.
    user.Type("a:b:c");
    players.SetupPlayerMenu(0);
    Choose("mnuPlayerSetName");

    user.On<frmLife>([](frmLife& form) {
        // Only the digits get into the field, so the record has VALUE=12.
        QTest::keyClicks(form.focusWidget(), "12abc");
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    });
    players.AskLife(0);

    // Semicolons and equals signs separate the fields of a record, so within a text they travel as
    // %3B and %3D.
    user.Type("a;b=c");
    card.SetupCardMenu(1);
    Choose("mnuCardSetCounter");
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=M;F=LIBRARY;T=HAND;P=0;S=0;C=2", "=SETPLAYERNAME;I=0;TEXT=abc",
                                                "=SETLIFE;I=0;VALUE=12", "=SETCOUNTER;I=1;TEXT=a%3Bb%3Dc"));
    EXPECT_EQ(startup.Settings.Text("PlayerName"), "abc");

    // A half goes to the even neighbour: 2.5 cards were 2 above, and 3.5 tokens are 4 here. They
    // join the two cards already in play.
    user.Type("3.5").Type("2/2 wolf");
    background.PopUp({9000, 3000});
    Choose("mnuFormTokenGreen/mnuFormTokenCard(900)");
    EXPECT_EQ(table.CardsInPlay().size(), 2 + 4);
}

TEST_F(Menus, ASeatVacatedUnderAMenuOrPromptIsLeftAlone)
{
    players.SetupPlayerMenu(1);
    // The open menu belongs to the seat that is being vacated and has to close by itself.
    table.UnloadPlayer(1);
    EXPECT_EQ(OpenMenu(), nullptr);

    DialogScript user;
    user.On<QMessageBox>([&](QMessageBox& box) {
        table.UnloadPlayer(0);
        // Deletes at once whatever was marked with deleteLater when the seat was vacated, so that
        // the code running after the answer really finds those objects gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        box.button(QMessageBox::Yes)->click();
    });
    piles.PopUp(0, Zone::Hand);
    Choose("mnuHandMull");
    EXPECT_THAT(link.TakeRecords(), IsEmpty());
}

TEST_F(Menus, TheCardInformationIsAnnouncedWhileItIsOpen)
{
    clsCardInfo& info = startup.CardInfos[100];
    info.Power = "*";
    info.Toughness = "1";
    info.OracleText = "<b>Runs.";
    info.SmallImagePath = "<img src=x>";
    // Face down, the card must not be named in the history, although Ann may look at it.
    Given({"=S;I=1;B=16"});

    DialogScript user;
    user.On<frmCardInfo>([&](frmCardInfo& form) {
        EXPECT_EQ(Find<QLineEdit>(form, "txtPowerToughness").text(), "*/1");
        // The rules text is shown as it stands, while the tooltip checked below has to escape the
        // path, or it would be read as markup.
        EXPECT_EQ(Find<QPlainTextEdit>(form, "txtOracle").toPlainText(), "<b>Runs.");
        EXPECT_THAT(Find<QWidget>(form, "imgCardPicture").toolTip(), HasText("&lt;img"));
        EXPECT_THAT(startup.HistoryLines, ElementsAre("Ann is viewing Ann's face-down card"));
        Find<QPushButton>(form, "cmdOKButton").click();
    });
    card.SetupCardMenu(1);
    Choose("mnuCardInfo");
    EXPECT_EQ(startup.HistoryLines.last(), "Ann stopped viewing Ann's face-down card");
}

TEST_F(PlayedTable, AnOptionTickedInTheMainMenuIsStored)
{
    Press(Qt::Key_G, Qt::AltModifier);
    Choose("mnuCardOptions/mnuDeckStatusOptions/mnuShowPlayerDeckCount");
    // The option was on, so choosing it once switches it off and stores False.
    EXPECT_EQ(startup.Settings.Text("ShowPlayerDeckCount"), "False");

    QTest::mouseClick(window.Panel().cmdMain, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    EXPECT_FALSE(Find<QAction>(*OpenMenu(), "mnuShowPlayerHandCount").isEnabled());
    EXPECT_THAT(TakeItems(), HasText("[mnuMainServerStatus] [mnuMainStopServing] mnuMainConnect"));
}

TEST_F(PlayedTable, CardKeysActOnceOnTheCardUnderThePointer)
{
    // State and Tapped are the whole result after each key, carried from step to step. F3 does
    // nothing to Bob's card 11. On card 1, F5 replaces the attack, the next F3 taps the card and
    // sets the attack again, and F6 adds face down to it.
    const struct {
        int Card;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int State;
        bool Tapped;
    } steps[] = {
        {11, Qt::Key_F3, {}, 0, false},
        {11, Qt::Key_F7, {}, kTargeted, false},
        {1, Qt::Key_F3, Qt::ControlModifier, 0, false},
        {1, Qt::Key_F3, Qt::ShiftModifier, kAttacking, false},
        {1, Qt::Key_F5, {}, kUsesEffect, false},
        {1, Qt::Key_F3, {}, kAttacking, true},
        {1, Qt::Key_F6, {}, kAttacking | kFaceDown, true},
        {1, Qt::Key_Insert, Qt::ShiftModifier, kAttacking | kFaceDown, true},
    };
    // The chat box has the focus from here on, so the card keys must work while the user is
    // typing.
    Press(Qt::Key_F2);
    EXPECT_TRUE(window.Panel().txtChat1->hasFocus());
    for (const auto& [number, key, modifiers, state, tapped] : steps) {
        PointAt(number);
        Press(key, modifiers);
        EXPECT_EQ(table.CardInPlay(number)->State, state) << key;
        EXPECT_EQ(table.CardInPlay(number)->Tapped, tapped) << key;
    }
    // Neither Shift+Insert nor any other key above has added a card.
    EXPECT_EQ(table.CardsInPlay().size(), 2);

    // With Shift the plus of the keypad raises the counter of card 1, and its minus lowers the
    // life from 20 to 19. The ordinary plus only types. All three characters still reach the chat
    // box.
    Press(Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier);
    Press(Qt::Key_Plus);
    Press(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(table.CardInPlay(1)->Counter, "1");
    EXPECT_EQ(table.Seat(0).Life, 19);
    EXPECT_EQ(window.Panel().txtChat1->text(), "++-");
}

TEST_F(PlayedTable, ButtonsBoxesAndRightClicksAreAttached)
{
    QComboBox* combat = window.Panel().cmbCombat;
    // Outside combat there is no step to move to, so the box stays where it is.
    QTest::keyClick(combat, Qt::Key_Down);
    EXPECT_EQ(combat->currentIndex(), kNoCombat);

    Press(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return table.Turn().Combat == kAttackStep; }));
    QTest::keyClick(combat, Qt::Key_Down);
    EXPECT_EQ(table.Turn().Combat, kBlockStep);
    QTest::keyClick(window.Panel().cmbPhase, Qt::Key_Down);
    EXPECT_EQ(table.Turn().Phase, kCombatPhase + 1);
    // The shortcut and the arrow keys must not leave any text in the chat box.
    EXPECT_EQ(window.Panel().txtChat1->text(), "");

    QTest::mouseClick(window.View().viewport(), Qt::RightButton, {}, OnCard(1));
    Choose("mnuCardBury");
    // The newest card comes first, so the buried card 1 lies before card 4.
    EXPECT_EQ(table.Player(0)->Graveyard.GetContents(), "1,4");
}

} // namespace
} // namespace game
