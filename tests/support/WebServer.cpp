#include "tests/support/WebServer.h"

#include "platform/SettingsStore.h"

#include <QTcpSocket>

namespace {

QByteArray PageAnswer(const QByteArray& status, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

// Only an answer whose body is not delimited by a length has to end at the close.
bool EndsAtClose(const QByteArray& answer)
{
    const qsizetype end = answer.indexOf("\r\n\r\n");
    const QByteArray head = answer.left(end).toLower();
    const qsizetype field = head.indexOf("\r\ncontent-length:");
    if (end < 0 || field < 0)
        return true;
    const qsizetype value = field + qsizetype(sizeof("\r\ncontent-length:")) - 1;
    const qsizetype length = head.mid(value, head.indexOf("\r\n", value) - value).trimmed().toLongLong();
    return answer.size() - end - 4 != length;
}

} // namespace

WebServer::WebServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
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

// A client that sees a connection close before it has taken in the answer sends its request again on a new one. So an
// answer of a known length leaves the closing to the client, and every request on the wire is one that it meant.
void WebServer::Answer(QTcpSocket& socket)
{
    const qsizetype end = socket.peek(socket.bytesAvailable()).indexOf("\r\n\r\n");
    if (end < 0 || socket.state() != QAbstractSocket::ConnectedState)
        return;
    const QString path = socket.read(end + 4).split(' ').value(1);
    Requests << path;
    const QByteArray answer = Replies.contains(path) ? Replies[path]
                              : Pages.contains(path) ? PageAnswer("200 OK", Pages[path])
                                                     : PageAnswer("404 Not Found", {});
    socket.write(answer);
    if (EndsAtClose(answer))
        socket.disconnectFromHost();
    else if (socket.bytesAvailable() > 0)
        Answer(socket);
}
