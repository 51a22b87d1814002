#include "chat/irc/exchange/Advertisement.h"

#include "chat/foundation/clsServer.h"
#include "chat/irc/IrcSession.h"
#include "chat/irc/protocol/ServerListing.h"

#include <QNetworkInterface>

#include <algorithm>
#include <utility>

namespace chat {

namespace {

constexpr int kTicksPerInterval = 59;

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

void Advertise(IrcSession& session, ChannelConversation& channel)
{
    QString adverts;
    for (const auto& server : AdvertisedServers(session.Globals))
        adverts += AdvertOf(*server, session.Globals);

    if (adverts.isEmpty()) {
        if (session.Settings.QueryServers)
            session.ProbeChannel(channel.Name());
        return;
    }
    const QString text = session.Settings.CustomMessage + u' ' + adverts;
    if (session.SendData(NoticeLine(channel.Name(), text)))
        channel.AddText(u'>' + session.OwnNameIn(channel) + "-->" + channel.Name() + ": " + text, TextType::Notify);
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
        session.ProbeChannel(channel.Name());

    ++channel.TicksSinceAdvert;
    // A server that is just being connected has no counts yet.
    if (!IsAdvertDue(channel, session.Settings) || session.Globals.ConnectBusy)
        return;
    channel.FirstNotice = false;
    channel.TicksSinceAdvert = 0;
    Advertise(session, channel);
}

} // namespace chat
