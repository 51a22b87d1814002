/*
 * Plays shared games between one serving TestCopy and others that join it, and checks that each
 * table reads the same as the host's. The fixture serves from its constructor, Join adds a copy to
 * Copies, and Play lets a copy act at random before Settle is called for the whole list.
 * Comparisons go through TableText, with the host as the standard. The tests then add dropped
 * players, two claims on one card, a raw peer, and saved games, both whole and damaged.
 */
#include "platform/Files.h"
#include "tests/support/Testing.h"
#include "tests/support/game/RawPeer.h"
#include "tests/support/game/TestCatalogue.h"
#include "tests/support/game/TestCopy.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using testing::ElementsAre;

namespace game {
namespace {

/// Plays at random for one copy, with records that fit its table as it stands.
class RandomPlayer {
public:
    // The seat is read once, here. A copy can change seats when it joins or loads a game, so a
    // player object must not outlive such a change; Play builds a new one for each action.
    RandomPlayer(TestCopy& copy, QRandomGenerator& random)
        : m_copy(copy)
        , m_random(random)
        , m_seat(copy.LocalPlayerIndex)
    {
    }

    // Sends at most one record or shuffle, chosen by weight: 4 in 10 move a card from a pile, 4 in
    // 10 act on a card in play, 1 in 10 acts on the seat. The last tenth is split, one third
    // shuffling and two thirds acting on the table. With nothing in play, kinds 4 to 7 fall
    // through to that last split, so Pick never gets an empty list of cards.
    void Act()
    {
        const QList<int> inPlay = m_copy.Table.CardsInPlay();
        const int kind = Below(10);
        if (kind < 4)
            MoveFromPile();
        else if (kind < 8 && !inPlay.isEmpty())
            Run(Pick(kOnCard), Pick(inPlay));
        else if (kind == 8)
            Run(Pick(kOnSeat), m_seat);
        else if (Below(3) == 0)
            ShufflePlayerLibrary(m_copy, m_copy.Session, m_seat);
        else
            Run(Pick(kOnTable), AnySeat());
    }

private:
    // {I} is the card or seat, {P} any seat, {ZONE} any pile and {N} a number.
    const QStringList kOnCard = {
        "=T;I={I}",
        "=S;I={I};B=145",
        "=S;I={I};B=66",
        "=O;P={P};S={I};L=0;X={N};Y={N}",
        "=SETCOUNTER;I={I};TEXT=+{N}",
        "=SETCARDTEXT;I={I};TEXT=two\r\nlines %3D%3B ä",
        "=GIVECARDCONTROLTO;F={P};P={P};S={I}",
        "=M;F=PLAY;S={I};T={ZONE};P={P}",
    };
    // Act passes the player's own seat as {I} for these, while {P} may be another occupied seat.
    const QStringList kOnSeat = {
        "=SETLIFE;I={I};VALUE={N}",
        "=SETPLAYERCOLOR;I={I};VALUE={N}",
        "=ALLOWSAVING;I={I};C=-1",
        "=SETHANDVISIBLE;I={I};C={P}",
        "=SETLIBRARYVISIBLE;I={I};C=-1",
        "=SETHANDCONTROL;I={I};C={P}",
        "=VISIBLE;P={I};T={ZONE};F=-1",
        "=SHOWSIDEBOARD;I={I}",
        "=MOVEPLAYER;SOURCE={I};X={N};Y={N}",
        "=SETDECKNAME;I={I};NAME=Deck {N}",
        "=UNTAPALL;SOURCE={I}",
    };
    const QStringList kOnTable = {
        "=SETACTIVEPLAYER;I={I}", "=PHASE;I=2", "=COMBAT;I=1", "=EoT;eot=2", "=TARGETPLAYER;I={I}", "=UNSTATEALL",
    };

    // Gives 0 to limit - 1, so the limit must be above zero.
    int Below(qsizetype limit) { return m_random.bounded(int(limit)); }

    template <typename List>
    typename List::value_type Pick(const List& list)
    {
        return list[Below(std::ssize(list))];
    }

    int AnySeat() { return Pick(m_copy.Players.Occupied())->GetIndex(); }

    // Half the time the source is the library, otherwise it is drawn from kPiles. An empty pile
    // makes the action do nothing. Positions in a pile count from 1, hence the added 1: with 20
    // cards the record names 1 to 20.
    void MoveFromPile()
    {
        const Zone from = Below(2) ? Zone::Library : Pick(kPiles);
        if (const int count = m_copy.Table.Pile(m_seat, from)->GetCount(); count > 0) {
            Run("=M;F=" + ZoneKeyword(from) + ";S=" + QString::number(m_seat) + ";I={I};P={P};"
                    + (Below(2) ? "T=PLAY;X={N};Y={N}" : "T={ZONE};TI=1"),
                Below(count) + 1);
        }
    }

    // Each placeholder is drawn once for a whole record, so repeated ones agree: a move with
    // X={N};Y={N} gets equal coordinates, and F={P};P={P} names one seat twice.
    void Run(QString record, int subject)
    {
        record.replace("{I}", QString::number(subject)).replace("{P}", QString::number(AnySeat()));
        m_copy.Run(record.replace("{ZONE}", ZoneKeyword(Pick(kPiles))).replace("{N}", QString::number(Below(9000))));
    }

    TestCopy& m_copy;
    QRandomGenerator& m_random;
    int m_seat;
};

class SharedPlayTest : public testing::Test {
protected:
    SharedPlayTest() { Host.Serve(); }

    // The copy is held through a pointer, so its address in Copies and the returned reference stay
    // good while m_owned grows.
    TestCopy& Join(const QString& name, bool spectator = false)
    {
        TestCopy& copy = *m_owned.emplace_back(std::make_unique<TestCopy>(name));
        copy.Join(Host, spectator);
        Copies << &copy;
        return copy;
    }

    // The actions follow one another without settling in between; only the end of the run brings
    // the copies together.
    void Play(TestCopy& copy, int actions)
    {
        for (int action = 0; action < actions; ++action)
            RandomPlayer(copy, Random).Act();
        Settle(Copies);
    }

    // Card ids and token numbers are built from the seat, so players don't collide: seat 2 gets
    // twenty cards of id 102 and token 30002.
    void DealAndPlay(TestCopy& copy)
    {
        copy.AddCards(QList<int>(20, 100 + copy.LocalPlayerIndex));
        const QString token = QString::number(30000 + copy.LocalPlayerIndex);
        copy.Run("=C;ID=5;TOK=-1;TAP=-1;CNT=2;P=" + QString::number(copy.LocalPlayerIndex) + ";I=" + token);
        // Seat 1's token is created but not placed, so the tables are also compared while holding
        // a token outside play.
        if (copy.LocalPlayerIndex != 1)
            copy.Run("=PLAY;X=6000;Y=3000;I=" + token);
        Play(copy, 10);
    }

    // The assertion leaves only this helper. A test that must stop at a difference has to wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void ExpectSameTables()
    {
        Settle(Copies);
        for (const TestCopy* copy : std::as_const(Copies))
            ASSERT_EQ(copy->TableText(), Host.TableText()) << copy->Options.PlayerName;
    }

    /// The table but for who sits at it.
    QStringList CardsText() const { return Host.TableText().filter(QRegularExpression("^(?!player|spectator)")); }

    TestCopy Host{"Host"};
    QList<TestCopy*> Copies{&Host};
    // One generator serves all players and the choices within a test, and its fixed seed starts
    // the same series on each run.
    QRandomGenerator Random{20240607};

private:
    // Declared last and so destroyed first: the joined copies go while the host still exists.
    std::vector<std::unique_ptr<TestCopy>> m_owned;
};

// Each player acts before the next one joins, so later players join a table that already has a
// past.
TEST_F(SharedPlayTest, SixPlayersStayInStepThroughJoinsDropsAndReturns)
{
    DealAndPlay(Host);
    for (int seat = 1; seat < kPlayerSeats; ++seat)
        DealAndPlay(Join(QString("Player %1").arg(seat)));

    for (int round = 0; round < 8; ++round) {
        // The index starts at 1 because the host is first in Copies and must keep serving. Taking
        // the absent copy out of the list also keeps Play from settling or choosing it.
        TestCopy* absent = Copies.takeAt(1 + Random.bounded(kPlayerSeats - 1));
        const int seat = absent->LocalPlayerIndex;
        absent->Session.Disconnect(false);
        // The others play on only after the host has noticed the loss, so their moves happen with
        // the seat really empty.
        ASSERT_TRUE(WaitUntil([&] { return !Host.Table.IsPresent(seat); }));
        for (int turn = 0; turn < 3; ++turn)
            Play(*Copies[Random.bounded(int(Copies.size()))], 6);

        absent->Join(Host);
        Copies << absent;
        // A returning player must get the old seat back, though the copy is now last in Copies.
        ASSERT_EQ(absent->LocalPlayerIndex, seat);
        ASSERT_NO_FATAL_FAILURE(ExpectSameTables()) << "round " << round;
    }

    Join("Latecomer", true);
    ExpectSameTables();
    // Guards the comparisons above: equal tables would prove little if hardly a card were in play.
    EXPECT_GT(Host.Table.CardsInPlay().size(), 10);
}

TEST_F(SharedPlayTest, TwoWhoTakeTheSameCardAtOnceEndUpWithTheServersTable)
{
    TestCopy& bob = Join("Bob");
    Host.AddCards({7});
    Settle(Copies);

    // S is the seat the card leaves and P the one that gets it. Nothing settles before the host's
    // own move below, so both act on a library that still holds the single card.
    bob.Run("=M;F=LIBRARY;S=0;T=HAND;P=1");
    bob.Run("=SETLIFE;I=1;VALUE=3");
    Host.Run("=M;F=LIBRARY;S=0;T=GRAVEYARD;P=0");
    Settle(Copies);
    // Bob must be able to act again after his table was put right, which the host's life of 12
    // shows.
    bob.Run("=SETLIFE;I=0;VALUE=12");

    ExpectSameTables();
    EXPECT_EQ(bob.Players[0]->Graveyard.GetCount(), 1);
    EXPECT_EQ(Host.Table.Seat(0).Life, 12);
}

TEST_F(SharedPlayTest, UntilATableIsAcknowledgedOnlyChatGetsThrough)
{
    RawPeer peer(Host.Port());
    // No card 99 is in play, so the tap shows that this peer's table differs, and the host answers
    // with its whole table.
    peer.Sit("Cy").Send("=T;I=99");
    const QStringList resent = peer.Sync();
    EXPECT_EQ(resent.value(0), "=UNLOADALL");
    EXPECT_THAT(resent.value(1), HasText("FRESH=0"));

    // The order matters. The life change before =STATEACK is dropped and seat 1 stays at 20, the
    // chat line passes, and the change after it counts.
    for (const char* record : {"=SETLIFE;I=1;VALUE=3", "=H;T=still here", "=STATEACK", "=SETLIFE;I=0;VALUE=4"})
        peer.Send(record);
    peer.Sync();
    EXPECT_TRUE(Host.Said("still here"));
    EXPECT_EQ(Host.Table.Seat(1).Life, 20);
    EXPECT_EQ(Host.Table.Seat(0).Life, 4);
}

TEST_F(SharedPlayTest, ALoadedGameIsTheSavedOneWithPeopleSeatedByName)
{
    TestCatalogue(Host.Db).AddCard({.Id = 100, .Title = "Ash Fox", .Text = "One\nTwo"});
    DealAndPlay(Host);
    TestCopy& bob = Join("Bob");
    DealAndPlay(bob);
    TestCopy& cy = Join("Cy");
    DealAndPlay(cy);
    const QString path = cy.Session.SavedGamePath("evening");
    ASSERT_TRUE(cy.Session.SaveGame(path));
    // A copy that has joined somebody else's game may save it but not load one; the host loads the
    // same file below.
    EXPECT_FALSE(cy.Session.LoadGame(path));
    const QStringList savedCards = CardsText();
    const QStringList savedTable = Host.TableText();

    // Moves the table away from the saved state, so that the load has something to undo.
    Play(bob, 10);
    ASSERT_TRUE(Host.Session.LoadGame(path));
    ExpectSameTables();
    EXPECT_EQ(Host.TableText(), savedTable);

    // Bob's name keeps him his seat; the others take what is left in order, and the last one watches.
    Host.Run("=SETPLAYERNAME;I=0;TEXT=Cy");
    cy.Run("=SETPLAYERNAME;I=2;TEXT=Stranger");
    TestCopy& dee = Join("Dee");
    TestCopy& watcher = Join("Watcher", true);
    Settle(Copies);
    ASSERT_TRUE(Host.Session.LoadGame(path));
    ExpectSameTables();
    EXPECT_EQ(CardsText(), savedCards);
    // The file has Host, Bob and Cy in seats 0, 1 and 2. The host is now called Cy and gets seat
    // 2, Bob keeps 1, and the renamed cy takes the free seat 0. Dee finds no saved seat left and
    // becomes spectator 1, after Watcher, who is spectator 0.
    EXPECT_THAT((QList{Host.LocalPlayerIndex, bob.LocalPlayerIndex, cy.LocalPlayerIndex, dee.LocalPlayerIndex,
                       watcher.LocalSpectatorIndex, dee.LocalSpectatorIndex}),
                ElementsAre(2, 1, 0, -1, 0, 1));

    // A copy that has joined nobody can load the file too. Seat 0 is then filled but not present,
    // and card 100, added through the host's catalogue, must be known here by its title.
    TestCopy alone("Bob");
    ASSERT_TRUE(alone.Session.LoadGame(path));
    EXPECT_EQ(alone.LocalPlayerIndex, 1);
    EXPECT_TRUE(alone.Players[0] && !alone.Table.IsPresent(0));
    ASSERT_TRUE(alone.GetCardInfo(100));
    EXPECT_EQ(alone.GetCardInfo(100)->CardTitle, "Ash Fox");
}

TEST_F(SharedPlayTest, ADamagedSavedGameIsRefusedWhole)
{
    DealAndPlay(Host);
    Host.Options.AutoSave = true;
    // With AutoSave on, the new turn writes the file that is read next. A failed read would give
    // an empty text, which the check of the first line catches.
    Host.Run("=SETACTIVEPLAYER;I=0");
    const QString path = Host.Session.SavedGamePath("AutoSave");
    const QString text = ReadTextFile(path).ValueOr({});
    ASSERT_TRUE(text.startsWith("Tavrune saved game v1\r\n=SAVEDGAME;OWNER="));
    // Changed after the save, so a load that took over even the life total would show up against
    // the text kept below.
    Host.Run("=SETLIFE;I=0;VALUE=1");
    const QStringList before = Host.TableText();

    // Each pair is a pattern and what replaces every match of it. (?s) lets a pattern run across
    // line ends, which empties the file or cuts it off from the first seat. The three library
    // patterns drop an entry, double it, or spoil its start. The =PLAY pattern puts a 9 before the
    // number, so 12 becomes 912.
    const std::pair<QString, QString> damages[] = {
        {"(?s).*", ""},
        {"game v1", "game v2"},
        {"=STATEEND", ""},
        {"(?s)=SEAT.*", "=STATEEND"},
        {"=PILE;P=0;T=HAND.*", ""},
        {"(T=LIBRARY.*CD=)[^|]*\\|", "\\1"},
        {"(T=LIBRARY.*CD=)([^|]*\\|)", "\\1\\2\\2"},
        {"(T=LIBRARY.*CD=)", "\\1x"},
        {"=LOADPLAYER;I=0", "=LOADPLAYER;I=6"},
        {"=PLAY;I=", "=PLAY;I=9"},
        {"=TURNSTATE", "=UNLOADALL\r\n=TURNSTATE"},
    };
    for (const auto& [pattern, replacement] : damages) {
        ASSERT_TRUE(WriteLines(path, {QString(text).replace(QRegularExpression(pattern), replacement)}));
        EXPECT_FALSE(Host.Session.LoadGame(path)) << pattern;
        EXPECT_EQ(Host.TableText(), before) << pattern;
    }
    // The same text written back the same way must load, which shows that the refusals came from
    // the damage and not from the rewriting.
    ASSERT_TRUE(WriteLines(path, {text}));
    EXPECT_TRUE(Host.Session.LoadGame(path));
}

} // namespace
} // namespace game
