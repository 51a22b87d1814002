#include "game/decks/files/ZarvicDecFile.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // No copy, so that the sanitizer sees a read of even one byte past the end.
    const QByteArray bytes = QByteArray::fromRawData(data, static_cast<qsizetype>(size));
    if (const auto file = game::ReadZarvicDecFile(bytes))
        game::UnknownCardDeck(file->MainDeck.first(), file->Name);
    game::ReadOnlineCardMap(bytes);
    game::ReadOnlineSetMap(bytes);
    return 0;
}
