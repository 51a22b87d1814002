#pragma once

#include "game/table/commands/CommandGroup.h"

#include <QObject>

namespace game {

/// Makes the cards that come from no deck: tokens and clones.
class TokenCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    /// A seated user may clone any card that lies face up.
    bool CanClone(int number) const;
    void Clone(int number);

    QString DefaultTokenText(int cardId) const;
    /// At most 50, in a row to the right of `place`.
    void CreateTokens(int cardId, int count, const QString& text, const QPoint& place);

private:
    struct Batch;

    void CreateRemainingTokens(const Batch& batch, int remaining);
    void PlaceClone(const clsCard& source, int number);
    void PlaceToken(const clsCard& look, int number, const QPointF& corner);

    /// Ends the wait for card numbers when these commands go.
    QObject m_waiting;
};

} // namespace game
