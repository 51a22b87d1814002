#include "game/admin/BanList.h"

#include "game/admin/AdminReply.h"
#include "game/foundation/Startup.h"
#include "game/net/Server.h"
#include "platform/Files.h"
#include "platform/Sockets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace game {
namespace {

constexpr int kTextBanned = 9074;
constexpr int kTextUnbanned = 9075;
constexpr int kTextHeading = 9076;
constexpr int kTextSavedOne = 9077;
constexpr int kTextSavedSeveral = 9078;
constexpr int kTextLoadedOne = 9079;
constexpr int kTextLoadedSeveral = 9080;
constexpr int kTextNotSaved = 9355;
constexpr int kTextOwnAddress = 9375;
constexpr int kLockWaitMs = 5000;

Result RemoveIfThere(const QString& path)
{
    QFile file(path);
    return !file.exists() || file.remove() ? Result() : Failure(file.errorString());
}

} // namespace

QStringList ParseBanList(const QString& text)
{
    QStringList addresses = SplitLines(text);
    addresses.removeAll(QString());
    return addresses;
}

BanList::BanList(Startup& startup, const Server& server)
    : m_startup(startup)
    , m_server(server)
{
}

void BanList::LoadBanList()
{
    if (!QFileInfo::exists(Path()) || !Refresh())
        return;
    const qsizetype count = m_bannedIPs.size();
    m_startup.History.AddText(m_startup.GetLangText(count > 1 ? kTextLoadedSeveral : kTextLoadedOne, count));
}

bool BanList::IsIPBanned(const QString& address)
{
    // Before every connection, so that a ban that another server of the folder has saved holds here as well.
    if (const Result refreshed = Refresh(); !refreshed)
        m_startup.WriteLog("Ban list not read: " + refreshed.Error());
    return m_bannedIPs.contains(address);
}

bool BanList::BanIP(const QString& text, const AdminReply& reply)
{
    const bool byName = !text.contains(u'.');
    // A line break would come back from the file as two entries.
    const QStringList named = byName ? AddressesOf(text) : QStringList{QString(text).remove(u'\r').remove(u'\n')};
    QStringList banned;
    for (const QString& address : named) {
        if (RefuseOwnAddress(address, reply))
            continue;
        banned << address;
        if (byName)
            reply.Say(kTextBanned, {address}, address + "\t! Banned");
    }
    if (banned.isEmpty() && !named.isEmpty())
        return false;
    ReportCount(Change([&](QStringList& entries) { entries += banned; }), reply);
    return true;
}

bool BanList::RefuseOwnAddress(const QString& address, const AdminReply& reply) const
{
    // Such a ban would shut out whoever plays on the server's own computer, from every server of this folder.
    if (!IsOwnAddress(address))
        return false;
    // As a plain line, since an older client has no text of this id.
    reply.Line(m_startup.GetLangText(kTextOwnAddress, address));
    return true;
}

void BanList::UnbanIP(const QString& address, const AdminReply& reply)
{
    qsizetype removed = 0;
    const Result changed = Change([&](QStringList& entries) { removed = entries.removeAll(address); });
    for (qsizetype i = 0; i < removed; ++i)
        reply.Say(kTextUnbanned, {address}, address + "\t# Unbanned");
    ReportCount(changed, reply);
}

void BanList::ShowBanList(const AdminReply& reply)
{
    if (const Result refreshed = Refresh(); !refreshed)
        m_startup.WriteLog("Ban list not read: " + refreshed.Error());
    reply.Say(kTextHeading, {}, "Banned IPs:");
    for (const QString& address : m_bannedIPs)
        reply.Line(address);
}

QStringList BanList::AddressesOf(const QString& name) const
{
    QStringList addresses;
    const auto collect = [&](const auto& seats) {
        for (const Participant* participant : seats.Occupied()) {
            if (participant->Name == name && participant->tcpClient > 0)
                addresses << m_server.RemoteAddress(participant->tcpClient);
        }
    };
    collect(m_startup.Players);
    collect(m_startup.Spectators);
    return addresses;
}

Result BanList::Refresh()
{
    // Taken before the reading, so that a change made while it reads shows at the next question.
    const Stamp now = StampNow();
    if (now == m_stamp)
        return {};
    QStringList entries;
    if (now.Size >= 0) {
        const Expected<QString> text = ReadTextFile(Path());
        if (!text)
            return Failure(text.Error());
        entries = ParseBanList(*text);
    }
    m_bannedIPs = entries;
    m_stamp = now;
    return {};
}

Result BanList::Change(const std::function<void(QStringList&)>& edit)
{
    const QString path = Path();
    QDir().mkpath(QFileInfo(path).path());
    // Another server holds it only while it reads and writes these few lines, and one that died leaves it stale.
    QLockFile lock(path + ".lock");
    Result result;
    if (lock.tryLock(kLockWaitMs)) {
        m_stamp.reset();
        result = Refresh();
    } else {
        const bool held = lock.error() == QLockFile::LockFailedError;
        result = Failure(path + (held ? ": another server has held its lock too long" : ": its lock cannot be made"));
    }

    // The change holds on this server even when the file cannot take it, until the file changes.
    const QStringList before = m_bannedIPs;
    edit(m_bannedIPs);
    if (!result || m_bannedIPs == before)
        return result;
    result = m_bannedIPs.isEmpty() ? RemoveIfThere(path) : WriteLines(path, m_bannedIPs);
    if (result)
        m_stamp = StampNow();
    return result;
}

void BanList::ReportCount(const Result& changed, const AdminReply& reply) const
{
    if (!changed) {
        m_startup.History.AddText(m_startup.GetLangText(kTextNotSaved, changed.Error()));
        return;
    }
    const qsizetype count = m_bannedIPs.size();
    reply.Say(count > 1 ? kTextSavedSeveral : kTextSavedOne, {QString::number(count)},
              QString("Saved %1 banned IP%2").arg(count).arg(count == 1 ? "" : "s"));
}

BanList::Stamp BanList::StampNow() const
{
    const QFileInfo file(Path());
    return file.exists() ? Stamp{file.size(), file.lastModified()} : Stamp{};
}

QString BanList::Path() const
{
    return m_startup.Folder.File("db/BannedIps.txt");
}

} // namespace game
