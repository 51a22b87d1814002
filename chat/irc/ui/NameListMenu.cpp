/*
 * Builds the menu for one nick in a channel's name list, with game offers in one submenu and chat
 * commands in another. The constructor reads the participants, the selected server and the pending
 * offer once, so marks and enabled items show the state at that moment. Most items pass the nick
 * straight to NameListCommands; granting admin and the timed ignore first ask a question, whose
 * answer arrives after the menu has closed.
 */
#include "chat/irc/ui/NameListMenu.h"

#include "chat/irc/IrcClient.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "platform/Numbers.h"

#include <QPointer>

#include <optional>

namespace chat {

namespace {

const QStringList kCtcpRequests = {"Ping", "Time", "ClientInfo", "Userinfo", "Source", "Version"};

// The parent owns the submenu, so the reference holds as long as the parent does.
QMenu& AddSubmenu(QMenu& parent, const QString& name, const QString& caption)
{
    auto* menu = Named<QMenu>(name, caption, &parent);
    parent.addMenu(menu);
    return *menu;
}

// The menu owns the item and is also the context of the connection, so the command cannot run once
// the menu is gone.
QAction& AddItem(QMenu& menu, const QString& name, const QString& caption, const std::function<void()>& command)
{
    QAction* item = menu.addAction(caption, &menu, command);
    item->setObjectName(name);
    return *item;
}

void SetMark(QAction& item, bool checked)
{
    item.setCheckable(true);
    item.setChecked(checked);
}

} // namespace

NameListMenu::NameListMenu(IrcClient& client, ChannelConversation& channel, const QString& nick, QWidget* window)
    : QMenu("NameList Menu", window)
    , m_client(client)
    , m_channel(channel)
    , m_nick(nick)
{
    setObjectName("mnuNameList");
    AddGameMenu();
    AddChatMenu();
}

void NameListMenu::AddGameMenu()
{
    QMenu& menu = AddSubmenu(*this, "mnuNameListGame", "Game");
    const Participant record = m_channel.ChatParticipants.Find(m_nick);
    // The entry is hidden through its action, since hiding the menu itself would only close its
    // popup. A nick that is not in the list has no record and gets no game entry.
    menu.menuAction()->setVisible(record && record->IsOrlisk && !m_client.Offer().IsPending());

    const bool hasServer = m_client.Session().Globals.GameServers.Selected() != nullptr;
    AddItem(menu, "mnuNameListGameInvite", "Invite to Selected Server", [this] { Invite(); }).setEnabled(hasServer);
    AddItem(menu, "mnuNameListAdmin", "Allow Admin", [this] { AskToGrantAdmin(); }).setEnabled(hasServer);
}

void NameListMenu::AddChatMenu()
{
    QMenu& menu = AddSubmenu(*this, "mnuNameListIRC", "Chat Commands");
    NameListCommands& commands = m_client.Commands();
    // The user's own record decides what is enabled, while the record of the chosen nick decides
    // the marks. If the own name is not found, the operator items are disabled.
    const Participant own = m_channel.ChatParticipants.Find(m_client.Session().Settings.PlayerName);
    // The return type is spelled out because a lambda would otherwise return the QAction by value,
    // and a QAction cannot be copied.
    const auto addForOperators = [&](const QString& name, const QString& caption, auto command) -> QAction& {
        QAction& item =
            AddItem(menu, name, caption, [this, &commands, command] { (commands.*command)(m_channel, m_nick); });
        item.setEnabled(own && own->Oped);
        return item;
    };
    const Participant record = m_channel.ChatParticipants.Find(m_nick);

    AddCtcpMenu(menu);
    AddItem(menu, "mnuNameListIRCWhois", "Info", [this, &commands] { commands.Whois(m_nick); });
    addForOperators("mnuNameListIRCKick", "Kick", &NameListCommands::Kick);
    addForOperators("mnuNameListIRCBan", "Ban", &NameListCommands::ToggleBan);
    addForOperators("mnuNameListIRCBanKick", "Kick /& Ban", &NameListCommands::BanAndKick);
    AddItem(menu, "mnuNameListIRCIgnore", "Ignore", [this, &commands] { commands.Ignore(m_nick); });
    AddItem(menu, "mnuNameListIRCTempIgnore", "Temp Ignore", [this] { AskToIgnore(); });
    // A user who is no operator still sees the tick of a voiced nick, but on a disabled item.
    SetMark(addForOperators("mnuNameListIRCVoice", "Voice", &NameListCommands::ToggleVoice), record && record->Voiced);
    SetMark(addForOperators("mnuNameListIRCOP", "Operator", &NameListCommands::ToggleOperator), record && record->Oped);
}

void NameListMenu::AddCtcpMenu(QMenu& parent)
{
    QMenu& menu = AddSubmenu(parent, "mnuNameListIRCCTCP", "CTCP");
    for (const QString& request : kCtcpRequests) {
        // The object name keeps the mixed case and the request is sent in capitals: "ClientInfo"
        // gives mnuNameListIRCCTCPClientInfo and CLIENTINFO.
        const QString keyword = request.toUpper();
        AddItem(menu, "mnuNameListIRCCTCP" + request, keyword,
                [this, keyword] { m_client.Commands().RequestCtcp(m_nick, keyword); });
    }
}

void NameListMenu::Invite()
{
    // Read again at the click, since the selection may have changed since the item was enabled.
    if (const ServerPtr server = m_client.Session().Globals.GameServers.Selected())
        m_client.Offer().Make(ServerOffer::Kind::Invite, *server, m_channel, m_nick);
}

// The menu is gone by the time its questions are answered, so their continuations carry what they need.

void NameListMenu::AskToGrantAdmin()
{
    const ServerPtr server = m_client.Session().Globals.GameServers.Selected();
    if (!server)
        return;
    // The server is fixed now, so selecting another one while the question is open does not change
    // which one is granted. The channel is held by a QPointer because it may be closed before the
    // answer. If the nick has left by then, the lookup no longer gives the participant that was
    // meant, and no offer is made.
    const auto grant = [&offer = m_client.Offer(), server, channel = QPointer(&m_channel), nick = m_nick,
                        meant = m_channel.ChatParticipants.Find(m_nick)](auto answer) {
        // Someone else may have taken the nick meanwhile.
        if (answer == QMessageBox::Yes && channel && channel->ChatParticipants.Find(nick) == meant)
            offer.Make(ServerOffer::Kind::Admin, *server, *channel, nick);
    };
    const QString name = m_channel.ChatParticipants.StatusPrefix(m_nick) + m_nick;
    const Message question{"Are you sure you want to give " + name + " Admin access to the selected server?",
                           "WARNING!", QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    // The menu's parent owns the box; as a child of the menu it would be destroyed together with
    // it.
    OpenMessage(parentWidget(), question, grant);
}

void NameListMenu::AskToIgnore()
{
    const auto ignore = [&commands = m_client.Commands(), nick = m_nick](const std::optional<QString>& answer) {
        // An empty optional compares as less than any number, so this one test turns away text
        // that is no number as well as zero and negative values: "300" ignores for 300 seconds,
        // "-5" does nothing.
        if (const std::optional<int> seconds = ParseInteger(answer.value_or(QString())); seconds > 0)
            commands.IgnoreFor(nick, *seconds);
    };
    OpenAskText(parentWidget(), {"Seconds To Ignore: (300 = 5 minutes) ", "Ignore Timeout In Seconds", "300"}, ignore);
}

} // namespace chat
