/*
 * Turns the names of a text deck list into printings from the catalogue. TitleRules::Load reads
 * the corrections and excluded sets, and ConvertTextDeck sends each entry through FindPrinting,
 * which corrects the name, queries its printings and picks one. Names without a printing are
 * collected while the rest of the deck is still built.
 */
#include "game/decks/files/TextDeckConversion.h"

#include "game/foundation/catalogue/CaseFolding.h"
#include "game/foundation/catalogue/Database.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>

namespace game {
namespace {

std::optional<DeckFileCard> FindPrinting(QString name, Database& db, const TitleRules& rules)
{
    for (const auto& [written, title] : rules.Corrections) {
        if (name.compare(written, Qt::CaseInsensitive) == 0)
            name = title;
    }
    const TextCondition titled = CaselessEquals("CardTitle", name);
    const QList<QStringList> printings =
        db.Query("SELECT CardID, CardTitle, CardSetName FROM tblCards JOIN tlkpCardSets USING (CardSetID) WHERE "
                     + titled.Sql + " ORDER BY CardSetID DESC, CardID DESC",
                 titled.Values)
            .Rows;
    if (printings.isEmpty())
        return std::nullopt;

    // Rows come with the highest CardSetID first, so the first one from a set that is not excluded
    // is taken. If all are excluded, the first row serves.
    const auto allowed = std::find_if(printings.begin(), printings.end(), [&](const QStringList& printing) {
        return !rules.ExcludedSets.contains(printing[2], Qt::CaseInsensitive);
    });
    const QStringList& chosen = allowed == printings.end() ? printings.first() : *allowed;
    return DeckFileCard{chosen[0].toInt(), chosen[1]};
}

} // namespace

TitleRules TitleRules::Load(const ProgramFolder& folder)
{
    // Either file may be missing; its rules are then empty.
    TitleRules rules{{}, ReadLines(folder.File("db/ExcludedSets.txt")).ValueOr({})};
    for (const QString& line : ReadLines(folder.File("db/TitleCorrections.txt")).ValueOr({})) {
        // A line without exactly one tab is passed over.
        if (const QStringList fields = line.split('\t'); fields.size() == 2)
            rules.Corrections.append({fields[0], fields[1]});
    }
    return rules;
}

TextDeckConversion ConvertTextDeck(const TextDeckList& list, Database& db, const TitleRules& rules)
{
    TextDeckConversion conversion{{.Title = list.Title}};
    for (const TextDeckList::Entry& entry : list.Entries) {
        QList<DeckFileCard>& section = entry.Sideboard ? conversion.Deck.Sideboard : conversion.Deck.MainDeck;
        // An entry of 3 copies adds 3 equal cards; one of 0 copies adds none but is still looked
        // up, so its name can land in NotFound.
        if (const auto printing = FindPrinting(entry.Name, db, rules))
            section.insert(section.size(), entry.Copies, *printing);
        else
            conversion.NotFound.append(entry.Name);
    }
    return conversion;
}

} // namespace game
