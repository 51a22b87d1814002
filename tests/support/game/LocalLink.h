#pragma once

#include "game/foundation/SessionLink.h"
#include "game/table/Table.h"

#include <QStringList>

namespace game {

/// A session without a network: applies records straight to a table, and keeps them for comparing.
class LocalLink : public SessionLink {
public:
    LocalLink(Startup& startup, Table& table);

    void Execute(const Record& record) override;
    bool Serving() const override { return IsServing; }
    bool Connected() const override { return IsConnected; }
    bool Administering() const override { return IsAdministering; }
    void GetNewCardNumbers(int count, QObject* context, std::function<void(int first)> granted) override;

    /// Runs a record given as text.
    void Run(const QString& text) { Execute(Record::Parse(text)); }
    /// Seats a player of that name.
    clsPlayer& SeatPlayer(int seat, const QString& name);
    /// The records run since the last call, as text.
    QStringList TakeRecords();
    /// Answers the requests for card numbers that were held back.
    void GrantNumbers();

    bool IsServing = false;
    /// While set, card numbers wait for GrantNumbers, as they wait for a server.
    bool IsConnected = false;
    bool IsAdministering = false;

private:
    Startup& m_startup;
    Table& m_table;
    QStringList m_records;
    QList<std::function<void()>> m_waiting;
    int m_lastNumber = 0;
};

} // namespace game
