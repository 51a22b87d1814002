/*
 * Sends records about life, names, colours, requests and chat. Life changes meet in SendLife,
 * which checks seat and range. Name and colour are stored as options first, and are sent just when
 * the user takes part in the table; OwnSeatRecord then picks the player's or the spectator's form.
 * Commands aimed at any player go through SendForSeat.
 */
#include "game/table/commands/PlayerCommands.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr int kTextServerStatus = 9126;

// In the order of ShownPiles.
constexpr const char* kShowCommands[] = {"HIDEREMOVED", "SHOWREMOVED", "SHOWTEMPSTACK", "SHOWSIDEBOARD"};

} // namespace

void PlayerCommands::ChangeLife(int seat, int amount)
{
    // Added as doubles, since an int sum could overflow: 2147483647 + 1 becomes 2147483648, which
    // SendLife then drops.
    SendLife(seat, double(m_table.Seat(seat).Life) + amount);
}

void PlayerCommands::SetLife(int seat, const QString& typed)
{
    SendLife(seat, LeadingNumber(typed));
}

void PlayerCommands::SendLife(int seat, double life)
{
    // A NaN fails these comparisons and is dropped too. Both limits are whole numbers, so rounding
    // cannot carry a value past them.
    if (OwnSeat(seat) && life >= std::numeric_limits<int>::min() && life <= std::numeric_limits<int>::max())
        Send(Record("SETLIFE").Add("I", seat).Add("VALUE", RoundHalfEven(life)));
}

void PlayerCommands::SetName(int seat, QString name)
{
    // A name of nothing but colons ends up empty, and ChangeName ignores it.
    if (OwnSeat(seat))
        ChangeName(name.remove(':'));
}

void PlayerCommands::RequestGiveControlTo(int seat, int other)
{
    if (OwnSeat(seat) && other != seat && m_table.IsPresent(other))
        Send(Record("REQUESTGIVECONTROLTO").Add("I", seat).Add("C", other).Add("B", m_startup.LocalPlayerIndex));
}

void PlayerCommands::ChangeName(const QString& name)
{
    if (name.isEmpty())
        return;

    m_startup.SetOption(&GameOptions::PlayerName, name);
    if (m_startup.LocalParticipant())
        Send(OwnSeatRecord("NAME").Add("TEXT", name));
}

void PlayerCommands::ChangeColor(int color)
{
    m_startup.SetOption(&GameOptions::PlayerColor, color);
    if (m_startup.LocalParticipant())
        Send(OwnSeatRecord("COLOR").Add("VALUE", color));
}

Record PlayerCommands::OwnSeatRecord(const QString& what) const
{
    // A local user without a seat is taken for a spectator, so callers check LocalParticipant
    // first.
    if (ChoosePlayer())
        return Record("SETPLAYER" + what).Add("I", m_startup.LocalPlayerIndex);
    return Record("SETSPECTATOR" + what).Add("I", m_startup.LocalSpectatorIndex);
}

void PlayerCommands::Say(const QString& sentence)
{
    Send(Record("H").Add("T", "*" + m_startup.GetLocalName() + "\t# " + sentence));
}

void PlayerCommands::AllowSaving(bool allowed)
{
    if (const clsPlayer* player = ChoosePlayer())
        Send(Record("ALLOWSAVING").Add("I", player->GetIndex()).Add("C", allowed ? kWireTrue : 0));
}

void PlayerCommands::Target(int seat)
{
    SendForSeat("TARGETPLAYER", seat);
}

void PlayerCommands::Slap(int seat)
{
    SendForSeat("SLAPPLAYER", seat);
}

void PlayerCommands::ShowPiles(int seat, ShownPiles shown)
{
    // The enum value is the index: a ShownPiles value without an entry in the array would read
    // past its end.
    SendForSeat(kShowCommands[int(shown)], seat);
}

void PlayerCommands::SendForSeat(const QString& command, int seat)
{
    if (m_table.Player(seat))
        Send(Record(command).Add("I", seat));
}

bool PlayerCommands::MayKick(int seat) const
{
    return m_link.Serving() && m_table.Player(seat) && !m_table.HasControl(seat);
}

void PlayerCommands::ReportServerStatus(const QStringList& trafficLines)
{
    if (!m_link.Serving())
        return;

    // The heading comes first, so two traffic lines make a text of three lines, the last one ended
    // by the added break.
    const QStringList lines = QStringList{m_startup.GetLangText(kTextServerStatus)} + trafficLines;
    Send(Record("H").Add("T", lines.join("\r\n") + "\r\n"));
}

} // namespace game
