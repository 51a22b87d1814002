/*
 * Creates tokens and clones in two steps: it asks the link for a card number, and places the card
 * when the number arrives. Since the table may change during that wait, the callbacks check their
 * conditions again. Both ways end in PlaceToken, which sends one record to create the card and
 * another to put it into play.
 */
#include "game/table/commands/TokenCommands.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextClones = 9108;
constexpr int kTextCreatesTokens = 9109;

constexpr int kMostTokens = 50;
constexpr int kTokenSpacing = 400;

} // namespace

struct TokenCommands::Batch {
    clsCard Look;
    int Count;
    QPoint Place;
};

bool TokenCommands::CanClone(int number) const
{
    const CardPtr card = m_table.CardInPlay(number);
    return ChoosePlayer() && card && !(card->State & CardState::kFaceDown);
}

void TokenCommands::Clone(int number)
{
    if (!CanClone(number))
        return;

    // The callback keeps the card's number, not the card, for the source may leave play or be
    // turned face down before the answer comes.
    m_link.GetNewCardNumbers(1, &m_waiting, [this, number](int cloneNumber) {
        if (CanClone(number))
            PlaceClone(*m_table.CardInPlay(number), cloneNumber);
    });
}

void TokenCommands::PlaceClone(const clsCard& source, int number)
{
    const QString name = ChoosePlayer()->Name;
    const QString title = source.IsToken ? "token" : m_table.GetCardTitle(source);
    Announce(kTextClones, {name, title}, "." + name + " clones a \t#'" + title + "'");

    clsCard look = source;
    // Added without a look at the text, so a clone of a clone begins with "-Clone- -Clone- ".
    look.Text.prepend("-Clone- ");
    PlaceToken(look, number, m_table.CardRect(source.GetCardNumber()).topLeft() + QPoint(kCardSize.width(), 0));
}

QString TokenCommands::DefaultTokenText(int cardId) const
{
    const auto token = m_startup.Tokens.find(cardId);
    if (token == m_startup.Tokens.end())
        return {};

    const clsCardInfo& info = token->second;
    // Reads like "2/2 green Bear", with the rules after a dash if there are some. An id that is no
    // token gave an empty text above, which CreateTokens refuses.
    const QString text = info.Power + '/' + info.Toughness + ' ' + info.ColorText(m_startup.BasicLandTitles).toLower()
                         + ' ' + info.CreatureClassName;
    // The text is edited in a box of one line.
    return info.RulesText.isEmpty() ? text : text + " - " + info.RulesText.simplified();
}

void TokenCommands::CreateTokens(int cardId, int count, const QString& text, const QPoint& place)
{
    if (!ChoosePlayer() || count < 1 || text.isEmpty())
        return;

    // The limited count is kept in the batch, so asking for 60 both places and announces 50.
    Batch batch{.Look = {}, .Count = std::min(count, kMostTokens), .Place = place};
    batch.Look.SetID(cardId, 0, 0);
    batch.Look.Text = text;
    CreateRemainingTokens(batch, batch.Count);
}

// Each token waits for a card number of its own. The first one lies furthest to the right.
void TokenCommands::CreateRemainingTokens(const Batch& batch, int remaining)
{
    // The batch is captured by value, as the callback may run after the caller's own copy is gone.
    m_link.GetNewCardNumbers(1, &m_waiting, [this, batch, remaining](int number) {
        const clsPlayer* player = ChoosePlayer();
        // If the user loses the seat midway, the row ends here without an announcement.
        if (!player)
            return;

        // Three tokens lie 1200, 800 and 400 to the right of the place, in the order of their
        // making.
        PlaceToken(batch.Look, number, batch.Place + QPoint(remaining * kTokenSpacing, 0));
        if (remaining > 1) {
            CreateRemainingTokens(batch, remaining - 1);
            return;
        }
        const QString made = QString::number(batch.Count);
        Announce(kTextCreatesTokens, {player->Name, made, batch.Look.Text},
                 "*" + player->Name + " creates " + made + " tokens,\t#" + batch.Look.Text);
    });
}

// A token of the local player with the card id, tap, counter, text and state of `look`.
void TokenCommands::PlaceToken(const clsCard& look, int number, const QPointF& corner)
{
    Send(Record("C")
             .Add("ID", look.GetID())
             .Add("I", number)
             .Add("P", m_startup.LocalPlayerIndex)
             .Add("TAP", look.Tapped ? kWireTrue : 0)
             .Add("CNT", look.Counter)
             .Add("TXT", look.Text)
             .Add("TOK", 1));
    // Must follow the creating record, since PLAY finds the card by its number. X and Y name the
    // centre, hence half a card is added to the corner.
    Send(Record("PLAY")
             .Add("I", number)
             .Add("X", RoundHalfEven(corner.x() + kCardSize.width() / 2.0))
             .Add("Y", RoundHalfEven(corner.y() + kCardSize.height() / 2.0))
             .Add("S", look.State));
}

} // namespace game
