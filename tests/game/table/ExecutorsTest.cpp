/*
 * Applies records to a dealt table and checks the piles, the cards in play, the turn and the
 * history that result. Given prepares a state, link.Run also shows which further records a table
 * sends in reply, and Apply returns whether a record was refused. Snapshot gives the table as
 * text, so a test can compare before with after, or one table with another. The last test runs
 * thousands of random records on two tables and checks that no card is lost or doubled and that
 * the tables agree.
 */
#include "tests/support/game/DealtTable.h"

#include <QSignalSpy>

#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes whatever is on top of Ann's library, so repeating it plays cards 1, 2 and 3 in turn.
const QString kAnnPlays = "=M;F=LIBRARY;T=PLAY;P=0;S=0;X=9000;Y=6000";
const QString kBobPlays = "=M;F=LIBRARY;T=PLAY;P=1;S=1;X=9000;Y=3000";
// The order counts: the token has to be created before it can be placed.
const QStringList kAnnsToken = {"=C;ID=101;I=50;P=0;TAP=0;CNT=;TXT=Wolf;TOK=1", "=PLAY;I=50;X=7000;Y=7000;S=0"};

struct TableRecords : testing::Test, DealtTable {};

TEST(Moves, TakeFromAPositionAndPutAtADepth)
{
    const struct {
        QString Keys, Library, Graveyard;
    } cases[] = {
        {"F=LIBRARY;T=GRAVEYARD", "2,3,4,5,6,7", "1"},
        {"F=LIBRARY;T=GRAVE;C=3", "4,5,6,7", "3,2,1"},
        {"F=LIBRARY;T=GRAVEYARD;C=3;I=5;B=2", "1,2,3,4", "5,6,7"},
        {"F=LIBRARY;T=LIBRARY;TI=2", "2,3,1,4,5,6,7", ""},
        {"F=LIBRARY;T=LIBRARY;TI=99", "2,3,4,5,6,7,1", ""},
        {"F=SB;T=LIBRARY;B=1;TI=2", "1,2,3,4,5,6,7,8", ""},
    };
    for (const auto& [keys, library, graveyard] : cases) {
        DealtTable dealt;
        dealt.Given({"=M;P=0;S=0;" + keys});
        EXPECT_EQ(dealt.Contents(0, Zone::Library), library) << keys;
        EXPECT_EQ(dealt.Contents(0, Zone::Graveyard), graveyard) << keys;
    }
}

TEST_F(TableRecords, ARefusedRecordChangesNothing)
{
    Given({kAnnPlays});
    const QString before = Snapshot();
    // TablesDiffer tells two kinds of refusal apart. It is true where the record would fit a table
    // with other cards, such as seven cards from a library of six, a tap on card 2, or a shuffle
    // that leaves out 7 or names 6 twice. It is false where the record is wrong in itself or takes
    // a number already used: =A from 10 with two cards would reach 11, and from 32767 would pass
    // the highest number. The position and count of 2147483647 must not overflow when added.
    const struct {
        QString Text;
        bool TablesDiffer;
    } cases[] = {
        {"=M;F=LIBRARY;T=HAND;P=0;S=0;C=7", true},
        {"=M;F=LIBRARY;T=HAND;P=0;S=0;I=0", true},
        {"=M;F=LIBRARY;T=HAND;P=0;S=0;I=2147483647;C=2147483647", true},
        {"=M;F=PLAY;T=HAND;P=0;S=2", true},
        {"=M;F=LIBRARY;T=HAND;P=0;S=0;C=0", false},
        {"=M;F=LIBRARY;T=HAND;P=4;S=0", false},
        {"=M;F=DECK;T=HAND;P=0;S=0", false},
        {"=M;F=LIBRARY;T=PLAY;P=0;S=0", false},
        {"=M;F=PLAY;T=VOID;P=0;S=1", false},
        {"=T;I=2", true},
        {"=PLAY;I=1;X=0;Y=0;S=0", false},
        {"=PLAY;I=2;X=0;Y=0;S=0", false},
        {"=C;ID=101;I=12;P=0", false},
        {"=A;P=0;I=10;L=101,102;S=", false},
        {"=A;P=0;I=32767;L=101,102;S=", false},
        {"=LIBRARYSHUFFLED;I=0;CONTENTS=2,3,4,5,6;T=4", true},
        {"=LIBRARYSHUFFLED;I=0;CONTENTS=2,3,4,5,6,6;T=4", true},
        {"=HAND;P=0;CONTENTS=11", true},
        {"=GIVECARDCONTROLTO;F=0;P=3;S=1", false},
        {"=SETHANDVISIBLE;I=0;C=5", false},
        {"=SETLIFE;I=-1;VALUE=3", false},
        {"=SETLIFE;VALUE=3", false},
        {"=PHASE;I=5", false},
        {"=NONSENSE", false},
    };
    for (const auto& [text, tablesDiffer] : cases) {
        const Result applied = table.Apply(Record::Parse(text));
        EXPECT_FALSE(applied) << text;
        EXPECT_EQ(Table::TablesDiffer(applied), tablesDiffer) << text;
        EXPECT_EQ(Snapshot(), before) << text;
    }
    // Refusals must leave no line in the history either.
    EXPECT_THAT(TakeHistory(), IsEmpty());
}

TEST_F(TableRecords, TheHistoryNamesOnlyCardsThatTheReaderMaySee)
{
    // The reader sits at seat 0, and each step builds on those before. Bob's draws stay unnamed
    // until his hand is revealed, but a card he discards lies open and is named. Ann's card 1 goes
    // unnamed once it has been played face down, even to herself. The counter's escapes are
    // decoded for the history.
    const std::pair<QString, QString> steps[] = {
        {"=M;F=LIBRARY;T=HAND;P=0;S=0", "Ann draws Card 1"},
        {"=M;F=LIBRARY;T=HAND;P=1;S=1", "Bob draws a card"},
        {"=M;F=LIBRARY;T=HAND;P=1;S=1;C=2", "Bob moves 2 cards from the library to the hand"},
        {"=M;F=HAND;T=GRAVEYARD;P=1;S=1", "Bob discards Card 13"},
        {"=M;F=LIBRARY;T=LIBRARY;P=0;S=0;B=1", "Ann moves a card from the library to the library (at the bottom)"},
        {"=M;F=HAND;T=PLAY;P=0;S=0;X=9000;Y=900;B=2", "Ann plays a face-down card"},
        {"=T;I=1", "Ann taps a face-down card"},
        {"=SETCOUNTER;I=1;TEXT=a%3Bb%3Dc", "Counter on a face-down card: a;b=c"},
        {"=M;F=PLAY;T=HAND;P=0;S=1", "Ann moves a face-down card from play to the hand"},
        {"=SETHANDVISIBLE;I=1;C=0", "Bob: Hand revealed to Ann"},
        {"=M;F=LIBRARY;T=HAND;P=1;S=1", "Bob draws Card 14"},
    };
    for (const auto& [record, line] : steps) {
        link.Run(record);
        EXPECT_THAT(TakeHistory(), ElementsAre(line));
    }
}

TEST_F(TableRecords, ACardLeavesPlayAsItCameAndATokenVanishes)
{
    const QString dealt = Snapshot();
    // 193 is 128 + 64 + 1. The flags, tap, counter and Bob's control must all be gone once the
    // card is back on top of the library, or the snapshots would differ.
    Given({kAnnPlays, "=T;I=1", "=S;I=1;B=193", "=SETCOUNTER;I=1;TEXT=3", "=GIVECARDCONTROLTO;F=0;P=1;S=1"});
    Given(kAnnsToken);
    EXPECT_EQ(table.LastPlacedCard, 50);

    // Moved to the graveyard, the token disappears instead of lying there, and as the last placed
    // card it must be forgotten too.
    Given({"=M;F=PLAY;T=LIBRARY;P=0;S=1", "=M;F=PLAY;T=GRAVEYARD;P=0;S=50"});
    EXPECT_EQ(Snapshot(), dealt);
    EXPECT_EQ(table.LastPlacedCard, 0);
}

TEST_F(TableRecords, FlippingMarksTheTextOnceAndTurningOverIsTold)
{
    // The second state, 129, still holds the flipped flag 128, so the mark is not added again;
    // clearing the flag takes it away.
    Given({kAnnPlays, "=SETCARDTEXT;I=1;TEXT=x", "=S;I=1;B=128", "=S;I=1;B=129"});
    EXPECT_EQ(table.CardInPlay(1)->Text, "-Flipped-x");
    Given({"=S;I=1;B=0"});
    EXPECT_EQ(table.CardInPlay(1)->Text, "x");

    // 17 is face down (16) plus 1. The other flags change as well, yet only the turning over is
    // told.
    link.Run("=S;I=1;B=17");
    link.Run("=S;I=1;B=64");
    EXPECT_THAT(TakeHistory(), ElementsAre("Ann turns Card 1 face down", "Ann turns Card 1 face up"));
}

TEST_F(TableRecords, LinkedCardsFollowAndARingEnds)
{
    Given({kAnnPlays, kAnnPlays, kAnnPlays, "=O;S=1;X=6000;Y=1000", "=O;S=2;X=6300;Y=1300", "=O;S=3;X=6600;Y=1600"});
    // The links form a ring, 2 to 1, 3 to 2 and 1 to 3, so following them without a stop would
    // never end.
    table.CardInPlay(2)->LinkTo = 1;
    table.CardInPlay(3)->LinkTo = 2;
    table.CardInPlay(1)->LinkTo = 3;

    // Card 1 moves by 1000 and 2000, and the cards linked to it move by the same: card 2 from
    // 6300, 1300 to 7300, 3300. Back at card 1 the chain stops.
    link.Run("=O;P=0;S=1;L=1;X=7000;Y=3000");
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=O;P=0;S=1;L=1;X=7000;Y=3000", "=O;P=0;S=2;L=1;X=7300;Y=3300",
                                                "=O;P=0;S=3;L=1;X=7600;Y=3600"));

    // Another table, which has linked 2 to 3, answers in turn.
    link.Run("=O;P=0;S=2;L=1;X=8300;Y=5300");
    EXPECT_EQ(link.TakeRecords().size(), 1);
}

TEST_F(TableRecords, AResetGathersTheSeatsCardsFromEverywhere)
{
    startup.Options.DefaultLife = 30;
    // Card 1 is in play, card 2 in Bob's graveyard, and Bob's card 11 in Ann's hand. P is the seat
    // that gets the card and S the one it comes from.
    Given({kAnnPlays, "=M;F=LIBRARY;T=GRAVEYARD;P=1;S=0", "=M;F=LIBRARY;T=HAND;P=0;S=1", "=SETHANDCONTROL;I=0;C=1"});
    Given(kAnnsToken);

    link.Run("=PLAYRESET;I=0");
    EXPECT_EQ(Contents(0, Zone::Library), "1,2,3,4,5,6,7");
    EXPECT_EQ(Contents(0, Zone::Sideboard), "8");
    // Bob's card goes back to him, into the same kind of pile it was found in.
    EXPECT_EQ(Contents(1, Zone::Hand), "11");
    EXPECT_EQ(table.Player(0)->Hand.ControlTo, 0);
    // The sixteen dealt cards remain and the token is gone.
    EXPECT_EQ(startup.Cards.Count(), 16);
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=PLAYRESET;I=0", "=SETLIFE;I=0;VALUE=30"));

    // The starting life is sent only for the local seat. For Bob's reset this copy adds nothing,
    // as the life total is his own to set.
    link.Run("=PLAYRESET;I=1");
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=PLAYRESET;I=1"));
}

TEST_F(TableRecords, ALeavingPlayerTakesTheirCardsAndReturnsThoseOfOthers)
{
    // Card 1 is Ann's under Bob's control, and card 11 is Bob's own. His leaving removes 11 but
    // hands 1 back to Ann, and his turn ends without another active player.
    Given({kAnnPlays, kBobPlays, "=GIVECARDCONTROLTO;F=0;P=1;S=1", "=SETACTIVEPLAYER;I=1", "=UNLOADPLAYER;I=1"});
    EXPECT_THAT(table.CardsInPlay(), ElementsAre(1));
    EXPECT_EQ(table.CardInPlay(1)->Controller, 0);
    EXPECT_EQ(table.Turn().ActivePlayer, -1);
    EXPECT_EQ(startup.Cards.Count(), 8);
}

TEST_F(TableRecords, WhatWasSharedWithAPlayerIsNotSharedWithTheNextInThatSeat)
{
    // The comparison needs a table where Cy already sits, so Bob is replaced once before anything
    // is shared with seat 1. What is shared with everyone (-1) is meant for no one seat and has to
    // survive both departures.
    Given({"=SETTEMPSTACKVISIBLE;I=0;C=-1", "=UNLOADPLAYER;I=1"});
    link.SeatPlayer(1, "Cy");
    const QString unshared = Snapshot();

    Given({"=SETHANDVISIBLE;I=0;C=1", "=SETHANDCONTROL;I=0;C=1", "=SETLIBRARYVISIBLE;I=0;C=1",
           "=VISIBLE;T=LIBRARY;P=0;F=1", "=UNLOADPLAYER;I=1"});
    link.SeatPlayer(1, "Cy");
    EXPECT_EQ(Snapshot(), unshared);
    EXPECT_EQ(table.Player(0)->TempStack.RevealTo, kEveryone);
}

TEST_F(TableRecords, TurnsPhasesAndCombatSteps)
{
    // Each step goes on from the last; the values are turn number, active player, phase, combat
    // step and end-of-turn mark, with omitted ones zero. A combat step counts only in phase 2 and
    // is lost when the phase changes. Making seat 1 active again keeps turn 1 after eot=1, but
    // starts turn 2 after eot=2.
    const std::pair<QString, TurnState> steps[] = {
        {"=SETACTIVEPLAYER;I=1", {1, 1}}, {"=COMBAT;I=2", {1, 1}},          {"=PHASE;I=2", {1, 1, 2}},
        {"=COMBAT;I=1", {1, 1, 2, 1}},    {"=PHASE;I=2", {1, 1, 2, 1}},     {"=PHASE;I=3", {1, 1, 3}},
        {"=EoT;eot=1", {1, 1, 3, 0, 1}},  {"=SETACTIVEPLAYER;I=1", {1, 1}}, {"=EoT;eot=2", {1, 1, 0, 0, 2}},
        {"=SETACTIVEPLAYER;I=1", {2, 1}}, {"=PHASE;I=4", {2, 1, 4}},        {"=UNTAPALL;SOURCE=0", {2, 1}},
        {"=Turn;NB=0", {0, 1}},
    };
    for (const auto& [record, turn] : steps) {
        Given({record});
        EXPECT_TRUE(table.Turn() == turn) << record;
    }
}

TEST_F(TableRecords, ANewTurnEndsTheActionsAndUntapsOnceIfWanted)
{
    startup.Options.AutoUntap = true;
    // Card 1 has 16 + 1, and the new turn takes away the action but leaves it face down. Card 2
    // has 64 + 8, and the 64 keeps it tapped. Card 11 is Bob's and is not Ann's to untap.
    Given({kAnnPlays, kAnnPlays, kBobPlays, "=T;I=1", "=T;I=2", "=T;I=11", "=S;I=1;B=17", "=S;I=2;B=72"});
    const QSignalSpy began(&table, &Table::TurnBegan);

    link.Run("=SETACTIVEPLAYER;I=0");
    // Two of Ann's seven library cards are in play, hence 5.
    EXPECT_THAT(TakeHistory(), ElementsAre("Turn 1: Ann", "Ann: Library 5", "Ann untaps all cards"));
    EXPECT_EQ(began.count(), 1);
    EXPECT_EQ(table.CardInPlay(1)->State, CardState::kFaceDown);
    EXPECT_FALSE(table.CardInPlay(1)->Tapped);
    EXPECT_TRUE(table.CardInPlay(2)->Tapped);
    EXPECT_TRUE(table.CardInPlay(11)->Tapped);
}

TEST_F(TableRecords, ARestoredCardIsExactlyWhereAndWhatItWas)
{
    Given({kAnnPlays, "=O;S=1;X=-333;Y=77777", "=S;I=1;B=128", "=SETCARDTEXT;I=1;TEXT="});
    // The position asked for lies outside the play area, so the centre is read back from the table
    // and restored from there.
    const QPoint centre = table.CardCentre(1);
    ASSERT_TRUE(table.ApplyQuietly(Record::Parse(u"=C;ID=101;I=60;P=0;TAP=0;CNT=;TXT=;TOK=0")));
    ASSERT_TRUE(table.ApplyQuietly(
        Record("PLAY").Add("I", 60).Add("X", centre.x()).Add("Y", centre.y()).Add("S", 128).Add("CONTROLLER", 1)));

    EXPECT_EQ(table.CardCentre(60), centre);
    // The restored card carries the flipped flag 128 but was saved with its text emptied;
    // restoring must not add the flipping mark again.
    EXPECT_EQ(table.CardInPlay(60)->Text, "");
    EXPECT_EQ(table.CardInPlay(60)->Controller, 1);
    EXPECT_THAT(TakeHistory(), IsEmpty());
}

TEST_F(TableRecords, ThePlayAreaFitsTheSmallestPresentScreenAndHoldsEverything)
{
    Participant small;
    small.Width = 17280;
    small.Height = 9720;
    table.SetServerPlayArea(QSize(small.Width, small.Height));
    EXPECT_EQ(table.PlayArea().height(), small.Height);
    for (int seat = 2; seat < kPlayerSeats; ++seat)
        table.LoadPlayer(seat, small);
    // The right edge stays at the screen's width, so the space left of kPlayAreaLeft comes off the
    // usable width.
    const QRect area(kPlayAreaLeft, 0, 17280 - kPlayAreaLeft, 9720);
    ASSERT_EQ(table.PlayArea(), area);

    for (int seat = 0; seat < kPlayerSeats; ++seat) {
        EXPECT_TRUE(area.contains(table.AreaRect(seat)));
        // Compares each pair of seats once; no two areas may overlap.
        for (int other = 0; other < seat; ++other)
            EXPECT_FALSE(table.AreaRect(seat).intersects(table.AreaRect(other)));
    }

    // The far corner and the negative height are pulled back to the edges. The tapped card lies on
    // its side, so its left edge is the right border minus the card's height.
    Given({kAnnPlays, "=O;S=1;X=2147483647;Y=-50", "=T;I=1"});
    EXPECT_EQ(table.CardRect(1), QRect(QPoint(17280 - kCardSize.height(), 0), kCardSize.transposed()));

    // Seats without a client count as absent, so their small screens no longer limit the area.
    // With the option set, the height becomes 1080 * 15 = 16200, until serving brings the 9720
    // back.
    for (int seat = 2; seat < kPlayerSeats; ++seat)
        table.Player(seat)->tcpClient = -1;
    startup.Options.OptionsResLimit = true;
    table.CalcPlayArea();
    EXPECT_EQ(table.PlayArea().height(), 1080 * 15);
    table.SetServing(true);
    EXPECT_EQ(table.PlayArea(), area);
}

// Records of every kind, most of which make sense.
class RandomRecords {
public:
    // A reset is drawn only once in a hundred, because it gathers a whole seat and would keep
    // undoing what the other records build up. Each placeholder gets a value of its own, and as no
    // value contains a dollar sign, the loop ends.
    QString Next()
    {
        static const QStringList patterns = {
            "=M;F=$z;T=$z;P=$s;S=$s;C=$k;I=$k;TI=$k;X=$x;Y=$x",
            "=M;F=$z;T=$z;P=$s;S=$s;B=$k;X=$x;Y=$x",
            "=M;F=LIBRARY;T=PLAY;P=$s;S=$s;X=$x;Y=$x",
            "=M;F=PLAY;T=$z;P=$s;S=$n",
            "=O;S=$n;L=$n;X=$x;Y=$x",
            "=C;ID=101;I=$n;P=$s;TOK=1",
            "=PLAY;I=$n;X=$x;Y=$x;S=$n",
            "=T;I=$n",
            "=S;I=$n;B=1$n",
            "=GIVECARDCONTROLTO;F=$s;P=$s;S=$n",
            "=HAND;P=$s;CONTENTS=$n,$n",
            "=LIBRARYSHUFFLED;I=$s;CONTENTS=$n;T=$n",
            "=SETHANDVISIBLE;I=$s;C=$s",
            "=VISIBLE;P=$s;T=$z;F=$s",
            "=SETACTIVEPLAYER;I=$s",
            "=UNTAPALL;SOURCE=$s",
        };
        QString text = Roll(0, 99) == 0 ? "=PLAYRESET;I=$s" : patterns[Roll(0, int(patterns.size()) - 1)];
        for (qsizetype at; (at = text.indexOf('$')) >= 0;)
            text.replace(at, 2, Value(text[at + 1]));
        return text;
    }

private:
    // Both ends are included; bounded leaves out its upper end, hence the added 1.
    int Roll(int lowest, int highest) { return m_random.bounded(lowest, highest + 1); }

    QString Value(QChar kind)
    {
        // The ranges reach past what is valid: seats -1 and 2 are not taken, and numbers 0, 9 and
        // 10 belong to no dealt card. Refusals are thus mixed in with records that apply.
        static const QHash<QChar, std::pair<int, int>> ranges = {
            {'s', {-1, 2}}, {'n', {0, 24}}, {'k', {0, 3}}, {'x', {-5000, 40000}}};
        return kind == 'z' ? ZoneKeyword(Zone(Roll(0, int(Zone::Void))))
                           : QString::number(Roll(ranges[kind].first, ranges[kind].second));
    }

    QRandomGenerator m_random{20240611};
};

TEST_F(TableRecords, NoRunOfRecordsLosesOrDuplicatesACardOrSplitsTwoTables)
{
    DealtTable bobs;
    bobs.startup.LocalPlayerIndex = 1;
    // Bob's table differs in its local seat and language, neither of which may affect the
    // snapshot.
    bobs.startup.Language = ShippedTexts(kGerman);
    // A multiset, so that a card found in two places counts twice and fails the comparison.
    const std::multiset<int> dealt = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};

    RandomRecords records;
    int applied = 0;
    for (int step = 0; step < 20000; ++step) {
        const Record record = Record::Parse(records.Next());
        applied += bool(table.Apply(record));
        (void)bobs.table.Apply(record, -1);

        // Counts each dealt card wherever it lies after every record. Tokens are left out in play,
        // and in the piles they do not exist.
        std::multiset<int> found;
        for (const int number : table.CardsInPlay()) {
            if (!table.CardInPlay(number)->IsToken)
                found.insert(number);
        }
        for (clsPlayer* player : startup.Players.Occupied()) {
            for (const clsDeck* pile : player->Piles()) {
                for (const CardPtr& card : pile->Cards())
                    found.insert(card->GetCardNumber());
            }
        }
        // Stops at the first record that breaks the count and shows its text, since later steps
        // would only repeat the failure.
        ASSERT_EQ(found, dealt) << record.ToText();
    }

    // At least a fair share of the 20000 records must have taken effect; a run of mere refusals
    // would pass the other checks too.
    EXPECT_GT(applied, 3000);
    EXPECT_EQ(Snapshot(), bobs.Snapshot());
    for (const QString& line : startup.HistoryLines + bobs.startup.HistoryLines)
        ASSERT_FALSE(line.isEmpty() || line.contains("<A")) << line;
}

} // namespace
} // namespace game
