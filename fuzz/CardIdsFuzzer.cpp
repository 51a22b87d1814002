// Some 50,000 inputs a second on the development machine.

#include "game/dbtools/CardIdCheck.h"
#include "platform/Ansi.h"

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    const CardIds lists{ParseSetIds(text), ParseCardIds(text)};

    // The lists written out again read the same, as long as no text of theirs holds a field or line break.
    QString sets;
    for (const auto& [id, name] : lists.Sets.asKeyValueRange())
        sets += SetListLine(id, name) + "\r\n";
    QString cards;
    for (const auto& [id, card] : lists.Cards.asKeyValueRange())
        cards += CardListLine(id, card) + "\r\n";
    const auto breaks = [](const QString& field) { return field.contains(u'\t') || field.contains(u'\r'); };
    const bool plainSets = std::ranges::none_of(lists.Sets, breaks);
    const bool plainCards = std::ranges::none_of(lists.Cards, breaks, &ListedCard::CardTitle);
    if ((plainSets && ParseSetIds(sets) != lists.Sets) || (plainCards && ParseCardIds(cards) != lists.Cards))
        std::abort();

    CompareIds(lists, {ParseSetIds(sets), ParseCardIds(cards)});
    return 0;
}
