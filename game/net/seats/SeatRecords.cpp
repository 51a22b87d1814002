/*
 * Writes and reads the records by which seats are asked for, granted, refused and announced. A
 * request is built from LocalUser by SeatRequest, the host answers with SeatGrant or SeatRefusal,
 * and SeatNotice announces the person, whom ReadWho rebuilds at the other end. The role travels in
 * the command itself, so SeatRecord and RoleOf must agree on its wording. Nothing is kept here
 * between calls.
 */
#include "game/net/seats/SeatRecords.h"

#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/VersionRules.h"
#include "game/table/PlayArea.h"
#include "game/table/Table.h"
#include "platform/Ansi.h"
#include "platform/Numbers.h"

namespace game {
namespace {

// GET for a player who switches gives GETPLAYERINDEXSWITCH; GOT for a new spectator gives
// GOTSPECTATORINDEX.
Record SeatRecord(const QString& verb, Role role, bool switching)
{
    return Record(verb + (role == Role::Player ? "PLAYERINDEX" : "SPECTATORINDEX") + (switching ? "SWITCH" : ""));
}

void AddWho(Record& record, const SessionContext& context, const Participant& who, const QString& version)
{
    record.Add("NAME", who.Name).Add("COLOR", who.Color).Add("WIDTH", who.Width).Add("HEIGHT", who.Height);
    // In virtual units a player's area is as wide on one table as on any other.
    record.Add("PICW", context.Startup.Screen.ScreenToVirtual(context.Table.PicPlayerWidth)).Add("VER", version);
    if (context.Startup.FeatureFlags[Feature::kPronouns])
        record.Add("MALE", who.Male ? 1 : 0);
}

} // namespace

Role RoleOf(const Record& record)
{
    // A command without the word SPECTATOR counts as a player's, whatever else it says.
    return record.Command().contains("SPECTATOR") ? Role::Spectator : Role::Player;
}

Participant* Occupant(const Startup& startup, Role role, int seat)
{
    if (role == Role::Player)
        return startup.Players[seat];
    return startup.Spectators[seat];
}

Participant LocalUser(const SessionContext& context)
{
    const Startup& startup = context.Startup;
    Participant who;
    // As the other tables will have it.
    who.Name = ThroughAnsi(startup.Options.PlayerName);
    who.Color = startup.Options.PlayerColor;
    who.Male = startup.Options.Male;
    const bool noScreen = startup.Screen.NoScreen;
    who.Width = noScreen ? kNoScreenLimit : startup.Screen.ScreenToVirtual(context.Table.MyPlayAreaWidth);
    who.Height = noScreen ? kNoScreenLimit : startup.Screen.ScreenToVirtual(context.Table.MyPlayAreaHeight);
    who.ID = startup.OwnID;
    return who;
}

Participant ReadWho(const Record& record)
{
    Participant who;
    who.Name = record.Text("NAME");
    who.Color = record.Number("COLOR");
    who.Width = record.Number("WIDTH");
    who.Height = record.Number("HEIGHT");
    // AddWho writes MALE only under kPronouns, so a record without it, or with an unreadable
    // value, gives true.
    who.Male = ParseBoolean(record.Text("MALE")).value_or(true);
    return who;
}

Record SeatRequest(const SessionContext& context, Role role, bool switching)
{
    const Participant who = LocalUser(context);
    Record record = SeatRecord("GET", role, switching);
    AddWho(record, context, who, Startup::GetVersionString());
    record.Add("PASSWORD", context.Startup.Options.GamePassword);
    // A switch needs no id, since Usher::RequestSwitch copies it from the seat already held.
    if (!switching)
        record.Add("ID", who.ID);
    return record;
}

Record SeatGrant(const SessionContext& context, Role role, bool switching, int seat, bool fresh)
{
    const QRect area = context.Table.PlayArea();
    Record record = SeatRecord("GOT", role, switching);
    // WIDTH reaches to the right edge: an area with left 100 and width 800 is sent as 900.
    record.Add("I", seat).Add("WIDTH", area.left() + area.width()).Add("HEIGHT", area.height());
    record.Add("FRESH", fresh ? 1 : 0);
    if (context.Startup.FeatureFlags[Feature::kServerVersion])
        record.Add("VER", Startup::GetVersionString());
    return record;
}

Record SeatRefusal(Role role, bool switching, const QString& reason)
{
    // TakeGrant knows a refusal by this index, which is below every seat.
    return SeatRecord("GOT", role, switching).Add("I", -1).Add("REASON", reason);
}

Record SeatNotice(const SessionContext& context, const QString& command, const Participant& who)
{
    Record record(command);
    record.Add("I", who.GetIndex());
    AddWho(record, context, who, context.Versions.ActiveVersion());
    return record;
}

void Reseat(Participant& seat, const Participant& who)
{
    // Read before the assignment, which replaces the participant as a whole. The picture of a
    // clsPlayer is not part of that and stays with the seat.
    const int index = seat.GetIndex();
    seat = who;
    seat.Init(index, who.Width, who.Height);
}

} // namespace game
