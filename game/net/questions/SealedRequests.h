#pragma once

#include "common/Record.h"
#include "game/net/SessionContext.h"

#include <QMap>
#include <QObject>

#include <optional>

namespace game {

/// A sealed game begins when every other player who is present has agreed to it.
class SealedRequests : public QObject {
    Q_OBJECT

public:
    explicit SealedRequests(const SessionContext& context);

    // The local user
    void RequestSealed(const QString& starterDecks, const QString& boosterPacks);
    void Answer(bool accepted);

    // The host's side
    Result Request(int socket, const Record& record);
    Result Accept(int socket, const Record& record);
    Result Decline(int socket, const Record& record);
    /// A player who is alone needs nobody's consent.
    Result StartAlone(int socket, const Record& record);
    void PlayerGone(int seat);
    /// A player who comes while the question is open is asked too, and the game waits for their answer.
    void PlayerSeated(int seat);
    /// The question stays with the people who were asked.
    void PlacesChanged(int first, int second);
    /// Ends the open request, if any, without a word in the history.
    void Withdraw();

    // The host's records
    Result Asked(const Record& record);
    Result Withdrawn(const Record& record);
    Result Start(const Record& record);

signals:
    void SealedAsked(const QString& player, const QString& starterDecks, const QString& boosterPacks);
    void SealedWithdrawn();
    void StartSealed(const QString& starterDecks, const QString& boosterPacks);

private:
    struct OpenRequest {
        Record Start;
        /// Everybody concerned, by seat.
        QMap<int, QString> Names;
        QList<int> Undecided;
    };

    bool IsFromOwnSeat(int socket, const Record& record) const;
    bool Awaits(int socket, const Record& record) const;
    void StartWhenAgreed();
    void End(int textId, int seat);

    const SessionContext m_context;
    std::optional<OpenRequest> m_open;
};

} // namespace game
