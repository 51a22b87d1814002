#pragma once

#include "game/table/commands/CommandGroup.h"

namespace game {

/// What the user does to their own seat, and to the other players.
class PlayerCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // For the local player's seat only.
    void ChangeLife(int seat, int amount);
    /// Takes the number with which the text begins.
    void SetLife(int seat, const QString& typed);
    /// Drops the colons, which would split the arguments of a language message.
    void SetName(int seat, QString name);
    /// Offers to change places with the player at `other`.
    void RequestGiveControlTo(int seat, int other);

    // For the local user, playing or watching.
    void ChangeName(const QString& name);
    void ChangeColor(int color);
    void Say(const QString& sentence);
    /// A spectator has no deck to offer.
    void AllowSaving(bool allowed);

    // For any seat.
    void Target(int seat);
    void Slap(int seat);
    /// ShownPiles::Graveyard hides the three further piles.
    void ShowPiles(int seat, ShownPiles shown);

    bool MayKick(int seat) const;
    /// Tells the table of the server's traffic, a line for each connection.
    void ReportServerStatus(const QStringList& trafficLines);

private:
    void SendLife(int seat, double life);
    void SendForSeat(const QString& command, int seat);
    /// `SETPLAYER<what>` or `SETSPECTATOR<what>` for the local user's seat.
    Record OwnSeatRecord(const QString& what) const;
};

} // namespace game
