#pragma once

#include <QObject>

namespace game {

class Server;
class Startup;

/// What a serving copy does for the outside: its server-info files, its public address and its further instances.
class ServerPresence : public QObject {
    Q_OBJECT

public:
    ServerPresence(Startup& startup, const Server& server);

    void ServingBegan();
    /// Removes the files.
    void ServingEnded();
    void Tick();

    /// The public address when it is known and wanted, else the listening one.
    QString Address() const;

private:
    enum class Lookup { NotBegun, UnderWay, Over };

    void LookupPublicIP();
    void WriteServerInfoFile(bool rsi);
    QString InfoFilePath(bool rsi) const;
    void StartInstance();

    Startup& m_startup;
    const Server& m_server;
    Lookup m_lookup = Lookup::NotBegun;
    QString m_publicAddress;
    bool m_announced = false;
    int m_ticksSinceRefresh = 0;
};

} // namespace game
