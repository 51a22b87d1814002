#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <span>

namespace game {

/// The search controls, named as a search file names them and in the order it lists them.
/// A tag that ends in S is the sign of a comparison, the one that ends in V its value.
// clang-format off
enum class SearchTag {
    SpellTypes, CardSets, CreatureTypes,
    StandardV, StandardS, ExtendedV, ExtendedS, BlockV, BlockS, ClassicS, ClassicV,
    PowerS, PowerV, ToughnessS, ToughnessV, Ownership, Rarity,
    Name, Creature, Text, Flavor, Oracle, Keyword,
    IsLand, IsMulti, IsColorless, IsWhite, IsBlue, IsGreen, IsRed, IsBlack,
    ConvertedS, ConvertedV, GreenV, RedV, BlueV, RedS, GreenS, BlueS,
    ColorlessV, BlackV, WhiteV, ColorlessS, BlackS, WhiteS,
};
// clang-format on

enum class SearchKind { List, Check, Text, Sign, Number, Format, Ownership, Rarity };

struct SearchControl {
    SearchTag Tag;
    const char* TagName;
    SearchKind Kind;
    const char* ControlName;
};

std::span<const SearchControl> SearchControls();
const SearchControl& SearchControlOf(SearchTag tag);
/// Ignores case; null when no control has the tag.
const SearchControl* FindControlByTag(QStringView tagName);

/// The items of a drop-down list, of which the first asks for nothing; empty for the other kinds.
QStringList ChoiceItems(SearchKind kind);

/// An entry of a filter list. The id is 0 for a name that the catalogue has not been asked about.
struct SearchListItem {
    QString Name;
    int Id = 0;

    bool operator==(const SearchListItem&) const = default;
};

/// What the search panel shows, without the panel.
class SearchCriteria {
public:
    /// The state after "Clear": only the title is searched.
    static SearchCriteria Cleared();

    /// The text of the keyword box, or of a drop-down list's selected item.
    QString Text(SearchTag tag) const;
    void SetText(SearchTag tag, const QString& text) { m_texts.insert(tag, text); }

    bool IsChecked(SearchTag tag) const { return m_checks.value(tag); }
    void SetChecked(SearchTag tag, bool checked = true) { m_checks.insert(tag, checked); }

    QList<SearchListItem> Selection(SearchTag tag) const { return m_lists.value(tag); }
    void Select(SearchTag tag, const SearchListItem& item) { m_lists[tag].append(item); }
    void ClearListSelection(SearchTag tag) { m_lists.remove(tag); }

private:
    QMap<SearchTag, QString> m_texts;
    QMap<SearchTag, bool> m_checks;
    QMap<SearchTag, QList<SearchListItem>> m_lists;
};

} // namespace game
