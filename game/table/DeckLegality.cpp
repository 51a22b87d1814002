/*
 * Judges a seat's deck against four tournament formats and writes the verdicts to the history.
 * ReportDeckLegality collects the seat's cards, and JudgedCopies turns them into numbered copies
 * with their rules and set cycle. Those copies then pass a copy limit shared by the formats, the
 * rule of each format, and for the block format a test that they fit one cycle. Cards without data
 * and basic lands drop out before the judging, yet still count among the seat's cards.
 */
#include "game/table/DeckLegality.h"

#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextTooManyCopies = 9006;
constexpr int kTextUnlistedCards = 9007;

constexpr int kMostCopies = 4;
// The core sets, which belong to no block.
constexpr auto kCoreCycle = "1";

struct Format {
    const char* Caption;
    // A pointer to the member of clsCardInfo that holds this format's rule, so one loop can serve
    // the whole table.
    QString clsCardInfo::*Rule;
};

constexpr Format kFormats[] = {
    {"Classic/T1: ", &clsCardInfo::TournClassic},
    {"Standard/T2: ", &clsCardInfo::TournStandard},
    {"Extended: ", &clsCardInfo::TournExtended},
    {"Block: ", &clsCardInfo::TournBlock},
};

// A card that the rules apply to, and which copy of its title it is.
struct Copy {
    // Borrowed from the startup's card data. Copies live no longer than one report.
    const clsCardInfo* Info;
    int Ordinal;
    QString Cycle;
};

QList<Copy> JudgedCopies(Startup& startup, const QList<CardPtr>& cards)
{
    QList<Copy> copies;
    QHash<QString, int> counts;
    QHash<QString, QString> cycles;
    for (const CardPtr& card : cards) {
        const clsCardInfo* info = startup.GetCardInfo(card->GetID());
        if (!info || startup.BasicLandTitles.Titles().contains(info->CardTitle, Qt::CaseInsensitive))
            continue;
        // The cycle is looked up once per set name, since a deck has many cards from few sets.
        if (!cycles.contains(info->CardSetName)) {
            const TextCondition named = CaselessEquals("CardSetName", info->CardSetName);
            cycles[info->CardSetName] = startup.Db.DbLookup(
                "SELECT CardsetCycleID FROM tlkpCardSets WHERE " + named.Sql + " ORDER BY CardSetID", named.Values);
        }
        // Counting by upper-case title makes printings from different sets share one count. Three
        // copies from one set and two from another get the ordinals 1 to 5.
        copies.append({info, ++counts[info->CardTitle.toUpper()], cycles[info->CardSetName]});
    }
    return copies;
}

bool IsOneTooMany(const Copy& copy)
{
    // Copies 1 to 4 pass. A fifth passes too if at least one format calls the card "Unlimited",
    // which then excuses it for the others as well.
    return copy.Ordinal > kMostCopies && std::ranges::none_of(kFormats, [&](const Format& format) {
               return copy.Info->*format.Rule == "Unlimited";
           });
}

bool IsAllowed(const Copy& copy, const Format& format)
{
    const QString& rule = copy.Info->*format.Rule;
    // A restricted card passes as copy 1 and fails as copy 2. A rule text other than these two, an
    // empty one included, allows the card.
    return rule != "Banned" && (rule != "Restricted" || copy.Ordinal == 1);
}

// The cycle with the most copies; of equals, the one met first.
QString BlockCycle(const QList<Copy>& copies)
{
    QHash<QString, int> counts;
    for (const Copy& copy : copies) {
        if (copy.Cycle != kCoreCycle)
            ++counts[copy.Cycle];
    }

    QString block;
    int most = 0;
    for (const Copy& copy : copies) {
        // Core cards were not counted, so they give 0 here and cannot win. The strict comparison
        // keeps the earlier cycle on a tie: 8 of one and 8 of another leaves the first.
        if (const int count = counts.value(copy.Cycle); count > most) {
            most = count;
            block = copy.Cycle;
        }
    }
    return block;
}

bool IsReprintedIn(Database& db, const QString& title, const QString& cycle)
{
    const TextCondition titled = CaselessEquals("CardTitle", title);
    const QStringList cycles = db.DbLookupColumn(
        "SELECT CardsetCycleID FROM tblCards LEFT JOIN tlkpCardSets USING (CardSetID) WHERE " + titled.Sql,
        titled.Values);
    return cycles.size() > 1 && cycles.contains(cycle);
}

bool IsOneBlock(Database& db, const QList<Copy>& copies)
{
    // The block cycle is worked out once, in the capture. A card from elsewhere still fits if its
    // title was also printed in that cycle.
    return std::ranges::all_of(copies, [&db, block = BlockCycle(copies)](const Copy& copy) {
        return copy.Cycle == block || IsReprintedIn(db, copy.Info->CardTitle, block);
    });
}

} // namespace

QList<CardPtr> CollectPlayerCards(const Startup& startup, int seat)
{
    QList<CardPtr> cards = startup.Cards.All();
    cards.removeIf([seat](const CardPtr& card) { return card->GetPlayerIndex() != seat || card->IsToken; });
    return cards;
}

void ReportDeckLegality(Startup& startup, int seat)
{
    const QList<CardPtr> cards = CollectPlayerCards(startup, seat);
    if (cards.isEmpty())
        return;

    const QString name = startup.Players[seat]->Name;
    const QList<Copy> copies = JudgedCopies(startup, cards);
    const bool tooMany = std::ranges::any_of(copies, IsOneTooMany);

    startup.History.AddText(startup.GetPossessiveName(seat) + " Legality:");
    if (tooMany)
        startup.History.AddText(startup.GetLangText(kTextTooManyCopies, name), true);
    for (const Format& format : kFormats) {
        // One copy too many fails every format. The block test comes last because it may query the
        // database for each card outside the cycle.
        const bool legal = !tooMany
                           && std::ranges::all_of(copies, [&](const Copy& copy) { return IsAllowed(copy, format); })
                           && (format.Rule != &clsCardInfo::TournBlock || IsOneBlock(startup.Db, copies));
        startup.History.AddText(format.Caption + BooleanText(legal));
    }

    // This counts over all the seat's cards, not over the judged copies, which have already lost
    // the cards without data.
    const auto unlisted =
        std::ranges::count_if(cards, [&](const CardPtr& card) { return !startup.DbCardIds.contains(card->GetID()); });
    if (unlisted > 0)
        startup.History.AddText(startup.GetLangText(kTextUnlistedCards, name, unlisted));
}

} // namespace game
