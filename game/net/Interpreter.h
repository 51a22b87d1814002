#pragma once

#include "common/Record.h"
#include "platform/Result.h"

#include <QObject>

#include <optional>

namespace game {

class Network;
class Table;
struct SessionParts;

/// Decides what becomes of each record: whether its sender may send it, who carries it out, and who hears of it.
/// A record that is refused changes nothing, goes no further and is logged.
class Interpreter : public QObject {
    Q_OBJECT

public:
    explicit Interpreter(SessionParts& parts);

    /// A command of the local user.
    void Execute(const Record& record);

signals:
    void AdminRecordReceived(int socket, const Record& record);

private:
    // On the host
    void FromClient(int socket, const Record& record);
    void FromConnectionWithoutSeat(int socket, const Record& record);
    Result Request(int socket, const Record& record);
    Result ForwardTableRecord(int socket, const Record& record);
    bool IsAboutOwnSeat(int socket, const Record& record) const;

    // On a client, and for the host's own user
    void FromServer(const Record& record);
    bool FollowVersion(const Record& record);
    Result Obey(const Record& record);
    Result ObeyAtTable(const Record& record);

    Result RunTableRecord(const Record& record);
    Result Apply(const Record& record, std::optional<int> source);
    void AfterTableRecord(const Record& record);
    void LogRefusal(const Result& outcome, const Record& record, std::optional<int> source) const;

    SessionParts& m_parts;
    Network& m_net;
    Table& m_table;
    /// What we run because of a peer's record is an answer and leaves without a pause. Otherwise a burst of such
    /// records would hold up every queue for minutes.
    bool m_answering = false;
};

} // namespace game
