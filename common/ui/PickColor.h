#pragma once

#include <QColor>

class QWidget;
class SettingsStore;

/// Shows the colour chooser and yields the choice, or `color` when it is cancelled. The chooser's sixteen custom
/// colours are kept under `customColorsKey`.
QColor PickColor(const QColor& color, QWidget* owner, SettingsStore& settings,
                 const QString& customColorsKey = "CustomColors");
