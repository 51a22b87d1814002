/*
 * Carries out or collects what a record causes beyond the table: history lines, sounds and further
 * records. Quiet is checked in Write, Play and FollowUp, so executors can report without asking
 * whether the table is being restored.
 */
#include "game/table/executors/Effects.h"

#include <utility>

namespace game {
namespace {

constexpr int kTextPileCounts = 9202;

} // namespace

Effects::Effects(Startup& startup)
    : m_startup(startup)
{
}

void Effects::Write(const QString& text, bool playSound)
{
    if (!Quiet)
        m_startup.History.AddText(text, playSound);
}

void Effects::Play(QString GameOptions::*sound)
{
    if (!Quiet)
        m_startup.PlaySoundFile(m_startup.Options.*sound);
}

void Effects::ReportPileCounts(const clsPlayer& player)
{
    const GameOptions& options = m_startup.Options;
    const std::pair<bool, const clsDeck*> piles[] = {{options.ShowPlayerLibraryCount, &player.Library},
                                                     {options.ShowPlayerHandCount, &player.Hand},
                                                     {options.ShowPlayerGraveCount, &player.Graveyard}};
    QStringList counts;
    // With library and hand wanted, the joined list reads like "Library 53, Hand 7".
    for (const auto& [wanted, pile] : piles) {
        if (wanted)
            counts << m_startup.LocalizeZoneName(pile->GetName()) + ' ' + QString::number(pile->GetCount());
    }
    // ShowPlayerDeckCount switches the whole line, while the three options above choose its parts;
    // with none of them chosen there is no line.
    if (options.ShowPlayerDeckCount && !counts.isEmpty())
        Say(kTextPileCounts, player.Name, counts.join(", "));
}

void Effects::FollowUp(const Record& record)
{
    if (!Quiet)
        m_followUps.append(record);
}

QList<Record> Effects::TakeFollowUps()
{
    // Empties the list while returning it, so a record is handed out once.
    return std::exchange(m_followUps, {});
}

QString CardSegment(const QString& name)
{
    return "\t#" + name + "\t.";
}

} // namespace game
