#include "game/decks/files/TextDeckList.h"
#include "game/decks/files/XmlDeckFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const game::TextDeckList list = game::ReadTextDeckList(QByteArray(data, static_cast<qsizetype>(size)));
    game::DeckFile deck{.Title = list.Title};
    for (const game::TextDeckList::Entry& entry : list.Entries) {
        if (entry.Copies < 0 || entry.Name.isEmpty())
            std::abort();
        deck.MainDeck.append({entry.Copies, entry.Name});
    }
    // A list is imported by way of an XML file, which none of its texts may break.
    const auto read = game::ReadXmlDeck(game::WriteXmlDeck(deck, game::XmlLayout::ElementPerLine)).Deck;
    if (!read || read->MainDeck.size() != deck.MainDeck.size())
        std::abort();
    return 0;
}
