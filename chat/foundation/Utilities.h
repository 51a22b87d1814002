#pragma once

#include <QColor>
#include <QDateTime>

#include <array>
#include <optional>

class LanguageTable;
class SettingsStore;

namespace chat {

/// The colours of IRC, by their number.
inline constexpr std::array<QColor, 16> ColorTable = {{
    {255, 255, 255},
    {0, 0, 0},
    {0, 0, 127},
    {0, 147, 0},
    {255, 0, 0},
    {127, 0, 1},
    {156, 0, 156},
    {252, 127, 0},
    {255, 255, 0},
    {0, 252, 0},
    {0, 147, 147},
    {0, 255, 255},
    {0, 0, 252},
    {255, 0, 255},
    {127, 127, 127},
    {210, 210, 210},
}};

/// The chat program's own version.
QString GetVersionString();
/// The version that the game program recorded when it last ran.
QString GetGameVersionString(SettingsStore& store);

/// Local time minus UTC, in seconds, as in effect now. Both conversions use it, whatever moment they are given.
int GetTimeZoneBias();
qint64 DateToUnix(const QDateTime& localTime);
QString UnixToDate(qint64 seconds);

/// The text of a language message "id:client:argument:…", given without its leading middle dot.
/// Nothing when it does not begin with an id.
std::optional<QString> ResolveLangMessage(const LanguageTable& texts, QString message, const QString& clientName = {});

/// The text of a message to or from NickServ as it may be shown and logged: without `password`, and without any
/// other that a command or a reply is known to carry.
QString MaskNickServPassword(QString message, const QString& password);

} // namespace chat
