/*
 * Calls the table commands as the player at seat 0 and compares the records they send, word for
 * word where nothing is random. Playing builds on a dealt table with one card of each player in
 * play; Given prepares a case, a command runs, and TakeRecords hands over what was sent and starts
 * afresh. The tests cover what is sent, what is held back without the right or the subject, and
 * whether a second table fed with the records ends up the same. Saved decks are checked by
 * counting rows in the test catalogue.
 */
#include "game/table/commands/TableCommands.h"
#include "tests/support/game/DealtTable.h"
#include "tests/support/game/TestCatalogue.h"

namespace game {
namespace {

using namespace CardState;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Ann's card 1 and Bob's card 11 are in play, and the table takes no language messages.
struct Playing : DealtTable {
    // Each move takes the top card of a library. The DealtTable base is complete by now, so the
    // commands may keep hold of its startup, table and link.
    Playing()
    {
        startup.FeatureFlags.Set(Feature::kLanguageMessages, false);
        Given({"=M;F=LIBRARY;T=PLAY;P=1;S=1;X=9000;Y=3000", "=M;F=LIBRARY;T=PLAY;P=0;S=0;X=9000;Y=6000"});
    }

    TableCommands commands{startup, table, link};
};

// Playing stands apart from the test class so that a test can also create tables of its own, one
// per case or a second one for Bob.
struct Commands : testing::Test, Playing {};

TEST(CardFlags, SendExactlyTheirRecords)
{
    const QString attacks = "=H;T=*Ann attacks with \t%23Card 1";
    // The last field lists all that may be sent, in order. State is a sum of flags: 65 without
    // kAttacking (1) leaves 64, and 212 with kTargeted (8) gives 216. Attacking and blocking
    // replace each other, so 2 becomes 1 and not 3. An attack first brings the table to phase 2
    // and combat step 1, and sends nothing for that if it is already there. Card 1 under Bob's
    // control is announced with his name, and a face-down card without its title.
    const struct {
        QStringList Before;
        int Flag;
        bool Tap;
        QStringList Records;
    } cases[] = {
        {{}, kAttacking, true, {"=PHASE;I=2", "=COMBAT;I=1", "=T;I=1", attacks, "=S;I=1;B=1"}},
        {{"=PHASE;I=2", "=COMBAT;I=1"}, kAttacking, false, {attacks, "=S;I=1;B=1"}},
        {{"=T;I=1"}, kAttacking, true, {"=S;I=1;B=1"}},
        {{"=S;I=1;B=2"}, kAttacking, true, {"=S;I=1;B=1"}},
        {{"=S;I=1;B=65"}, kAttacking, true, {"=S;I=1;B=64"}},
        {{"=S;I=1;B=1"}, kBlocking, true, {"=COMBAT;I=2", "=H;T=*Ann defends with \t%23Card 1", "=S;I=1;B=2"}},
        {{"=GIVECARDCONTROLTO;F=0;P=1;S=1"},
         kUsesEffect,
         true,
         {"=H;T=*Bob Uses the effect of \t%23Card 1 ", "=S;I=1;B=4"}},
        {{"=S;I=1;B=212"}, kTargeted, true, {"=H;T=%23a face-down card\t* is targeted", "=S;I=1;B=216"}},
        {{"=S;I=1;B=1"}, kFaceDown, true, {"=S;I=1;B=17"}},
        {{"=S;I=1;B=1"}, kDoesNotUntap, true, {"=H;T=%23Card 1\t* is set to not untap as normal", "=S;I=1;B=65"}},
        {{}, kFlipped, true, {"=H;T=%23Card 1\t* is Flipped", "=S;I=1;B=128"}},
    };
    for (const auto& [before, flag, tap, records] : cases) {
        // A fresh table per case, as flags, phase and control would otherwise carry over.
        Playing playing;
        playing.Given(before);
        playing.commands.Cards.ToggleCardFlag(1, flag, tap);
        EXPECT_THAT(playing.link.TakeRecords(), ElementsAreArray(records));
    }
}

TEST_F(Commands, ATitleOrSentenceCannotChangeItsRecord)
{
    // The semicolon and equals sign are what separates the keys of a record, so a title sent as it
    // stands would add a key T of its own.
    startup.CardInfos[101].CardTitle = "Odds;T=Ends";
    for (const bool languageMessages : {false, true}) {
        startup.FeatureFlags.Set(Feature::kLanguageMessages, languageMessages);
        // Clears the flag set in the first round; without this the second toggle would take the
        // target away instead of announcing it.
        Given({"=S;I=1;B=0"});
        commands.Cards.ToggleCardFlag(1, kTargeted);
        commands.Players.Say("a;b=c");
        EXPECT_THAT(TakeHistory(), ElementsAre("Odds;T=Ends is targeted", "Ann a;b=c"));
    }
}

TEST_F(Commands, CountersStep)
{
    // An empty counter counts as 0, and a fraction is cut before the step, so 2.7 goes to 3 or 1.
    // Results stay within 0 and 32767, which is why -4 gives 0 both ways. Text that is no number
    // is left alone.
    const struct {
        QString Counter, Up, Down;
    } cases[] = {{"", "1", "0"},   {"0", "1", "0"},    {"2.7", "3", "1"},
                 {"-4", "0", "0"}, {"2x", "2x", "2x"}, {"32767", "32767", "32766"}};
    for (const auto& [counter, up, down] : cases) {
        for (const int step : {1, -1}) {
            commands.Cards.SetCounter(1, counter);
            commands.Cards.StepCounter(1, step);
            EXPECT_EQ(table.CardInPlay(1)->Counter, step > 0 ? up : down) << counter;
        }
    }
}

TEST_F(Commands, NothingIsSentWithoutTheRightOrTheSubject)
{
    // Card 11 is in play but Bob's, and card 2 is Ann's but still in her library.
    for (const int card : {11, 2}) {
        commands.Cards.ToggleOwnCardFlag(card, kAttacking);
        commands.Cards.Tap(card);
        commands.Cards.MoveToPile(card, Zone::Hand);
        commands.Cards.StepCounter(card, 1);
        commands.Cards.GiveControlTo(card, 0);
    }
    // Seat 1 is Bob's, who has not allowed saving here, and nobody sits at seat 4.
    for (const int seat : {1, 4}) {
        commands.Piles.Draw(seat);
        commands.Piles.Mulligan(seat);
        commands.Piles.Reset(seat);
        commands.Players.ChangeLife(seat, 1);
        commands.Players.SetName(seat, "Eve");
        EXPECT_EQ(commands.Decks.SaveDeck(seat, "Stolen"), DeckSaver::Outcome::Refused);
    }
    // Only six cards are left in the library, so a draw of seven is refused as a whole. The hand
    // is empty, and the life total below is too large for an int.
    commands.Piles.Draw(0, 7);
    commands.Piles.DiscardRandom(0);
    commands.Players.Slap(4);
    commands.Players.SetLife(0, "99999999999");
    commands.Turns.TakeAnotherTurn();

    // From here on the local user has no seat, and even clones, tokens and dice are held back.
    startup.LocalPlayerIndex = -1;
    commands.Tokens.Clone(1);
    commands.Tokens.CreateTokens(101, 1, "Wolf", {});
    commands.Players.AllowSaving(true);
    for (const auto command : {&TurnCommands::NextPhase, &TurnCommands::NextCombat, &TurnCommands::Start,
                               &TurnCommands::UntapAll, &TurnCommands::RollDie, &TurnCommands::FlipCoin})
        (commands.Turns.*command)();
    // The records have been collecting since the start of the test, so this one check covers each
    // call above.
    EXPECT_THAT(link.TakeRecords(), IsEmpty());
}

TEST_F(Commands, ACloneLiesBesideItsSourceUnlessThatHasGoneOrHidden)
{
    // The clone copies the tap, counter, text and state of its source. It gets number 19, the
    // first after the dealt cards, which end at 18.
    Given({"=O;S=11;X=6000;Y=2000", "=T;I=11", "=S;I=11;B=1", "=SETCOUNTER;I=11;TEXT=3", "=SETCARDTEXT;I=11;TEXT=x"});
    commands.Tokens.Clone(11);
    EXPECT_THAT(link.TakeRecords(),
                ElementsAre("=H;T=.Ann clones a \t%23'Card 11'", "=C;ID=111;I=19;P=0;TAP=-1;CNT=3;TXT=-Clone- x;TOK=1",
                            "=PLAY;I=19;X=7688;Y=2788;S=1"));

    // While connected, a clone has to wait for its number. Both sources change during the wait,
    // one turned face down and one gone to the hand, and the check made at the grant drops both
    // clones.
    link.IsConnected = true;
    commands.Tokens.Clone(11);
    commands.Tokens.Clone(1);
    Given({"=S;I=11;B=16", "=M;F=PLAY;T=HAND;P=0;S=1"});
    link.GrantNumbers();
    EXPECT_THAT(link.TakeRecords(), IsEmpty());
}

TEST_F(Commands, TokensComeInARowOfAtMostFifty)
{
    // Sixty are asked for and fifty made: two records each and one message make 101. Numbers run
    // from 19 to 68, and each token lies 400 left of the one before, so the last has X = 26562 -
    // 49 * 400 = 6962.
    commands.Tokens.CreateTokens(101, 60, "1/1;", {6000, 3000});
    const QStringList records = link.TakeRecords();
    ASSERT_EQ(records.size(), 101);
    EXPECT_EQ(records[0], "=C;ID=101;I=19;P=0;TAP=0;CNT=;TXT=1/1%3B;TOK=1");
    EXPECT_EQ(records[1], "=PLAY;I=19;X=26562;Y=3788;S=0");
    EXPECT_EQ(records[99], "=PLAY;I=68;X=6962;Y=3788;S=0");
    EXPECT_EQ(records[100], "=H;T=*Ann creates 50 tokens,\t%231/1%3B");

    // A token has no place in a pile, so the move to the graveyard is sent as one to VOID.
    commands.Cards.MoveToPile(19, Zone::Graveyard);
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=M;F=PLAY;T=VOID;P=0;S=19"));
}

TEST_F(Commands, AMulliganAndAResetLeaveTheSameOrderEverywhere)
{
    Playing bobs;
    bobs.startup.LocalPlayerIndex = 1;
    // Feeds what Ann sent to Bob's table and compares the two. Taking the records empties the
    // list, so each call covers just the steps since the last one.
    const auto relay = [&] {
        const QStringList records = link.TakeRecords();
        bobs.Given(records);
        EXPECT_EQ(bobs.Snapshot(), Snapshot());
        return records;
    };
    commands.Piles.Draw(0, 4);
    relay();

    // Four cards go back and three are drawn. The shuffle in between sends the resulting order,
    // since another table could not repeat a random one by itself.
    commands.Piles.Mulligan(0);
    EXPECT_THAT(relay(), ElementsAre("=M;F=HAND;T=LIBRARY;P=0;S=0;C=4", HasText("=LIBRARYSHUFFLED;I=0;"),
                                     "=M;F=LIBRARY;T=HAND;P=0;S=0;C=3"));

    commands.Piles.ShuffleHand(0);
    commands.Piles.DiscardRandom(0);
    commands.Piles.ReturnGraveyard(0);
    EXPECT_THAT(relay(), ElementsAre(HasText("=HAND;P=0;CONTENTS="), "=H;T=*Ann shuffled her hand.",
                                     "=H;T=*Ann discards a random card", HasText("=M;F=HAND;T=GRAVEYARD;P=0;S=0;I="),
                                     "=M;F=GRAVEYARD;T=LIBRARY;P=0;S=0;C=1", HasText(";T=4")));

    // =PLAYRESET gathers the cards, so the shuffle has to come after it: its list must match the
    // library it is applied to.
    commands.Piles.Reset(0);
    EXPECT_THAT(relay(), ElementsAre("=H;T=*Ann resets", "=SETHANDVISIBLE;I=0;C=0", "=PLAYRESET;I=0",
                                     "=SETLIFE;I=0;VALUE=20", HasText("=LIBRARYSHUFFLED;I=0;")));
}

TEST_F(Commands, PhasesAndCombatStepsWrapAround)
{
    // The cases run on one table and build on each other: the fourth prepares nothing and goes on
    // from the third's combat step 1. Phase 4 wraps to 0, combat step 3 to 0, and asking for a
    // combat step outside phase 2 enters that phase at step 1.
    const struct {
        QStringList Before;
        void (TurnCommands::*Command)();
        QString Phase, Combat;
    } cases[] = {
        {{"=PHASE;I=1"}, &TurnCommands::NextPhase, "2", "0"},   {{"=PHASE;I=4"}, &TurnCommands::NextPhase, "0", "0"},
        {{"=PHASE;I=0"}, &TurnCommands::NextCombat, "2", "1"},  {{}, &TurnCommands::NextCombat, "2", "2"},
        {{"=COMBAT;I=3"}, &TurnCommands::NextCombat, "2", "0"},
    };
    for (const auto& [before, command, phase, combat] : cases) {
        Given(before);
        (commands.Turns.*command)();
        EXPECT_THAT(link.TakeRecords(), ElementsAre("=PHASE;I=" + phase, "=COMBAT;I=" + combat));
    }
}

TEST_F(Commands, ASavedDeckHoldsTheSeatsCardsButNoToken)
{
    TestCatalogue catalogue(startup.Db);
    // Bob's card 11 is under Ann's control but still belongs in his deck, while token 50 does not.
    // Bob also allows everyone to save, without which Ann would be refused.
    Given(
        {"=GIVECARDCONTROLTO;F=1;P=0;S=11", "=ALLOWSAVING;I=1;C=-1", "=C;ID=101;I=50;P=1;TOK=1", "=PLAY;I=50;X=0;Y=0"});

    EXPECT_EQ(commands.Decks.SaveDeck(1, "It's Bob's"), DeckSaver::Outcome::Saved);
    EXPECT_THAT(link.TakeRecords(), ElementsAre("=H;T=*Ann saving Bob's deck"));
    // Six cards from the library and card 11 from play make seven, with one more in the sideboard.
    EXPECT_EQ(catalogue.Count("trelDecks_Cards WHERE Sideboard = 0"), 7);
    EXPECT_EQ(catalogue.Count("trelDecks_Cards WHERE Sideboard = 1"), 1);
    // Titles are compared without regard to case, so this one is already taken.
    EXPECT_EQ(commands.Decks.SaveDeck(1, "it's bob's"), DeckSaver::Outcome::TitleTaken);

    // Nobody knows the last of Ann's cards, so none of them is kept.
    startup.CardInfos.erase(101);
    // A deck is stored whole or not at all: neither the title nor a single card row remains, and
    // the eight rows are still those of Bob's deck.
    EXPECT_EQ(commands.Decks.SaveDeck(0, "Half"), DeckSaver::Outcome::Failed);
    EXPECT_EQ(startup.Reports.size(), 1);
    EXPECT_EQ(catalogue.Count("tblDecks WHERE DeckTitle = 'Half'"), 0);
    EXPECT_EQ(catalogue.Count("trelDecks_Cards"), 8);
}

} // namespace
} // namespace game
