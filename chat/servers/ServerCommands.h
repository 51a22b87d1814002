#pragma once

#include "common/Record.h"

#include <optional>

namespace chat {

enum class AdminWord {
    Admin,
    BanIP,
    UnbanIP,
    Kick,
    KickAll,
    ListUsers,
    ShowBanList,
    SetPassword,
    Save,
    Load,
    Restart,
    Down,
    Disconnect,
};

/// The record for an administration command; nothing when the word needs an argument and has none.
/// The word and its argument never meet as text, so no name or password can turn one command into another.
std::optional<Record> ServerCommandRecord(AdminWord word, const std::optional<QString>& argument = {});

} // namespace chat
