#pragma once

#include "common/Record.h"

#include <QStringList>

namespace game {

class Server;
class Startup;

/// A history record in which the "#" that opens a segment stays unescaped, as the fixed replies have it.
Record AdminHistoryRecord(const QString& text);

/// Answers whoever gave an administration command: an administrator by records, the local user in the history.
class AdminReply {
public:
    /// Socket 0 is the local user.
    AdminReply(Startup& startup, Server& server, int socket);

    /// `english` goes out while the table takes no language messages. Administration clients match its wording.
    void Say(int textId, const QStringList& arguments, const QString& english) const;
    /// A line that is the same in every language.
    void Line(const QString& text) const;

    int Socket() const { return m_socket; }

private:
    Startup& m_startup;
    Server& m_server;
    int m_socket;
};

} // namespace game
