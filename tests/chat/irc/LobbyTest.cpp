#include "tests/support/IrcServers.h"
#include "tests/support/Testing.h"
#include "tests/support/chat/HoldWitness.h"
#include "tests/support/chat/TestChatter.h"

#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>

using namespace chat;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::Le;
using testing::Optional;
using testing::SizeIs;

namespace {

constexpr QChar kCtcp = u'\1';

std::unique_ptr<IrcNetwork> Network(const std::string& name, FloodLimits limits)
{
    if (name == "ngIRCd")
        return std::make_unique<NgIrcd>(limits);
    return std::make_unique<InspIrcd>(limits);
}

/// Who sent a line, and its text after the command and target.
std::pair<QString, QString> SenderAndText(const QString& line)
{
    return {line.section(u'!', 0, 0).sliced(1), line.section(" :", 1)};
}

/// Another copy of the program as its lines show it: it answers probes and, when it hosts a game server, hands out
/// that server to whoever proves to be a copy too.
class LobbyCopy {
public:
    /// The copies of a lobby register side by side: wait for `Peer.Welcomed()` before it joins.
    LobbyCopy(const IrcNetwork& network, const QString& nick, int origin, const Security& proofs,
              const QString& hosted = {})
        : Peer(network, nick, origin, {}, IrcPeer::Welcome::Later)
        , m_proofs(proofs)
        , m_hosted(hosted)
        , m_challenge(QString::number(qHash(nick), 16).rightJustified(32, u'0'))
    {
        Peer.OnLine([this](const QString& line) { Answer(line); });
    }

    /// Leaves as soon as it has said that it is a copy.
    bool LeavesAfterItsVersion = false;
    /// Probes the newcomer as it comes in, and asks it for its servers once it says that it is a copy.
    bool ProbesNewcomers = false;
    /// Told of every line that the copy receives.
    std::function<void(LobbyCopy& copy, const QString& line)> Watch = [](LobbyCopy&, const QString&) {};
    IrcPeer Peer;

private:
    void Answer(const QString& line)
    {
        Watch(*this, line);
        const auto [sender, text] = SenderAndText(line);
        if (sender != u"newcomer")
            return;
        const auto ctcp = [&](const QString& message) {
            Peer.Send("NOTICE " + sender + " :" + kCtcp + message + kCtcp);
        };
        if (ProbesNewcomers && line.contains(" JOIN ")) {
            Peer.Send("PRIVMSG newcomer :\1VERSION\1");
        } else if (ProbesNewcomers && text.startsWith(kCtcp + QString("VERSION Tavrune Chat:"))) {
            Peer.Send("PRIVMSG newcomer :\1SERVER SERVERS\1");
        } else if (text == kCtcp + QString("VERSION") + kCtcp) {
            ctcp("VERSION Tavrune Chat:1.0.0:WIN32");
            if (LeavesAfterItsVersion)
                Peer.Send("QUIT :gone");
        } else if (text == kCtcp + QString("SERVER SERVERS") + kCtcp && !m_hosted.isEmpty()) {
            ctcp("SERVER SERVING " + m_challenge);
        } else if (text.startsWith(kCtcp + QString("SERVER LISTR "))) {
            const QStringList fields = text.sliced(14).chopped(1).split(u':');
            if (fields.size() == 3 && m_proofs.VerifyClientCheck(m_challenge, fields[1], fields[2]))
                ctcp("SERVER LIST " + fields[0] + u':' + fields[1] + u':' + m_proofs.ServerCheck(fields[0], fields[1])
                     + u':' + m_hosted + ":2:1::");
        }
    }

    const Security& m_proofs;
    QString m_hosted;
    QString m_challenge;
};

/// A server, and whether it limits floods: without limits a stranger's flood reaches us at full speed.
class Lobby : public testing::TestWithParam<std::tuple<std::string, FloodLimits>> {
protected:
    void SetUp() override
    {
        Server = Network(std::get<0>(GetParam()), std::get<1>(GetParam()));
        // Five servers, one of them hosted by two copies.
        for (int copy = 0; copy < 30; ++copy) {
            const QString hosted = copy < 6 ? "game" + QString::number(copy % 5) + ".tavrune.invalid:1001" : QString();
            Copies.emplace_back(*Server, "copy" + QString::number(copy), copy + 1, Newcomer.Globals->Proofs, hosted);
        }
        for (LobbyCopy& copy : Copies) {
            ASSERT_TRUE(copy.Peer.Welcomed());
            copy.Peer.Send("JOIN #lobby");
        }
        ASSERT_TRUE(Copies.back().Peer.Receives(" 366 "));
        Newcomer.Connect(Server->Port());
        AtLobby = &Newcomer.Join("#lobby");
    }

    /// Each copy that is still here has been asked for its servers `times` times.
    bool EveryCopyAsked(int times) const
    {
        return WaitUntil(
            [&] {
                return std::ranges::all_of(Copies, [&](const LobbyCopy& copy) {
                    return copy.LeavesAfterItsVersion || copy.Peer.Received("SERVER SERVERS").size() == times;
                });
            },
            180s);
    }

    bool ListsFive() const
    {
        return WaitUntil([this] { return Newcomer.Globals->GameServers.All().size() == 5; }, 180s);
    }

    std::unique_ptr<IrcNetwork> Server;
    TestChatter Newcomer{"newcomer"};
    std::deque<LobbyCopy> Copies;
    ChannelConversation* AtLobby = nullptr;
};

/// A lobby of copies on a server with the limits that it ships with, five of them hosting, and whether each probes the
/// newcomer as it comes in. LobbyCopies in the environment sets the lobby's size (30).
class Arrival : public testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    void SetUp() override
    {
        Server = Network(std::get<0>(GetParam()), FloodLimits::AsShipped);
        const int size = qEnvironmentVariableIsSet("LobbyCopies") ? qEnvironmentVariableIntValue("LobbyCopies") : 30;
        // The hosts spread through the lobby, the last of them at its end.
        for (int copy = 0; copy < size; ++copy) {
            const bool hosting = (copy + 1) % (size / 5) == 0 && copy / (size / 5) < 5;
            const QString hosted =
                hosting ? "game" + QString::number(Hosts.size()) + ".tavrune.invalid:1001" : QString();
            LobbyCopy& added = Copies.emplace_back(*Server, "copy" + QString::number(copy), copy + 1,
                                                   Newcomer.Globals->Proofs, hosted);
            added.ProbesNewcomers = std::get<1>(GetParam());
            added.Watch = [this](LobbyCopy& watching, const QString& line) { Note(watching, line); };
            if (hosting)
                Hosts.push_back(&added);
        }
        for (LobbyCopy& copy : Copies) {
            ASSERT_TRUE(copy.Peer.Welcomed());
            copy.Peer.Send("JOIN #lobby");
        }
        ASSERT_TRUE(Copies.back().Peer.Receives(" 366 "));
        Newcomer.Globals->Settings.QueryServers = true;
        Newcomer.Connect(Server->Port());
    }

    /// How many copies were asked for their servers between a host's answer and our question for its list.
    void Note(LobbyCopy& copy, const QString& line)
    {
        Witness.Received(line);
        if (&copy == &Copies.front() && line.contains(" :typed "))
            TypedArrived.push_back(Typing.elapsed());
        if (line.contains("\1SERVER SERVERS\1")) {
            ++Asked;
            if (std::ranges::count(Hosts, &copy) > 0)
                AskedWhenServing.try_emplace(&copy, Asked);
        } else if (line.contains("\1SERVER LISTR ") && AskedWhenServing.contains(&copy)) {
            AskedBeforeList.try_emplace(&copy, Asked - AskedWhenServing[&copy]);
        }
    }

    std::unique_ptr<IrcNetwork> Server;
    TestChatter Newcomer{"newcomer"};
    HoldWitness Witness{Newcomer};
    std::deque<LobbyCopy> Copies;
    std::vector<LobbyCopy*> Hosts;
    /// Since the first of ten lines typed while the lobby is asked, and when each reached a copy.
    QElapsedTimer Typing;
    std::vector<qint64> TypedArrived;
    int Asked = 0;
    std::map<const LobbyCopy*, int> AskedWhenServing;
    std::map<const LobbyCopy*, int> AskedBeforeList;
};

/// Alice in a channel of a server with the limits that it ships with, and a bare client beside her.
class StockServer : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        Server = Network(GetParam(), FloodLimits::AsShipped);
        Other = std::make_unique<IrcPeer>(*Server, "other");
        Other->Send("JOIN #flood");
        ASSERT_TRUE(Other->Receives(" 366 "));
        Alice.Connect(Server->Port());
        AtFlood = &Alice.Join("#flood");
    }

    std::unique_ptr<IrcNetwork> Server;
    std::unique_ptr<IrcPeer> Other;
    TestChatter Alice{"alice"};
    ChannelConversation* AtFlood = nullptr;
};

/// A server with the limits that it ships with, and a newcomer who looks for game servers.
class Restart : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        Server = Network(GetParam(), FloodLimits::AsShipped);
        Newcomer.Globals->Settings.QueryServers = true;
        Newcomer.Connect(Server->Port());
        Newcomer.Join("#lobby");
    }

    std::unique_ptr<IrcNetwork> Server;
    TestChatter Newcomer{"newcomer"};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(On, Lobby,
                         testing::Combine(testing::Values("ngIRCd", "InspIRCd"),
                                          testing::Values(FloodLimits::Off, FloodLimits::AsShipped)),
                         [](const auto& info) {
                             const bool limited = std::get<1>(info.param) == FloodLimits::AsShipped;
                             return std::get<0>(info.param) + (limited ? "AsShipped" : "WithoutLimits");
                         });
INSTANTIATE_TEST_SUITE_P(On, Arrival, testing::Combine(testing::Values("ngIRCd", "InspIRCd"), testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "EveryCopyProbes" : "");
                         });
INSTANTIATE_TEST_SUITE_P(On, StockServer, testing::Values("ngIRCd", "InspIRCd"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(On, Restart, testing::Values("ngIRCd", "InspIRCd"),
                         [](const auto& info) { return info.param; });

TEST_P(Lobby, EveryHostIsFoundAndNoStrangerSilencesTheAnswers)
{
    // As after a restart of the server: every copy probes, and so does the newcomer.
    Copies.back().LeavesAfterItsVersion = true;
    for (LobbyCopy& copy : Copies)
        copy.Peer.Send("PRIVMSG #lobby :\1VERSION\1");
    Newcomer.Client.AskForServers();
    Newcomer.Tick();
    ASSERT_TRUE(ListsFive());
    ASSERT_TRUE(EveryCopyAsked(1));
    for (const LobbyCopy& copy : Copies | std::views::take(29))
        EXPECT_THAT(copy.Peer.Received("SERVER LISTR"), SizeIs(Le(1)));

    IrcPeer stranger(*Server, "stranger", 40);
    stranger.Send("JOIN #lobby");
    ASSERT_TRUE(Newcomer.Sees("#lobby", "stranger"));
    for (int request = 0; request < 300; ++request) {
        stranger.Send("PRIVMSG newcomer :\1VERSION\1");
        stranger.Send("NOTICE newcomer :\1SERVER SERVING 0123456789abcdef0123456789abcdef\1");
    }
    Newcomer.Client.AskForServers();
    Newcomer.Tick();
    IrcPeer& friendly = Copies.front().Peer;
    friendly.Send("PRIVMSG newcomer :\1PING 12345\1");
    ASSERT_TRUE(friendly.Receives("NOTICE copy0 :\1PING 12345\1"));
    EXPECT_THAT(stranger.Received("VERSION Tavrune Chat:"), SizeIs(Le(3))) << "the friend waited behind the stranger";

    ASSERT_TRUE(EveryCopyAsked(2));
    EXPECT_TRUE(ListsFive());
    EXPECT_THAT(stranger.Received("SERVER"), IsEmpty());
}

TEST_P(Arrival, EveryHostIsListedAtAboutTheServersRate)
{
    // The newcomer's clock runs as the program's does.
    QTimer clock;
    clock.callOnTimeout([this] { Newcomer.Tick(); });
    clock.start(1s);
    QElapsedTimer joined;
    joined.start();
    ChannelConversation& lobby = Newcomer.Join("#lobby");
    // Ten lines typed in a row, 0.4 s apart, while the lobby is asked.
    int typed = 0;
    QTimer typing;
    typing.callOnTimeout([&] {
        if (typed == 0)
            Typing.start();
        Newcomer.Type("typed " + QString::number(typed), &lobby);
        if (++typed == 10)
            typing.stop();
    });
    typing.start(400ms);

    const auto listed = [this] { return Newcomer.Globals->GameServers.All().size(); };
    ASSERT_TRUE(WaitUntil([&] { return listed() == std::ssize(Hosts); }, 300s)) << listed() << " listed";
    const double seconds = joined.elapsed() / 1000.0;
    RecordProperty("SecondsToListEveryHost", QString::number(seconds, 'f', 1).toStdString());
    qInfo("%zu copies, every host listed %.1f s after joining", Copies.size(), seconds);

    for (std::size_t host = 0; host < Hosts.size(); ++host) {
        EXPECT_THAT(Hosts[host]->Peer.Received("SERVER LISTR"), SizeIs(1)) << "host " << host;
        // The copy whose question was on its way when the host answered may come first, and another one may be read
        // first from its own connection.
        EXPECT_THAT(AskedBeforeList[Hosts[host]], Le(2))
            << "copies asked before host " << host << " was asked for its list";
    }
    ASSERT_TRUE(WaitUntil([this] {
        return std::ranges::all_of(
            Copies, [](const LobbyCopy& copy) { return copy.Peer.Received("SERVER SERVERS").size() == 1; });
    }));
    if (std::get<1>(GetParam())) {
        const auto answered = [this] {
            return std::ranges::count_if(
                Copies, [](const LobbyCopy& copy) { return copy.Peer.HasReceived("VERSION Tavrune Chat:"); });
        };
        qInfo("%td of %zu probes answered when every host was listed", answered(), Copies.size());
        // However long the user's lines and a lobby keep it waiting, since by it the copy learns of the newcomer.
        EXPECT_TRUE(WaitUntil([&] { return answered() == std::ssize(Copies); }, 120s)) << answered() << " answered";
    }
    EXPECT_TRUE(Newcomer.Client.IsConnected());
    ASSERT_THAT(TypedArrived, SizeIs(10));
    RecordProperty("TenTypedLinesMs", std::to_string(TypedArrived.back()));
    qInfo("the tenth typed line arrived %lld ms after the first was typed",
          static_cast<long long>(TypedArrived.back()));
    EXPECT_LE(TypedArrived.back(), 6'000);
    for (const HoldWitness::Late& late : Witness.Held())
        ADD_FAILURE() << "The server held back " << late.Line.toStdString() << " for " << late.Milliseconds << " ms";
}

TEST_P(StockServer, APasteArrivesWholeAndInOrderAndTheUserStays)
{
    QString paste;
    for (int word = 0; paste.size() < 25'000; ++word)
        paste += "wörd" + QString::number(word) + (word % 15 == 14 ? "\r\n" : " ");
    const QString expected = QString(paste).replace("\r\n", " ").remove(u' ');
    const auto arrived = [this] {
        QString text;
        for (const QString& line : Other->Received(":alice!").filter(" PRIVMSG #flood :"))
            text += line.section(" :", 1);
        return text.remove(u' ');
    };
    // Other is a friend: alice has written to it.
    Alice.Type("/msg other hi", AtFlood);
    ASSERT_TRUE(Other->Receives("PRIVMSG other :hi"));
    Alice.Type(paste, AtFlood);

    // A friend's request and a stranger's flood in the middle of it.
    ASSERT_TRUE(WaitUntil([&] { return arrived().size() > 1000; }));
    IrcPeer stranger(*Server, "stranger", 1);
    for (int request = 0; request < 50; ++request)
        stranger.Send("PRIVMSG alice :\1VERSION\1");
    Other->Send("PRIVMSG alice :\1PING 12345\1");
    ASSERT_TRUE(Other->Receives("NOTICE other :\1PING 12345\1"));
    EXPECT_LT(arrived().size(), expected.size() / 2) << "the answer waited behind the paste";

    ASSERT_TRUE(WaitUntil([&] { return arrived().size() >= expected.size(); }, 180s));
    EXPECT_EQ(arrived(), expected);
    EXPECT_TRUE(Alice.Client.IsConnected());
    const QStringList shown = Alice.Lines("#flood").filter("<alice> ");
    EXPECT_EQ(shown.size(), Other->Received(":alice!").filter(" PRIVMSG #flood :").size());
    Alice.Type("still here", AtFlood);
    EXPECT_TRUE(Other->Receives("PRIVMSG #flood :still here"));
}

TEST_P(StockServer, StrangersWhoSayTheyAreCopiesAreNotWrittenTo)
{
    std::deque<IrcPeer> strangers;
    for (int stranger = 0; stranger < 20; ++stranger) {
        IrcPeer& peer = strangers.emplace_back(*Server, "stranger" + QString::number(stranger), 40 + stranger);
        peer.Send("NOTICE alice :\1VERSION Tavrune Chat:1.0.0:WIN32\1");
        peer.Send("NOTICE alice :that was all");
    }
    ASSERT_TRUE(WaitUntil([&] {
        return std::ranges::all_of(std::views::iota(0, 20), [&](int stranger) {
            return !Alice.Lines("stranger" + QString::number(stranger)).filter("that was all").isEmpty();
        });
    }));
    EXPECT_THAT(Alice.Session.AskedForServers, IsEmpty());

    // Nor does any of them hear from her while she talks in the channel.
    Alice.Type("after the strangers", AtFlood);
    ASSERT_TRUE(Other->Receives("PRIVMSG #flood :after the strangers"));
    for (const IrcPeer& peer : strangers)
        EXPECT_THAT(peer.Received(":alice!"), IsEmpty());
    EXPECT_TRUE(Alice.Client.IsConnected());
}

TEST_P(Restart, HostsThatComeIntoTheLobbyAfterTheNewcomerAreListedWithinAMinuteAndAHalf)
{
    Server->Restart();
    ASSERT_TRUE(WaitUntil([this] { return !Newcomer.Client.IsConnected(); }));
    // The hosts are back on the server before the newcomer, but come into the lobby after it.
    std::deque<LobbyCopy> hosts;
    for (int host = 0; host < 5; ++host)
        hosts.emplace_back(*Server, "host" + QString::number(host), 70 + host, Newcomer.Globals->Proofs,
                           "game" + QString::number(host) + ".tavrune.invalid:1001");
    for (LobbyCopy& host : hosts)
        ASSERT_TRUE(host.Peer.Welcomed());
    Newcomer.Connect(Server->Port());
    Newcomer.Join("#lobby");

    // The newcomer's clock runs as the program's does; a host comes in every five seconds.
    int ticks = 0;
    QTimer clock;
    clock.callOnTimeout([&] {
        Newcomer.Tick();
        if (++ticks % 5 == 0 && ticks / 5 <= std::ssize(hosts))
            hosts[ticks / 5 - 1].Peer.Send("JOIN #lobby");
    });
    clock.start(1s);
    ASSERT_TRUE(WaitUntil([this] { return Newcomer.Globals->GameServers.All().size() == 5; }, 120s));
    EXPECT_LE(ticks, 90);
    for (const LobbyCopy& host : hosts)
        EXPECT_THAT(host.Peer.Received("SERVER SERVERS"), SizeIs(1));
    EXPECT_THAT(Newcomer.Session.AskedForServers, SizeIs(5));
}
