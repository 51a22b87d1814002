#pragma once

#include <QString>

// The text lines with which a game server answers its administrator.

namespace chat {

class clsServer;

enum class Reply {
    PasswordWanted,
    AdminAlreadyConnected,
    PasswordAccepted,
    PasswordRefused,
    CommandsSwitchedOff,
    PlayersHeading,
    SpectatorsHeading,
    BansHeading,
    Unbanned,
    Other,
};

/// By its English wording or by its language text id, whichever the server uses.
Reply RecogniseReply(QStringView text);

/// A refused or failed Save or Load, which its administrator must hear of whether or not he listens to the server.
bool IsSavedGameRefusal(QStringView text);

/// A ban that the server turned down, "<address><Tab>! <words>: <reason>" in whichever of the game's languages it
/// speaks, as against a ban that took, "<address><Tab>! <words>".
bool IsBanRefusal(QStringView text);

/// The count with which the server says that it has saved a ban or an unban.
bool IsBanListSaved(QStringView text);

/// What a line turned out to be.
struct LineEffect {
    bool ListsChanged = false;
    bool Shown = false;
};

/// Takes a line into the server's lists when it is a heading, or an entry of the list that is arriving.
LineEffect ReadListLine(clsServer& server, const QString& text);

} // namespace chat
