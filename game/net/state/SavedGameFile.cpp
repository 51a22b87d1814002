/*
 * Turns a saved game into lines of text and back. The frame is a heading, a SAVEDGAME record with
 * the owner, the records and a closing STATEEND; ToLines writes it and ParseLines insists on it.
 * Piles are scrambled on the way out and restored on the way in, so State holds them in plain form
 * on both sides. A file that fails any check yields an error and no partial result.
 */
#include "game/net/state/SavedGameFile.h"

#include "game/foundation/clsDeck.h"
#include "platform/Files.h"

#include <algorithm>

namespace game {
namespace {

const QString kHeading = "Tavrune saved game v1";
const QString kScrambledMark = "<A>CD=";

QString LineOf(const Record& record)
{
    // A line break inside a value would split the record in two, so "a", a line feed and "b" are
    // written as a%0Ab.
    return record.ToText().replace(u'\r', "%0D").replace(u'\n', "%0A");
}

/// Keeps a glance at the file from telling the next draws.
Record Scrambled(Record pile)
{
    clsDeck deck;
    // Contents that are missing or are no list of numbers give an empty deck.
    for (const int number : pile.Numbers("CONTENTS").value_or(QList<int>())) {
        const auto card = std::make_shared<clsCard>();
        card->SetID(0, number, 0);
        deck.AddCard(card);
    }
    // The old field is removed first, so that the record has CONTENTS only once. The mark in front
    // is what Unscrambled looks for.
    return pile.Remove("CONTENTS").AddVerbatim("CONTENTS", kScrambledMark + deck.GetContents(true));
}

std::optional<Record> Unscrambled(Record pile)
{
    const QString text = pile.Text("CONTENTS");
    // Contents without the mark are refused, even if they are readable numbers.
    if (!text.startsWith(kScrambledMark))
        return std::nullopt;
    const std::optional<QString> contents = clsDeck::UnscrambleContents(text.sliced(kScrambledMark.size()));
    if (!contents)
        return std::nullopt;
    // Digits and commas, which need no escaping.
    return pile.Remove("CONTENTS").AddVerbatim("CONTENTS", *contents);
}

template <typename Line>
Expected<SavedGameFile> ParseLines(const QList<Line>& lines)
{
    // An empty list gives an empty value here and is refused, so there is a line to step over
    // below.
    if (lines.value(0) != kHeading)
        return Failure("not a saved game");

    // The frame is read first, so that a file without one is refused before its records are parsed.
    const auto isLine = [](const Line& line) { return !line.isEmpty(); };
    const auto first = std::find_if(lines.begin() + 1, lines.end(), isLine);
    // Searches backwards but stops short of the heading. base() points one past the line found,
    // hence the - 1. Blank lines at either end are thus ignored.
    const auto last = std::find_if(lines.rbegin(), lines.rend() - 1, isLine).base() - 1;
    if (first == lines.end() || first == last)
        return Failure("incomplete");
    const Record opening = Record::Parse(*first);
    if (opening.Command() != u"SAVEDGAME" || Record::Parse(*last).Command() != u"STATEEND")
        return Failure("incomplete");

    SavedGameFile file{opening.Text("OWNER")};
    // An upper bound: with the opening at 1 and the end at 5 there are 3 lines between, some of
    // which may be blank or card data.
    file.State.reserve(last - first - 1);
    for (auto line = first + 1; line != last; ++line) {
        if (line->isEmpty())
            continue;
        Record record = Record::Parse(*line);
        const QString command = record.Command();
        if (command == u"PILE") {
            std::optional<Record> plain = Unscrambled(std::move(record));
            if (!plain)
                return Failure("a pile is damaged");
            file.State << std::move(*plain);
        } else {
            (command == u"CARDINFO" ? file.CardInfos : file.State) << std::move(record);
        }
    }
    return file;
}

} // namespace

QStringList SavedGameFile::ToLines() const
{
    // The order matters to ParseLines only for the heading, the opening and the end; card data is
    // sorted out by its command.
    QStringList lines{kHeading, LineOf(Record("SAVEDGAME").Add("OWNER", Owner))};
    for (const Record& record : CardInfos)
        lines << LineOf(record);
    for (const Record& record : State)
        lines << LineOf(record.Command() == u"PILE" ? Scrambled(record) : record);
    return lines << LineOf(Record("STATEEND"));
}

Expected<SavedGameFile> SavedGameFile::Parse(const QStringList& lines)
{
    return ParseLines(lines);
}

Expected<SavedGameFile> SavedGameFile::Parse(QStringView text)
{
    return ParseLines(SplitLineViews(text));
}

} // namespace game
