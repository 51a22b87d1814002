/*
 * Translates search criteria into one SQL statement over the card table, with its values bound
 * apart. Each part of the criteria becomes a Condition, empty when that part asks for nothing, and
 * BuildCardQuery joins the parts with AND. Conditions carry text and values together, so the order
 * of the "?" marks and of the values stays the same through every join. Column names, signs and
 * colour codes come from fixed tables, while words, numbers and ids are bound.
 */
#include "game/decks/search/CardQuery.h"

#include "game/decks/CardRow.h"
#include "game/decks/search/SearchWords.h"
#include "game/foundation/catalogue/Database.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace game {
namespace {

using enum SearchTag;

// A piece of a WHERE clause and its values; one without text asks for nothing.
struct Condition {
    // The first "?" takes the first value, and so on; text and values may only grow together.
    QString Sql;
    QVariantList Values = {};

    bool IsEmpty() const { return Sql.isEmpty(); }
    Condition Grouped() const { return IsEmpty() ? *this : Condition{"(" + Sql + ")", Values}; }
    void And(const Condition& other) { Join(" AND ", other); }
    void Or(const Condition& other) { Join(" OR ", other); }

private:
    // Adds no parentheses. A chain of ORs must go through Grouped before it is joined with AND,
    // which binds tighter in SQL.
    void Join(const char* conjunction, const Condition& other)
    {
        if (other.IsEmpty())
            return;
        Sql = IsEmpty() ? other.Sql : Sql + conjunction + other.Sql;
        Values += other.Values;
    }
};

struct TextField {
    SearchTag Tag;
    const char* Contains;
    const char* Lacks;
};

// A card that has no such text at all lacks the word too.
constexpr TextField kTextFields[] = {
    {Name, "CardTitle LIKE ?", "(CardTitle IS NULL OR CardTitle NOT LIKE ?)"},
    {Text, "RulesText LIKE ?", "(RulesText IS NULL OR RulesText NOT LIKE ?)"},
    {Flavor, "FlavorText LIKE ?", "(FlavorText IS NULL OR FlavorText NOT LIKE ?)"},
    {Creature, "CreatureClassID IN (SELECT CreatureClassID FROM tlkpCreatureClasses WHERE CreatureClassName LIKE ?)",
     "(CreatureClassID IS NULL OR CreatureClassID IN (SELECT CreatureClassID FROM tlkpCreatureClasses"
     " WHERE CreatureClassName IS NULL OR CreatureClassName NOT LIKE ?))"},
    {Oracle, "OracleText LIKE ?", "(OracleText IS NULL OR OracleText NOT LIKE ?)"},
};

// What is bound: the parsed number, the trimmed text, or the position of the choice in its list.
enum class Compared { AsNumber, AsText, AsRule };

struct Comparison {
    SearchTag Sign;
    SearchTag Value;
    const char* Column;
    Compared As;
};

constexpr Comparison kFormats[] = {
    {ClassicS, ClassicV, "TournTypeIID", Compared::AsRule},
    {BlockS, BlockV, "TournType1_5ID", Compared::AsRule},
    {ExtendedS, ExtendedV, "TournTypeExtendedID", Compared::AsRule},
    {StandardS, StandardV, "TournTypeIIID", Compared::AsRule},
};
constexpr Comparison kColorCosts[] = {
    {WhiteS, WhiteV, "CastCostWhite", Compared::AsNumber}, {BlueS, BlueV, "CastCostBlue", Compared::AsNumber},
    {GreenS, GreenV, "CastCostGreen", Compared::AsNumber}, {RedS, RedV, "CastCostRed", Compared::AsNumber},
    {BlackS, BlackV, "CastCostBlack", Compared::AsNumber}, {ColorlessS, ColorlessV, "CastCostGray", Compared::AsText},
};
constexpr Comparison kConvertedCost = {ConvertedS, ConvertedV, "CastCostTotal", Compared::AsNumber};
constexpr Comparison kPower = {PowerS, PowerV, "Power", Compared::AsText};
constexpr Comparison kToughness = {ToughnessS, ToughnessV, "Toughness", Compared::AsText};

struct TaggedText {
    SearchTag Tag;
    const char* Text;
};

constexpr TaggedText kColorCodes[] = {
    {IsWhite, "W"}, {IsBlue, "U"},  {IsGreen, "G"}, {IsLand, "L"},
    {IsRed, "R"},   {IsBlack, "B"}, {IsMulti, "Z"}, {IsColorless, "A"},
};
constexpr TaggedText kListColumns[] = {
    {SpellTypes, "SpellTypeID"},
    {CardSets, "CardSetID"},
    {CreatureTypes, "CreatureClassID"},
};

// The position of the chosen item; a text that is not listed counts as one more item at the end.
int ChoicePosition(const SearchCriteria& criteria, SearchTag tag)
{
    const QStringList items = ChoiceItems(SearchControlOf(tag).Kind);
    const QString chosen = criteria.Text(tag).trimmed();
    const auto found = std::ranges::find_if(
        items, [&](const QString& item) { return item.trimmed().compare(chosen, Qt::CaseInsensitive) == 0; });
    // In the ownership list "Owned" gives 1 and an unlisted text 3, one past the last item.
    // Callers that look the position up with value() then get an empty string, and so no
    // condition.
    return chosen.isEmpty() ? 0 : static_cast<int>(found - items.begin());
}

Condition WordCondition(const SearchCriteria& criteria, const SearchWord& word)
{
    // A negated word must be lacking in every checked field, hence AND between the fields; an
    // unmarked word needs only one of them, hence OR. With no field checked the result is empty
    // and the word is ignored.
    const bool negated = word.Marked == SearchWord::Mark::Not;
    const bool everyField = negated || word.Marked == SearchWord::Mark::All;
    const QString pattern = SqlLikePattern(word.Term);

    Condition fields;
    for (const TextField& field : kTextFields) {
        if (!criteria.IsChecked(field.Tag))
            continue;
        const Condition test{negated ? field.Lacks : field.Contains, {pattern}};
        everyField ? fields.And(test) : fields.Or(test);
    }
    return fields.Grouped();
}

Condition TextCondition(const SearchCriteria& criteria)
{
    // Words are joined from left to right without inner parentheses, and AND binds tighter than
    // OR. So "a b /c d" reads as (a AND b) OR (c AND d): a "/" starts an alternative to all that
    // stands before it.
    Condition words;
    for (const SearchWord& word : ParseSearchWords(criteria.Text(Keyword))) {
        const Condition test = WordCondition(criteria, word);
        word.Marked == SearchWord::Mark::Or ? words.Or(test) : words.And(test);
    }
    return words.Grouped();
}

QVariant ComparedValue(const SearchCriteria& criteria, const Comparison& comparison)
{
    // Position 0 is "Any" and asks for nothing, so it gives an invalid value, which Compare takes
    // as no condition.
    if (comparison.As == Compared::AsRule) {
        const int rule = ChoicePosition(criteria, comparison.Value);
        return rule == 0 ? QVariant() : rule;
    }

    const QString text = criteria.Text(comparison.Value).trimmed();
    const std::optional<double> number = ParseNumber(text);
    if (!number)
        return {};
    // For a text column the number only proves that the input is numeric; the text itself is
    // bound.
    return comparison.As == Compared::AsText ? QVariant(text) : QVariant(*number);
}

Condition Compare(const SearchCriteria& criteria, const Comparison& comparison)
{
    // The sign is the one thing that cannot be bound, so it is taken from the fixed list.
    const QString sign = ChoiceItems(SearchKind::Sign).value(ChoicePosition(criteria, comparison.Sign)).trimmed();
    // Both halves are needed: a sign without a value, or a value without a sign, asks for nothing.
    // Sign ">= " and value "3 " for power give "Power >= ?" with the text "3".
    const QVariant value = ComparedValue(criteria, comparison);
    if (sign.isEmpty() || !value.isValid())
        return {};
    return {QString("%1 %2 ?").arg(comparison.Column, sign), {value}};
}

Condition ColorCondition(const SearchCriteria& criteria)
{
    // Checked colours are alternatives: white and red give (ColorCode LIKE 'W' OR ColorCode LIKE
    // 'R'). The parentheses keep the ORs together among the ANDs of the whole clause.
    Condition colors;
    for (const auto& [tag, code] : kColorCodes) {
        if (criteria.IsChecked(tag))
            colors.Or({QString("ColorCode LIKE '%1'").arg(code)});
    }
    return colors.Grouped();
}

// Colour costs without a converted cost describe the whole cost: the other colours must be absent.
Condition CostCondition(const SearchCriteria& criteria)
{
    // Must be built first, since its being empty decides whether unasked colours are excluded.
    Condition cost = Compare(criteria, kConvertedCost);
    const bool wholeCost = cost.IsEmpty() && std::ranges::any_of(kColorCosts, [&](const Comparison& color) {
                               return !Compare(criteria, color).IsEmpty();
                           });
    for (const Comparison& color : kColorCosts) {
        const Condition asked = Compare(criteria, color);
        // Asking only for red "= 2" adds "< 1" for white, blue, green and black, and "< '1'" for
        // the text column CastCostGray. In text order "0" comes before "1", while "10" and "X"
        // come after it. With a converted cost given, unasked colours add nothing.
        const Condition absent{QString(color.As == Compared::AsText ? "%1 < '1'" : "%1 < 1").arg(color.Column)};
        cost.And(asked.IsEmpty() && wholeCost ? absent : asked);
    }
    return cost;
}

Condition OwnershipCondition(const SearchCriteria& criteria)
{
    // The entries follow the order of the ownership items in ChoiceItems: "Owned" is 1 and "Not
    // Owned" 2. A change there has to be made here too.
    const QStringList byPosition = {"", "CardID IN (SELECT CardID FROM tblMyCards)",
                                    "CardID NOT IN (SELECT CardID FROM tblMyCards)"};
    return {byPosition.value(ChoicePosition(criteria, Ownership))};
}

Condition RarityCondition(const SearchCriteria& criteria)
{
    // Only the first item is left out; an unlisted text is still looked up as a rarity name.
    if (ChoicePosition(criteria, Rarity) == 0)
        return {};
    return {"RarityCode IN (SELECT RarityCode FROM tlkpRarities WHERE RarityName LIKE ?)", {criteria.Text(Rarity)}};
}

// IN, because a chain of ORs over a thousand creature classes is deeper than SQLite parses.
Condition ListCondition(const SearchCriteria& criteria, const TaggedText& list)
{
    // Ids are bound as they stand, 0 included, so items known only by name, as from a search file,
    // need their ids filled in before the query is built.
    QVariantList ids;
    for (const SearchListItem& item : criteria.Selection(list.Tag))
        ids.append(item.Id);
    if (ids.isEmpty())
        return {};
    // Three selected sets give "CardSetID IN (?,?,?)", one mark for each id.
    return {QString("%1 IN (%2)").arg(list.Text, QStringList(ids.size(), "?").join(u',')), ids};
}

} // namespace

std::optional<CardQuery> BuildCardQuery(const SearchCriteria& criteria)
{
    Condition where = TextCondition(criteria);
    for (const Comparison& format : kFormats)
        where.And(Compare(criteria, format));
    where.And(ColorCondition(criteria));
    where.And(CostCondition(criteria));
    where.And(Compare(criteria, kPower));
    where.And(Compare(criteria, kToughness));
    where.And(OwnershipCondition(criteria));
    where.And(RarityCondition(criteria));
    for (const TaggedText& list : kListColumns)
        where.And(ListCondition(criteria, list));

    // The caller has to tell "no criteria" from a query; AllCardsQuery is the separate way to ask
    // for everything.
    if (where.IsEmpty())
        return std::nullopt;
    // The "+" keeps SQLite off the title index: reading the table straight through and sorting what matches is
    // several times quicker than fetching every card in title order.
    return CardQuery{CardRowSelect() + " WHERE " + where.Sql + " ORDER BY +" + kCardRowOrder, where.Values};
}

CardQuery AllCardsQuery()
{
    return {CardRowSelect() + " ORDER BY " + kCardRowOrder, {}};
}

} // namespace game
