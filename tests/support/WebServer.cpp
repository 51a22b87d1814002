#include "tests/support/WebServer.h"

#include "platform/SettingsStore.h"

#include <QTcpSocket>

WebServer::WebServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
    });
}

QString WebServer::Address(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

void WebServer::AnnounceLoopback(SettingsStore& settings)
{
    Pages["/address"] = "127.0.0.1";
    settings.SetBoolean("CheckPublicIP", true);
    settings.SetText("IPAddressSite", Address("/address"));
    settings.Sync();
}

void WebServer::Answer(QTcpSocket& socket)
{
    if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n"))
        return;
    const QString path = socket.readAll().split(' ').value(1);
    Requests << path;
    if (Replies.contains(path))
        socket.write(Replies[path]);
    else
        socket.write(Pages.contains(path) ? "HTTP/1.0 200 OK\r\n\r\n" + Pages[path] : "HTTP/1.0 404 Not Found\r\n\r\n");
    socket.disconnectFromHost();
}
