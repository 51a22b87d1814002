#pragma once

#include "chat/irc/exchange/ServerOffer.h"
#include "common/Security.h"

#include <QHash>
#include <QObject>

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

    void Process(const QString& nick, const QString& message, const QString& payload);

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

    void SendChallenge(const QString& nick);
    void AskAboutOffer(const QString& nick, ServerOffer::Kind kind, const QString& question);
    Participant PeerRecord(const QString& nick) const;
    QList<ListEntry> PublicEntries() const;
    void DropUnaskedPasswords(const QString& nick, ListEntry& entry);
    void Learn(clsUserInformation& peer, const ListEntry& entry);

    IrcSession& m_session;
    ServerOffer& m_offer;
    const Security& m_security;
    /// By the offerer's nick in upper case.
    QHash<QString, AcceptedOffer> m_accepted;
};

} // namespace chat
