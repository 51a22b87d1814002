#pragma once

class QWidget;

namespace game {

class Startup;

/// Set this property to true on a control that paints itself: the theme passes over it and all that it holds.
inline constexpr auto kUnthemedProperty = "unthemed";

/// What every window does once it is built and named: takes its texts and, while themes are on, the theme.
void PrepareForm(QWidget& form, const Startup& startup);

/// Colours and fonts a window's controls by their kind. Without a theme file only the theme editor and the card
/// browser are dressed, in the built-in theme.
void ApplyTheme(QWidget& form, const Startup& startup);

/// Gives a control the theme's button font at its own size, and shrinks that until the caption fits a fixed width.
void FitButtonFont(QWidget& control, const Startup& startup);

} // namespace game
