#include "chat/foundation/clsServer.h"
#include "chat/irc/IrcClient.h"
#include "chat/irc/protocol/Formatting.h"
#include "chat/irc/protocol/WireText.h"
#include "chat/irc/ui/ChatView.h"
#include "chat/irc/ui/IrcWindows.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace chat;

namespace {

/// Each line may open a window, and thousands of those would only measure the machine.
constexpr qsizetype kMostLines = 64;
/// Windows take most of the time, so most inputs go without.
constexpr size_t kInputsPerWindowedRun = 8;

/// What all inputs share. The client reaches only this server, and no directory opens links to what it learns.
struct Surroundings {
    Surroundings()
    {
        QLoggingCategory::setFilterRules("*.warning=false");
        if (!Server.listen(QHostAddress::LocalHost))
            std::abort();
    }

    int ArgumentCount = 3;
    QByteArrayList Words = {"Irc", "-platform", "offscreen"};
    char* Arguments[3] = {Words[0].data(), Words[1].data(), Words[2].data()};
    QApplication Application{ArgumentCount, Arguments};
    QTcpServer Server;
};

ServerPtr Prepare(modGlobals& globals, quint16 port)
{
    globals.IrcServers.clear();
    globals.OwnChallenge = "own";
    globals.IgnoreList.Set("pest", kIgnoreForever);
    globals.Settings = {.Server = "127.0.0.1"};
    globals.Settings.Port = QString::number(port);
    globals.Settings.PlayerName = "me";
    globals.Settings.ChatPassword = "secret";
    globals.Settings.WriteLog = false;

    auto server = std::make_shared<clsServer>();
    server->IpAddress = "localhost";
    server->Port = "1001";
    server->PServer = server->Advertise = true;
    globals.GameServers.Place(server);
    return server;
}

/// No mutation would hit on a proof, so an input names the two for the challenge "theirs".
QByteArray WithProofs(QByteArray stream, const modGlobals& globals)
{
    return stream.replace("$CLIENT", globals.Proofs.ClientCheck(globals.OwnChallenge, "theirs").toLatin1())
        .replace("$SERVER", globals.Proofs.ServerCheck("theirs", globals.OwnChallenge).toLatin1());
}

void CheckLinks(const QString& line)
{
    if (const std::optional<LinkSpan> link = FindLink(line)) {
        const QString address = LinkAddress(line.sliced(link->Start, link->Length));
        if (!address.isEmpty() && !address.startsWith("http://") && !address.startsWith("https://"))
            qFatal("A link is not a web address");
    }
}

void CheckNameLists(const Conversations& windows)
{
    for (const ChannelConversation* channel : windows.Channels()) {
        const Participants& names = channel->ChatParticipants;
        QSet<Participant::element_type*> listed;
        for (int row = 0; row < names.rowCount(); ++row)
            listed << names.Find(names.index(row).data(Participants::kNickRole).toString()).get();
        if (listed.contains(nullptr) || listed.size() != names.rowCount())
            qFatal("A name is listed twice, or has no record");
    }
}

} // namespace

/// Fontconfig holds its data by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // Never destroyed: an application that ends after `main` loses its fonts, which would count as a leak.
    static Surroundings& surroundings = *new Surroundings;
    static const QTemporaryDir folder;
    modGlobals globals(ProgramFolder(folder.path()), folder.filePath("settings.ini"));
    const ServerPtr offered = Prepare(globals, surroundings.Server.serverPort());
    IrcClient client(globals);
    IrcSession& session = client.Session();
    QMdiArea area;
    std::optional<IrcWindows> windows;
    if (size % kInputsPerWindowedRun == 0)
        windows.emplace(client, area);

    client.Timer().Stop();
    client.FileConnect_Click();
    while (!client.IsConnected() || !surroundings.Server.hasPendingConnections())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::unique_ptr<QTcpSocket> peer(surroundings.Server.nextPendingConnection());

    client.ChatExecute(":me!u@h JOIN #x\n:irc.x 353 me = #x :@me @op +voice bob\n:irc.x 366 me #x :End\n");
    client.Offer().Make(ServerOffer::Kind::Admin, *offered, session.Windows.Channel("#x"), "bob");

    const QByteArray stream = WithProofs(QByteArray(data, static_cast<qsizetype>(size)), globals);
    for (const QByteArray& line : stream.split('\n').mid(0, kMostLines)) {
        client.ChatExecute(line + '\n');
        client.Timer().Tick();
        line.size() % 2 == 0 ? session.Prompts.Accept("typed") : session.Prompts.Decline();
        CheckLinks(DecodeLine(line));
        CheckNameLists(session.Windows);
    }
    for (ChatView* view : area.findChildren<ChatView*>())
        view->Flush();
    return 0;
}
