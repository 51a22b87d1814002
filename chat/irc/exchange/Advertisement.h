#pragma once

#include "chat/foundation/GameServerList.h"

namespace chat {

class ChannelConversation;
struct IrcSession;
struct modGlobals;

/// The servers without a password that the user advertises, in the order of the directory.
QList<ServerPtr> AdvertisedServers(const modGlobals& globals);

/// The address under which others reach a server: for one on this machine, the host that the IRC server sees.
QString AdvertisedHost(const clsServer& server, const modGlobals& globals);

/// One second in the life of a channel: asks for the others' servers and advertises ours when either is due.
void TickAdvertisement(IrcSession& session, ChannelConversation& channel);

} // namespace chat
