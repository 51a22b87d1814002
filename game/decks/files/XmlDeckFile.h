#pragma once

#include "game/foundation/catalogue/Problem.h"

#include <optional>

namespace game {

/// One copy of a card. The title finds the card where the id is unknown.
struct DeckFileCard {
    std::optional<int> CardID;
    QString Title;

    bool operator==(const DeckFileCard&) const = default;
};

/// A deck as a file holds it.
struct DeckFile {
    QString Title;
    int TypePosition = 0; // In the list of deck types; not an id.
    QString Creator;
    QString Version;
    QString Description;
    QString Email;
    QString Comments;
    QList<DeckFileCard> MainDeck;
    QList<DeckFileCard> Sideboard;

    bool operator==(const DeckFile&) const = default;
};

struct XmlDeckReading {
    std::optional<DeckFile> Deck; // None when the file cannot be used.
    QList<Problem> Problems;
};

XmlDeckReading ReadXmlDeck(const QByteArray& bytes);

enum class XmlLayout { Compact, ElementPerLine };

/// The text is in code page 1252 although the declaration names no encoding: the charset element says so.
QByteArray WriteXmlDeck(const DeckFile& deck, XmlLayout layout);

} // namespace game
