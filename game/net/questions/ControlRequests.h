#pragma once

#include "common/Record.h"
#include "game/net/SessionContext.h"

#include <QMap>
#include <QObject>

#include <optional>

namespace game {

class Seating;

/// A player offers another to change places, cards staying where they are.
class ControlRequests : public QObject {
    Q_OBJECT

public:
    ControlRequests(const SessionContext& context, Seating& seating);

    /// The local user's answer to the last question.
    void Answer(bool accepted);

    // The host's side
    Result Request(int socket, const Record& record);
    Result PlayerAnswered(int socket, const Record& record);

    // The host's records
    Result Asked(const Record& record);
    Result Granted(const Record& record);
    Result Denied(const Record& record);

    /// Drops the offers that the person in that seat made or got.
    void PlayerGone(int seat);
    void Clear();

signals:
    void ControlAsked(const QString& player);
    void ControlWithdrawn();

private:
    const SessionContext m_context;
    Seating& m_seating;
    /// On the host: for each seat that was asked, the seat that it was offered.
    QMap<int, int> m_offers;
    /// The seat that the local user was offered.
    std::optional<int> m_offered;
};

} // namespace game
