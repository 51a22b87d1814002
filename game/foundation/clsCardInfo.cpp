/*
 * Turns the printed data of a card into what the player sees: tool tip, colour name and sort
 * order. GetToolTipText stacks title, type line and cost line and then the rules, with no-break
 * spaces in the first three so that they do not wrap. ColorText builds on GetColorCode, while
 * Compare uses the raw ColorCode.
 */
#include "game/foundation/clsCardInfo.h"

#include "game/foundation/BasicLands.h"
#include "game/foundation/ReadingOrder.h"
#include "game/foundation/TextHelpers.h"

#include <QStringList>

#include <algorithm>

namespace game {
namespace {

constexpr QChar kNoBreakSpace{0x00A0};
constexpr QChar kEmDash{0x2014};
constexpr qsizetype kCostColumnWidth = 9;

bool IsGiven(const QString& value)
{
    return !value.isEmpty() && value != "N/A";
}

QString Unbroken(const QString& text)
{
    return TrimLineBreaks(text).replace(' ', kNoBreakSpace);
}

QString TypeLine(const clsCardInfo& card)
{
    QString line = kNoBreakSpace + Unbroken(card.SpellTypeName);
    if (!IsGiven(TrimLineBreaks(card.CreatureClassName)))
        return line;

    // Drops the dash and the blank before it, so that "Creature —" with the class "Elf" reads
    // "Creature-Elf".
    if (line.endsWith(kEmDash))
        line.chop(2);
    return line + '-' + Unbroken(card.CreatureClassName);
}

QString CostLine(const clsCardInfo& card)
{
    const QString cost = TrimBlanks(card.CastingCost);
    QString line = cost.isEmpty() ? QString() : kNoBreakSpace + cost;

    const QString power = TrimBlanks(card.Power);
    // The cost "2UU" is followed by 9 - 2 * 3 = 3 blanks; from four characters on there is a
    // single one.
    if (IsGiven(power)) {
        // A cost symbol is about two blanks wide.
        const qsizetype padding = std::max<qsizetype>(1, kCostColumnWidth - 2 * cost.size());
        line += QString(padding, kNoBreakSpace) + power + '/' + card.Toughness;
    }
    return line;
}

QString WithoutFirstReminder(QString rules)
{
    // The closing bracket is sought after the opening one; without a pair the text stays as it is.
    const qsizetype open = rules.indexOf('(');
    const qsizetype close = open < 0 ? -1 : rules.indexOf(')', open);
    if (close >= 0)
        rules.remove(open, close - open + 1);
    return rules;
}

} // namespace

bool clsCardInfo::ShowToolTip(const BasicLands& lands, const CardInfoMap& tokens) const
{
    if (ColorCode == "L")
        return !lands.NamedIn(CardTitle);
    return !ColorCode.isEmpty() && !tokens.contains(CardID);
}

QString clsCardInfo::GetToolTipText() const
{
    QString text = kNoBreakSpace + Unbroken(CardTitle) + '\n' + TypeLine(*this) + '\n' + CostLine(*this);

    const QString rules = TrimLineBreaks(OracleText);
    if (!rules.isEmpty())
        text += "\n\n" + WithoutFirstReminder(rules).replace('@', ',') + '\n';
    return LfToCrLf(text);
}

QString clsCardInfo::GetColorCode(const BasicLands& lands) const
{
    if (ColorCode != "L")
        return ColorCode;

    const QString color = lands.ColorCodeOf(CardTitle);
    return color.isEmpty() ? "A" : color;
}

QString clsCardInfo::ColorText(const BasicLands& lands) const
{
    const QString code = GetColorCode(lands);
    QStringList names;
    if (code == "Z") {
        // A symbol that GetColorName returns unchanged is no colour and is skipped. If no name is
        // found, the name of "Z" itself is used.
        for (const QChar symbol : CastingCost) {
            const QString name = GetColorName(symbol);
            if (name != symbol && !names.contains(name))
                names.append(name);
        }
    }
    return names.isEmpty() ? GetColorName(code) : names.join('/');
}

int clsCardInfo::Compare(const clsCardInfo& other) const
{
    // The rank is the place in this string. "L" is not in it and gets -1, so lands sort before the
    // listed colours.
    const auto color = [](const clsCardInfo& card) { return QStringView(u"BUGRWZX").indexOf(card.ColorCode); };
    // As they are read; texts that read alike still differ, in the order of their codes.
    const auto order = [](const QString& mine, const QString& theirs) {
        if (const int asRead = CompareAsRead(mine, theirs))
            return asRead;
        const int codes = mine.compare(theirs);
        return (codes > 0) - (codes < 0);
    };
    if (color(*this) != color(other))
        return color(*this) < color(other) ? -1 : 1;
    if (const int titles = order(CardTitle, other.CardTitle))
        return titles;
    return order(CardSetName, other.CardSetName);
}

} // namespace game
