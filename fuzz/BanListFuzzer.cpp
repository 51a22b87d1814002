// About 33,700 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "game/admin/BanList.h"
#include "platform/Ansi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QStringList addresses = game::ParseBanList(FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))));
    if (addresses.contains(QString()) || game::ParseBanList(addresses.join("\r\n") + "\r\n") != addresses)
        std::abort();
    return 0;
}
