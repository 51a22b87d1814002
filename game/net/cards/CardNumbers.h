#pragma once

#include "common/Record.h"
#include "game/net/SessionContext.h"

#include <QPointer>

#include <deque>
#include <functional>

namespace game {

/// Hands out card numbers on the host, and waits for them on behalf of the local user.
class CardNumbers {
public:
    explicit CardNumbers(const SessionContext& context);

    void GetNewCardNumbers(int count, QObject* owner, std::function<void(int first)> granted);
    Result Request(int socket, const Record& record);
    Result Answered(const Record& record);
    /// Gives up the actions that wait.
    void ServerLeft() { m_waiting.clear(); }

private:
    struct Wait {
        QPointer<QObject> Owner;
        bool HasOwner;
        std::function<void(int)> Granted;
    };

    /// 0 when no such block is free.
    int TakeBlock(int count);
    int FindBlock(int from, int count) const;

    const SessionContext m_context;
    int m_lastNumber = 0;
    /// The answers come in this order.
    std::deque<Wait> m_waiting;
};

} // namespace game
