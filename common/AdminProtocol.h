#pragma once

#include "common/Record.h"

#include <QStringList>

#include <optional>

// Administration commands as both programs write them.

/// The items of a typed line such as "kick:Bob+banip", each cut at ':' into its word and arguments.
/// An item that mentions a ban comes first, since a kicked player has no address left to ban.
QList<QStringList> SplitAdminLine(QStringView line);

/// What stands for a command word on the wire: the digest of the word in capitals.
QString WordToken(const QString& word);

/// "=SRVCOMMAND;VALUE=<token>[:<argument>]"
Record AdminCommandRecord(const QString& word, const std::optional<QString>& argument = {});

/// A command's VALUE as the server reads it: the argument is all that follows the first ':'.
struct AdminCommand {
    QString Token;
    std::optional<QString> Argument;
};
AdminCommand ParseAdminCommand(const QString& value);
