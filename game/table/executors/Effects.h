#pragma once

#include "common/Record.h"
#include "game/foundation/Startup.h"

namespace game {

/// What a record causes beside its change to the table: history lines, sounds and further commands.
class Effects {
public:
    explicit Effects(Startup& startup);

    /// While the table is being restored, nothing is news.
    bool Quiet = false;

    template <typename... Arguments>
    void Say(int textId, const Arguments&... arguments)
    {
        Write(m_startup.GetLangText(textId, arguments...), false);
    }
    /// With the chat sound, unless the line is about the local player's own doing.
    template <typename... Arguments>
    void Alert(int seat, int textId, const Arguments&... arguments)
    {
        Write(m_startup.GetLangText(textId, arguments...), seat != m_startup.LocalPlayerIndex);
    }

    void Play(QString GameOptions::*sound);
    /// The counts of those piles that the options ask for.
    void ReportPileCounts(const clsPlayer& player);

    void FollowUp(const Record& record);
    QList<Record> TakeFollowUps();

private:
    void Write(const QString& text, bool playSound);

    Startup& m_startup;
    QList<Record> m_followUps;
};

/// A card's name as an argument of a history line: in the colour of cards, and that of table actions after it.
QString CardSegment(const QString& name);

} // namespace game
