#pragma once

#include <QList>
#include <QSet>

namespace game {

class Startup;

/// Sees to the data of the cards on the table, and holds a deck's legality report back until that data is in.
class CardData {
public:
    explicit CardData(Startup& startup);

    /// Registers what the catalogue has, and returns the ids that must newly be asked for.
    QList<int> Register(const QList<int>& cardIds);
    void Answered(int cardId);
    void JudgeWhenAnswered(int seat);
    /// Awaits nothing any more.
    void Clear();

private:
    void ReportDueVerdicts();

    Startup& m_startup;
    QSet<int> m_awaited;
    QList<int> m_verdictsDue;
};

} // namespace game
