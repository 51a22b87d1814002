#pragma once

#include "common/Record.h"

#include <QString>
#include <QStringList>

#include <optional>

class LanguageTable;

namespace game {

class SessionLink;
class Startup;

// A language message is a history line that travels as a text id with arguments, so that every receiver reads it in
// its own language. Arguments are given raw: the record escapes them.

/// The history record for a text: a language message while the table takes those, else the text in our language.
/// `client` is the socket to which the record is addressed, when it is not for the whole table.
Record LangMessage(const Startup& startup, int id, const QStringList& arguments = {}, std::optional<int> client = {});

/// Shows the text here and on every other table.
void SendLangMessage(const Startup& startup, SessionLink& link, int id, const QStringList& arguments = {});
/// The same, but a table that takes no language messages gets `english`.
void SendLangMessage(const Startup& startup, SessionLink& link, int id, const QStringList& arguments,
                     const QString& english);

/// The text that a received message (without its mark) stands for. `client` is the source of its record.
QString ResolveLangMessage(const LanguageTable& language, QString message, std::optional<int> client);

/// The display text of a pile's keyword or name; any other word comes back as it is.
QString LocalizeZoneName(const LanguageTable& language, const QString& name);

} // namespace game
