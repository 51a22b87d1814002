#pragma once

#include "platform/Result.h"

#include <QString>

class PasswordVault;

/// What a serving game program tells of itself in a server-info file (Server<port>.svi and .rsi).
struct ServerInfo {
    QString IpAddress;
    QString Port;
    QString Password;
    QString AdminPassword;
    int Players = 0;
    int Spectators = 0;

    bool operator==(const ServerInfo&) const = default;
};

/// Reads the first line. A field that it lacks is empty.
Expected<ServerInfo> ReadServerInfo(const QString& path, const PasswordVault& vault);
Result WriteServerInfo(const QString& path, const ServerInfo& info, const PasswordVault& vault);

/// The same for the text of a file, and the line that it holds.
ServerInfo ParseServerInfo(const QString& text, const PasswordVault& vault);
QString ServerInfoLine(const ServerInfo& info, const PasswordVault& vault);
