#include "game/admin/BanList.h"

#include "game/admin/AdminReply.h"
#include "game/foundation/Startup.h"
#include "game/net/Server.h"
#include "platform/Files.h"
#include "platform/Sockets.h"

#include <QFile>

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
    const Expected<QString> text = ReadTextFile(Path());
    if (!text)
        return;
    m_bannedIPs += ParseBanList(*text);
    const qsizetype count = m_bannedIPs.size();
    m_startup.History.AddText(m_startup.GetLangText(count > 1 ? kTextLoadedSeveral : kTextLoadedOne, count));
}

void BanList::BanIP(const QString& text, const AdminReply& reply)
{
    if (text.contains(u'.')) {
        // A line break would come back from the file as two entries.
        const QString address = QString(text).remove(u'\r').remove(u'\n');
        if (!RefuseOwnAddress(address, reply))
            m_bannedIPs << address;
    } else {
        for (const QString& address : AddressesOf(text)) {
            if (RefuseOwnAddress(address, reply))
                continue;
            m_bannedIPs << address;
            reply.Say(kTextBanned, {address}, address + "\t! Banned");
        }
    }
    SaveBanList(reply);
}

bool BanList::RefuseOwnAddress(const QString& address, const AdminReply& reply) const
{
    // Such a ban would shut out whoever plays on the server's own computer, from every later server of this folder.
    if (!IsOwnAddress(address))
        return false;
    // As a plain line, since an older client has no text of this id.
    reply.Line(m_startup.GetLangText(kTextOwnAddress, address));
    return true;
}

void BanList::UnbanIP(const QString& address, const AdminReply& reply)
{
    while (m_bannedIPs.removeOne(address))
        reply.Say(kTextUnbanned, {address}, address + "\t# Unbanned");
    SaveBanList(reply);
}

void BanList::ShowBanList(const AdminReply& reply) const
{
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

void BanList::SaveBanList(const AdminReply& reply) const
{
    if (const Result saved = m_bannedIPs.isEmpty() ? RemoveIfThere(Path()) : WriteLines(Path(), m_bannedIPs); !saved) {
        m_startup.History.AddText(m_startup.GetLangText(kTextNotSaved, saved.Error()));
        return;
    }
    const qsizetype count = m_bannedIPs.size();
    reply.Say(count > 1 ? kTextSavedSeveral : kTextSavedOne, {QString::number(count)},
              QString("Saved %1 banned IP%2").arg(count).arg(count == 1 ? "" : "s"));
}

QString BanList::Path() const
{
    return m_startup.Folder.File("db/BannedIps.txt");
}

} // namespace game
