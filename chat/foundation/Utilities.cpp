/*
 * Small helpers for version texts, time conversion, numbered language messages and the masking of
 * passwords. The two date conversions apply the same current UTC offset in opposite directions, so
 * they agree as long as it does not change between them.
 */
#include "chat/foundation/Utilities.h"

#include "chat/foundation/RegKeys.h"
#include "common/LanguageTable.h"
#include "common/Product.h"
#include "common/RotatingLog.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

namespace chat {

QString GetVersionString()
{
    return kChatVersion;
}

QString GetGameVersionString(SettingsStore& store)
{
    return RegKeys::GameKey(store).GetRegValue("Version", "1.3.505");
}

int GetTimeZoneBias()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

qint64 DateToUnix(const QDateTime& localTime)
{
    // The local clock reading is taken as if it were UTC, then corrected. At one hour ahead of
    // UTC, 01:00 on 1 January 1970 reads as 3600, and less the bias of 3600 that is 0.
    return QDateTime(localTime.date(), localTime.time(), Qt::UTC).toSecsSinceEpoch() - GetTimeZoneBias();
}

QString UnixToDate(qint64 seconds)
{
    return GeneralDateText(QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, GetTimeZoneBias()));
}

std::optional<QString> ResolveLangMessage(const LanguageTable& texts, QString message, const QString& clientName)
{
    constexpr int kFirstArgument = 2;
    // "12:bob:x" gives the id 12 and the argument list {"x"}; the client field at index 1 is
    // passed over.
    const QStringList fields = message.replace("<CLI>", clientName).split(u':');
    const std::optional<int> id = ParseInteger(fields.first());
    if (!id)
        return std::nullopt;
    return texts.GetLangText(*id, texts.MessageArguments(*id, fields.mid(kFirstArgument)));
}

QString MaskNickServPassword(QString message, const QString& password)
{
    // Group 1 keeps the command or phrase, and everything after it is replaced: "GHOST bob abc"
    // becomes "GHOST bob ********".
    static const QRegularExpression kBeforePassword(
        R"(^(\s*(?:IDENTIFY|ID|LOGIN|REGISTER|SET\s+PASSWORD|(?:GHOST|RECOVER|REGAIN|RELEASE|DROP|SETPASS)\s+\S+)\s+)"
        R"(|.*?\b(?:with the password|password is(?! incorrect)|password for \S+ has been changed to)\s+)\S.*)",
        QRegularExpression::CaseInsensitiveOption);
    const QString mask = "********";

    message.replace(kBeforePassword, "\\1" + mask);
    // Replacing an empty text would insert the mask between all characters.
    return password.isEmpty() ? message : message.replace(password, mask);
}

} // namespace chat
