/*
 * Cuts a text to 1500 characters and then to 25 lines, and marks a cut with dots.
 */
#include "game/foundation/ui/FitForBox.h"

namespace game {

QString FitForBox(const QString& text)
{
    constexpr int kMostLines = 25;
    constexpr int kMostCharacters = 1500;
    const QString shown = text.left(kMostCharacters).section('\n', 0, kMostLines - 1);
    return shown.size() < text.size() ? shown.trimmed() + "\r\n..." : text;
}

} // namespace game
