#pragma once

#include <QString>

namespace game {

class AdminReply;
class Session;
class Startup;

void ListUsers(const Startup& startup, const AdminReply& reply);

/// Removes everybody of exactly that name, or with "all" everybody. The server's own user only loses a player seat.
void KickUser(Startup& startup, Session& session, const QString& name);

} // namespace game
