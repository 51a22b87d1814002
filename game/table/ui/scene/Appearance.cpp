/*
 * Turns the table's state into plain descriptions of what to draw, for single cards, for piles and
 * for a whole seat. Options, control of a seat and the right to see a zone are applied here, so
 * hidden titles and faces do not enter the result. OfSeat gathers the hand and the piles, and
 * cards in play and piles both get their picture through OfPileCard. Nothing is kept between
 * calls, so a look has to be asked for again after a change.
 */
#include "game/table/ui/scene/Appearance.h"

#include "game/foundation/Startup.h"
#include "game/table/Table.h"
#include "game/table/ui/CardArt.h"
#include "game/table/ui/FrameTexts.h"
#include "platform/Units.h"

namespace game {

namespace {

constexpr int kHiddenCardText = 21500;

// The first that applies gives the colour.
constexpr std::pair<int, QColor> kActionColors[] = {
    {CardState::kUsesEffect, {0, 255, 0}},     {CardState::kAttacking, {255, 0, 0}},
    {CardState::kTargeted, {255, 255, 255}},   {CardState::kBlocking, {0, 0, 255}},
    {CardState::kDoesNotUntap, {255, 0, 255}},
};

constexpr Control kFurtherPiles[] = {Control::imgRemoved, Control::imgTempStack, Control::imgSideboard};

// A card that is both attacking and blocking gets red, as attacking stands earlier in the list.
// Without a matching bit the colour is invalid, which means no border.
QColor ActionColor(int state)
{
    for (const auto& [bit, color] : kActionColors) {
        if (state & bit)
            return color;
    }
    return {};
}

} // namespace

Appearance::Appearance(const Startup& startup, const Table& table, CardArt& art)
    : m_startup(startup)
    , m_table(table)
    , m_art(art)
{
}

CardLook Appearance::OfCard(const clsCard& card) const
{
    const GameOptions& options = m_startup.Options;
    const bool faceUp = !(card.State & CardState::kFaceDown);
    const bool mine = m_table.HasControl(card.Controller);
    // A face-down card gets no info, even for its controller. Strip and power and toughness depend
    // on it and so stay empty, while counter and text are shown all the same.
    const clsCardInfo* info = faceUp ? m_startup.GetCardInfo(card.GetID()) : nullptr;

    CardLook look = OfPileCard(card.GetID(), faceUp);
    look.Tapped = card.Tapped;
    look.Flipped = card.State & CardState::kFlipped;
    // The strip needs all of these: a known face, the card's own flag, the general option, and the
    // option for the user's own cards or for those of others.
    if (info && card.HasToolTip && options.OptionsShowTooltips
        && (mine ? options.CardShowMyText : options.CardShowOthersText)) {
        look.Strip = info->GetToolTipText();
        look.ColorCode = info->GetColorCode(m_startup.BasicLandTitles);
    }
    if (options.OptionsShowCounters) {
        look.PowerToughness = info ? PowerToughnessText(*info) : QString();
        look.Counter = card.Counter;
        look.Text = card.Text;
    }
    if (options.CardShowAction)
        look.ActionBorder = ActionColor(card.State);
    look.ControllerBorder = ControllerBorder(card);
    return look;
}

void Appearance::PrepareCardsInPlay() const
{
    QList<int> faces;
    for (const int number : m_table.CardsInPlay()) {
        // Face-down cards show the back and need no face. The size asked for below must stay the
        // one that OfPileCard uses, or the prepared faces would not be those that are drawn.
        if (const CardPtr card = m_table.CardInPlay(number); !(card->State & CardState::kFaceDown))
            faces << card->GetID();
    }
    m_art.PrepareFaces(faces, kCardPixels);
}

QColor Appearance::ControllerBorder(const clsCard& card) const
{
    const GameOptions& options = m_startup.Options;
    const clsPlayer* controller = m_table.Player(card.Controller);
    const bool marked = m_table.HasControl(card.Controller) ? options.CardShowMyColor : options.CardShowOthersColor;
    // A card whose controller has no player gets no border, since there is no colour to take.
    return controller && marked ? ColorFromNumber(controller->Color) : QColor();
}

CardLook Appearance::OfPileCard(int cardId, bool faceUp) const
{
    return {.Picture = faceUp ? m_art.Face(cardId, kCardPixels) : m_art.LoadBlankCard(kCardPixels)};
}

AreaLook Appearance::OfSeat(int seat) const
{
    const clsPlayer& player = *m_table.Player(seat);
    const SeatState state = m_table.Seat(seat);
    AreaLook look = {
        .Size = SceneRect(m_table.AreaRect(seat)).size(),
        .Name = player.Name,
        .Color = ColorFromNumber(player.Color),
        .Life = state.Life,
        .Own = m_table.HasControl(seat),
        .Active = m_table.Turn().ActivePlayer == seat,
        .Targeted = player.Targeted,
        .Disconnected = !m_table.IsPresent(seat),
        .HandCaption = m_startup.LocalizeZoneName(player.Hand.GetName()),
        .Hand = OfHand(seat),
        .Piles = {OfPile(seat, Control::imgLibrary), OfPile(seat, Control::imgGraveyard)},
    };
    // Shown counts how many further piles are open, in the order of the list: 2 adds the removed
    // cards and the temporary stack, but not the sideboard. It must not exceed the three entries
    // there.
    for (int further = 0; further < int(state.Shown); ++further)
        look.Piles << OfPile(seat, kFurtherPiles[further]);
    return look;
}

PileLook Appearance::OfPile(int seat, Control control) const
{
    // The result is used unchecked, so the control has to be one that stands for a pile.
    const Zone zone = *ZoneOf(control);
    const clsDeck& pile = *m_table.Pile(seat, zone);
    const QImage& avatar = m_table.Player(seat)->Picture;

    PileLook look = {control, m_startup.LocalizeZoneName(pile.GetName()), pile.GetCount()};
    // The avatar takes the place of the library's picture, even when the library is empty, and is
    // then not faded.
    if (zone == Zone::Library && m_startup.Options.AvatarsEnabled && !avatar.isNull()) {
        look.Picture = m_art.LoadAvatar(avatar, kCardPixels);
    } else {
        look.Faded = look.Count == 0;
        // An empty pile is faded and shows the back, so the card number asked for plays no part.
        // Otherwise the face of card 1 appears only if the user may see the zone.
        look.Picture = OfPileCard(pile.GetCard(1), !look.Faded && m_table.CanSee(seat, zone)).Picture;
    }
    return look;
}

QList<HandEntry> Appearance::OfHand(int seat) const
{
    const clsDeck& hand = *m_table.Pile(seat, Zone::Hand);
    // A hidden hand still tells its size: five cards give five equal entries with the general text
    // and no title, cost or colour.
    if (!m_table.CanSee(seat, Zone::Hand))
        return QList<HandEntry>(hand.GetCount(), {.Title = m_startup.GetLangText(kHiddenCardText), .Hidden = true});

    QList<HandEntry> entries;
    for (const CardPtr& card : hand.Cards()) {
        const clsCardInfo* info = m_startup.GetCardInfo(card->GetID());
        // A card without info still gets a title from the table, but neither cost nor colour.
        entries << (info ? HandEntry{info->CardTitle, info->CastingCost, info->GetColorCode(m_startup.BasicLandTitles)}
                         : HandEntry{m_table.GetCardTitle(*card)});
    }
    return entries;
}

} // namespace game
