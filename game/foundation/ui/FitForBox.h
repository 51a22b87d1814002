#pragma once

#include <QString>

namespace game {

/// The beginning of a text of any length. A message box does not scroll, and its buttons must stay on the screen.
QString FitForBox(const QString& text);

} // namespace game
