// Some 10,000 inputs a second on the development machine.
// Each line of an input is at once a typed command line and a reply that a game server sends its administrator; the
// whole input is the argument of a command.

#include "chat/foundation/clsServer.h"
#include "chat/servers/ServerCommands.h"
#include "chat/servers/ServerReplies.h"
#include "common/AdminProtocol.h"
#include "common/RecordFramer.h"
#include "platform/Ansi.h"

#include <cstdlib>

namespace {

/// What the server reads from the record that the administrator sent.
AdminCommand Received(const Record& record)
{
    RecordFramer framer;
    framer.Append(record.ToWire());
    return ParseAdminCommand(Record::Parse(FromAnsi(*framer.Next())).Text("VALUE"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    chat::clsServer server;
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    for (const QString& line : text.split(u'\n')) {
        for (const QStringList& item : SplitAdminLine(line)) {
            if (item.isEmpty())
                std::abort();
        }

        chat::RecogniseReply(line);
        chat::ReadListLine(server, line);
        for (const QString& address : server.GetBannedIPs()) {
            if (address.isEmpty())
                std::abort();
        }
    }

    // No argument turns one command into another, or loses a part of itself on the way. The length picks the command.
    const char* const words[] = {"ADMIN", "KICK", "BANIP", "SETPASSWORD", "LOAD"};
    const char* word = words[size % std::size(words)];
    const AdminCommand command = Received(AdminCommandRecord(word, text));
    if (command.Token != WordToken(word) || command.Argument != text)
        std::abort();
    const auto adminWord = static_cast<chat::AdminWord>(size % (int(chat::AdminWord::Disconnect) + 1));
    const std::optional<Record> record = chat::ServerCommandRecord(adminWord, text);
    const std::optional<Record> plain = chat::ServerCommandRecord(adminWord, "x");
    if (!record || !plain || Received(*record).Token != Received(*plain).Token)
        std::abort();
    return 0;
}
