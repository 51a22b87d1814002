/*
 * Keeps the list of banned addresses in step with a text file that several servers share.
 * Questions go through Refresh, which reads the file only when its size or time has changed.
 * Changes are queued by MakeChange and applied by TakeTurn as one read, edit and write under the
 * file's lock; while another program holds the lock, a timer tries again. Finish then calls each
 * change's callback, which answers the administrator if still connected. Outside a turn, the list
 * in memory is a copy of the file as last read or saved.
 */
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

#include <algorithm>
#include <memory>

namespace game {
namespace {

constexpr int kTextBanned = 9074;
constexpr int kTextUnbanned = 9075;
constexpr int kTextHeading = 9076;
constexpr int kTextSavedOne = 9077;
constexpr int kTextSavedSeveral = 9078;
constexpr int kTextLoadedOne = 9079;
constexpr int kTextLoadedSeveral = 9080;
constexpr int kTextOwnAddress = 9375;
constexpr int kTextListHeld = 9377;
constexpr int kTextNotSavedReply = 9378;
constexpr int kTextBanRefused = 9379;
constexpr int kTextUnbanRefused = 9380;
constexpr int kTextListHeldUnban = 9381;
constexpr int kTextNotSavedUnban = 9382;
constexpr std::chrono::milliseconds kLockWait{5000};
// Often enough that a change waits little behind another server's, which holds the lock for a few milliseconds.
constexpr std::chrono::milliseconds kRetry{20};

// An empty list is kept as no file at all, so a file that is already missing counts as success.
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
    m_nextTry.setSingleShot(true);
    m_nextTry.setInterval(kRetry);
    // The timer is a member, so it cannot fire after the object that the lambda captures is gone.
    QObject::connect(&m_nextTry, &QTimer::timeout, [this] { TakeTurn(); });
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
    // After a failed reading this asks the list as last read, since Refresh replaces it only once
    // the whole text is there.
    return m_bannedIPs.contains(address);
}

void BanList::BanIP(const QString& text, const AdminReply& reply, std::function<void(Outcome)> done)
{
    const bool byName = !text.contains(u'.');
    // A line break would come back from the file as two entries.
    const QStringList named = byName ? AddressesOf(text) : QStringList{QString(text).remove(u'\r').remove(u'\n')};
    QStringList banned;
    for (const QString& address : named) {
        if (!RefuseOwnAddress(address, reply))
            banned << address;
    }
    // A name that fits nobody leaves `named` empty and goes on: the edit adds nothing, the file is
    // not written, and the count is still reported.
    if (banned.isEmpty() && !named.isEmpty())
        return done(Outcome::OwnAddress);

    const auto edit = [banned](QStringList& entries) { entries += banned; };
    // The callback may run after BanIP has returned, so it captures by value, and its own `reply`
    // is null once the connection has closed.
    MakeChange(edit, reply, [this, banned, byName, done](const Attempt& attempt, const AdminReply* reply) {
        for (const QString& address : banned) {
            if (!attempt.Saved)
                Refuse(address, attempt, reply, {kTextBanRefused, kTextListHeld, kTextNotSavedReply});
            else if (reply && byName)
                reply->Say(kTextBanned, {address}, address + "\t! Banned");
        }
        if (attempt.Saved)
            ReportCount(reply);
        done(attempt.Saved ? Outcome::Banned : Outcome::NotSaved);
    });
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

void BanList::UnbanIP(const QString& address, const AdminReply& reply, std::function<void(bool saved)> done)
{
    // Shared, because the edit sets the count and the answer, a separate callback that runs later,
    // reads it.
    const auto removed = std::make_shared<qsizetype>(0);
    const auto edit = [address, removed](QStringList& entries) { *removed = entries.removeAll(address); };
    MakeChange(edit, reply, [this, address, removed, done](const Attempt& attempt, const AdminReply* reply) {
        if (!attempt.Saved) {
            Refuse(address, attempt, reply, {kTextUnbanRefused, kTextListHeldUnban, kTextNotSavedUnban});
            return done(false);
        }
        // BanIP does not look for duplicates, so an address banned twice is listed twice;
        // removeAll then gives 2 and two lines go out.
        for (qsizetype i = 0; reply && i < *removed; ++i)
            reply->Say(kTextUnbanned, {address}, address + "\t# Unbanned");
        ReportCount(reply);
        done(true);
    });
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
    // An empty m_stamp equals no Stamp, so resetting it forces a reading.
    if (now == m_stamp)
        return {};
    QStringList entries;
    // StampNow gives a missing file the size -1, which empties the list; an empty file has size 0
    // and is read.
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

void BanList::MakeChange(std::function<void(QStringList&)> edit, const AdminReply& reply,
                         std::function<void(const Attempt&, const AdminReply*)> done)
{
    // Every change gets the same wait and joins at the back, so the deadlines expire in queue
    // order. TakeTurn relies on that to find the expired ones at the front.
    m_waiting.push_back({std::move(edit), reply, std::move(done), QDeadlineTimer(kLockWait)});
    TakeTurn();
}

void BanList::TakeTurn()
{
    // The timer can fire after a newer change's own turn has already dealt with the whole queue.
    if (m_waiting.empty())
        return;
    const QString path = Path();
    QDir().mkpath(QFileInfo(path).path());
    // Another server holds it only while it reads and writes these few lines, and one that died leaves it stale.
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(0)) {
        // Trying again is kept for a lock that is held; any other error fails every queued change
        // at once, whatever its deadline.
        if (lock.error() != QLockFile::LockFailedError)
            return Finish(qsizetype(m_waiting.size()), {Failure(path + ": its lock cannot be made")});
        // Points at the first change that may still wait: with three queued and one expired,
        // Finish gets 1 and the timer starts for the other two.
        const auto waited =
            std::ranges::find_if(m_waiting, [](const Change& change) { return !change.Deadline.hasExpired(); });
        const QString held = QString(": another program has held its lock for over %1 s").arg(kLockWait.count() / 1000);
        Finish(waited - m_waiting.begin(), {Failure(path + held), true});
        if (!m_waiting.empty())
            m_nextTry.start();
        return;
    }

    // The edits must start from the file's present content, so the reading is forced even if size
    // and time look unchanged.
    m_stamp.reset();
    Result saved = Refresh();
    const QStringList before = m_bannedIPs;
    if (saved) {
        for (const Change& change : m_waiting)
            change.Edit(m_bannedIPs);
    }
    // Unbanning an address that is not listed, for one, leaves the file untouched and still counts
    // as saved.
    if (saved && m_bannedIPs != before) {
        saved = m_bannedIPs.isEmpty() ? RemoveIfThere(path) : WriteLines(path, m_bannedIPs);
        // Taken while the lock is still held, so it describes our own writing and the next Refresh
        // need not read it back.
        if (saved)
            m_stamp = StampNow();
    }
    // No ban holds here that the file does not hold.
    if (!saved) {
        m_bannedIPs = before;
        m_stamp.reset();
    }
    // Unlocked before the callbacks, since one that begins another change comes back into TakeTurn
    // and would find the lock held.
    lock.unlock();
    Finish(qsizetype(m_waiting.size()), {saved});
}

// The first `count` waiting changes, which may have begun others meanwhile.
void BanList::Finish(qsizetype count, const Attempt& attempt)
{
    // Taken off the queue before any callback runs, so that a change added by a callback is not
    // finished with this attempt.
    std::deque<Change> finished;
    for (; count > 0; --count) {
        finished.push_back(std::move(m_waiting.front()));
        m_waiting.pop_front();
    }
    for (const Change& change : finished)
        change.Done(attempt, change.Reply ? &*change.Reply : nullptr);
}

void BanList::ConnectionClosed(int socket)
{
    // The edit stays in the queue: a ban whose administrator has left is still made.
    for (Change& change : m_waiting) {
        if (change.Reply && change.Reply->Socket() == socket)
            change.Reply.reset();
    }
}

void BanList::Refuse(const QString& address, const Attempt& attempt, const AdminReply* reply,
                     const RefusalTexts& texts) const
{
    // The history gets the error's text as well, the administrator only the address. For the local
    // user both lines land in the history.
    m_startup.History.AddText(m_startup.GetLangText(texts.History, address, attempt.Saved.Error()));
    // As a plain line, since an older client has no text of these ids.
    if (reply)
        reply->Line(m_startup.GetLangText(attempt.LockHeld ? texts.ListHeld : texts.NotSaved, address));
}

void BanList::ReportCount(const AdminReply* reply) const
{
    if (!reply)
        return;
    // Changes made in one turn all see the final list: two bans added to an empty list each report
    // 2.
    const qsizetype count = m_bannedIPs.size();
    reply->Say(count > 1 ? kTextSavedSeveral : kTextSavedOne, {QString::number(count)},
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
