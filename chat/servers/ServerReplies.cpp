/*
 * Sorts the lines that a game server sends to its administrator. Fixed replies are known by their
 * text id or English wording, and refusals and the saved ban count have tests of their own.
 * ReadListLine also keeps state in the server: a heading opens one of three lists and empties it,
 * and the flags set there decide how the lines that follow are read.
 */
#include "chat/servers/ServerReplies.h"

#include "chat/foundation/clsServer.h"
#include "common/HistoryMarkers.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace chat {
namespace {

struct Wording {
    Reply Meaning;
    int TextId;
    const char* English;
};

// An entry without English wording is recognised by its text id alone. RecogniseReply pairs these
// rows with its marks by position.
constexpr Wording kWordings[] = {
    {Reply::PasswordWanted, 9122, "Please send Admin password"},
    {Reply::AdminAlreadyConnected, 9120, "Admin already Connected!"},
    {Reply::PasswordAccepted, 9084, "Admin Password Accepted"},
    {Reply::PasswordRefused, 9085, "Password Incorrect"},
    {Reply::CommandsSwitchedOff, 9053, "Administration commands are switched off in the server options"},
    {Reply::PlayersHeading, 9081, "Players"},
    {Reply::SpectatorsHeading, 9082, "Spectators"},
    {Reply::BansHeading, 9076, "Banned IPs"},
    {Reply::Unbanned, 9075, nullptr},
};

struct Refusal {
    int TextId;
    /// The beginning: the English ones go on with the game's name.
    const char* English;
};

constexpr Refusal kSavedGameRefusals[] = {
    {9357, "Not a valid name for a saved game"},
    {9358, "Could not load "},
    {9359, "Could not save "},
};

constexpr QStringView kDisconnectedMark = u"(Disc.) ";

/// "name<Tab>#address", read from the end, where the name has no say.
std::optional<clsPlayer> ParseUserLine(QStringView text)
{
    const qsizetype tab = text.lastIndexOf(u'\t');
    if (tab < 0 || !text.sliced(tab + 1).startsWith(u'#'))
        return std::nullopt;
    return clsPlayer{text.first(tab).toString(), text.sliced(tab + 2).trimmed().toString(), true};
}

clsPlayer AsPlayer(clsPlayer user)
{
    // The mark ends in a blank, so the name must arrive untrimmed. "Ann (Disc.) " becomes "Ann",
    // not connected.
    user.Connected = !user.Name.endsWith(kDisconnectedMark, Qt::CaseInsensitive);
    user.Name = (user.Connected ? user.Name : user.Name.chopped(kDisconnectedMark.size())).trimmed();
    return user;
}

bool IsAddress(QStringView text)
{
    // The parts between the dots are not examined, so "10.0.0.*" passes as well as a full address.
    const bool dotted = text.count(u'.') == 3 && !text.contains(u' ') && !text.contains(u'\t');
    return dotted || QHostAddress(text.toString()).protocol() == QAbstractSocket::IPv6Protocol;
}

void BeginList(clsServer& server, Reply heading)
{
    // Exactly one flag is left set, and its list is emptied, so the entries that follow replace
    // the old ones instead of adding to them.
    server.ArePlayers = heading == Reply::PlayersHeading;
    server.AreSpectators = heading == Reply::SpectatorsHeading;
    server.AreIPs = heading == Reply::BansHeading;
    if (server.ArePlayers)
        server.Removeplayers();
    else if (server.AreSpectators)
        server.RemoveSpectators();
    else
        server.RemoveBannedIPs();
}

bool AddUser(clsServer& server, QStringView text)
{
    const std::optional<clsPlayer> user = ParseUserLine(text);
    // Only players are checked for the mark of a disconnected one. A user line that comes while
    // neither user list is open is left to the caller.
    if (user && server.ArePlayers)
        server.Addplayer(AsPlayer(*user));
    else if (user && server.AreSpectators)
        server.AddSpectator(*user);
    else
        return false;
    return true;
}

} // namespace

Reply RecogniseReply(QStringView text)
{
    // Every line from the server is looked up here, so the marks are made once.
    static const QStringList kMarks = [] {
        QStringList marks;
        for (const Wording& wording : kWordings)
            marks << kLanguageMessageMark + QString::number(wording.TextId);
        return marks;
    }();

    // The part before the first colon must match as a whole: "players: 3" is the heading, while
    // "Players online" is Other.
    const qsizetype colon = text.indexOf(u':');
    const QStringView head = colon < 0 ? text : text.first(colon);
    for (qsizetype index = 0; index < std::ssize(kWordings); ++index) {
        const auto& [meaning, textId, english] = kWordings[index];
        if (head == kMarks[index] || (english && head.compare(QLatin1String(english), Qt::CaseInsensitive) == 0))
            return meaning;
    }
    return Reply::Other;
}

bool IsSavedGameRefusal(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    const QStringView head = colon < 0 ? text : text.first(colon);
    // The id is compared with the part before the colon, but the English wording with the start of
    // the whole line, since a game's name follows it.
    return std::ranges::any_of(kSavedGameRefusals, [&](const Refusal& refusal) {
        return head == kLanguageMessageMark + QString::number(refusal.TextId)
               || text.startsWith(QLatin1String(refusal.English));
    });
}

bool IsBanRefusal(QStringView text)
{
    const qsizetype tab = text.indexOf(u'\t');
    // The colon is looked for only after the tab, because an IPv6 address has colons of its own.
    return tab > 0 && IsAddress(text.first(tab)) && text.sliced(tab + 1).startsWith(u'!')
           && text.sliced(tab + 1).contains(u':');
}

bool IsBanListSaved(QStringView text)
{
    static const QStringList kMarks = {kLanguageMessageMark + QString("9077"), kLanguageMessageMark + QString("9078")};
    // Takes both "Saved 1 banned IP" and "Saved 12 banned IPs", but not a line with more text
    // around it.
    static const QRegularExpression kEnglish("^Saved \\d+ banned IPs?$");
    const qsizetype colon = text.indexOf(u':');
    const QStringView head = colon < 0 ? text : text.first(colon);
    return kMarks.contains(head) || kEnglish.match(text).hasMatch();
}

LineEffect ReadListLine(clsServer& server, const QString& text)
{
    // Users first, since one of them may be named like a heading.
    if (AddUser(server, text))
        return {.ListsChanged = true, .Shown = true};

    const Reply reply = RecogniseReply(text);
    if (reply == Reply::PlayersHeading || reply == Reply::SpectatorsHeading || reply == Reply::BansHeading) {
        BeginList(server, reply);
        return {.ListsChanged = true};
    }
    // The first line that is no address closes the ban list, and later addresses are not added
    // until the next heading. The user lists stay open until then.
    server.AreIPs = server.AreIPs && IsAddress(text);
    if (server.AreIPs)
        server.AddBannedIP(text);
    else if (reply == Reply::Unbanned)
        server.RemoveBannedIP(text.section(u':', 2));
    else
        return {.Shown = true};
    return {.ListsChanged = true};
}

} // namespace chat
