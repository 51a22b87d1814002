#pragma once

#include "chat/irc/protocol/ModeRules.h"

#include <QStringList>

namespace chat {

class ChannelConversation;

/// A channel's settings as the options dialog edits them.
struct ChannelOptions {
    /// The modes for which the dialog has a box, in the order in which they are sent.
    static constexpr QStringView kBoxedModes = u"itklnmps";

    QString Topic;
    QStringList Bans;
    QString Modes;
    QString Key;
    QString Limit;
};

ChannelOptions OptionsOf(const ChannelConversation& channel);

/// The TOPIC and MODE lines that turn `before` into `after`.
QStringList OptionCommands(const QString& channel, const ChannelOptions& before, const ChannelOptions& after,
                           const ModeRules& rules);

QString TopicLine(const QString& channel, const QString& topic);

} // namespace chat
