#include "common/ServerInfo.h"

#include "platform/Files.h"
#include "platform/PasswordVault.h"

Expected<ServerInfo> ReadServerInfo(const QString& path, const PasswordVault& vault)
{
    const Expected<QStringList> lines = ReadLines(path);
    if (!lines)
        return Failure(lines.Error());
    const QStringList fields = lines->value(0).split(u'\t');
    return ServerInfo{
        fields.value(0),         fields.value(1),        vault.Reveal(fields.value(2)), vault.Reveal(fields.value(3)),
        fields.value(4).toInt(), fields.value(5).toInt()};
}

Result WriteServerInfo(const QString& path, const ServerInfo& info, const PasswordVault& vault)
{
    const QStringList fields{info.IpAddress,
                             info.Port,
                             vault.Protect(info.Password),
                             vault.Protect(info.AdminPassword),
                             QString::number(info.Players),
                             QString::number(info.Spectators)};
    return WriteLines(path, {fields.join(u'\t')});
}
