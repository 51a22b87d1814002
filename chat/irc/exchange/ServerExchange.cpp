/*
 * Runs both sides of a handshake in which peers swap challenges and proofs over CTCP before game
 * servers and passwords pass between them. Process picks a handler by message name; SERVING, LISTR
 * and LIST are acted on only when m_awaited holds a matching entry, which appears once our own
 * line has gone out and expires through Tick. Questions that open or continue an exchange leave
 * one at a time through AskNext, while challenges, lists and replies to offers skip that line.
 * Entries from a verified LIST lose the passwords that no accepted offer covers, then reach the
 * game server list and a signal.
 */
#include "chat/irc/exchange/ServerExchange.h"

#include "chat/foundation/clsServer.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/exchange/Advertisement.h"
#include "chat/irc/protocol/MessageSplitter.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <optional>

namespace chat {

namespace {

/// The fields with which LISTR and LIST begin.
enum Field { kListerChallenge, kAskerChallenge, kProof, kFirstEntry };

constexpr qsizetype kChallengeLength = 32;
/// Counted from when our line went out: a peer answers at once, but its answer may wait behind others' on its side.
constexpr int kAnswerLifeInTicks = 120;
const QSet<QString> kRequests = {"SERVERS", "INVITE", "ADMIN"};

QString AnswerKey(const QString& nick, const QString& message)
{
    // Upper case on both sides makes "bob" and "Bob" one key, "BOB LISTR"; a nick holds no space,
    // so the two parts cannot run together.
    return nick.toUpper() + u' ' + message.toUpper();
}

/// A peer's challenge is sent back to it, and some servers drop a client whose line is too long.
bool IsChallenge(const QString& text)
{
    return !text.isEmpty() && text.size() <= kChallengeLength;
}

} // namespace

ServerExchange::ServerExchange(IrcSession& session, ServerOffer& offer)
    : m_session(session)
    , m_offer(offer)
    , m_security(session.Globals.Proofs)
{
}

bool ServerExchange::IsRequest(const QString& message)
{
    return kRequests.contains(message.toUpper());
}

void ServerExchange::Process(const QString& nick, const QString& message, const QString& payload)
{
    using Handler = void (ServerExchange::*)(const QString&, const QStringList&);
    static const QHash<QString, Handler> kHandlers = {
        {"SERVERS", &ServerExchange::Servers},   {"SERVING", &ServerExchange::Serving},
        {"LISTR", &ServerExchange::ListRequest}, {"LIST", &ServerExchange::List},
        {"INVITE", &ServerExchange::Invite},     {"ADMIN", &ServerExchange::Admin},
        {"ACCEPT", &ServerExchange::Accept},     {"REJECT", &ServerExchange::Reject},
    };
    // An unknown message gives a null handler and is ignored. Splitting yields at least one field
    // even from an empty payload, which is why Serving reads its first field without counting.
    if (const Handler handler = kHandlers.value(message.toUpper()))
        (this->*handler)(nick, payload.split(u':'));
}

void ServerExchange::AskForServers(const QString& nick)
{
    if (m_session.IsOwnNick(nick) || !m_session.SharesChannelWith(nick)
        || m_session.AskedForServers.contains(nick.toUpper()))
        return;
    // Entered when queued, not when sent, so that a second call in the meantime adds no second
    // question. If the line is dropped unsent, the callback in AskNext takes the nick out again.
    m_session.AskedForServers.insert(nick.toUpper());
    m_opening.push_back({nick, "SERVER SERVERS", "SERVING"});
    AskNext();
}

void ServerExchange::Tick()
{
    m_offer.Tick();
    // The count drops before the test, so an answer entered with 120 goes at the 120th tick.
    // Erasing hands back the next entry, from which the loop carries on.
    for (auto answer = m_awaited.begin(); answer != m_awaited.end();)
        answer = --answer.value() > 0 ? std::next(answer) : m_awaited.erase(answer);
    for (auto offer = m_accepted.begin(); offer != m_accepted.end();)
        offer = --offer->TicksLeft > 0 ? std::next(offer) : m_accepted.erase(offer);
}

void ServerExchange::Reset()
{
    m_offer.End();
    m_accepted.clear();
    m_awaited.clear();
    m_finishing.clear();
    m_opening.clear();
    // A question lost with the connection must not leave this set, or AskNext would send nothing
    // more.
    m_asking = false;
}

void ServerExchange::Servers(const QString& nick, const QStringList&)
{
    if (!PublicEntries().isEmpty())
        SendChallenge(nick);
}

void ServerExchange::Serving(const QString& nick, const QStringList& fields)
{
    const Participant peer = PeerRecord(nick);
    // Answers comes last because it uses up the wait: a malformed SERVING leaves it in place for a
    // proper one.
    if (!peer || !IsChallenge(fields[kListerChallenge]) || !Answers(nick, "SERVING"))
        return;
    peer->ClientRandom = fields[kListerChallenge];
    const QString& own = m_session.Globals.OwnChallenge;
    const QStringList request = {peer->ClientRandom, own, m_security.ClientCheck(peer->ClientRandom, own)};
    m_finishing.push_back({nick, "SERVER LISTR " + request.join(u':'), "LIST"});
    AskNext();
}

void ServerExchange::ListRequest(const QString& nick, const QStringList& fields)
{
    const Participant peer = PeerRecord(nick);
    if (!peer || fields.size() < kFirstEntry || !std::ranges::all_of(fields.first(kProof), IsChallenge)
        || !Answers(nick, "LISTR"))
        return;
    peer->ClientRandom = fields[kAskerChallenge];
    peer->ClientResponse = fields[kProof];
    // Checked against our own challenge, not the copy in the first field, which the peer may fill
    // as it likes.
    if (!m_security.VerifyClientCheck(m_session.Globals.OwnChallenge, peer->ClientRandom, peer->ClientResponse))
        return;

    // Taken only once the proof holds, so a failed LISTR does not touch the offer. Without an
    // offer for this nick the public servers are listed.
    const std::optional<ListEntry> offered = m_offer.Take(nick);
    const QStringList proof = {fields[kListerChallenge], fields[kAskerChallenge],
                               m_security.ServerCheck(fields[kListerChallenge], fields[kAskerChallenge])};
    const QString head = "SERVER LIST " + proof.join(u':');
    // Room is measured with the head in place, since every message of a divided list repeats it
    // and List checks the proof in each.
    const qsizetype room = m_session.RoomForOwnText(NoticeLine(nick, kCtcpDelimiter + head), QString(kCtcpDelimiter));
    for (const QString& entries : WriteListEntries(offered ? QList{*offered} : PublicEntries(), room))
        m_session.SendCtcpReply(nick, head + entries, SendQueue::Lane::Answer);
}

void ServerExchange::List(const QString& nick, const QStringList& fields)
{
    // A long list comes in several messages.
    const Participant peer = PeerRecord(nick);
    // The wait is kept, not used up, so further parts are accepted until its ticks run out.
    if (!peer || fields.size() < kFirstEntry || !Answers(nick, "LIST", true))
        return;
    peer->ClientRandom = fields[kListerChallenge];
    peer->ClientResponse = fields[kProof];
    if (!m_security.VerifyServerCheck(peer->ClientRandom, m_session.Globals.OwnChallenge, peer->ClientResponse))
        return;

    for (ListEntry& entry : ReadListEntries(fields.sliced(kFirstEntry))) {
        // Must come before Learn, which stores any password still in the entry and may emit
        // ConnectServer because of it.
        DropUnaskedPasswords(nick, entry);
        Learn(*peer, entry);
    }
}

void ServerExchange::Invite(const QString& nick, const QStringList&)
{
    AskAboutOffer(nick, ServerOffer::Kind::Invite, " is Inviting you to a Match, Accept the invitiaion?");
}

void ServerExchange::Admin(const QString& nick, const QStringList&)
{
    AskAboutOffer(nick, ServerOffer::Kind::Admin, " is Giving you Admin access to thier servers, Accept It?");
}

void ServerExchange::Accept(const QString& nick, const QStringList&)
{
    if (m_offer.Accept(nick))
        SendChallenge(nick);
}

void ServerExchange::Reject(const QString& nick, const QStringList&)
{
    m_offer.Reject(nick);
}

void ServerExchange::SendChallenge(const QString& nick)
{
    if (m_session.IsOwnNick(nick))
        return;
    m_session.Connection.Send({NoticeLine(nick, CtcpText("SERVER SERVING " + m_session.Globals.OwnChallenge)),
                               SendQueue::Lane::Answer, FloodRule::kLinePause, AwaitOnceSent(nick, "LISTR"),
                               m_session.PeerOf(nick)});
}

void ServerExchange::AskAboutOffer(const QString& nick, ServerOffer::Kind kind, const QString& question)
{
    // Whoever the user answers is a friend, whose answers do not wait behind what the user types.
    const auto accept = [this, nick, kind](const QString&) {
        m_session.Befriend(nick);
        // Noted before the ACCEPT goes out, so the permission to keep passwords is there when the
        // LIST comes. A newer offer from the same nick replaces the older, with a full count of
        // ticks.
        m_accepted.insert(nick.toUpper(), {kind});
        m_session.Connection.Send({PrivmsgLine(nick, CtcpText("SERVER ACCEPT")), SendQueue::Lane::Answer,
                                   FloodRule::kLinePause, AwaitOnceSent(nick, "SERVING"), m_session.PeerOf(nick)});
    };
    const auto reject = [this, nick] {
        m_session.Befriend(nick);
        m_session.SendCtcpRequest(nick, "SERVER REJECT", SendQueue::Lane::Answer);
    };
    m_session.Prompts.Ask({Prompt::Kind::YesNo, "Invitation Received!", nick + question, accept, reject});
}

void ServerExchange::AskNext()
{
    while (!m_asking && (!m_finishing.empty() || !m_opening.empty())) {
        std::deque<Question>& lane = m_finishing.empty() ? m_opening : m_finishing;
        const Question question = std::move(lane.front());
        lane.pop_front();
        // The peer may have left our channels while the question stood in line; it is then dropped
        // and the loop tries the next.
        if (!m_session.SharesChannelWith(question.Nick))
            continue;
        // The outcome may arrive after this object is gone, hence the QPointer. The wait for the
        // answer starts before the next question is sent.
        const auto done = [self = QPointer(this), question,
                           awaited = AwaitOnceSent(question.Nick, question.Answer)](bool sent) {
            if (!self)
                return;
            self->m_asking = false;
            awaited(sent);
            // A question dropped with the connection or for a goodbye is not followed by the next.
            if (sent)
                self->AskNext();
            else if (question.Answer == u"SERVING")
                self->m_session.AskedForServers.remove(question.Nick.toUpper());
        };
        // Set before Send, so that an outcome reported from within the call is not overwritten
        // afterwards. A refused line clears it and the loop goes on.
        m_asking = true;
        if (!m_session.Connection.Send({PrivmsgLine(question.Nick, CtcpText(question.Text)), SendQueue::Lane::Question,
                                        FloodRule::kLinePause, done, m_session.PeerOf(question.Nick)}))
            m_asking = false;
    }
}

SendQueue::Outcome ServerExchange::AwaitOnceSent(const QString& nick, const QString& answer)
{
    return [self = QPointer(this), nick, answer](bool sent) {
        if (self && sent)
            self->Await(nick, answer);
    };
}

void ServerExchange::Await(const QString& nick, const QString& message)
{
    m_awaited.insert(AnswerKey(nick, message), kAnswerLifeInTicks);
}

bool ServerExchange::Answers(const QString& nick, const QString& message, bool more)
{
    const auto answer = m_awaited.find(AnswerKey(nick, message));
    if (answer == m_awaited.end())
        return false;
    if (!more)
        m_awaited.erase(answer);
    return true;
}

/// The record of another user in the first channel that has one.
Participant ServerExchange::PeerRecord(const QString& nick) const
{
    if (m_session.IsOwnNick(nick))
        return nullptr;
    for (const ChannelConversation* channel : m_session.Windows.Channels()) {
        if (Participant record = channel->ChatParticipants.Find(nick))
            return record;
    }
    return nullptr;
}

QList<ListEntry> ServerExchange::PublicEntries() const
{
    QList<ListEntry> entries;
    for (const auto& server : AdvertisedServers(m_session.Globals)) {
        if (const ListEntry entry = PublicEntry(*server, m_session.Globals); FitsListField(entry.Host + entry.Port))
            entries.append(entry);
    }
    return entries;
}

/// Anyone could otherwise replace the passwords that we hold, or make us open a link to any address.
void ServerExchange::DropUnaskedPasswords(const QString& nick, ListEntry& entry)
{
    // Without an accepted offer both passwords go. An accepted INVITE keeps the match password
    // only, an ADMIN keeps both.
    const auto offer = m_accepted.constFind(nick.toUpper());
    if (offer == m_accepted.cend())
        entry.Password.clear();
    if (offer == m_accepted.cend() || offer->Kind != ServerOffer::Kind::Admin)
        entry.AdminPassword.clear();
    // The first entry that keeps a password uses the offer up: in a list of two such servers, the
    // second loses its passwords. Entries without any leave the offer open.
    if (!entry.Password.isEmpty() || !entry.AdminPassword.isEmpty())
        m_accepted.erase(offer);
}

void ServerExchange::Learn(clsUserInformation& peer, const ListEntry& entry)
{
    GameServerList& servers = m_session.Globals.GameServers;
    peer.AddServer(entry.Host, entry.Port, entry.Password, entry.AdminPassword);
    const int index = servers.Place(peer.GetServer(entry.Host, entry.Port));

    clsServer& server = *servers.At(index);
    server.RPCount = entry.Players;
    server.RSCount = entry.Spectators;
    // Empty means that none was kept or sent, so one we hold already stays; the counts above are
    // overwritten in any case.
    if (!entry.Password.isEmpty())
        server.Password = entry.Password;
    if (!entry.AdminPassword.isEmpty())
        server.AdminPassword = entry.AdminPassword;

    // Looks at the stored password, not the entry's: a server whose admin password we already hold
    // is connected even when the list brought none.
    if (server.AdminPassword.isEmpty())
        emit ServerLearned(index);
    else
        emit ConnectServer(index);
}

} // namespace chat
