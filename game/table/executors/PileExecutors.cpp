/*
 * Carries out the records that act on a seat's piles, from filling a library to handing over
 * control of a hand. The executors settle what can be refused before they change a pile, then
 * notify the table and tell the players through m_effects. Shuffles and new hand orders both go
 * through Reorder, which accepts nothing but a rearrangement of the same cards. Records that name
 * a viewer or holder have the number checked and turned into a name by AudienceName.
 */
#include "game/table/executors/PileExecutors.h"

#include "game/table/SeatCards.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

constexpr int kTextShuffles = 9019;
// Followed by those of the other single shuffles, in the order of their kinds.
constexpr int kTextRandomShuffle = 9133;
constexpr int kTextFullShuffle = 9137;
constexpr int kTextEveryone = 9204;
constexpr int kTextReveals = 9250;
constexpr int kTextConceals = 9251;
constexpr int kTextTurnsPileFaceUp = 9252;
constexpr int kTextTurnsPileFaceDown = 9253;
constexpr int kTextHandsOver = 9254;
constexpr int kTextTakesHandBack = 9255;

// Pairs a bit of a full shuffle's kind with the single shuffle that describes it. The second value
// must lie below kFull, so that ShuffleText's call to itself ends there.
constexpr std::pair<int, int> kAddedShuffles[] = {{ShuffleKind::kWithLands, ShuffleKind::kSeparateLands},
                                                  {ShuffleKind::kWithSplits, ShuffleKind::kSplit},
                                                  {ShuffleKind::kWithCuts, ShuffleKind::kCut}};

} // namespace

Result PileExecutors::AddLibraryCards(const Record& record)
{
    const std::optional<QList<int>> mainIds = record.Numbers("L");
    const std::optional<QList<int>> sideboardIds = record.Numbers("S");
    const std::optional<int> first = NumberIn(record, "I", 1, kHighestCardNumber);
    if (!mainIds || !sideboardIds || !first)
        return kMalformed;
    clsPlayer* player = PlayerAt(record, "P");
    if (!player)
        return kNoSuchSeat;

    const int seat = player->GetIndex();
    // Main cards come first and the numbers run on through the sideboard: with I = 101, two main
    // cards and one sideboard card, 101 and 102 go to the library and 103 to the sideboard.
    const QList<int> ids = *mainIds + *sideboardIds;
    QList<int> numbers(ids.size());
    std::iota(numbers.begin(), numbers.end(), *first);
    // Has to succeed before the piles are filled, as they take their cards by the numbers
    // registered here.
    if (Result created = m_table.CreateCards(seat, numbers, ids); !created)
        return created;

    for (qsizetype i = 0; i < numbers.size(); ++i)
        (i < mainIds->size() ? player->Library : player->Sideboard).AddCard(m_startup.GetCardByNumber(numbers[i]));
    m_table.NotifyPileChanged(seat, Zone::Library);
    m_table.NotifyPileChanged(seat, Zone::Sideboard);

    // A quiet run fills the piles without judging the deck.
    if (!m_effects.Quiet)
        m_table.CheckDeckLegality(seat);
    m_effects.ReportPileCounts(*player);
    return {};
}

Result PileExecutors::PlayClear(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    // Unlike a reset, this plays no sound and leaves the life total alone.
    ClearSeatCards(m_startup, m_table, player->GetIndex());
    return {};
}

Result PileExecutors::ExecutePlayReset(const Record& record)
{
    const clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;

    const int seat = player->GetIndex();
    ResetSeatCards(m_startup, m_table, seat);
    m_effects.Play(&GameOptions::SoundReset);
    // Each player starts from their own setting, which only their table knows.
    if (m_table.HasControl(seat))
        m_effects.FollowUp(Record("SETLIFE").Add("I", seat).Add("VALUE", m_startup.Options.DefaultLife));
    return {};
}

Result PileExecutors::LibraryShuffled(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "I");
    if (!player)
        return kNoSuchSeat;
    if (Result reordered = Reorder(player->Library, record); !reordered)
        return reordered;

    m_table.NotifyPileChanged(player->GetIndex(), Zone::Library);
    // ShuffleText adds the kind to a text number, so a negative one is raised to 0 first.
    m_effects.Say(kTextShuffles, player->Name, ShuffleText(std::max(record.Number("T"), 0)));
    m_effects.Play(&GameOptions::SoundShuffle);
    return {};
}

Result PileExecutors::SetHandContents(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "P");
    if (!player)
        return kNoSuchSeat;
    if (Result reordered = Reorder(player->Hand, record); !reordered)
        return reordered;

    // New contents also end any handing over of the hand, just as SETHANDCONTROL with the owner's
    // own number does. A refused order leaves control where it was.
    player->Hand.ControlTo = player->GetIndex();
    m_table.NotifyPileChanged(player->GetIndex(), Zone::Hand);
    return {};
}

// Any list but the pile's own cards in another order would lose or duplicate one.
Result PileExecutors::Reorder(clsDeck& pile, const Record& record)
{
    const std::optional<QList<int>> order = record.Numbers("CONTENTS");
    // The field must be there even when the pile is empty.
    if (!order || !record.Has("CONTENTS"))
        return kMalformed;

    const QSet<int> listed(order->begin(), order->end());
    const auto isListed = [&listed](const CardPtr& card) { return listed.contains(card->GetCardNumber()); };
    // Equal size and every card of the pile being listed together rule out duplicates and
    // strangers. For a pile of 4, 5, 6 the list 4, 4, 5 has the right size, but 6 is not in it.
    if (order->size() != pile.GetCount() || !std::ranges::all_of(pile.Cards(), isListed))
        return kNoSuchCard;

    return pile.SetContents(record.Text("CONTENTS"), m_startup.Cards) ? Result() : kNoSuchCard;
}

QString PileExecutors::ShuffleText(int kind) const
{
    // Single shuffles lie in a row of texts: kind 0 gives 9133, kind 1 gives 9134. The kind must
    // not be negative.
    if (kind < ShuffleKind::kFull)
        return m_startup.GetLangText(kTextRandomShuffle + kind);

    QStringList shuffles{m_startup.GetLangText(kTextFullShuffle)};
    // From kFull up, the kind is read as a set of bits, and each one present adds the name of its
    // single shuffle to the list.
    for (const auto& [bit, single] : kAddedShuffles) {
        if (kind & bit)
            shuffles << ShuffleText(single);
    }
    return shuffles.join(", ");
}

Result PileExecutors::SetVisible(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "P");
    const std::optional<int> viewer = record.StrictNumber("F");
    const std::optional<QString> audience = AudienceName(viewer);
    // kNobody has no audience name but is valid here, since it turns the pile face down. A record
    // without F compares unequal to kNobody and is refused, so `viewer` holds a value further on.
    if (!player || (!audience && viewer != kNobody))
        return kNoSuchSeat;
    // An unknown zone name is treated like Void and refused through the pile lookup.
    const Zone zone = ParseZone(record.Text("T")).value_or(Zone::Void);
    clsDeck* pile = PileOf(*player, zone);
    if (!pile)
        return kMalformed;

    pile->SetVisible(*viewer);
    m_table.NotifyPileChanged(player->GetIndex(), zone);
    m_effects.Say(audience ? kTextTurnsPileFaceUp : kTextTurnsPileFaceDown, player->Name, PileName(zone),
                  audience.value_or(QString()));
    return {};
}

// A hand shows its cards at once; a library or a temporary stack may be browsed.
Result PileExecutors::Reveal(Zone zone, const Record& record)
{
    clsPlayer* player = PlayerAt(record, "I");
    const std::optional<int> viewer = record.StrictNumber("C");
    const std::optional<QString> audience = AudienceName(viewer);
    if (!player || !audience)
        return kNoSuchSeat;

    const int seat = player->GetIndex();
    // Dereferenced without a test, because the zone comes from the command table and not from the
    // record: it is Hand, Library or TempStack.
    clsDeck& pile = *PileOf(*player, zone);
    const int before = zone == Zone::Hand ? pile.GetVisible() : pile.RevealTo;
    if (zone == Zone::Hand)
        pile.SetVisible(*viewer);
    else
        pile.RevealTo = *viewer;
    m_table.NotifyPileChanged(seat, zone);

    // The owner's own number as viewer means concealing. That is told only if the pile was open to
    // someone else before, while revealing is told each time. If seat 2 conceals a pile already
    // set to 2, nothing is said.
    if (viewer != seat)
        m_effects.Say(kTextReveals, player->Name, PileName(zone), *audience);
    else if (before != seat)
        m_effects.Say(kTextConceals, player->Name, PileName(zone));
    return {};
}

Result PileExecutors::SetHandControl(const Record& record)
{
    clsPlayer* player = PlayerAt(record, "I");
    const std::optional<int> holder = record.StrictNumber("C");
    const std::optional<QString> audience = AudienceName(holder);
    if (!player || !audience)
        return kNoSuchSeat;

    // Changes who controls the hand, not who sees it; visibility is set by other records.
    player->Hand.ControlTo = *holder;
    m_table.NotifyPileChanged(player->GetIndex(), Zone::Hand);
    m_effects.Say(holder == player->GetIndex() ? kTextTakesHandBack : kTextHandsOver, player->Name, *audience);
    return {};
}

std::optional<QString> PileExecutors::AudienceName(std::optional<int> seat) const
{
    if (seat == kEveryone)
        return m_startup.GetLangText(kTextEveryone);
    // No number at all is looked up as kNobody, so that it names no player.
    const clsPlayer* player = m_table.Player(seat.value_or(kNobody));
    return player ? std::optional(player->Name) : std::nullopt;
}

QString PileExecutors::PileName(Zone zone) const
{
    return m_startup.LocalizeZoneName(ZoneKeyword(zone));
}

} // namespace game
