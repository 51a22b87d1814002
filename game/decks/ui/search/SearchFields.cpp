/*
 * Makes the search panel's input controls, files them by tag, and carries their state into a
 * SearchCriteria and back. Tagged names a control after its tag, the Add methods register it, and
 * Read and Show walk the same maps, so a control made elsewhere takes no part in either. The
 * keyword box is used without a test, so AddKeyword has to come before Read or Show.
 */
#include "game/decks/ui/search/SearchFields.h"

#include "common/ui/Controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace game {
namespace {

template <typename Control>
Control* Tagged(SearchTag tag)
{
    auto* control = Named<Control>(SearchControlOf(tag).ControlName);
    control->setAccessibleName(SearchControlOf(tag).TagName);
    return control;
}

QListWidgetItem* AddItem(QListWidget& list, const SearchListItem& entry)
{
    // Given the list as parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(entry.Name, &list);
    item->setData(Qt::UserRole, entry.Id);
    // The tag makes Qt treat the tip as rich text, so the name is escaped first; nobr keeps it
    // from wrapping.
    item->setToolTip(entry.Name.toHtmlEscaped().prepend("<nobr>"));
    return item;
}

void SelectListItem(QListWidget& list, const QString& text)
{
    // MatchFixedString compares the whole text and ignores case.
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchFixedString);
    QListWidgetItem* item = found.isEmpty() ? AddItem(list, {text}) : found.first();
    item->setSelected(true);
    list.scrollToItem(item);
}

// The signs and digits are listed with a blank that a search file leaves out.
void SelectComboItem(QComboBox& combo, const QString& text)
{
    // Without a match the loop stops at the count, which is also the index that the appended text
    // gets: in a list of four, item 4.
    int item = 0;
    while (item < combo.count() && combo.itemText(item).trimmed().compare(text.trimmed(), Qt::CaseInsensitive) != 0)
        ++item;
    if (item == combo.count())
        combo.addItem(text);
    combo.setCurrentIndex(item);
}

} // namespace

QComboBox* SearchFields::AddChoice(SearchTag tag)
{
    auto* combo = Tagged<QComboBox>(tag);
    combo->addItems(ChoiceItems(SearchControlOf(tag).Kind));
    // One row to spare for a text that SelectComboItem appends.
    combo->setMaxVisibleItems(combo->count() + 1);
    return m_choices[tag] = combo;
}

QListWidget* SearchFields::AddList(SearchTag tag, const QList<SearchListItem>& items)
{
    auto* list = Tagged<QListWidget>(tag);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    for (const SearchListItem& item : items)
        AddItem(*list, item);
    return m_lists[tag] = list;
}

QLineEdit* SearchFields::AddKeyword()
{
    return m_keyword = Tagged<QLineEdit>(SearchTag::Keyword);
}

QAbstractButton* SearchFields::AddSwitch(SearchTag tag, QAbstractButton* button)
{
    button->setObjectName(SearchControlOf(tag).ControlName);
    return m_switches[tag] = button;
}

SearchCriteria SearchFields::Read() const
{
    SearchCriteria criteria;
    criteria.SetText(SearchTag::Keyword, m_keyword->text());
    for (const auto [tag, combo] : m_choices.asKeyValueRange())
        criteria.SetText(tag, combo->currentText());
    for (const auto [tag, button] : m_switches.asKeyValueRange())
        criteria.SetChecked(tag, button->isChecked());
    for (const auto [tag, list] : m_lists.asKeyValueRange()) {
        for (int row = 0; row < list->count(); ++row) {
            if (const QListWidgetItem* item = list->item(row); item->isSelected())
                criteria.Select(tag, {item->text(), item->data(Qt::UserRole).toInt()});
        }
    }
    return criteria;
}

void SearchFields::Show(const SearchCriteria& criteria) const
{
    m_keyword->setText(criteria.Text(SearchTag::Keyword));
    for (const auto [tag, combo] : m_choices.asKeyValueRange())
        SelectComboItem(*combo, criteria.Text(tag));
    for (const auto [tag, button] : m_switches.asKeyValueRange())
        button->setChecked(criteria.IsChecked(tag));
    // The lists select in MultiSelection mode, where a new choice adds to the old ones, so those
    // must go first.
    ClearListSelections();
    for (const auto [tag, list] : m_lists.asKeyValueRange()) {
        for (const SearchListItem& item : criteria.Selection(tag))
            SelectListItem(*list, item.Name);
    }
}

void SearchFields::ClearListSelections() const
{
    for (QListWidget* list : m_lists)
        list->clearSelection();
}

} // namespace game
