#include "game/table/commands/TokenCommands.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kTextClones = 9108;
constexpr int kTextCreatesTokens = 9109;

constexpr int kMostTokens = 50;
constexpr int kTokenSpacing = 400;
constexpr int kWireTrue = -1;

} // namespace

bool TokenCommands::CanClone(int number) const
{
    const CardPtr card = m_table.CardInPlay(number);
    return ChoosePlayer() && card && !(card->State & CardState::kFaceDown);
}

void TokenCommands::Clone(int number)
{
    if (!CanClone(number))
        return;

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
    look.Text.prepend("-Clone- ");
    PlaceToken(look, number, m_table.CardRect(source.GetCardNumber()).topLeft() + QPoint(kCardSize.width(), 0));
}

QString TokenCommands::DefaultTokenText(int cardId) const
{
    const auto token = m_startup.Tokens.find(cardId);
    if (token == m_startup.Tokens.end())
        return {};

    const clsCardInfo& info = token->second;
    const QString text = info.Power + '/' + info.Toughness + ' ' + info.ColorText(m_startup.BasicLandTitles).toLower()
                         + ' ' + info.CreatureClassName;
    // The text is edited in a box of one line.
    return info.RulesText.isEmpty() ? text : text + " - " + info.RulesText.simplified();
}

void TokenCommands::CreateTokens(int cardId, int count, const QString& text, const QPoint& place)
{
    count = std::min(count, kMostTokens);
    if (!ChoosePlayer() || count < 1 || text.isEmpty())
        return;

    clsCard look;
    look.SetID(cardId, 0, 0);
    look.Text = text;
    m_link.GetNewCardNumbers(count, &m_waiting, [this, look, count, place](int number) {
        const clsPlayer* player = ChoosePlayer();
        if (!player)
            return;
        for (int k = count; k >= 1; --k)
            PlaceToken(look, number++, place + QPoint(k * kTokenSpacing, 0));

        const QString made = QString::number(count);
        Announce(kTextCreatesTokens, {player->Name, made, look.Text},
                 "*" + player->Name + " creates " + made + " tokens,\t#" + look.Text);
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
    Send(Record("PLAY")
             .Add("I", number)
             .Add("X", RoundHalfEven(corner.x() + kCardSize.width() / 2.0))
             .Add("Y", RoundHalfEven(corner.y() + kCardSize.height() / 2.0))
             .Add("S", look.State));
}

} // namespace game
