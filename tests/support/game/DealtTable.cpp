/*
 * Builds a fixed two-player deal by applying records straight to the table, and turns a table's
 * state into text so that two tables can be compared as strings. What the setup leaves behind is
 * thrown away, so a test sees just its own records and history.
 */
#include "tests/support/game/DealtTable.h"

#include <QDebug>

#include <algorithm>

namespace game {

DealtTable::DealtTable()
{
    // Both seats are filled before the deal, whose records name the players 0 and 1.
    link.SeatPlayer(0, "Ann");
    link.SeatPlayer(1, "Bob");
    // This gives the ids 101 to 118. The ids 109 and 110 are known but dealt to nobody.
    for (int number = 1; number <= 18; ++number)
        startup.AddCard(100 + number, "Card " + QString::number(number));
    Given({"=A;P=0;I=1;L=101,102,103,104,105,106,107;S=108", "=A;P=1;I=11;L=111,112,113,114,115,116,117;S=118"});
}

void DealtTable::Given(const QStringList& records)
{
    for (const QString& record : records) {
        const Result applied = table.Apply(Record::Parse(record));
        EXPECT_TRUE(applied) << record << ": " << applied.Error();
    }
    // The follow-ups are taken and dropped, not run, unlike those of a record that goes through
    // the link.
    table.TakeFollowUps();
    link.TakeRecords();
    TakeHistory();
}

QString DealtTable::Snapshot() const
{
    QString text;
    // QDebug puts strings in quotes, so the texts "a" and "b" cannot be mistaken for one text "a
    // b".
    QDebug out(&text);
    for (clsPlayer* player : startup.Players.Occupied()) {
        const SeatState seat = table.Seat(player->GetIndex());
        out << '\n'
            << player->Name << player->Color << player->Deckname << player->AllowSaving << player->Targeted << seat.Life
            << seat.Position << int(seat.Shown);
        for (const clsDeck* pile : player->Piles())
            out << pile->GetContents() << pile->GetVisible() << pile->RevealTo << pile->ControlTo;
    }

    QList<CardPtr> cards = startup.Cards.All();
    // Sorted by number, so that tables which hold the same cards in another order still give the
    // same text.
    std::ranges::sort(cards, {}, &clsCard::GetCardNumber);
    for (const CardPtr& card : cards) {
        out << '\n'
            << card->GetCardNumber() << card->InPlay << card->Tapped << card->State << card->Counter << card->Text
            << card->Controller << table.CardCentre(card->GetCardNumber());
    }

    const TurnState& turn = table.Turn();
    out << '\n'
        << table.CardsInPlay() << turn.Number << turn.ActivePlayer << turn.Phase << turn.Combat << turn.EndOfTurn;
    return text;
}

} // namespace game
