/*
 * Packs a text id and its arguments into a history record, and unpacks such a message into text of
 * the reader's language. The packed form is id, client and arguments joined by colons behind a
 * mark. LangMessage writes it and the senders run it through the session link. ResolveLangMessage
 * reads it once the mark is gone, translating zone names on the way.
 */
#include "game/foundation/LanguageMessages.h"

#include "common/HistoryMarkers.h"
#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"

#include <QHash>

namespace game {
namespace {

// Holds the client's place in a message for the whole table; the receiver fills it in.
constexpr auto kAnyClient = "<CLI>";

constexpr int kTextSideboard = 5018;
constexpr int kTextRemoved = 5019;
constexpr int kTextHand = 5020;
constexpr int kTextTempStack = 5021;
constexpr int kTextLibrary = 5022;
constexpr int kTextGraveyard = 5023;
constexpr int kTextPlay = 5031;

// Keys are upper case, as LocalizeZoneName looks them up that way. Several spellings share a text:
// "Temp" and "TEMP STACK" both give 5021.
const QHash<QString, int> kZoneTexts = {
    {"LIBRARY", kTextLibrary},      {"GRAVEYARD", kTextGraveyard}, {"GRAVE", kTextGraveyard},
    {"REMOVED", kTextRemoved},      {"REM.", kTextRemoved},        {"TEMPSTACK", kTextTempStack},
    {"TEMP STACK", kTextTempStack}, {"TEMP", kTextTempStack},      {"SIDEBOARD", kTextSideboard},
    {"SB", kTextSideboard},         {"HAND", kTextHand},           {"PLAY", kTextPlay},
};

Record HistoryRecord(const QString& text)
{
    return Record("H").Add("T", text);
}

} // namespace

Record LangMessage(const Startup& startup, int id, const QStringList& arguments, std::optional<int> client)
{
    if (!startup.FeatureFlags[Feature::kLanguageMessages])
        return HistoryRecord(startup.Language.GetLangText(id, arguments));

    // Id 5 with the arguments Ann and HAND and no client gives "5:<CLI>:Ann:HAND" after the mark.
    const QStringList head = {QString::number(id), client ? QString::number(*client) : kAnyClient};
    return HistoryRecord(kLanguageMessageMark + (head + arguments).join(':'));
}

void SendLangMessage(const Startup& startup, SessionLink& link, int id, const QStringList& arguments)
{
    link.Execute(LangMessage(startup, id, arguments));
}

void SendLangMessage(const Startup& startup, SessionLink& link, int id, const QStringList& arguments,
                     const QString& english)
{
    // LangMessage would fall back to our own language here, hence the separate branch for the
    // English text.
    if (startup.FeatureFlags[Feature::kLanguageMessages])
        SendLangMessage(startup, link, id, arguments);
    else
        link.Execute(HistoryRecord(english));
}

QString ResolveLangMessage(const LanguageTable& language, QString message, std::optional<int> client)
{
    // Without a client the placeholder becomes an empty field rather than vanishing, so the
    // arguments still start at the third field. The replacement covers the whole message,
    // arguments included.
    const QStringList fields = message.replace(kAnyClient, client ? QString::number(*client) : QString()).split(':');

    // After the id and the client come the arguments. The first is a name, even of someone called "Hand".
    const int id = fields.first().toInt();
    QStringList arguments = language.MessageArguments(id, fields.mid(2));
    for (qsizetype i = 1; i < arguments.size(); ++i)
        arguments[i] = LocalizeZoneName(language, arguments[i]);
    return language.GetLangText(id, arguments);
}

QString LocalizeZoneName(const LanguageTable& language, const QString& name)
{
    const auto text = kZoneTexts.constFind(name.toUpper());
    return text == kZoneTexts.cend() ? name : language.GetLangText(*text);
}

} // namespace game
