#pragma once

#include <QObject>
#include <QString>

class ProgramFolder;
class SettingsStore;

namespace game {

/// The colour theme in force.
class Modthemes : public QObject {
    Q_OBJECT

public:
    Modthemes(const SettingsStore& settings, const ProgramFolder& folder);

    bool UseThemes = false;
    /// The table's background picture, and which of the seven styles its buttons have.
    QString Background;
    int ButtonStyle = 0;

signals:
    /// The editor has put another theme in force.
    void Changed();
};

} // namespace game
