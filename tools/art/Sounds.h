#pragma once

#include <QByteArray>
#include <QMap>

/// The table's sounds as WAV files, by their path in the program folder.
QMap<QString, QByteArray> ComposeSounds();
