/*
 * Keeps a pile as a list whose index 0 is the top, while callers count positions from 1. Shuffle
 * runs the random shuffle first and then the optional passes, which work on the order it left.
 * GetContents and SetContents carry the pile as text; a scrambled list has to go through
 * UnscrambleContents before SetContents can read it.
 */
#include "game/foundation/clsDeck.h"

#include "game/foundation/CardRegistry.h"
#include "game/foundation/GameOptions.h"
#include "game/foundation/TextHelpers.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kExtraShuffles = 3;
constexpr qsizetype kFirstLandStep = 3;
constexpr qsizetype kLandStride = 5;

// Keeps a glance at a saved game from giving a library away. Both are exact in binary, so the way back is too.
constexpr double kScrambleScale = 7.25;
constexpr double kScrambleOffset = 1913.5;
constexpr int kHighestCardNumber = 32767;

// Card 3 becomes 3 * 7.25 + 1913.5 = 1935.25. Results are multiples of a quarter, so the two
// decimals that GetContents prints lose nothing.
double Scramble(int cardNumber)
{
    return cardNumber * kScrambleScale + kScrambleOffset;
}

bool IsLand(const clsCard& card, const CardInfoMap& infos)
{
    const auto info = infos.find(card.GetID());
    // The whole type must be "Land": "Artifact Land" does not count, nor does a card without data.
    return info != infos.end() && TrimLineBreaks(info->second.SpellTypeName) == "Land";
}

} // namespace

bool clsDeck::IsVisible(int localPlayerIndex) const
{
    return m_visibleTo == kEveryone || (m_visibleTo != kNobody && m_visibleTo == localPlayerIndex);
}

void clsDeck::AddCard(const CardPtr& card)
{
    AddCardPosition(card, GetCount());
}

void clsDeck::AddCardTop(const CardPtr& card)
{
    AddCardPosition(card, 0);
}

bool clsDeck::AddCardPosition(const CardPtr& card, int cardsAbove)
{
    // Null is refused because PositionOf, GetContents and the land shuffle dereference the cards
    // unchecked.
    if (!card || cardsAbove < 0)
        return false;

    m_cards.insert(std::min(cardsAbove, GetCount()), card);
    return true;
}

CardPtr clsDeck::Remove(int position)
{
    // CardAt gives null outside the pile, which keeps takeAt from being called with a bad index.
    return CardAt(position) ? m_cards.takeAt(position - 1) : nullptr;
}

int clsDeck::GetCard(int position) const
{
    const CardPtr card = CardAt(position);
    return card ? card->GetID() : 0;
}

int clsDeck::PositionOf(int cardNumber) const
{
    const auto found = std::find_if(m_cards.begin(), m_cards.end(),
                                    [&](const CardPtr& card) { return card->GetCardNumber() == cardNumber; });
    return found == m_cards.end() ? 0 : int(found - m_cards.begin()) + 1;
}

void clsDeck::Shuffle(const GameOptions& options, const CardInfoMap& infos, QRandomGenerator& random)
{
    RandomShuffle(random);
    if (options.OptionsLandStack)
        SeperateShuffle(infos);
    for (int i = 0; options.OptionsCutDeck && i < kExtraShuffles; ++i)
        CutShuffle(random);
    for (int i = 0; options.OptionsSplitShuffle && i < kExtraShuffles; ++i)
        SplitShuffle();
}

void clsDeck::RandomShuffle(QRandomGenerator& random)
{
    std::shuffle(m_cards.begin(), m_cards.end(), random);
}

void clsDeck::SeperateShuffle(const CardInfoMap& infos)
{
    const auto firstLand = std::stable_partition(m_cards.begin(), m_cards.end(),
                                                 [&](const CardPtr& card) { return !IsLand(*card, infos); });
    QList<CardPtr> lands(firstLand, m_cards.end());
    m_cards.resize(m_cards.size() - lands.size());

    // The steps are 3, 8, 13 and so on, taken modulo the growing pile. With 7 other cards the
    // first land goes in below 3 cards; step 8 modulo 8 is 0, which would put a land on top, so it
    // is skipped, and step 13 puts the next below 5. Two skips never follow each other, so the
    // loop ends.
    for (qsizetype step = kFirstLandStep; !lands.isEmpty(); step += kLandStride) {
        const qsizetype count = m_cards.size();
        const qsizetype after = count > 1 ? step % count : 1;
        if (after != 0)
            m_cards.insert(std::min(after, count), lands.takeLast());
    }
}

void clsDeck::SplitShuffle()
{
    // An odd pile splits at the even neighbour of its middle.
    const qsizetype half = std::lrint(double(m_cards.size()) / 2);
    const QList<CardPtr> top = m_cards.first(half);
    m_cards.remove(0, half);

    qsizetype after = 1;
    for (const CardPtr& card : top) {
        // Cards 1 to 7 split into 1 2 3 4 and 5 6 7 and end as 5 1 6 2 7 3 4. The cap on the index
        // lets the last card of a longer top half go to the end.
        m_cards.insert(after, card);
        after = std::min(after + 2, m_cards.size());
    }
}

void clsDeck::CutShuffle(QRandomGenerator& random)
{
    // The upper bound is exclusive, so at least one card moves and never the full pile; with fewer
    // than two cards that range would be empty.
    if (GetCount() > 1)
        std::rotate(m_cards.begin(), m_cards.begin() + random.bounded(1, GetCount()), m_cards.end());
}

QString clsDeck::GetContents(bool scramble) const
{
    QStringList items;
    for (const CardPtr& card : m_cards) {
        const int number = card->GetCardNumber();
        items.append(scramble ? QString::number(Scramble(number), 'f', 2) : QString::number(number));
    }
    return items.join(scramble ? '|' : ',');
}

bool clsDeck::SetContents(const QString& contents, const CardRegistry& cards)
{
    // The list is built aside, so that a bad item leaves m_cards untouched. An empty text is valid
    // and empties the pile.
    QList<CardPtr> pile;
    QSet<int> seen;
    for (const QString& item : contents.split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int number = item.toInt(&isNumber);
        if (!isNumber || !cards.Contains(number) || seen.contains(number))
            return false;
        seen.insert(number);
        pile.append(cards.Find(number));
    }
    m_cards = pile;
    return true;
}

std::optional<QString> clsDeck::UnscrambleContents(const QString& scrambled)
{
    QStringList numbers;
    for (const QString& item : scrambled.split('|', Qt::SkipEmptyParts)) {
        const double number = (item.toDouble() - kScrambleOffset) / kScrambleScale;
        // Text that is no number reads as 0, which gives a negative result and is refused here.
        // Whether the card exists is left to SetContents.
        if (number < 1 || number > kHighestCardNumber || number != std::floor(number))
            return std::nullopt;
        numbers.append(QString::number(int(number)));
    }
    return numbers.join(',');
}

} // namespace game
