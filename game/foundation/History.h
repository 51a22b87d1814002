#pragma once

#include "common/HistoryMarkers.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class LanguageTable;

namespace game {

class GameLog;
struct GameOptions;

/// The table's history. Turns marked texts and language messages into coloured lines, logs them all, and hands those
/// that the message level lets through to whoever shows them.
class History : public QObject {
    Q_OBJECT

public:
    History(const GameOptions& options, const LanguageTable& language, GameLog& log);

    /// `client` is the source of the record that brought the text. `speakerColor` (0x00BBGGRR) is a chat line's COLOR.
    void AddText(const QString& text, bool playSound = false, std::optional<int> client = {},
                 std::optional<int> speakerColor = {});

signals:
    /// One whole line, time stamp included, without a line end.
    void LineAdded(const QList<HistorySegment>& segments);
    void SoundWanted();

private:
    void Show(const QList<HistorySegment>& segments);

    const GameOptions& m_options;
    const LanguageTable& m_language;
    GameLog& m_log;
    QColor m_lastColor = kQuietHistoryColor;
};

} // namespace game
