/*
 * Asks the server for a channel's modes and bans, and shows the channel's options once the end of
 * the ban list is reported. Open queues a request, NoteBansAreIn marks it ready, and OpenNext
 * turns the first ready one into a dialog. While a dialog is open the others wait in m_requests;
 * its end calls OpenNext again.
 */
#include "chat/irc/ui/ChannelOptionsOpener.h"

#include "chat/irc/IrcSession.h"
#include "chat/irc/ui/frmChannelOptions.h"

#include <algorithm>
#include <chrono>

namespace chat {

namespace {

/// A dialog that came later than this after the double click would only surprise.
constexpr std::chrono::seconds kWaitLimit{30};

} // namespace

ChannelOptionsOpener::ChannelOptionsOpener(IrcSession& session, QWidget& owner)
    : m_session(session)
    , m_owner(owner)
{
    // A request left over from a closed connection would make Open ignore its channel until the
    // limit ran out.
    connect(&session.Connection, &IrcConnection::Closed, this, [this] { m_requests.clear(); });
}

ChannelOptionsOpener::~ChannelOptionsOpener()
{
    // The dialog's parent is the owner, not this object, so it would otherwise live on. The
    // pointer is null if it has already gone.
    delete m_dialog;
}

void ChannelOptionsOpener::Open(ChannelConversation& channel)
{
    DropStaleRequests();
    const bool isAwaited =
        std::ranges::any_of(m_requests, [&](const Request& other) { return other.Channel == &channel; });
    if (isAwaited || m_session.Windows.StateOf(channel.Name()) != JoinState::Joined)
        return;

    channel.BanList.clear();
    m_session.SendData("MODE " + channel.Name());
    m_session.SendData("MODE " + channel.Name() + " +b");
    m_requests.append({&channel, QDeadlineTimer(kWaitLimit)});
    // A channel can be asked for many times, and each plain connect would add one more call per
    // signal.
    connect(&channel, &ChannelConversation::BanListEnded, this, &ChannelOptionsOpener::NoteBansAreIn,
            Qt::UniqueConnection);
}

void ChannelOptionsOpener::NoteBansAreIn()
{
    for (Request& request : m_requests)
        request.BansAreIn = request.BansAreIn || request.Channel == sender();
    OpenNext();
}

void ChannelOptionsOpener::DropStaleRequests()
{
    m_requests.removeIf([](const Request& request) { return !request.Channel || request.Limit.hasExpired(); });
}

void ChannelOptionsOpener::OpenNext()
{
    DropStaleRequests();
    const auto ready = std::ranges::find(m_requests, true, &Request::BansAreIn);
    if (m_dialog || ready == m_requests.end())
        return;

    // The channel cannot be null here, since DropStaleRequests has just removed the requests whose
    // channel is gone.
    m_dialog = new frmChannelOptions(m_session, *ready->Channel, &m_owner);
    m_requests.erase(ready);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QDialog::finished, this, [this] {
        // The dialog is deleted only after this signal, so without the clearing OpenNext would
        // still find it and open nothing.
        m_dialog.clear();
        OpenNext();
    });
    m_dialog->open();
}

} // namespace chat
