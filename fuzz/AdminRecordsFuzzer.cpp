// Each line of an input is at once a typed command line and a reply that a game server sends its administrator; the
// whole input is the argument of a command. About 13,600 inputs a second with the sanitizers, over ten minutes with
// fifteen fuzzers running at once from grown corpora, of at most 128 bytes each.

#include "chat/foundation/clsServer.h"
#include "chat/servers/ServerCommands.h"
#include "chat/servers/ServerReplies.h"
#include "common/AdminProtocol.h"
#include "common/RecordFramer.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

/// What the server reads from the record that the administrator sent.
AdminCommand Received(const Record& record)
{
    RecordFramer framer;
    framer.Append(record.ToWire());
    return ParseAdminCommand(Record::Parse(FromAnsi(*framer.Next())).Text("VALUE"));
}

constexpr const char* kWords[] = {"ADMIN", "KICK", "BANIP", "SETPASSWORD", "LOAD"};
constexpr int kAdminWords = int(chat::AdminWord::Disconnect) + 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // What stays the same from one input to the next is made once: an empty server, whose lists a copy shares until
    // it fills its own, and the token of each word, which the input does not reach.
    static const chat::clsServer kEmpty;
    static const auto kTokens = [] {
        std::array<QString, std::size(kWords)> tokens;
        std::ranges::transform(kWords, tokens.begin(), WordToken);
        return tokens;
    }();
    static const auto kPlainTokens = [] {
        std::array<QString, kAdminWords> tokens;
        for (int word = 0; word < kAdminWords; ++word) {
            const std::optional<Record> plain = chat::ServerCommandRecord(chat::AdminWord(word), "x");
            if (!plain)
                std::abort();
            tokens[word] = Received(*plain).Token;
        }
        return tokens;
    }();

    chat::clsServer server = kEmpty;
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        for (const QStringList& item : SplitAdminLine(line)) {
            if (item.isEmpty())
                std::abort();
        }

        chat::RecogniseReply(line);
        chat::ReadListLine(server, line.toString());
        const QStringList banned = server.GetBannedIPs();
        for (const QString& address : banned) {
            if (address.isEmpty())
                std::abort();
        }
    }

    // No argument turns one command into another, or loses a part of itself on the way. The length picks the command.
    const std::size_t word = size % std::size(kWords);
    const AdminCommand command = Received(AdminCommandRecord(kWords[word], text));
    if (command.Token != kTokens[word] || command.Argument != text)
        std::abort();
    const std::size_t adminWord = size % kAdminWords;
    const std::optional<Record> record = chat::ServerCommandRecord(chat::AdminWord(adminWord), text);
    if (!record || Received(*record).Token != kPlainTokens[adminWord])
        std::abort();
    return 0;
}
