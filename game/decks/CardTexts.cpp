/*
 * Registers the card of a grid row with Startup and composes the texts that describe a card.
 */
#include "game/decks/CardTexts.h"

#include "game/decks/CardRow.h"
#include "game/foundation/Startup.h"

namespace game {

const clsCardInfo* RegisterCard(Startup& startup, const GridRow& card)
{
    const int cardId = CardIdOf(card);
    if (cardId == 0)
        return nullptr;
    startup.AddCardInfo(CardInfoOf(card));
    // Looks the card up in Startup, because the info built above is a temporary.
    return startup.GetCardInfo(cardId);
}

QString CardSummary(const Startup& startup, const clsCardInfo& card)
{
    return card.ShowToolTip(startup.BasicLandTitles, startup.Tokens) ? card.GetToolTipText() : card.CardTitle;
}

QString CardDetails(const Startup& startup, const clsCardInfo& card)
{
    QStringList paragraphs = {
        CardSummary(startup, card),
        QString("--\r\nCard ID: %1\r\nRarity: %2").arg(card.CardID).arg(card.RarityCode),
        "Rules: " + card.RulesText,
    };
    // Flavour and artist are left out when empty, so no bare label appears.
    if (!card.FlavorText.isEmpty())
        paragraphs.append("Flavor: " + card.FlavorText);
    if (!card.Artist.isEmpty())
        paragraphs.append("Artist: " + card.Artist);
    return paragraphs.join("\r\n\r\n");
}

} // namespace game
