/*
 * Makes a serving copy known to the outside and starts its further instances, all from the
 * session's tick. A tick starts at most one instance, begins the public address lookup when that
 * is wanted, and holds the server-info files back until the lookup is over, so that they carry its
 * outcome. ServingEnded has to run while the listening port still stands, since the file names
 * contain it.
 */
#include "game/net/ServerPresence.h"

#include "common/ServerInfo.h"
#include "game/foundation/Startup.h"
#include "game/net/Server.h"
#include "game/net/Ticks.h"
#include "platform/Download.h"
#include "platform/Shell.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

namespace game {
namespace {

constexpr int kTextPublicAddress = 9340;
constexpr int kTextNoPublicAddress = 9341;
constexpr int kTextNoInstance = 9342;

/// The whole reply when it is an address, else the first dotted one in it.
QString AddressIn(const QString& reply)
{
    static const QRegularExpression dotted(R"(\b\d{1,3}(\.\d{1,3}){3}\b)");
    // A colon address must be the whole reply, while a dotted one may stand inside other text. The
    // pattern lets 999 through as a part, so QHostAddress has the last word. No match gives an
    // empty text, which the next test turns down.
    const QString text = reply.contains(u'.') ? dotted.match(reply).captured() : reply.trimmed();
    const bool isAddress = (text.contains(u'.') || text.contains(u':')) && !QHostAddress(text).isNull();
    return isAddress ? text : QString();
}

} // namespace

ServerPresence::ServerPresence(Startup& startup, const Server& server)
    : m_startup(startup)
    , m_server(server)
{
}

void ServerPresence::ServingBegan()
{
    m_announced = false;
    m_ticksSinceRefresh = 0;
    // A lookup still under way is kept: its reply serves the new period too, and no second request
    // runs beside it.
    if (m_lookup == Lookup::Over)
        m_lookup = Lookup::NotBegun;
}

void ServerPresence::ServingEnded()
{
    QFile::remove(InfoFilePath(false));
    QFile::remove(InfoFilePath(true));
}

void ServerPresence::Tick()
{
    if (!m_server.Serving())
        return;
    const GameOptions& options = m_startup.Options;
    if (m_startup.InstancesLeft > 0)
        StartInstance();
    if (options.CheckPublicIP && m_lookup == Lookup::NotBegun)
        LookupPublicIP();
    if (m_lookup == Lookup::UnderWay)
        return;

    const bool first = !std::exchange(m_announced, true);
    if (first)
        WriteServerInfoFile(false);
    // The shortest interval is a second rather than every tick, which would only wear the disk.
    const qint64 interval =
        std::max<qint64>(qint64(options.ServerInfoInterval) * kLongInterval, Ticks(std::chrono::seconds(1)));
    // An interval option of 1 gives 2990 ticks of 100 ms, or 299 seconds; 0 gives the floor of 10
    // ticks. The first pass writes at once, and the count starts with the tick after it.
    if (options.MakeServerInfoFile && (first || ++m_ticksSinceRefresh >= interval)) {
        m_ticksSinceRefresh = 0;
        WriteServerInfoFile(true);
    }
}

QString ServerPresence::Address() const
{
    return m_startup.Options.CheckPublicIP && !m_publicAddress.isEmpty() ? m_publicAddress : m_server.LocalAddress();
}

void ServerPresence::LookupPublicIP()
{
    m_lookup = Lookup::UnderWay;
    DownloadUrl(QUrl::fromUserInput(m_startup.Options.IPAddressSite), this, [this](const Expected<QByteArray>& reply) {
        // A failed download arrives here as an empty text and leaves the address empty. The lookup
        // is over either way, so the files are then written with the listening address.
        m_lookup = Lookup::Over;
        m_publicAddress = AddressIn(QString::fromLatin1(reply.ValueOr({})));
        const int textId = m_publicAddress.isEmpty() ? kTextNoPublicAddress : kTextPublicAddress;
        m_startup.History.AddText(m_startup.GetLangText(textId, m_publicAddress));
    });
}

void ServerPresence::WriteServerInfoFile(bool rsi)
{
    const ServerInfo info{Address(),
                          QString::number(m_server.LocalPort()),
                          m_startup.Options.GamePassword,
                          m_startup.Options.ServerPass,
                          int(m_startup.Players.Occupied().size()),
                          int(m_startup.Spectators.Occupied().size())};
    if (const Result written = WriteServerInfo(InfoFilePath(rsi), info, m_startup.Settings.Vault()); !written)
        m_startup.WriteLog("Server-info file not written: " + written.Error());
}

QString ServerPresence::InfoFilePath(bool rsi) const
{
    return m_startup.Folder.File(QString("Server%1.%2").arg(m_server.LocalPort()).arg(rsi ? "rsi" : "svi"));
}

void ServerPresence::StartInstance()
{
    // Counted down before the attempt, so that a start that fails is not tried again on the next
    // tick.
    --m_startup.InstancesLeft;
    m_startup.Settings.Sync();

    // Without -INSTANCES the line may have lost the only switch that made it serve.
    QStringList arguments = m_startup.CommandLine;
    if (!arguments.contains("-SERVE", Qt::CaseInsensitive) && !arguments.contains("-STARTPORT", Qt::CaseInsensitive))
        arguments << "-STARTPORT" << QString::number(m_server.LocalPort());
    if (const Expected<qint64> started = StartProgramInGroup(m_startup.Folder.File(kGameProgram), arguments); !started)
        m_startup.History.AddText(m_startup.GetLangText(kTextNoInstance, started.Error()));
}

} // namespace game
