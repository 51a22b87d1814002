/*
 * Applies the records about players, spectators and a player's area. State lives in two places
 * that are changed differently: a SeatState is copied from the table, altered and handed back
 * through SetSeat, whereas fields of a player are written in place and followed by
 * NotifySeatChanged. Rename and Recolor work on a Participant and so serve players and spectators
 * alike; their callers send the notice that fits, and only after success.
 */
#include "game/table/executors/SeatExecutors.h"

namespace game {
namespace {

constexpr int kTextForbidsSaving = 9032;
constexpr int kTextAllowsSaving = 9033;
constexpr int kTextLife = 9260;
constexpr int kTextRenamed = 9261;
constexpr int kTextRecolored = 9262;
constexpr int kTextTargeted = 9263;
constexpr int kTextNoLongerTargeted = 9264;
constexpr int kTextSlapped = 9265;

} // namespace

Result SeatExecutors::SetLife(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;
    const std::optional<int> life = record.StrictNumber("VALUE");
    if (!life)
        return kMalformed;

    SeatState state = m_table.Seat(player->GetIndex());
    // std::exchange stores the new life and yields the old one, so going from 20 to 17 gives -3.
    // The difference is taken in 64 bits because two ints can lie further apart than an int can
    // hold.
    const qint64 change = qint64(*life) - std::exchange(state.Life, *life);
    m_table.SetSeat(player->GetIndex(), state);
    // Only a gain needs its sign added, as a negative number brings its own. Setting the same life
    // again says nothing.
    if (change != 0)
        m_effects.Say(kTextLife, player->Name, *life, (change > 0 ? "+" : "") + QString::number(change));
    return {};
}

Result SeatExecutors::SetDeckName(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    player->Deckname = record.Text("NAME");
    m_table.NotifySeatChanged(player->GetIndex());
    return {};
}

Result SeatExecutors::SetAllowSaving(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    // Any number other than 0 in C allows saving.
    player->AllowSaving = record.Number("C") != 0;
    m_table.NotifySeatChanged(player->GetIndex());
    m_effects.Alert(player->GetIndex(), player->AllowSaving ? kTextAllowsSaving : kTextForbidsSaving, player->Name);
    return {};
}

Result SeatExecutors::SetPlayerName(const Record& record)
{
    Result renamed = Rename(PlayerAt(record, "I"), record);
    // Success implies that PlayerAt found a seat under I, so the number can be read again without
    // a check.
    if (renamed)
        m_table.NotifySeatChanged(record.Number("I"));
    return renamed;
}

Result SeatExecutors::SetSpectatorName(const Record& record)
{
    Result renamed = Rename(SpectatorAt(record), record);
    if (renamed)
        m_table.NotifySpectatorsChanged();
    return renamed;
}

Result SeatExecutors::SetPlayerColor(const Record& record)
{
    Result recolored = Recolor(PlayerAt(record, "I"), record);
    if (recolored)
        m_table.NotifySeatChanged(record.Number("I"));
    return recolored;
}

Result SeatExecutors::SetSpectatorColor(const Record& record)
{
    Result recolored = Recolor(SpectatorAt(record), record);
    if (recolored)
        m_table.NotifySpectatorsChanged();
    return recolored;
}

Result SeatExecutors::TargetPlayer(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    // The record flips the mark and carries no wanted state, so applying it twice restores the
    // first one.
    player->Targeted = !player->Targeted;
    m_table.NotifySeatChanged(player->GetIndex());
    m_effects.Say(player->Targeted ? kTextTargeted : kTextNoLongerTargeted, player->Name);
    return {};
}

Result SeatExecutors::SlapPlayer(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    // Nothing on the table changes; the record consists of its message and sound.
    m_effects.Say(kTextSlapped, player->Name);
    m_effects.Play(&GameOptions::SoundSlap);
    return {};
}

Result SeatExecutors::MovePlayer(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "SOURCE");
    if (!player)
        return kNoSuchSeat;
    const std::optional<QPoint> corner = PositionIn(record);
    if (!corner)
        return kMalformed;

    // Only x is limited: a corner at (-40, 25) is stored as (0, 25).
    SeatState state = m_table.Seat(player->GetIndex());
    // Left of the window is drawn like its edge, and this way no move lands on kUnmovedArea.
    state.Position = {std::max(corner->x(), 0), corner->y()};
    m_table.SetSeat(player->GetIndex(), state);
    return {};
}

Result SeatExecutors::ShowPiles(ShownPiles shown, const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    // Showing one pile never hides another.
    SeatState state = m_table.Seat(player->GetIndex());
    // Graveyard is the way back to the smallest view and is taken as it is. Otherwise the greater
    // value wins, so the order of the ShownPiles enumerators matters: a request below the present
    // value changes nothing.
    state.Shown = shown == ShownPiles::Graveyard ? shown : std::max(shown, state.Shown);
    m_table.SetSeat(player->GetIndex(), state);
    return {};
}

Result SeatExecutors::UnloadPlayer(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    m_table.UnloadPlayer(player->GetIndex());
    return {};
}

Result SeatExecutors::UnloadSpectator(const Record& record)
{
    const clsSpectator* spectator = SpectatorAt(record);
    if (!spectator)
        return kNoSuchSeat;

    m_table.UnloadSpectator(spectator->GetIndex());
    return {};
}

clsSpectator* SeatExecutors::SpectatorAt(const Record& record) const
{
    // Without a valid number, index -1 is looked up. The result can be null, which callers must
    // test or pass on to Rename or Recolor, where it is refused.
    return m_startup.Spectators[record.StrictNumber("I").value_or(-1)];
}

Result SeatExecutors::Rename(Participant* participant, const Record& record)
{
    if (!participant)
        return kNoSuchSeat;
    const QString name = record.Text("TEXT");
    if (name.isEmpty())
        return kMalformed;

    // Tells the old name and then the new one: std::exchange stores `name` and returns what stood
    // there before. An unchanged name is told as well.
    m_effects.Say(kTextRenamed, std::exchange(participant->Name, name), name);
    return {};
}

Result SeatExecutors::Recolor(Participant* participant, const Record& record)
{
    if (!participant)
        return kNoSuchSeat;
    const std::optional<int> color = record.StrictNumber("VALUE");
    if (!color)
        return kMalformed;

    // Unlike a renaming, a colour equal to the present one succeeds without a message.
    if (std::exchange(participant->Color, *color) != *color)
        m_effects.Say(kTextRecolored, participant->Name);
    return {};
}

} // namespace game
