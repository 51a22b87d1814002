// About 15,000 inputs a second with the sanitizers, over ten minutes with thirteen fuzzers running at once from grown
// corpora, of at most 128 bytes each.

#include "common/ServerList.h"
#include "fuzz/Vault.h"
#include "platform/Ansi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const PasswordVault& vault = FuzzedVault();
    const QList<SavedServer> servers =
        ParseServerList(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))), vault);
    // A file of fewer than 10 bytes counts as empty, so a lone entry without much of an address is not read back.
    const QString saved = ServerListLines(servers, vault).join("\r\n") + "\r\n";
    if (saved.size() >= 10 && ParseServerList(saved, vault) != servers)
        std::abort();
    return 0;
}
