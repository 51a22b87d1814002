#pragma once

#include "common/Record.h"

#include <functional>

class QObject;

namespace game {

/// The network session as the table, the decks and the tools see it.
class SessionLink {
public:
    virtual ~SessionLink() = default;

    /// Runs a record as the local user's command: applied here at once, then relayed to every other table.
    virtual void Execute(const Record& record) = 0;

    virtual bool Serving() const = 0;
    virtual bool Connected() const = 0;
    /// While the connection was opened only to administer a server, our version in force is not that server's concern.
    virtual bool Administering() const { return false; }

    /// Calls `granted` with the first of `count` consecutive free card numbers: at once, or on a client when the
    /// server has answered. It is not called when `context` dies, the connection ends or no block is free.
    virtual void GetNewCardNumbers(int count, QObject* context, std::function<void(int first)> granted) = 0;
};

} // namespace game
