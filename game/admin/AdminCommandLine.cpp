/*
 * Turns a typed line of administrator commands into records and delivers them. SendServerCommand
 * splits the line and puts each word in capitals, RunItem checks it against kWords, and Deliver
 * takes the record to the connected server or to our own session. IsForServer makes that choice
 * and is asked afresh at each step, so an earlier item that changes the connection can change
 * where later ones go.
 */
#include "game/admin/AdminCommandLine.h"

#include "common/AdminProtocol.h"
#include "common/Security.h"
#include "game/admin/FeatureS.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/net/Network.h"
#include "game/net/Session.h"

namespace game {
namespace {

constexpr int kTextUnbanNeedsAddress = 9017;
constexpr int kTextUnknownCommand = 9054;
constexpr int kTextAlreadyConnected = 9069;
constexpr int kTextNeedsPassword = 9070;
constexpr int kTextNeedsAddress = 9071;
constexpr int kTextNeedsName = 9072;
constexpr int kTextNeedsHostAndPort = 9073;
constexpr int kTextInvalidCommand = 9087;
constexpr int kTextNotConnected = 9128;
constexpr int kTextNeedsNewPassword = 9356;

struct Word {
    bool TakesArgument = false;
    /// What to say when it is missing; 0 when it may be.
    int MissingText = 0;
};

// Keys are in capitals, as RunItem looks them up. SAVE and LOAD take an argument but may go
// without one. CONNECT is absent because RunItem handles it before the lookup.
const QHash<QString, Word> kWords = {
    {"ADMIN", {true, kTextNeedsPassword}},
    {"BANIP", {true, kTextNeedsAddress}},
    {"UNBANIP", {true, kTextNeedsAddress}},
    {"KICK", {true, kTextNeedsName}},
    {"SETPASSWORD", {true, kTextNeedsNewPassword}},
    {"SAVE", {true}},
    {"LOAD", {true}},
    {"KICKALL", {}},
    {"LISTUSERS", {}},
    {"SHOWBANLIST", {}},
    {"DOWN", {}},
    {"RESTART", {}},
    {"DISCONNECT", {}},
};

// KICKALL has no record of its own and travels as KICK with the argument ALL. The password of
// ADMIN is replaced by its MD5 digest; every other argument goes as typed.
Record CommandRecord(const QString& word, const std::optional<QString>& argument)
{
    if (word == u"KICKALL")
        return AdminCommandRecord("KICK", "ALL");
    if (word == u"ADMIN")
        return AdminCommandRecord(word, MD5String(argument.value_or(QString())));
    return AdminCommandRecord(word, argument);
}

} // namespace

AdminCommandLine::AdminCommandLine(Startup& startup, Session& session, const FeatureS& features)
    : m_startup(startup)
    , m_session(session)
    , m_features(features)
{
}

void AdminCommandLine::SendServerCommand(const QString& line)
{
    const QList<QStringList> items = SplitAdminLine(line);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QStringList item = items[i];
        item[0] = item[0].toUpper();
        // So that "kick:Bob+banip" bans Bob.
        if (item == QStringList{"BANIP"})
            item += items.value(i + 1).mid(1, 1);
        RunItem(item);
    }
}

void AdminCommandLine::RunItem(const QStringList& item)
{
    const QString& name = item.first();
    if (name == u"CONNECT")
        return Connect(item);
    const auto word = kWords.constFind(name);
    if (word == kWords.cend())
        return RefuseUnknownWord();

    if (name == u"DISCONNECT" && !IsForServer())
        return Tell(kTextNotConnected);
    // Dropped without a message when the feature is off; the check does not apply to our own
    // session.
    if (name == u"SETPASSWORD" && IsForServer() && !m_startup.FeatureFlags[Feature::kSetPassword])
        return;

    // An argument to a word that takes none is ignored, so "down:now" is delivered as plain DOWN.
    const bool hasArgument = word->TakesArgument && item.size() > 1;
    if (!hasArgument && word->MissingText != 0)
        return Tell(name == u"UNBANIP" && IsForServer() ? kTextUnbanNeedsAddress : word->MissingText);
    Deliver(CommandRecord(name, hasArgument ? std::optional(item[1]) : std::nullopt));
}

// Needs the word, a host and a port, hence three parts; a fourth is optional and is passed on
// empty when absent.
void AdminCommandLine::Connect(const QStringList& item)
{
    if (IsForServer())
        Tell(kTextAlreadyConnected);
    else if (item.size() < 3)
        Tell(kTextNeedsHostAndPort);
    else
        m_session.ConnectAsAdministrator(item[1], item[2], item.value(3));
}

void AdminCommandLine::RefuseUnknownWord()
{
    if (!IsForServer())
        Tell(kTextUnknownCommand);
    else if (m_startup.FeatureFlags[Feature::kLanguageMessages])
        Deliver(LangMessage(m_startup, kTextInvalidCommand));
    else
        Deliver(Record("H").Add("T", "Invalid Command"));
}

void AdminCommandLine::Deliver(const Record& record)
{
    if (IsForServer())
        m_session.Net().tcpClient.ClientSend(record);
    else
        m_session.Execute(record);
}

// A connection alone is not enough: while the peer does not accept commands, they run in our own
// session, and CONNECT is not refused.
bool AdminCommandLine::IsForServer() const
{
    return m_session.Connected() && m_features.PeerAcceptsCommands();
}

// Shows the text in the local history only; nothing is sent.
void AdminCommandLine::Tell(int textId)
{
    m_startup.History.AddText(m_startup.GetLangText(textId), true);
}

} // namespace game
