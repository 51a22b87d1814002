#include "chat/irc/exchange/Advertisement.h"

#include "chat/foundation/clsServer.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/protocol/MessageSplitter.h"
#include "chat/irc/protocol/ServerListing.h"

#include <QNetworkInterface>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace chat {

namespace {

constexpr int kTicksPerInterval = 59;
/// Hosts that come in a wave, as after a restart of the IRC server, are asked in one line.
constexpr int kTicksBetweenProbes = 60;

bool IsLocal(const QString& address)
{
    return SameName(address, u"localhost") || address == u"127.0.0.1"
           || QNetworkInterface::allAddresses().contains(QHostAddress(address));
}

QString AdvertOf(const clsServer& server, const modGlobals& globals)
{
    const QString form = globals.Settings.ShortStyleAd ? " Serving > IP :%1 Port:%2 Plrs:%3 Spec:%4"
                                                       : " Serving > IP Address:%1 Port:%2 Players:%3 Spectators:%4";
    // The server's own user holds a spectator's seat.
    const int spectators = std::max(server.RSCount - 1, 0);
    return form.arg(AdvertisedHost(server, globals), server.Port, QString::number(server.RPCount),
                    QString::number(spectators));
}

bool IsAdvertDue(const ChannelConversation& channel, const ChatSettings& settings)
{
    const int interval = std::max(settings.NoticeInterval, 1) * kTicksPerInterval;
    return channel.FirstNotice || (settings.NoticeEnabled && channel.TicksSinceAdvert >= interval);
}

/// The custom text first, then the adverts, packed into lines that the server relays whole, so that no address is
/// cut off. Only a text that alone passes a line is cut.
QStringList AdvertLines(const QStringList& parts, qsizetype room)
{
    QStringList lines;
    for (const QString& part : parts) {
        if (!lines.isEmpty() && Utf8Size(lines.last()) + Utf8Size(part) <= room) {
            lines.last() += part;
            continue;
        }
        for (const TextPiece& piece : SplitText(part, room))
            lines.append(piece.Whole());
    }
    return lines;
}

bool IsNewcomerProbeDue(const IrcSession& session, const ChannelConversation& channel)
{
    return session.Settings.QueryServers && !channel.JoinedSinceProbe.isEmpty()
           && channel.TicksSinceProbe >= kTicksBetweenProbes
           && session.Windows.StateOf(channel.Name()) == JoinState::Joined;
}

void Advertise(IrcSession& session, ChannelConversation& channel)
{
    QStringList parts = {session.Settings.CustomMessage + u' '};
    for (const auto& server : AdvertisedServers(session.Globals))
        parts += AdvertOf(*server, session.Globals);

    if (parts.size() == 1) {
        if (session.Settings.QueryServers)
            session.ProbeChannel(channel);
        return;
    }
    const QString head = NoticeLine(channel.Name(), {});
    const QPointer<ChannelConversation> shown = &channel;
    for (const QString& line : AdvertLines(parts, session.RoomForOwnText(head, {}))) {
        const auto echo = [&session, shown, line](bool sent) {
            if (sent && shown)
                shown->AddText(u'>' + session.OwnNameIn(*shown) + "-->" + shown->Name() + ": " + line,
                               TextType::Notify);
        };
        session.Connection.Send({head + line, SendQueue::Lane::Ordinary, FloodRule::kLinePause, echo});
    }
}

} // namespace

QList<ServerPtr> AdvertisedServers(const modGlobals& globals)
{
    QList<ServerPtr> servers = globals.GameServers.All();
    servers.removeIf([](const ServerPtr& server) { return !server->PServer || !server->Advertise; });
    return servers;
}

QString AdvertisedHost(const clsServer& server, const modGlobals& globals)
{
    // An IPv6 address or a network's cloak would be of no use to the others.
    return IsPlainHost(globals.OwnHost) && IsLocal(server.IpAddress) ? globals.OwnHost : server.IpAddress;
}

void TickAdvertisement(IrcSession& session, ChannelConversation& channel)
{
    if (std::exchange(channel.AskForServers, false))
        session.ProbeChannel(channel);

    ++channel.TicksSinceAdvert;
    ++channel.TicksSinceProbe;
    // A server that is just being connected has no counts yet.
    if (IsAdvertDue(channel, session.Settings) && !session.Globals.ConnectBusy) {
        channel.FirstNotice = false;
        channel.TicksSinceAdvert = 0;
        Advertise(session, channel);
    }
    if (IsNewcomerProbeDue(session, channel))
        session.ProbeChannel(channel, IrcSession::Probe::Newcomers);
}

} // namespace chat
