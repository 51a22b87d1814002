/*
 * Routes each answer to an administration command by socket: the own socket's goes to the local
 * history, any other's to that connection as a record.
 */
#include "game/admin/AdminReply.h"

#include "common/Escaping.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"

namespace game {

Record AdminHistoryRecord(const QString& text)
{
    return Record("H").AddVerbatim("T", EscapeValue(text).replace("\t%23", "\t#"));
}

AdminReply::AdminReply(Startup& startup, Server& server, int socket)
    : m_startup(startup)
    , m_server(server)
    , m_socket(socket)
{
}

void AdminReply::Say(int textId, const QStringList& arguments, const QString& english) const
{
    if (m_socket == kOwnSocket)
        Line(m_startup.GetLangText(textId, arguments));
    else if (m_startup.FeatureFlags[Feature::kLanguageMessages])
        m_server.ServerSend(m_socket, LangMessage(m_startup, textId, arguments, m_socket));
    else
        Line(english);
}

void AdminReply::Line(const QString& text) const
{
    if (m_socket == kOwnSocket)
        m_startup.History.AddText(text);
    else
        m_server.ServerSend(m_socket, AdminHistoryRecord(text));
}

} // namespace game
