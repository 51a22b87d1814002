#pragma once

#include "game/Game.h"
#include "tests/support/game/TestStartup.h"

namespace game {

/// A running copy of the game without its windows, seated at a table of its own. It serves on loopback only.
/// A step that does not come about throws.
class TestCopy : public TestStartup {
public:
    explicit TestCopy(const QString& name, int extras = DataOnly);

    /// Yields the port.
    int Serve(const QString& password = {});
    int Port() const;
    /// Only begins the attempt.
    void Connect(int port, const QString& password = {}, bool spectator = false);
    /// Waits until the table has arrived and our avatar has reached the server.
    void Join(const TestCopy& server, bool spectator = false);
    bool HasArrived() const;

    void Run(const QString& record) { Session.Execute(Record::Parse(record)); }
    /// Brings cards of these ids into the local player's library, in this order, and waits for that.
    void AddCards(const QList<int>& ids);
    void PassTicks(int ticks);
    bool Said(const QString& part) const;
    /// Waits until the history has such a line.
    [[nodiscard]] bool Says(const QString& part) const;

    /// All that must be equal on every table, read straight from the state.
    QStringList TableText() const;

    game::Game Game;
    game::Session& Session;
    game::Table& Table;
};

/// Waits until whatever these copies have sent so far has reached all of them.
void Settle(const QList<TestCopy*>& copies);

/// A port on which nobody listened a moment ago.
int FreePort();

} // namespace game
