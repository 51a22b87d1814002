#pragma once

#include "chat/irc/SendQueue.h"
#include "chat/irc/exchange/ServerOffer.h"
#include "common/Security.h"

#include <QHash>
#include <QObject>

#include <deque>

namespace chat {

/// The CTCP SERVER messages, by which two copies of this program prove themselves and hand over game servers:
///
///     asker:  SERVERS, or ACCEPT to an INVITE or ADMIN
///     lister: SERVING challenge
///     asker:  LISTR challenge:challenge:proof
///     lister: LIST challenge:challenge:proof:entries
class ServerExchange : public QObject {
    Q_OBJECT

public:
    ServerExchange(IrcSession& session, ServerOffer& offer);

    /// A message that asks something of us, rather than answering what we asked.
    static bool IsRequest(const QString& message);

    /// A message that answers nothing we asked is dropped.
    void Process(const QString& nick, const QString& message, const QString& payload);
    /// Asks a copy of this program in a channel with us for its game servers, once between probes of the channel.
    void AskForServers(const QString& nick);

    /// Offers, ours and those we have accepted, last a minute and end with the connection.
    void Tick();
    void Reset();

signals:
    void ConnectServer(int index);
    void ServerLearned(int index);

private:
    struct AcceptedOffer {
        ServerOffer::Kind Kind = ServerOffer::Kind::Invite;
        int TicksLeft = ServerOffer::kLifeInTicks;
    };

    void Servers(const QString& nick, const QStringList& fields);
    void Serving(const QString& nick, const QStringList& fields);
    void ListRequest(const QString& nick, const QStringList& fields);
    void List(const QString& nick, const QStringList& fields);
    void Invite(const QString& nick, const QStringList& fields);
    void Admin(const QString& nick, const QStringList& fields);
    void Accept(const QString& nick, const QStringList& fields);
    void Reject(const QString& nick, const QStringList& fields);

    /// One of our questions, and the answer that it waits for.
    struct Question {
        QString Nick;
        QString Text;
        QString Answer;
    };

    void SendChallenge(const QString& nick);
    void AskAboutOffer(const QString& nick, ServerOffer::Kind kind, const QString& question);
    /// Sends the next question unless one waits in the send queue.
    void AskNext();
    /// Waits for `answer` from when the line that asks for it goes out, not from when it was queued.
    SendQueue::Outcome AwaitOnceSent(const QString& nick, const QString& answer);
    void Await(const QString& nick, const QString& message);
    /// `message` answers one of ours; it is used up unless `more` may follow.
    bool Answers(const QString& nick, const QString& message, bool more = false);
    Participant PeerRecord(const QString& nick) const;
    QList<ListEntry> PublicEntries() const;
    void DropUnaskedPasswords(const QString& nick, ListEntry& entry);
    void Learn(clsUserInformation& peer, const ListEntry& entry);

    IrcSession& m_session;
    ServerOffer& m_offer;
    const Security& m_security;
    /// By the offerer's nick in upper case.
    QHash<QString, AcceptedOffer> m_accepted;
    /// The answers that we wait for, by nick and message in upper case, with the ticks that they have left.
    QHash<QString, int> m_awaited;
    /// Our questions go to the send queue one at a time, those that finish an exchange first, so that a host that has
    /// answered is asked for its list before further copies are asked for theirs.
    std::deque<Question> m_finishing;
    std::deque<Question> m_opening;
    bool m_asking = false;
};

} // namespace chat
