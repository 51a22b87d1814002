/*
 * Turns the values for serving or joining into a command line and starts the game program with it.
 * StartServers() stores its values under the same keys from which LastStart() later reads them.
 * Both ways of starting end in Launch(), after a check for values that the game could take for
 * switches.
 */
#include "chat/servers/GameLauncher.h"

#include "chat/foundation/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Shell.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace chat {
namespace {

constexpr int kNotStartedText = 23003;
constexpr int kBadPasswordText = 23004;
constexpr int kBadHostText = 23005;

// The game takes a while to get its seat, and a refresh before that would miss it.
constexpr auto kJoinTime = 2s;
constexpr int kRefreshesAfterJoin = 2;

// Blanks in front do not hide a switch: " -Admin" counts as one, "my-word" does not.
bool LooksLikeSwitch(const QString& value)
{
    return value.trimmed().startsWith(u'-');
}

} // namespace

// The server password has no switch of its own and must directly follow "-Serve". Password "abc",
// admin password "xyz", an empty port and a count of 3 give: -Serve abc -Admin xyz -Instances 3
// -Min -SPECTATE. A count that is unreadable or below 2 adds nothing.
QStringList ServeArguments(const ServerStart& start)
{
    QStringList arguments{"-Serve"};
    if (!start.Password.isEmpty())
        arguments << start.Password;
    if (!start.AdminPassword.isEmpty())
        arguments << "-Admin" << start.AdminPassword;
    if (const QString port = start.Port.trimmed(); !port.isEmpty())
        arguments << "-StartPort" << port;
    if (const int count = ParseInt16(start.Count).value_or(1); count > 1)
        arguments << "-Instances" << QString::number(count);
    return arguments << "-Min"
                     << "-SPECTATE";
}

QStringList JoinArguments(const clsServer& server, JoinAs role)
{
    QStringList arguments{"-Connect",
                          server.Password.isEmpty() ? server.Address() : server.Address() + u':' + server.Password};
    // Last, because the game forgets it when it meets "-Connect".
    if (role == JoinAs::Spectator)
        arguments << "-spectate";
    return arguments;
}

GameLauncher::GameLauncher(modGlobals& globals)
    : m_globals(globals)
{
}

ServerStart GameLauncher::LastStart() const
{
    m_globals.Store.Sync();
    const RegKeys game = m_globals.GameKey();
    return {
        .Count = WithoutStoredBlank(m_globals.ChatKey().GetRegValue("ServerCount", "1")),
        .Port = WithoutStoredBlank(game.GetRegValue("PORT", QString::number(kDefaultGamePort))),
        .Password = WithoutStoredBlank(game.Password("Password")),
        .AdminPassword = WithoutStoredBlank(game.Password("ServerPass", kDefaultAdminPassword)),
    };
}

Result GameLauncher::StartServers(const ServerStart& start)
{
    // Checked before anything is stored, so a refused password does not replace the last one.
    if (LooksLikeSwitch(start.Password) || LooksLikeSwitch(start.AdminPassword))
        return Failure(m_globals.LanguageTexts.GetLangText(kBadPasswordText));

    const RegKeys game = m_globals.GameKey();
    game.SetPassword("ServerPass", start.AdminPassword);
    game.SetPassword("Password", start.Password);
    game.SetRegValue("PORT", start.Port);
    m_globals.ChatKey().SetRegValue("ServerCount", start.Count);
    // The values are stored by now, and stay so even if the game fails to start.
    return Launch(ServeArguments(start));
}

Result GameLauncher::Join(const ServerPtr& server, JoinAs role)
{
    // The password needs no such check here, as it follows a colon inside the same argument.
    if (LooksLikeSwitch(server->IpAddress))
        return Failure(m_globals.LanguageTexts.GetLangText(kBadHostText));

    const Result launched = Launch(JoinArguments(*server, role));
    if (launched && server->HasLink())
        QTimer::singleShot(kJoinTime, this, [server] { server->Update = kRefreshesAfterJoin; });
    return launched;
}

Result GameLauncher::Launch(const QStringList& arguments)
{
    // Brings the stored settings up to date before the game starts, including those StartServers()
    // has just set.
    m_globals.Store.Sync();
    const Expected<qint64> process = StartProgram(m_globals.Folder.File(kGameProgram), arguments);
    if (!process)
        return Failure(m_globals.LanguageTexts.GetLangText(kNotStartedText) + "\n\n" + process.Error());
    return {};
}

} // namespace chat
