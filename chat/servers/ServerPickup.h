#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QTcpSocket;

namespace chat {

class ServerDirectory;
struct modGlobals;

/// Watches for the server-info files that game servers on this computer leave, and offers each once, one at a time.
/// A server that does not answer on its port has ended without taking its files along: they go, unoffered.
class ServerPickup : public QObject {
    Q_OBJECT

public:
    ServerPickup(modGlobals& globals, ServerDirectory& directory);
    ~ServerPickup() override;

    /// Looks for a file; runs every second.
    void Tick();
    /// Ends the open offer.
    void Answer(bool manage);

signals:
    void Offered();

private:
    void Probe(const QString& path);
    void TryHost(const QStringList& hosts, int port);
    void EndProbe(bool answered);
    void Remove(const QString& path);
    void Loadserverinfo(const QString& path);

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    QString m_offered;
    QString m_probed;
    std::unique_ptr<QTcpSocket> m_probe;
    QTimer m_probeTimer;
    QStringList m_undeletable;
    QTimer m_timer;
};

} // namespace chat
