/*
 * Tracks which card ids still lack data and which seats wait for a deck verdict because of them.
 * Register fills in what the catalogue knows and marks the rest as awaited, and Answered takes an
 * id off that set and refreshes the tool tip flags of its cards. A seat handed to
 * JudgeWhenAnswered stays listed until none of its cards is awaited, and is then reported once.
 */
#include "game/table/CardData.h"

#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CardRecords.h"
#include "game/table/DeckLegality.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// Looking for due verdicts walks all cards. After each of the answers to a huge deck, that would stall the table.
constexpr qsizetype kMostAwaitedWhenJudging = 100;

} // namespace

CardData::CardData(Startup& startup)
    : m_startup(startup)
{
}

QList<int> CardData::Register(const QList<int>& cardIds)
{
    QList<int> needed;
    for (const int id : cardIds) {
        // An id already awaited is not returned again, nor is a duplicate within the list: 7, 7,
        // 9, all unknown, gives 7, 9.
        if (m_startup.HasCardInfo(id) || m_awaited.contains(id))
            continue;
        if (const std::optional<clsCardInfo> info = ReadCardInfo(m_startup.Db, id)) {
            m_startup.AddCardInfo(*info);
        } else {
            m_awaited.insert(id);
            needed.append(id);
        }
    }
    return needed;
}

void CardData::Answered(int cardId)
{
    // This happens even if the answer brought no data, or the seats holding that card would wait
    // for ever.
    m_awaited.remove(cardId);
    if (const clsCardInfo* info = m_startup.GetCardInfo(cardId)) {
        for (const CardPtr& card : m_startup.Cards) {
            if (card->GetID() == cardId)
                card->HasToolTip = info->ShowToolTip(m_startup.BasicLandTitles, m_startup.Tokens);
        }
    }
    // With 250 ids awaited, the first 149 answers skip the walk; the next one leaves 100 and runs
    // it.
    if (m_awaited.size() <= kMostAwaitedWhenJudging)
        ReportDueVerdicts();
}

void CardData::JudgeWhenAnswered(int seat)
{
    if (!m_verdictsDue.contains(seat))
        m_verdictsDue.append(seat);
    ReportDueVerdicts();
}

void CardData::Clear()
{
    m_awaited.clear();
    m_verdictsDue.clear();
}

// A seat that has lost its cards meanwhile has nothing to report.
void CardData::ReportDueVerdicts()
{
    const auto isAwaited = [this](const CardPtr& card) { return m_awaited.contains(card->GetID()); };
    // The exchange empties the member first, so seats that must go on waiting are appended to a
    // fresh list and not to the one being walked.
    for (const int seat : std::exchange(m_verdictsDue, {})) {
        if (std::ranges::any_of(CollectPlayerCards(m_startup, seat), isAwaited))
            m_verdictsDue.append(seat);
        else
            ReportDeckLegality(m_startup, seat);
    }
}

} // namespace game
