/*
 * Holds the fixed table of search controls and the state a search is built from. The table is
 * indexed by SearchTag and also searched by tag name, and a control's kind leads to the items it
 * offers. SearchCriteria stores only what was set; for a text that was not set it goes through the
 * table and the items to find the default. The positions of the items carry meaning for the code
 * that builds queries, so their order is part of the contract.
 */
#include "game/decks/search/SearchCriteria.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace game {
namespace {

// A row's index has to equal the number of its tag, because SearchControlOf indexes by it without
// searching. The order is also that in which a search file is written.
constexpr SearchControl kControls[] = {
    {SearchTag::SpellTypes, "SpellTypes", SearchKind::List, "lstSpellTypes"},
    {SearchTag::CardSets, "CardSets", SearchKind::List, "lstCardSets"},
    {SearchTag::CreatureTypes, "CreatureTypes", SearchKind::List, "lstCreatureTypes"},
    {SearchTag::StandardV, "StandardV", SearchKind::Format, "cmbStandard"},
    {SearchTag::StandardS, "StandardS", SearchKind::Sign, "cmbStandardSign"},
    {SearchTag::ExtendedV, "ExtendedV", SearchKind::Format, "cmbExtended"},
    {SearchTag::ExtendedS, "ExtendedS", SearchKind::Sign, "cmbExtendedSign"},
    {SearchTag::BlockV, "BlockV", SearchKind::Format, "cmbBlock"},
    {SearchTag::BlockS, "BlockS", SearchKind::Sign, "cmbBlockSign"},
    {SearchTag::ClassicS, "ClassicS", SearchKind::Sign, "cmbClassicSign"},
    {SearchTag::ClassicV, "ClassicV", SearchKind::Format, "cmbClassic"},
    {SearchTag::PowerS, "PowerS", SearchKind::Sign, "cmbPowerSign"},
    {SearchTag::PowerV, "PowerV", SearchKind::Number, "cmbPowerVal"},
    {SearchTag::ToughnessS, "ToughnessS", SearchKind::Sign, "cmbToughnessSign"},
    {SearchTag::ToughnessV, "ToughnessV", SearchKind::Number, "cmbToughnessVal"},
    {SearchTag::Ownership, "Ownership", SearchKind::Ownership, "cmbOwnership"},
    {SearchTag::Rarity, "Rarity", SearchKind::Rarity, "cmbRarity"},
    {SearchTag::Name, "Name", SearchKind::Check, "chkName"},
    {SearchTag::Creature, "Creature", SearchKind::Check, "chkCreatureType"},
    {SearchTag::Text, "Text", SearchKind::Check, "chkText"},
    {SearchTag::Flavor, "Flavor", SearchKind::Check, "chkFlavorText"},
    {SearchTag::Oracle, "Oracle", SearchKind::Check, "chkOracleText"},
    {SearchTag::Keyword, "Keyword", SearchKind::Text, "txtSearch"},
    {SearchTag::IsLand, "IsLand", SearchKind::Check, "chkLand"},
    {SearchTag::IsMulti, "IsMulti", SearchKind::Check, "chkMulti"},
    {SearchTag::IsColorless, "IsColorless", SearchKind::Check, "chkColorless"},
    {SearchTag::IsWhite, "IsWhite", SearchKind::Check, "chkWhite"},
    {SearchTag::IsBlue, "IsBlue", SearchKind::Check, "chkBlue"},
    {SearchTag::IsGreen, "IsGreen", SearchKind::Check, "chkGreen"},
    {SearchTag::IsRed, "IsRed", SearchKind::Check, "chkRed"},
    {SearchTag::IsBlack, "IsBlack", SearchKind::Check, "chkBlack"},
    {SearchTag::ConvertedS, "ConvertedS", SearchKind::Sign, "cmbManaConvertedSign"},
    {SearchTag::ConvertedV, "ConvertedV", SearchKind::Number, "cmbManaConvertedVal"},
    {SearchTag::GreenV, "GreenV", SearchKind::Number, "cmbManaGreenVal"},
    {SearchTag::RedV, "RedV", SearchKind::Number, "cmbManaRedVal"},
    {SearchTag::BlueV, "BlueV", SearchKind::Number, "cmbManaBlueVal"},
    {SearchTag::RedS, "RedS", SearchKind::Sign, "cmbManaRedSign"},
    {SearchTag::GreenS, "GreenS", SearchKind::Sign, "cmbManaGreenSign"},
    {SearchTag::BlueS, "BlueS", SearchKind::Sign, "cmbManaBlueSign"},
    {SearchTag::ColorlessV, "ColorlessV", SearchKind::Number, "cmbManaColorlessVal"},
    {SearchTag::BlackV, "BlackV", SearchKind::Number, "cmbManaBlackVal"},
    {SearchTag::WhiteV, "WhiteV", SearchKind::Number, "cmbManaWhiteVal"},
    {SearchTag::ColorlessS, "ColorlessS", SearchKind::Sign, "cmbManaColorlessSign"},
    {SearchTag::BlackS, "BlackS", SearchKind::Sign, "cmbManaBlackSign"},
    {SearchTag::WhiteS, "WhiteS", SearchKind::Sign, "cmbManaWhiteSign"},
};
// Counts up to WhiteS, the last tag. A tag added after it would go unnoticed, so this line must
// then name the new last one.
static_assert(std::size(kControls) == static_cast<std::size_t>(SearchTag::WhiteS) + 1);
// Catches rows out of order. Equal neighbours count as sorted, so a tag entered twice is not
// caught here.
static_assert(std::ranges::is_sorted(kControls, {}, &SearchControl::Tag));

} // namespace

std::span<const SearchControl> SearchControls()
{
    // The table lives as long as the program, so the span and pointers to its rows may be kept.
    return kControls;
}

const SearchControl& SearchControlOf(SearchTag tag)
{
    // StandardV is tag 3 and so gives the fourth row. There is no range check: the tag must be one
    // of the enumerators.
    return kControls[static_cast<std::size_t>(tag)];
}

const SearchControl* FindControlByTag(QStringView tagName)
{
    // Names of other lengths never match, and most are passed over by that alone, so the lengths are counted once.
    static const auto kNames = [] {
        std::array<QLatin1StringView, std::size(kControls)> names;
        // The names are views of the literals in the table, so nothing is copied, and index i here
        // is row i there.
        std::ranges::transform(kControls, names.begin(),
                               [](const SearchControl& control) { return QLatin1StringView(control.TagName); });
        return names;
    }();
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        // The cheap length test comes first; only a name of equal length is compared letter by
        // letter, so "isred" finds IsRed.
        if (kNames[index].size() == tagName.size() && tagName.compare(kNames[index], Qt::CaseInsensitive) == 0)
            return &kControls[index];
    }
    return nullptr;
}

QStringList ChoiceItems(SearchKind kind)
{
    // Every text of the criteria asks for them, so they are made once.
    static const QStringList kSigns = {"  ", "= ", "> ", "< ", ">= ", "<= ", "<> "};
    // The trailing blanks belong to the items, as with the signs. Code that compares or uses an
    // item has to trim it first.
    static const QStringList kNumbers = {"  ", "0 ", "1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 "};
    // An item's position is its rule id in the catalogue.
    static const QStringList kFormats = {"Any", "Unlimited", "Legal", "Restricted", "Banned"};
    // OwnershipCondition in the query builder picks its SQL by position in this list, so both must
    // keep the same order.
    static const QStringList kOwnerships = {"Any", "Owned", "Not Owned"};
    // Spelt as the catalogue's rarity names are.
    static const QStringList kRarities = {"Any",  "Common",  "Land",     "Miscelaneous",
                                          "Rare", "Starter", "Uncommon", "Other"};
    switch (kind) {
    case SearchKind::Sign:
        return kSigns;
    case SearchKind::Number:
        return kNumbers;
    case SearchKind::Format:
        return kFormats;
    case SearchKind::Ownership:
        return kOwnerships;
    case SearchKind::Rarity:
        return kRarities;
    // These kinds offer no fixed items and give an empty list. They are named rather than left to
    // a default, so that a compiler which checks enum switches can point out a new kind.
    case SearchKind::List:
    case SearchKind::Check:
    case SearchKind::Text:
        break;
    }
    return {};
}

SearchCriteria SearchCriteria::Cleared()
{
    SearchCriteria criteria;
    // A fresh object has no field checked, and then keywords would ask for nothing; the title is
    // therefore switched on.
    criteria.SetChecked(SearchTag::Name);
    return criteria;
}

QString SearchCriteria::Text(SearchTag tag) const
{
    // A drop-down that was never set shows its first item, so a format gives "Any". The keyword
    // box has no items, for which value(0) gives an empty string.
    return m_texts.value(tag, ChoiceItems(SearchControlOf(tag).Kind).value(0));
}

} // namespace game
