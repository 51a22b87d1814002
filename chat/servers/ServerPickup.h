#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace chat {

class ServerDirectory;
struct modGlobals;

/// Watches for the server-info files that game servers on this computer leave, and offers each once, one at a time.
/// Every file's server is probed at once, on every address it may listen on, so that dead ones hold up no live one,
/// and offered once it greets the probe as a game server does. A server that refuses the connection everywhere has
/// ended without taking its files along: they go, unoffered. One that lets the probe time out, or whose port takes the
/// connection but does not greet, may only be slow, or this program held up, so it is probed again, less often the
/// longer it keeps silent, until it has not been heard of for a day.
class ServerPickup : public QObject {
    Q_OBJECT

public:
    ServerPickup(modGlobals& globals, ServerDirectory& directory);
    ~ServerPickup() override;

    /// Looks for files; runs every second.
    void Tick();
    /// Ends the open offer.
    void Answer(bool manage);

signals:
    void Offered();

private:
    class Probe;
    enum class Outcome { Answered, Refused, Unanswered };
    /// A file whose server let its last probe time out.
    struct Unanswered {
        QDeadlineTimer Next;
        std::chrono::milliseconds Pause;
    };

    void StartProbe(const QString& path);
    void OnProbeEnded(const QString& path, Outcome outcome);
    void Remove(const QString& path);
    void RemoveFiles(const QString& path);
    void Loadserverinfo(const QString& path);

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    QString m_offered;
    /// By the file's path; each is a child of this.
    QHash<QString, Probe*> m_probes;
    QHash<QString, Unanswered> m_unanswered;
    /// Files that cannot be deleted.
    QStringList m_passedOver;
    QTimer m_timer;
};

} // namespace chat
