/*
 * Gives each client a connection of its own to the server and relays between the two through Pass,
 * where the stall takes effect for both directions.
 */
#include "tests/support/StallingProxy.h"

#include <stdexcept>

StallingProxy::StallingProxy(int serverPort)
    : m_serverPort(serverPort)
{
    if (!m_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The proxy cannot listen");
    connect(&m_listener, &QTcpServer::newConnection, this, &StallingProxy::Accept);
}

void StallingProxy::Accept()
{
    while (QTcpSocket* accepted = m_listener.nextPendingConnection()) {
        QTcpSocket& client = *m_sockets.emplace_back(accepted);
        QTcpSocket& server = *m_sockets.emplace_back(std::make_unique<QTcpSocket>());
        // The list owns the socket now; with the listener still as its parent it would be deleted
        // twice.
        accepted->setParent(nullptr);
        connect(&client, &QTcpSocket::readyRead, this, [this, &client, &server] { Pass(client, server); });
        connect(&server, &QTcpSocket::readyRead, this, [this, &client, &server] { Pass(server, client); });
        // What the client says before the server has answered waits in its socket until then.
        connect(&server, &QTcpSocket::connected, this, [this, &client, &server] { Pass(client, server); });
        server.connectToHost(QHostAddress::LocalHost, quint16(m_serverPort));
    }
}

void StallingProxy::Pass(QTcpSocket& from, QTcpSocket& to)
{
    // What is not passed on stays unread in its socket, so bytes that come before the server is
    // connected are not lost.
    if (!m_stalled && to.state() == QAbstractSocket::ConnectedState)
        to.write(from.readAll());
}
