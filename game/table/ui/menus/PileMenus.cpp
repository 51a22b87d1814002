/*
 * Builds the menus of a seat's piles and hand. PopUp checks the right to browse, picks the items
 * by zone and shows the menu without waiting, so the game can go on while it is open. Items are
 * enabled by the card counts at building time, and some commands therefore check again when
 * clicked. The reveal and hand-over submenus share AddSeatItems, which passes the chosen seat, or
 * kEveryone, to a callback.
 */
#include "game/table/ui/menus/PileMenus.h"

#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "game/table/ui/commands/TableWindows.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextMyself = 1086;
constexpr int kQuestionMulligan = 8043;
constexpr int kTitleMulligan = 8044;
constexpr int kPromptDraw = 10017;

constexpr int kMostMilled = 10;
constexpr auto kOpeningHand = "7";

// In the order of Zone.
constexpr const char* kMenuNames[] = {"mnuLibrary", "mnuHand",      "mnuGraveyard",
                                      "mnuRemoved", "mnuTempstack", "mnuSideboard"};

// One way to shuffle the library; Kind is handed unchanged to ShuffleLibrary.
struct ShuffleItem {
    const char* Name;
    int TextId;
    int Kind;
};

constexpr ShuffleItem kShuffleItems[] = {
    {"mnuLibraryShuffle", 1103, ShuffleKind::kFull},
    {"mnuLibraryRandomize", 1104, ShuffleKind::kRandom},
    {"mnuLibrarySeperateLands", 1105, ShuffleKind::kSeparateLands},
    {"mnuLibrarySplitShuffle", 1106, ShuffleKind::kSplit},
    {"mnuLibraryCutDeck", 1107, ShuffleKind::kCut},
};

} // namespace

// The right to browse is tested before a menu exists, so a refusal leaves nothing to clean up. The
// zone indexes kMenuNames directly and must be one of its six; the removed pile is handled by the
// default case.
void PileMenus::PopUp(int seat, Zone zone)
{
    if (!m_table.MayBrowse(seat, zone))
        return;

    Menu& menu = NewSeatMenu(kMenuNames[int(zone)], seat);
    const bool own = m_table.HasControl(seat);
    switch (zone) {
    case Zone::Library:
        if (own)
            AddLibraryItems(menu, seat);
        AddShowItem(menu, "mnuLibraryShow", 1119, seat, zone);
        break;
    case Zone::Hand:
        AddHandItems(menu, seat);
        AddShowItem(menu, "mnuHandShow", 1095, seat, zone);
        break;
    case Zone::Graveyard:
        AddGraveyardItems(menu, seat);
        AddShowItem(menu, "mnuGraveyardShow", 1128, seat, zone);
        break;
    case Zone::TempStack:
        AddShowItem(menu, "mnuTempStackShow", 1130, seat, zone);
        if (own)
            AddRevealMenu(menu.AddMenu("mnuTempstackReveal", 1131), "mnuTempstackRevealN", 1138, seat, zone);
        break;
    case Zone::Sideboard:
        AddShowItem(menu, "mnuSideboardShow", 1140, seat, zone);
        break;
    default:
        AddShowItem(menu, "mnuRemovedShow", 1142, seat, zone);
    }
    menu.PopUp();
}

void PileMenus::AddLibraryItems(Menu& menu, int seat)
{
    const int count = Count(seat, Zone::Library);
    menu.Add("mnuLibraryDraw", 1097, count >= 1, [=, this] { m_commands.Piles.Draw(seat); });
    // Needs two cards, since the item above already draws a single one.
    menu.Add("mnuLibraryDrawN", 1098, count >= 2, [=, this] { DrawSeveral(seat); });
    // Zero means that no card was placed last, and the submenu is then left out, not greyed.
    if (m_table.LastPlacedCard != 0) {
        Menu& last = menu.AddMenu("mnuLibraryMoveLast", 1099);
        last.Add("mnuLibraryLastTop", 1100, [=, this] { m_commands.Piles.ReturnLastCard(seat, false); });
        last.Add("mnuLibraryLastBottom", 1101, [=, this] { m_commands.Piles.ReturnLastCard(seat, true); });
    }

    menu.addSeparator();
    for (const ShuffleItem& item : kShuffleItems)
        menu.Add(item.Name, item.TextId, count >= 2, [=, this] { m_commands.Piles.ShuffleLibrary(seat, item.Kind); });

    menu.addSeparator();
    // One of the two items appears, whichever would change the present state.
    if (m_table.CanSee(seat, Zone::Library))
        menu.Add("mnuLibraryHidden", 1110, [=, this] { m_commands.Piles.SetLibraryFaceUp(seat, false); });
    else
        menu.Add("mnuLibraryVisible", 1109, [=, this] { m_commands.Piles.SetLibraryFaceUp(seat, true); });
    AddRevealMenu(menu.AddMenu("mnuLibraryRevealTo", 1111), "mnuLibraryRevealToN", 1118, seat, Zone::Library);
}

void PileMenus::AddGraveyardItems(Menu& menu, int seat)
{
    const bool own = m_table.HasControl(seat);
    // Yields one item per card up to the limit: a library of 4 gives 1 to 4, one of 60 gives 1 to
    // 10. Without control of the seat it is 0, which greys the submenu and skips the loop.
    const int millable = own ? std::min(Count(seat, Zone::Library), kMostMilled) : 0;
    Menu& mill = menu.AddMenu("mnuGraveyardFrmLib", 1121, millable > 0);
    for (int count = 1; count <= millable; ++count) {
        mill.Add(ItemName("mnuGraveyardFromLib", count), NumberCaption(count),
                 [=, this] { m_commands.Piles.Mill(seat, count); });
    }

    const bool filled = Count(seat, Zone::Graveyard) > 0;
    menu.Add("mnuGraveyardReturn", 1126, own && filled, [=, this] { m_commands.Piles.ReturnGraveyard(seat); });
    menu.Add("mnuGraveyardCardInfo", 1127, filled, [=, this] {
        // The pile may have been emptied while the menu was open, so the count is taken again
        // before the first card is fetched.
        if (Count(seat, Zone::Graveyard) > 0)
            m_windows.ShowCardInfo(m_table.Player(seat)->Graveyard.GetCard(1));
    });
}

void PileMenus::AddHandItems(Menu& menu, int seat)
{
    const int count = Count(seat, Zone::Hand);
    menu.Add("mnuHandDiscardRandom", 1076, count >= 1, [=, this] { m_commands.Piles.DiscardRandom(seat); });
    AddRevealMenu(menu.AddMenu("mnuHandRvl", 1077), "mnuHandReveal", 1084, seat, Zone::Hand);
    // With three or more players present, HandOver can also receive kEveryone as the holder.
    AddSeatItems(menu.AddMenu("mnuHandControl", 1085), "mnuHandControlN", 1092,
                 [=, this](int holder) { m_commands.Piles.HandOver(seat, holder); });
    menu.Add("mnuHandShuffle", 1093, count >= 2, [=, this] { m_commands.Piles.ShuffleHand(seat); });
    menu.Add("mnuHandMull", 1094, count >= 2, [=, this] { Mulligan(seat); });
}

// The count decides at building time whether the item is enabled; the right to browse is asked
// again on the click, as it may have been withdrawn meanwhile.
void PileMenus::AddShowItem(Menu& menu, const QString& name, int textId, int seat, Zone zone)
{
    menu.Add(name, textId, Count(seat, zone) >= 1, [=, this] {
        if (m_table.MayBrowse(seat, zone))
            m_windows.ViewZoneCards(seat, zone);
    });
}

void PileMenus::AddRevealMenu(Menu& menu, const QString& family, int everyoneTextId, int seat, Zone zone)
{
    AddSeatItems(menu, family, everyoneTextId, [=, this](int viewer) { m_commands.Piles.Reveal(seat, zone, viewer); });
}

// There is a choice only from two players on, and "all players" differs from "the other one" only from three.
void PileMenus::AddSeatItems(Menu& menu, const QString& family, int everyoneTextId,
                             const std::function<void(int)>& choose)
{
    // The menu must arrive empty, because its actions are counted below as the players present.
    // The lambdas copy choose, since the caller's function object may be gone by the time of the
    // click.
    for (int seat = 0; seat < kPlayerSeats; ++seat) {
        if (!m_table.IsPresent(seat))
            continue;
        const QString name = m_table.HasControl(seat) ? m_startup.GetLangText(kTextMyself) : m_table.Player(seat)->Name;
        menu.Add(ItemName(family, seat), LiteralCaption(name), [=] { choose(seat); });
    }

    const qsizetype present = menu.actions().size();
    // Seat items use the indexes 0 to kPlayerSeats - 1, so kPlayerSeats itself is free for the
    // name of this one.
    if (present >= 3)
        menu.Add(ItemName(family, kPlayerSeats), everyoneTextId, [=] { choose(kEveryone); });
    menu.setEnabled(present >= 2);
}

// A missing pile counts as empty, so callers need no null test.
int PileMenus::Count(int seat, Zone zone) const
{
    const clsDeck* pile = m_table.Pile(seat, zone);
    return pile ? pile->GetCount() : 0;
}

// Asks how many cards to draw. The count is read anew because the library may have shrunk since
// the menu was built; with no cards left, any positive answer would be refused again and again.
void PileMenus::DrawSeveral(int seat)
{
    const int most = Count(seat, Zone::Library);
    if (most == 0)
        return;

    const QString question = m_startup.GetLangText(kPromptDraw) + " (1-" + QString::number(most) + ")";
    double answer = 0;
    // Asks again while the answer exceeds the count: with 5 cards, 7 is refused and 5 goes on. The
    // test comes before the rounding, so 5.4 is refused too. There is no lower bound here, so zero
    // or less also reaches Draw.
    do
        answer = LeadingNumber(Prompt(question, kOpeningHand));
    while (answer > most);
    m_commands.Piles.Draw(seat, RoundHalfEven(answer));
}

void PileMenus::Mulligan(int seat)
{
    if (Confirm(&m_window, m_startup.GetLangText(kQuestionMulligan), m_startup.GetLangText(kTitleMulligan)))
        m_commands.Piles.Mulligan(seat);
}

} // namespace game
