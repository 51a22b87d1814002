#pragma once

class QWidget;
class SettingsStore;

namespace game {

class Startup;

/// Fits one control to a screen that is narrower than the virtual table: its font, its size limits and, unless a
/// layout places it, its position and size. Applying it twice scales twice.
void ApplyFormLayout(QWidget& control, const Startup& startup);

/// Keeps a window above all others, or puts it back among them, without moving it.
void SetTopMost(QWidget& window, bool onTop);

/// Shows a window, restored if it was minimised, in front and with the keyboard.
void BringUp(QWidget& window);

/// The stored window mode in which the table and the card browser start: 0, 2, 4 or 5.
int ReadWindowMode(const SettingsStore& settings);

} // namespace game
