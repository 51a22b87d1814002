/*
 * Drives a whole game copy from a test: it starts the copy, serves or joins over the loopback
 * address, carries out steps and writes the state as lines that can be compared between copies.
 * Network steps finish later than the call that begins them, so joining, adding cards and settling
 * wait for a condition and throw when it does not come true. Settling uses requests for card
 * numbers as markers that travel behind earlier records.
 */
#include "tests/support/game/TestCopy.h"

#include "game/net/Network.h"
#include "tests/support/Testing.h"

#include <QTcpServer>

#include <algorithm>

namespace game {
namespace {

void Await(const char* what, const std::function<bool()>& condition)
{
    if (!WaitUntil(condition))
        throw std::runtime_error(std::string("Waited in vain for ") + what);
}

// QVariant gives numbers, flags and strings one way into text, so a set flag reads "true".
template <typename... Values>
QString Line(const Values&... values)
{
    return QStringList{QVariant(values).toString()...}.join(u' ');
}

QString PersonText(const Participant& who)
{
    // The socket counts only as lost or not, so two tables can agree even if their socket numbers
    // differ.
    return Line(who.GetIndex(), who.Name, who.Color, who.Male, who.Width, who.Height, who.tcpClient != kLostSocket);
}

} // namespace

// Session and Table refer into Game, which is declared before them and so exists when they are
// bound.
TestCopy::TestCopy(const QString& name, int extras)
    : TestStartup(extras)
    , Game(*this)
    , Session(Game.Session)
    , Table(Game.Table)
{
    Options.PlayerName = name;
    Game.Features.InitFeatures();
    Game.Start();
}

int TestCopy::Serve(const QString& password)
{
    // Serve() takes no arguments, so password, address and port go into the options beforehand.
    Options.GamePassword = password;
    Options.LocalIP = "127.0.0.1";
    Options.LocalPort = QString::number(FreePort());
    Session.Serve();
    return Port();
}

int TestCopy::Port() const
{
    return Session.Net().tcpServer.LocalPort();
}

void TestCopy::Connect(int port, const QString& password, bool spectator)
{
    Session.Connect("127.0.0.1", QString::number(port), password, spectator);
}

void TestCopy::Join(const TestCopy& server, bool spectator)
{
    Connect(server.Port(), server.Options.GamePassword, spectator);
    Await("the table", [this] { return HasArrived(); });
    // Being seated is not the end of it: the rounds of requests also wait for what this copy sent
    // on arrival.
    Settle({this});
}

bool TestCopy::HasArrived() const
{
    return Session.Net().tcpClient.CurrentStage() == Client::Stage::Seated;
}

void TestCopy::AddCards(const QList<int>& ids)
{
    // Zero means that no answer has come yet. The record below carries only the first number of
    // those granted.
    int first = 0;
    QObject owner;
    Session.GetNewCardNumbers(int(ids.size()), &owner, [&](int granted) { first = granted; });
    Await("card numbers", [&] { return first != 0; });
    Session.Execute(Record("A").Add("P", LocalPlayerIndex).Add("I", first).Add("L", ids).Add("S", ""));
}

void TestCopy::PassTicks(int ticks)
{
    // Calls the timer's handler directly, so no real time has to pass.
    for (int tick = 0; tick < ticks; ++tick)
        Session.Timer1_Timer();
}

bool TestCopy::Said(const QString& part) const
{
    // Searches the recorded lines, so nothing said after StopRecordingHistory() is found, and
    // Says() would wait for it in vain.
    return std::ranges::any_of(HistoryLines, [&](const QString& line) { return line.contains(part); });
}

bool TestCopy::Says(const QString& part) const
{
    return WaitUntil([&] { return Said(part); });
}

QStringList TestCopy::TableText() const
{
    QStringList lines;
    for (clsPlayer* player : Players.Occupied()) {
        const SeatState seat = Table.Seat(player->GetIndex());
        lines << Line("player", PersonText(*player), player->Deckname, player->AllowSaving, player->Targeted, seat.Life,
                      seat.Position.x(), seat.Position.y(), int(seat.Shown));
        for (const clsDeck* pile : player->Piles())
            lines << Line(pile->GetName(), pile->GetVisible(), pile->RevealTo, pile->ControlTo, pile->GetContents());
    }
    for (const clsSpectator* spectator : Spectators.Occupied())
        lines << Line("spectator", PersonText(*spectator));

    // The map sorts by card number, so the order in which each copy holds its cards makes no
    // difference.
    QMap<int, QString> cards;
    for (const CardPtr& card : Cards) {
        cards[card->GetCardNumber()] =
            Line("card", card->GetCardNumber(), card->GetID(), card->GetPlayerIndex(), card->Controller, card->InPlay,
                 card->IsToken, card->Tapped, card->State, card->Counter, card->Text);
    }
    lines += cards.values();
    // These lines keep the order of CardsInPlay(), so a difference in that order does show.
    for (const int number : Table.CardsInPlay())
        lines << Line("in play", number, Table.CardCentre(number).x(), Table.CardCentre(number).y());

    const TurnState& turn = Table.Turn();
    return lines << Line("turn", turn.Number, turn.ActivePlayer, turn.Phase, turn.Combat, turn.EndOfTurn);
}

void Settle(const QList<TestCopy*>& copies)
{
    // A request is answered behind all that went before it, each way. The first round brings every record to the
    // server, the second to every client.
    for (int round = 0; round < 2; ++round) {
        QObject owner;
        // A new set for each round keeps answers from the first round from counting in the second.
        QSet<const TestCopy*> answered;
        for (TestCopy* copy : copies)
            copy->Session.GetNewCardNumbers(1, &owner, [&answered, copy](int) { answered << copy; });
        Await("the tables to settle", [&] {
            // A copy that is no longer connected is not waited for, since its answer may never
            // come.
            return std::ranges::all_of(
                copies, [&](const TestCopy* copy) { return answered.contains(copy) || !copy->Session.Connected(); });
        });
    }
}

int FreePort()
{
    // Listening without naming a port lets the system choose one. The probe closes on return,
    // which frees the port for the caller.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace game
