/*
 * Writes what a seat holds, in its piles and in play, to the deck tables. SaveDeck checks
 * permission and title, announces the saving, then runs WriteDeck inside one database transaction.
 * WriteDeck inserts the deck row first, because its new id goes into each card record. A failed
 * step stops the work and travels back as a Result.
 */
#include "game/table/commands/DeckSaver.h"

#include "game/foundation/catalogue/CardRecords.h"
#include "game/foundation/catalogue/CaseFolding.h"
#include "game/table/DeckLegality.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextDeckNotCreated = 8014;
constexpr int kTextSavingDeck = 9118;

} // namespace

bool DeckSaver::MaySave(int seat) const
{
    const clsPlayer* player = m_table.Player(seat);
    return player && (player->AllowSaving || m_table.HasControl(seat));
}

DeckSaver::Outcome DeckSaver::SaveDeck(int seat, const QString& title)
{
    if (!MaySave(seat) || title.isEmpty())
        return Outcome::Refused;
    // The comparison ignores case, so "Elves" is taken once "elves" exists.
    const TextCondition titled = CaselessEquals("DeckTitle", title);
    if (!m_startup.Db.DbLookup("SELECT DeckID FROM tblDecks WHERE " + titled.Sql, titled.Values).isEmpty())
        return Outcome::TitleTaken;

    const QString name = m_startup.GetLocalName();
    const QString whose = m_startup.GetPossessiveName(seat);
    Announce(kTextSavingDeck, {name, whose}, "*" + name + " saving " + whose + " deck");

    // MaySave has already found a player at this seat, which the dereference relies on.
    const Result written = m_startup.Db.Transaction([&] { return WriteDeck(*m_table.Player(seat), title); });
    if (!written && !written.Error().isEmpty())
        m_startup.ReportError(m_startup.GetLangText(kTextDeckNotCreated), written.Error());
    return written ? Outcome::Saved : Outcome::Failed;
}

// A card that cannot be added reports that itself, and leaves the reason empty.
Result DeckSaver::WriteDeck(clsPlayer& player, const QString& title)
{
    const QueryResult deck = m_startup.Db.Query("INSERT INTO tblDecks (DeckTitle, DeckTypeID) VALUES (?, 1)", {title});
    if (!deck)
        return Failure(deck.Error);

    for (const Zone zone : kPiles) {
        if (!AddPileToDeckRecord(deck.InsertedId, PileOf(player, zone)->Cards(), zone == Zone::Sideboard))
            return Failure(QString());
    }

    QList<CardPtr> inPlay = CollectPlayerCards(m_startup, player.GetIndex());
    // Drops the cards outside play, since one that lies in a pile written above would otherwise be
    // stored twice.
    inPlay.removeIf([](const CardPtr& card) { return !card->InPlay; });
    return AddPileToDeckRecord(deck.InsertedId, inPlay, false) ? Result() : Failure(QString());
}

bool DeckSaver::AddPileToDeckRecord(int deckId, const QList<CardPtr>& cards, bool sideboard)
{
    // Stops at the first card that fails; an empty pile counts as success.
    return std::ranges::all_of(
        cards, [&](const CardPtr& card) { return AddCardToDeckRecord(m_startup, deckId, card->GetID(), sideboard); });
}

} // namespace game
