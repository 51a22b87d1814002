/*
 * Keeps the game servers that one participant told of in a hash keyed by address and port
 * together, such as "host:7777", and turns the status flags into the mark shown before the nick.
 */
#include "chat/irc/conversations/clsUserInformation.h"

#include "chat/foundation/clsServer.h"

namespace chat {

namespace {

QString KeyOf(const QString& address, const QString& port)
{
    return address + u':' + port;
}

} // namespace

QString clsUserInformation::StatusPrefix() const
{
    // An operator who is voiced too shows only "@".
    if (Oped)
        return QStringLiteral("@");
    return Voiced ? QStringLiteral("+") : QString();
}

void clsUserInformation::AddServer(const QString& address, const QString& port, const QString& password,
                                   const QString& adminPassword)
{
    // A fresh object each time: whoever holds the replaced server keeps the old one unchanged.
    auto server = std::make_shared<clsServer>();
    server->IpAddress = address;
    server->Port = port;
    server->Password = password;
    server->AdminPassword = adminPassword;
    m_servers.insert(KeyOf(address, port), server);
}

std::shared_ptr<clsServer> clsUserInformation::GetServer(const QString& address, const QString& port) const
{
    return m_servers.value(KeyOf(address, port));
}

void clsUserInformation::RemoveServer(const QString& address, const QString& port)
{
    m_servers.remove(KeyOf(address, port));
}

} // namespace chat
