#include "game/decks/files/XmlDeckFile.h"

#include <cstdlib>

namespace {

std::optional<game::DeckFile> WrittenAndRead(const game::DeckFile& deck, game::XmlLayout layout)
{
    return game::ReadXmlDeck(game::WriteXmlDeck(deck, layout)).Deck;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const auto deck = game::ReadXmlDeck(QByteArray(data, static_cast<qsizetype>(size))).Deck;
    if (!deck)
        return 0;
    // The first round may tidy line ends and missing ids; after it nothing may change.
    const auto tidied = WrittenAndRead(*deck, game::XmlLayout::Compact);
    if (!tidied || WrittenAndRead(*tidied, game::XmlLayout::ElementPerLine) != tidied)
        std::abort();
    return 0;
}
