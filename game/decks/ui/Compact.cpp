/*
 * Builds buttons whose caption starts as the digits of a text id and whose size follows that
 * caption's font metrics plus padding.
 */
#include "game/decks/ui/Compact.h"

namespace game {

CompactButton::CompactButton(const QString& name, int textId, const QString& toolTip)
    : QPushButton(QString::number(textId))
{
    setObjectName(name);
    setToolTip(toolTip);
}

QSize CompactButton::sizeHint() const
{
    constexpr QSize kPadding(14, 7);
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + kPadding;
}

} // namespace game
