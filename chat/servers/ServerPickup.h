#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QTcpSocket;

namespace chat {

class ServerDirectory;
struct modGlobals;

/// Watches for the server-info files that game servers on this computer leave, and offers each once, one at a time.
/// A server that refuses the connection on every address it may listen on has ended without taking its files along:
/// they go, unoffered. One that lets the probe time out may only be slow, or this program held up, so it is probed
/// again for a while; it writes its files only once.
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
    /// A file whose server let its probes time out.
    struct Unanswered {
        QElapsedTimer Since;
        int Probes = 0;
    };

    QString NextToProbe() const;
    void Probe(const QString& path);
    void TryNextHost();
    void DropProbe();
    void EndProbe(bool answered);
    void KeepUnanswered(const QString& path);
    void Remove(const QString& path);
    void Loadserverinfo(const QString& path);

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    QString m_offered;
    QString m_probed;
    QStringList m_hostsLeft;
    int m_port = 0;
    bool m_allRefused = true;
    std::unique_ptr<QTcpSocket> m_probe;
    QTimer m_probeTimer;
    QHash<QString, Unanswered> m_unanswered;
    /// Files that cannot be deleted, and those whose server neither answered nor refused for long enough.
    QStringList m_passedOver;
    QTimer m_timer;
};

} // namespace chat
