// Some 10,000 inputs a second on the development machine.

#include "common/ServerInfo.h"
#include "fuzz/Vault.h"
#include "platform/Ansi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const PasswordVault& vault = FuzzedVault();
    const ServerInfo info = ParseServerInfo(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))), vault);
    if (ParseServerInfo(ServerInfoLine(info, vault) + "\r\n", vault) != info)
        std::abort();
    return 0;
}
