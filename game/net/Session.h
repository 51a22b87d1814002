#pragma once

#include "game/foundation/SessionLink.h"
#include "platform/Result.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace game {

class Interpreter;
class Network;
class Startup;
class Table;
class VersionRules;
struct SessionParts;

/// The network session: keeps this table in step with the others, as their server, as a client or alone.
/// Nothing here waits. What goes wrong with a connection is told in the history.
class Session : public QObject, public SessionLink {
    Q_OBJECT

public:
    Session(Startup& startup, Table& table, VersionRules& versions);
    ~Session() override;

    /// Seats the local user at a table of their own and starts the housekeeping timer.
    void Start();
    void ShutDown();
    /// One tick of the housekeeping timer. All time limits of the session count these ticks.
    void Timer1_Timer();

    void Execute(const Record& record) override;
    void GetNewCardNumbers(int count, QObject* context, std::function<void(int first)> granted) override;

    // Serving

    bool Serving() const override;
    /// Listens where the options LocalIP and LocalPort say, and stores them with the game password.
    void Serve();
    /// The clients' seats stay, as disconnected.
    void StopServing();
    /// "address:port"
    QString ListeningAddress() const;
    /// "<socket>: <bytes sent>/<bytes received>" for every socket that has been used.
    QStringList TrafficLines() const;
    /// Closes the seat's connection, if it has one, and unloads the seat everywhere.
    void KickPlayer(int seat);
    void KickSpectator(int seat);

    // Joining

    bool Connected() const override;
    bool Administering() const override;
    /// From Connect until a seat was granted or the attempt failed.
    bool Connecting() const;
    bool ServerVerified() const;
    void Connect(const QString& host, const QString& port, const QString& password, bool spectator);
    /// Asks for no seat and leaves this table alone.
    void ConnectAsAdministrator(const QString& host, const QString& port, const QString& password);
    /// Gives up an attempt under way; a running game goes on.
    void ConnectStop();
    /// A seat that is not given up waits for its player to come back.
    void Disconnect(bool giveUpSeat);

    // Roles and questions

    void BecomeSpectator();
    void BecomePlayer();
    void RequestSealed(const QString& starterDecks, const QString& boosterPacks);
    void AnswerSealed(bool accepted);
    void AnswerControl(bool accepted);

    // Saved games

    /// "Saved Games/<name>.sav" in the program folder.
    QString SavedGamePath(const QString& name) const;
    Result SaveGame(const QString& path);
    /// A client cannot: its table is the server's.
    bool CanLoadGame() const;
    /// A file that is refused leaves the table as it was.
    Result LoadGame(const QString& path);

    /// The sockets, for the administration.
    Network& Net() const;

signals:
    /// Serving, Connected or ServerVerified may have changed.
    void ConnectionChanged();
    /// The local user has a new, empty seat, to which the deck last chosen belongs.
    void DeckLoadDue(int seat);

    void SealedAsked(const QString& player, const QString& starterDecks, const QString& boosterPacks);
    /// The question needs no answer any more.
    void SealedWithdrawn();
    void StartSealed(const QString& starterDecks, const QString& boosterPacks);
    /// That player offers to change places with the local user.
    void ControlAsked(const QString& player);
    void ControlWithdrawn();

    /// An SRVCOMMAND from that socket; from socket 0 it is the local user's.
    void AdminRecordReceived(int socket, const Record& record);

private:
    void Wire();
    void RememberServer(const QString& host, const QString& port, const QString& password, bool spectator);
    void OpenConnection(const QString& host, const QString& port, bool administer);
    void OnServerVerified();
    void OnClientClosed(bool established, bool joined);
    void AutoSaveGame();

    Startup& m_startup;
    std::unique_ptr<SessionParts> m_parts;
    std::unique_ptr<Interpreter> m_interpreter;
    QTimer m_timer;
};

} // namespace game
