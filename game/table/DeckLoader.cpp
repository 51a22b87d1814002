/*
 * Loads a deck for a seat and shuffles a library by sending records through the session link
 * instead of changing the table directly. A load announces itself, clears the seat, and asks for
 * card numbers; the cards and the shuffle follow when the answer arrives. Because of that wait, a
 * counter marks the latest load, and answers to older ones are dropped. Catalogue decks come from
 * the database, sealed decks from the id lists passed in.
 */
#include "game/table/DeckLoader.h"

#include "game/foundation/LanguageMessages.h"
#include "game/foundation/SessionLink.h"
#include "game/foundation/Startup.h"
#include "game/table/TableState.h"

namespace game {
namespace {

constexpr int kTextLoadsDeck = 9115;
constexpr int kTextLoadsSealedDeck = 9116;
constexpr int kTextDeckUnreadable = 9201;

} // namespace

void ShufflePlayerLibrary(Startup& startup, SessionLink& link, int seat)
{
    const clsPlayer* player = startup.Players[seat];
    if (!player)
        return;

    const GameOptions& options = startup.Options;
    // The record also says what kind of shuffle it was: the full one, plus a flag for each option
    // switched on.
    const int kind = ShuffleKind::kFull | (options.OptionsLandStack ? ShuffleKind::kWithLands : 0)
                     | (options.OptionsSplitShuffle ? ShuffleKind::kWithSplits : 0)
                     | (options.OptionsCutDeck ? ShuffleKind::kWithCuts : 0);

    // A copy, so that only the record changes the table.
    clsDeck library = player->Library;
    library.Shuffle(options, startup.CardInfos, startup.Random);
    link.Execute(Record("LIBRARYSHUFFLED").Add("I", seat).Add("CONTENTS", library.GetContents()).Add("T", kind));
}

DeckLoader::DeckLoader(Startup& startup, SessionLink& link)
    : m_startup(startup)
    , m_link(link)
{
}

void DeckLoader::PlayerLoadDeck(int seat, int deckId, const QString& deckName)
{
    m_selectedDeckId = deckId;
    m_selectedDeckName = deckName;
    PlayerLoadDeck(seat);
}

void DeckLoader::PlayerLoadDeck(int seat)
{
    const clsPlayer* player = m_startup.Players[seat];
    // Id 0 stands for no deck chosen yet, so the call does nothing then.
    if (m_selectedDeckId == 0 || !player)
        return;

    const QueryResult rows = m_startup.Db.Query(
        "SELECT CardID, Sideboard AS Sb FROM trelDecks_Cards WHERE DeckID = ? ORDER BY Sideboard, CardID",
        {m_selectedDeckId});
    // The deck is read before the seat is cleared, so a failed query leaves the cards on the table
    // as they were.
    if (!rows) {
        m_startup.ReportError(m_startup.GetLangText(kTextDeckUnreadable, m_selectedDeckName), rows.Error);
        return;
    }

    QList<int> mainIds;
    QList<int> sideboardIds;
    // Column 1 is the sideboard flag: a row with 0 there goes to the main list, another value to
    // the sideboard list.
    for (int row = 0; row < rows.Rows.size(); ++row)
        (rows.Number(row, 1) ? sideboardIds : mainIds).append(rows.Number(row, 0));

    SendLangMessage(m_startup, m_link, kTextLoadsDeck, {player->Name}, "*" + player->Name + " loads a deck");
    ClearSeat(seat, m_selectedDeckName);
    m_link.Execute(Record("ALLOWSAVING").Add("I", m_startup.LocalPlayerIndex).Add("C", 0));
    AddCards(seat, mainIds, sideboardIds);
}

void DeckLoader::PlayerLoadSealedDeck(int seat, const QList<int>& mainIds, const QList<int>& sideboardIds)
{
    const clsPlayer* player = m_startup.Players[seat];
    if (!player)
        return;

    SendLangMessage(m_startup, m_link, kTextLoadsSealedDeck, {player->Name},
                    "*" + player->Name + " loads a sealed deck");
    ClearSeat(seat, "Sealed");
    AddCards(seat, mainIds, sideboardIds);
}

void DeckLoader::ClearSeat(int seat, const QString& deckName)
{
    // The seat must be cleared before the other records and before AddCards, or the new deck would
    // join the old cards.
    m_link.Execute(Record("PLAYCLEAR").Add("I", seat));
    m_link.Execute(Record("SETLIFE").Add("I", seat).Add("VALUE", kStandardLife));
    // The first record sets the standard life for whichever seat is loading. A different default
    // from our own options follows for our own seat alone, so other seats do not get our
    // preference.
    if (seat == m_startup.LocalPlayerIndex && m_startup.Options.DefaultLife != kStandardLife)
        m_link.Execute(Record("SETLIFE").Add("I", seat).Add("VALUE", m_startup.Options.DefaultLife));
    m_link.Execute(Record("SETDECKNAME").Add("I", seat).Add("NAME", deckName));
}

void DeckLoader::AddCards(int seat, const QList<int>& mainIds, const QList<int>& sideboardIds)
{
    // The counter rises before the check for an empty deck, so loading an empty one also cancels a
    // load still waiting for its numbers.
    const int load = ++m_loads;
    const int count = int(mainIds.size() + sideboardIds.size());
    if (count == 0)
        return;

    const int localSeat = m_startup.LocalPlayerIndex;
    // The lambda runs later, so it holds copies of the lists, the seat and the counter. With loads
    // 3 and 4 both waiting, the answer to 3 finds m_loads at 4 and does nothing.
    m_link.GetNewCardNumbers(count, this, [=, this](int first) {
        // While the server was being asked, the user may have chosen another deck or changed seats.
        if (load != m_loads || localSeat != m_startup.LocalPlayerIndex || !m_startup.Players[seat])
            return;
        m_link.Execute(Record("A").Add("P", seat).Add("I", first).Add("L", mainIds).Add("S", sideboardIds));
        // The shuffle reads the seat's library, so the record that adds the cards has to come
        // first.
        ShufflePlayerLibrary(m_startup, m_link, seat);
    });
}

} // namespace game
