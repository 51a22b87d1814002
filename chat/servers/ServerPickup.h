#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace chat {

class ServerDirectory;
struct modGlobals;

/// Watches for the server-info files that game servers on this computer leave, and offers each once, one at a time.
class ServerPickup : public QObject {
    Q_OBJECT

public:
    ServerPickup(modGlobals& globals, ServerDirectory& directory);

    /// Looks for a file; runs every second.
    void Tick();
    /// Ends the open offer.
    void Answer(bool manage);

signals:
    void Offered();

private:
    void Loadserverinfo(const QString& path);

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    QString m_offered;
    QStringList m_undeletable;
    QTimer m_timer;
};

} // namespace chat
