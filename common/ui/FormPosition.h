#pragma once

#include <QString>

class QWidget;

/// "Max", "Min", or left, top, width and height in twips.
QString FormPositionText(const QWidget& window);

/// Puts a window where such a text says, keeping all of it on the screen. Any other text is ignored.
void ApplyFormPosition(QWidget& window, const QString& position);
