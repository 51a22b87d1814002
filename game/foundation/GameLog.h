#pragma once

#include "common/RotatingLog.h"

#include <QObject>
#include <QString>

class ProgramFolder;

namespace game {

struct GameOptions;

/// Tavrune.log, written as the options say.
class GameLog : public QObject {
    Q_OBJECT

public:
    GameLog(const GameOptions& options, const ProgramFolder& folder);

    /// Nothing is logged before this.
    void OpenLogFile();
    /// `shown` says that the caller puts the text into the history itself.
    void WriteLog(const QString& text, bool shown = false);
    void Flush() { m_file.Flush(); }

signals:
    /// A logged text that the history is to show too.
    void Echoed(const QString& text);

private:
    const GameOptions& m_options;
    RotatingLog m_file;
};

} // namespace game
