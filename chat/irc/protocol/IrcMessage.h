#pragma once

#include <QStringList>

namespace chat {

/// One line as the IRC grammar cuts it.
struct IrcMessage {
    QString Source;
    /// In upper case.
    QString Command;
    QStringList Parameters;
    /// The last parameter came after " :".
    bool HasTrailing = false;
};

/// The line without the tags that a server may put before it.
QStringView WithoutTags(QStringView line);
IrcMessage SplitIrcLine(QStringView line);

bool IsChannelName(QStringView name);
/// Nicks, channels and servers are the same whatever their letter case.
bool SameName(QStringView first, QStringView second);

constexpr QChar kCtcpDelimiter = u'\x01';

QString PrivmsgLine(const QString& target, const QString& text);
QString NoticeLine(const QString& target, const QString& text);
QString CtcpText(const QString& text);

} // namespace chat
