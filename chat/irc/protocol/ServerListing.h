#pragma once

#include <QList>
#include <QStringList>

namespace chat {

/// One game server in a SERVER LIST message.
struct ListEntry {
    QString Host;
    QString Port;
    int Players = 0;
    int Spectators = 0;
    QString Password = {};
    QString AdminPassword = {};

    bool operator==(const ListEntry&) const = default;
};

/// A host name or dotted address: nothing that a command line or a list could take for something else.
bool IsPlainHost(const QString& host);
/// The text can travel as one field of an entry.
bool FitsListField(const QString& text);

/// The entries' fields, each after a ":", in as few texts of at most `room` bytes in UTF-8 as will hold them.
QStringList WriteListEntries(const QList<ListEntry>& entries, qsizetype room);
/// One entry for each port named. What is malformed is left out.
QList<ListEntry> ReadListEntries(const QStringList& fields);

} // namespace chat
