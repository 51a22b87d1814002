#include "game/net/state/SavedGameFile.h"

#include "game/foundation/clsDeck.h"

namespace game {
namespace {

const QString kHeading = "Tavrune saved game v1";
const QString kScrambledMark = "<A>CD=";

QString LineOf(const Record& record)
{
    return record.ToText().replace(u'\r', "%0D").replace(u'\n', "%0A");
}

/// Keeps a glance at the file from telling the next draws.
Record Scrambled(Record pile)
{
    clsDeck deck;
    for (const int number : pile.Numbers("CONTENTS").value_or(QList<int>())) {
        const auto card = std::make_shared<clsCard>();
        card->SetID(0, number, 0);
        deck.AddCard(card);
    }
    return pile.Remove("CONTENTS").AddVerbatim("CONTENTS", kScrambledMark + deck.GetContents(true));
}

std::optional<Record> Unscrambled(Record pile)
{
    const QString text = pile.Text("CONTENTS");
    if (!text.startsWith(kScrambledMark))
        return std::nullopt;
    const std::optional<QString> contents = clsDeck::UnscrambleContents(text.sliced(kScrambledMark.size()));
    if (!contents)
        return std::nullopt;
    return pile.Remove("CONTENTS").Add("CONTENTS", *contents);
}

} // namespace

QStringList SavedGameFile::ToLines() const
{
    QStringList lines{kHeading, LineOf(Record("SAVEDGAME").Add("OWNER", Owner))};
    for (const Record& record : CardInfos)
        lines << LineOf(record);
    for (const Record& record : State)
        lines << LineOf(record.Command() == u"PILE" ? Scrambled(record) : record);
    return lines << LineOf(Record("STATEEND"));
}

Expected<SavedGameFile> SavedGameFile::Parse(const QStringList& lines)
{
    if (lines.value(0) != kHeading)
        return Failure("not a saved game");
    QList<Record> records;
    for (const QString& line : lines.sliced(1)) {
        if (!line.isEmpty())
            records << Record::Parse(line);
    }
    if (records.value(0).Command() != u"SAVEDGAME" || records.last().Command() != u"STATEEND")
        return Failure("incomplete");

    SavedGameFile file{records.first().Text("OWNER")};
    for (const Record& record : records.sliced(1, records.size() - 2)) {
        const std::optional<Record> plain = record.Command() == u"PILE" ? Unscrambled(record) : record;
        if (!plain)
            return Failure("a pile is damaged");
        (record.Command() == u"CARDINFO" ? file.CardInfos : file.State) << *plain;
    }
    return file;
}

} // namespace game
