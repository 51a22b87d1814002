#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace game {

struct GameOptions;

/// A server that -CONNECT names.
struct ConnectRequest {
    QString Host;
    QString Port;
    QString Password;

    bool operator==(const ConnectRequest&) const = default;
};

/// What the command line asks for beyond the options that it overrides.
struct CommandLine {
    /// The line for a restart or a further instance, which must not start instances of its own.
    QStringList Arguments;
    /// A side that was not given is 0 or less.
    QSize Screen;
    bool HasMainDir = false;
    bool HasImageDir = false;
    QString StartPort;
    int InstancesLeft = 0;
    QList<ConnectRequest> Servers;
    bool Spectate = false;

    /// Reads the words after the program's name and overrides `options` for this run.
    /// Nothing when a word is neither a switch nor a switch's argument.
    static std::optional<CommandLine> Read(const QStringList& words, GameOptions& options);
};

} // namespace game
