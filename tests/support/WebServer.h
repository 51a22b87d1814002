#pragma once

#include <QHash>
#include <QTcpServer>

class SettingsStore;

/// A web server on loopback. It answers with the page of that path, or with 404.
class WebServer {
public:
    WebServer();

    QString Address(const QString& path = "/") const;
    /// Makes the games with these settings give 127.0.0.1 as their address, so that nobody leaves loopback.
    void AnnounceLoopback(SettingsStore& settings);

    QHash<QString, QByteArray> Pages;
    /// Whole answers, status line and headers too, for the paths that need more than a page. One without the length of
    /// its body ends with the close of the connection.
    QHash<QString, QByteArray> Replies;
    /// The paths asked for, as they were on the wire.
    QStringList Requests;

private:
    void Answer(QTcpSocket& socket);

    QTcpServer m_server;
};
