#pragma once

#include "common/Product.h"
#include "common/Record.h"
#include "game/foundation/clsCard.h"
#include "game/table/CardData.h"
#include "game/table/TableState.h"
#include "game/table/Zone.h"
#include "platform/Result.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <array>
#include <memory>
#include <optional>

namespace game {

class clsSpectator;
class Executors;
class Participant;
class Startup;

/// The truth about the table. Records change it, views read it and follow its signals.
///
/// Positions are kept as they were sent, so that they are equal on every table; CardRect and AreaRect give them as
/// they are to be drawn, inside this table's play area. All are in the units of TableGeometry.h.
class Table : public QObject {
    Q_OBJECT

public:
    explicit Table(Startup& startup);
    ~Table() override;

    // Records

    bool IsTableRecord(const QString& command) const;
    /// A record that fails has changed nothing. `source` is its socket, -1 for the server, nothing for our own.
    Result Apply(const Record& record, std::optional<int> source = {});
    /// For a table that is being restored: no history, sound, legality report or follow-up.
    Result ApplyQuietly(const Record& record);
    /// Whether the record failed for a card or pile position that its sender has and we have not.
    static bool TablesDiffer(const Result& applied);
    /// The commands with which this table answers the records applied so far: linked cards follow, a reset seat gets
    /// its life, a new turn untaps. Run them once the record itself has been relayed.
    QList<Record> TakeFollowUps();

    // Reading

    /// Null for a free seat; the same goes for what lies at it.
    clsPlayer* Player(int seat) const;
    clsDeck* Pile(int seat, Zone zone) const;
    SeatState Seat(int seat) const;
    QRect AreaRect(int seat) const;
    const TurnState& Turn() const { return m_turn; }

    /// Null unless that card lies in play.
    CardPtr CardInPlay(int number) const;
    /// Their numbers, the lowest card first.
    const QList<int>& CardsInPlay() const { return m_stacking; }
    /// The cards that were created but lie neither in a pile nor in play.
    QList<CardPtr> UnplacedCards() const;
    bool IsPlaced(const clsCard& card) const;
    /// Turned when the card is tapped.
    QRect CardRect(int number) const;
    /// The X and Y of the PLAY record that puts the card exactly where it is.
    QPoint CardCentre(int number) const;

    bool HasControl(int seat) const;
    /// Occupied, and its connection not lost.
    bool IsPresent(int seat) const;
    /// Whether the pile's cards show their faces to the local user. A player always sees their own hand.
    bool CanSee(int seat, Zone zone) const;
    /// Whether the local user may look through the pile: any of their own, anybody's graveyard and removed pile, and
    /// a library or temporary stack revealed to them.
    bool MayBrowse(int seat, Zone zone) const;
    QString GetCardTitle(const clsCard& card) const;
    /// The same, but a face-down card keeps its secret.
    QString GetCardDisplayName(const clsCard& card) const;

    // The play area

    QRect PlayArea() const { return m_playArea; }
    /// The smallest of our screen and of what the present participants reported. Loading and unloading seats call it.
    void CalcPlayArea();
    /// Only a server applies the resolution limit; a client learns of it as the size that came with its seat.
    void SetServing(bool serving);
    void SetServerPlayArea(std::optional<QSize> size);

    /// The window's inside, in twips of the screen, and the width of a player's area. The window sets the first two.
    int MyPlayAreaWidth = 0;
    int MyPlayAreaHeight = 0;
    int PicPlayerWidth = 0;

    /// The local player's card that was last played or moved; 0 once any card has left play.
    int LastPlacedCard = 0;

    // Changing, for the executors and the session. None of these writes history.

    /// Replaces whoever sat there. Null for an index that is no seat.
    clsPlayer* LoadPlayer(int seat, const Participant& who);
    clsSpectator* LoadSpectator(int seat, const Participant& who);
    void UnloadPlayer(int seat);
    void UnloadSpectator(int seat);
    void UnloadAll();

    void SetSeat(int seat, const SeatState& state);
    void SetTurn(const TurnState& turn);

    /// Creates cards that lie nowhere yet, and sees to their card data.
    Result CreateCards(int owner, const QList<int>& numbers, const QList<int>& ids);
    /// Fills an empty pile with cards that lie nowhere yet, the top one first.
    Result RestorePile(int seat, Zone zone, const QList<int>& numbers);
    void CreatePlayCard(const CardPtr& card, const QPoint& centre);
    /// Also brings the card to the front.
    void MovePlayCard(int number, const QPoint& corner);
    /// The card loses all that it gained in play, and a token vanishes.
    void RemovePlayCard(int number);

    /// Each id of a CardInfoNeeded must be answered, after registering its data or finding that nobody has any.
    void CardInfoAnswered(int cardId);
    /// Reports on the seat's cards as soon as their data has been answered for.
    void CheckDeckLegality(int seat) { m_cardData.JudgeWhenAnswered(seat); }

    // For whoever has edited a card, a pile or a seat in place.
    void NotifyCardChanged(int number) { emit CardChanged(number); }
    void NotifyPileChanged(int seat, Zone zone) { emit PileChanged(seat, zone); }
    void NotifySeatChanged(int seat);
    void NotifySpectatorsChanged() { emit SpectatorsChanged(); }
    void NotifyTurnBegan() { emit TurnBegan(m_turn.ActivePlayer); }
    /// After the local user has changed seats, and at the end of a restore.
    void NotifyEverythingChanged();
    /// What follows, up to NotifyEverythingChanged, is a whole table arriving record by record.
    void BeginRestoring();
    bool Restoring() const { return m_restoring; }

signals:
    void CardEnteredPlay(int number);
    void CardLeftPlay(int number);
    /// Its tap, state, counter, text or controller.
    void CardChanged(int number);
    /// It has also come to the front.
    void CardMoved(int number);
    void PileChanged(int seat, game::Zone zone);

    void SeatLoaded(int seat);
    void SeatUnloaded(int seat);
    /// Its name, colour, picture, connection, target mark or SeatState.
    void SeatChanged(int seat);
    void SpectatorsChanged();

    void TurnChanged();
    /// A seat was made the active one by a record.
    void TurnBegan(int seat);
    /// Raised by every CalcPlayArea. Any CardRect and AreaRect may differ now.
    void PlayAreaChanged();
    void EverythingChanged();

    /// The catalogue does not have these cards.
    void CardInfoNeeded(const QList<int>& cardIds);
    void CardInfoChanged(int cardId);

private:
    QSet<int> PlacedCards() const;

    Startup& m_startup;
    std::unique_ptr<Executors> m_executors;
    CardData m_cardData;

    std::array<SeatState, kPlayerSeats> m_seats;
    TurnState m_turn;
    QList<int> m_stacking;
    QHash<int, QPoint> m_corners;

    QRect m_playArea;
    bool m_serving = false;
    bool m_restoring = false;
    std::optional<QSize> m_serverPlayArea;
};

} // namespace game
