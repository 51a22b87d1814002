#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

/// Stands between clients and a server on loopback and passes everything on both ways, until it stalls: then it holds
/// every connection open and passes nothing more, as a link does whose far end is gone without a word.
class StallingProxy : public QObject {
public:
    explicit StallingProxy(int serverPort);

    int Port() const { return m_listener.serverPort(); }
    void Stall() { m_stalled = true; }

private:
    void Accept();
    void Pass(QTcpSocket& from, QTcpSocket& to);

    QTcpServer m_listener;
    int m_serverPort;
    bool m_stalled = false;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
};
