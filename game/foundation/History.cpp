/*
 * Turns an incoming text into coloured segments, resolves a language message nested in it, and
 * then passes the result to the log and to the listeners. AddText works in a fixed order: split,
 * log, filter by level, decorate, show. Log echoes skip all that and go straight to Show, which
 * keeps the closing colour for the next line.
 */
#include "game/foundation/History.h"

#include "common/LanguageTable.h"
#include "game/foundation/GameLog.h"
#include "game/foundation/GameOptions.h"
#include "game/foundation/LanguageMessages.h"
#include "platform/Units.h"

#include <QTime>

namespace game {

History::History(const GameOptions& options, const LanguageTable& language, GameLog& log)
    : m_options(options)
    , m_language(language)
    , m_log(log)
{
    connect(&log, &GameLog::Echoed, this, [this](const QString& text) { Show({{text, kQuietHistoryColor}}); });
}

void History::AddText(const QString& text, bool playSound, std::optional<int> client, std::optional<int> speakerColor)
{
    QList<HistorySegment> segments;
    int level = 0;
    // This ends: a message's arguments hold no ":", so a message inside one has no arguments of its own.
    for (std::optional<QString> rest = text; rest;) {
        // Judged by the outer text: once there are segments, a resolved message cannot change the
        // level.
        if (segments.isEmpty())
            level = HistoryLevel(*rest);
        const HistoryLine line = SplitHistoryLine(*rest, playSound, m_lastColor);
        segments += line.Segments;
        rest.reset();
        if (line.LanguageMessage)
            rest = ResolveLangMessage(m_language, *line.LanguageMessage, client);
    }

    // Logged ahead of the filter and the time stamp, so hidden lines are logged too, unstamped.
    m_log.WriteLog(PlainText(segments), true);
    // With MessageLevel 2, a line of level 3 stops here, without display or sound.
    if (level > m_options.MessageLevel)
        return;

    if (speakerColor && m_options.ChatShowColors)
        segments.first().Color = ColorFromNumber(*speakerColor);
    if (m_options.TimeStampChat)
        segments.first().Text.prepend(QTime::currentTime().toString("(HH:mm:ss) "));
    Show(segments);
    if (playSound)
        emit SoundWanted();
}

void History::Show(const QList<HistorySegment>& segments)
{
    // Needs at least one segment. A filtered line does not get here and so leaves the colour
    // alone.
    m_lastColor = segments.last().Color;
    emit LineAdded(segments);
}

} // namespace game
