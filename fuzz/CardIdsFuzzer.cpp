// About 35,000 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "game/dbtools/CardIdCheck.h"
#include "platform/Ansi.h"

#include <QStringBuilder>

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    const CardIds lists{ParseSetIds(text), ParseCardIds(text)};

    // The lists written out again read the same.
    QString sets;
    for (const auto& [id, name] : lists.Sets.asKeyValueRange())
        sets += SetListLine(id, name) % u"\r\n";
    QString cards;
    for (const auto& [id, card] : lists.Cards.asKeyValueRange())
        cards += CardListLine(id, card) % u"\r\n";
    if (ParseSetIds(sets) != lists.Sets || ParseCardIds(cards) != lists.Cards)
        std::abort();
    return 0;
}
