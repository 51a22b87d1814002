#pragma once

#include "game/foundation/clsCard.h"
#include "game/foundation/clsCardInfo.h"

#include <QList>
#include <QString>

#include <optional>

class QRandomGenerator;

namespace game {

class CardRegistry;
struct GameOptions;

/// What may stand in place of a seat where a pile says who sees or controls it.
inline constexpr int kEveryone = -1;
inline constexpr int kNobody = -2;

/// An ordered pile of cards. Positions count from 1, the top.
class clsDeck {
public:
    /// Who may browse the pile, and who may act on its cards: a seat or kEveryone.
    int RevealTo = 0;
    int ControlTo = 0;

    void Init(const QString& name) { m_name = name; }
    QString GetName() const { return m_name; }

    bool IsVisible(int localPlayerIndex) const;
    void SetVisible(int seat) { m_visibleTo = seat; }
    int GetVisible() const { return m_visibleTo; }

    void AddCard(const CardPtr& card);
    void AddCardTop(const CardPtr& card);
    /// Leaves `cardsAbove` cards above the new one, or all there are. False when that is negative.
    bool AddCardPosition(const CardPtr& card, int cardsAbove);
    /// Null, and nothing changes, when there is no such position.
    CardPtr Remove(int position);
    void Clear() { m_cards.clear(); }

    int GetCount() const { return int(m_cards.size()); }
    /// The card id at a position, 0 when there is no such position.
    int GetCard(int position) const;
    CardPtr CardAt(int position) const { return m_cards.value(position - 1); }
    /// 0 when the pile does not hold that card.
    int PositionOf(int cardNumber) const;
    const QList<CardPtr>& Cards() const { return m_cards; }

    /// The random shuffle, then those of the other three that the options ask for.
    void Shuffle(const GameOptions& options, const CardInfoMap& infos, QRandomGenerator& random);
    void RandomShuffle(QRandomGenerator& random);
    /// Spreads the lands through the pile in a fixed pattern.
    void SeperateShuffle(const CardInfoMap& infos);
    /// One perfect riffle.
    void SplitShuffle();
    void CutShuffle(QRandomGenerator& random);

    /// The card numbers from the top down, joined by ","; for a saved game scrambled and joined by "|".
    QString GetContents(bool scramble = false) const;
    /// False, and nothing changes, when an item names no registered card or names one twice.
    bool SetContents(const QString& contents, const CardRegistry& cards);
    /// The plain list for a scrambled one; nothing when it is damaged.
    static std::optional<QString> UnscrambleContents(const QString& scrambled);

private:
    QList<CardPtr> m_cards;
    int m_visibleTo = 0;
    QString m_name;
};

} // namespace game
