/*
 * Turns one server's details into a single line of six tab-separated fields and back, with both
 * passwords passing through the vault each way. The field order is written out in both
 * ParseServerInfo and ServerInfoLine, so the two must change together.
 */
#include "common/ServerInfo.h"

#include "platform/Files.h"
#include "platform/PasswordVault.h"

#include <QStringList>

Expected<ServerInfo> ReadServerInfo(const QString& path, const PasswordVault& vault)
{
    const Expected<QString> text = ReadTextFile(path);
    if (!text)
        return Failure(text.Error());
    return ParseServerInfo(*text, vault);
}

Result WriteServerInfo(const QString& path, const ServerInfo& info, const PasswordVault& vault)
{
    return WriteLines(path, {ServerInfoLine(info, vault)});
}

ServerInfo ParseServerInfo(const QString& text, const PasswordVault& vault)
{
    // Reading past the end with value() gives an empty string, so a short line is accepted, and
    // toInt() makes an absent or non-numeric count 0.
    const QStringList fields = SplitLines(text).value(0).split(u'\t');
    return ServerInfo{
        fields.value(0),         fields.value(1),        vault.Reveal(fields.value(2)), vault.Reveal(fields.value(3)),
        fields.value(4).toInt(), fields.value(5).toInt()};
}

QString ServerInfoLine(const ServerInfo& info, const PasswordVault& vault)
{
    const QStringList stored = vault.ProtectAll({info.Password, info.AdminPassword});
    const QStringList fields{info.IpAddress,
                             info.Port,
                             stored[0],
                             stored[1],
                             QString::number(info.Players),
                             QString::number(info.Spectators)};
    return fields.join(u'\t');
}
