#pragma once

class QWidget;

namespace chat {

class Modthemes;

/// Colours a window and its controls, when themes are on and a theme file was read. Windows within it, also the
/// child windows of the main window, keep their look.
void ApplyTheme(QWidget& form, const Modthemes& theme);

/// The same whatever the switches say, for the theme editor's preview.
void PaintTheme(QWidget& form, const Modthemes& theme);

/// Gives a control the face and style of the theme's button font, at its own size. Where it may not grow or wrap,
/// the size shrinks until the caption fits.
void FitButtonFont(QWidget& control, const Modthemes& theme);

} // namespace chat
