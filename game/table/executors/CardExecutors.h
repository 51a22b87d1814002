#pragma once

#include "game/table/executors/ExecutorGroup.h"

namespace game {

/// The records that make a card or mark one in play.
class CardExecutors : public ExecutorGroup {
public:
    using ExecutorGroup::ExecutorGroup;

    Result CreateCard(const Record& record);
    Result PlayCard(const Record& record);
    Result TapCard(const Record& record);
    Result SetCardState(const Record& record);
    Result UnstateAll(const Record& record);
    Result SetCounter(const Record& record);
    Result SetCardText(const Record& record);
    Result GiveCardControlTo(const Record& record);

private:
    void ChangeState(clsCard& card, int state);
    void ChangeText(clsCard& card, const QString& text);
    QString ControllerName(const clsCard& card) const;
    QString CardName(const clsCard& card) const;
};

/// Ends every attack, block, effect and target on the table's cards.
void ClearActionFlags(Table& table);

} // namespace game
