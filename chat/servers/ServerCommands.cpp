/*
 * Turns an administration word, with or without an argument, into the record that carries the
 * command. The word's row in the table gives its text in the record and a rule for the argument,
 * by which the argument is dropped, replaced, digested, passed on or demanded.
 */
#include "chat/servers/ServerCommands.h"

#include "common/AdminProtocol.h"
#include "common/Security.h"

#include <QMap>

namespace chat {
namespace {

enum class Argument { None, Optional, Required, Digest, Everyone };

struct Form {
    const char* Word;
    Argument Takes;
};

const QMap<AdminWord, Form> kForms = {
    {AdminWord::Admin, {"ADMIN", Argument::Digest}},
    {AdminWord::BanIP, {"BANIP", Argument::Required}},
    {AdminWord::UnbanIP, {"UNBANIP", Argument::Required}},
    {AdminWord::Kick, {"KICK", Argument::Required}},
    {AdminWord::KickAll, {"KICK", Argument::Everyone}},
    {AdminWord::ListUsers, {"LISTUSERS", Argument::None}},
    {AdminWord::ShowBanList, {"SHOWBANLIST", Argument::None}},
    {AdminWord::SetPassword, {"SETPASSWORD", Argument::Required}},
    {AdminWord::Save, {"SAVE", Argument::Optional}},
    {AdminWord::Load, {"LOAD", Argument::Optional}},
    {AdminWord::Restart, {"RESTART", Argument::None}},
    {AdminWord::Down, {"DOWN", Argument::None}},
    {AdminWord::Disconnect, {"DISCONNECT", Argument::None}},
};

} // namespace

std::optional<Record> ServerCommandRecord(AdminWord word, const std::optional<QString>& argument)
{
    // The map is const, so a word without a row would come back as a null Word with
    // Argument::None. A new AdminWord needs a row above.
    const Form form = kForms[word];
    if (form.Takes == Argument::None)
        return AdminCommandRecord(form.Word);
    if (form.Takes == Argument::Everyone)
        return AdminCommandRecord(form.Word, "ALL");
    // An empty string counts as an argument. Past this check only an Optional one can be absent,
    // so the digest below has a value to work on.
    if (!argument && form.Takes != Argument::Optional)
        return std::nullopt;
    return AdminCommandRecord(form.Word, form.Takes == Argument::Digest ? MD5String(*argument) : argument);
}

} // namespace chat
