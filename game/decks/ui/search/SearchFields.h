#pragma once

#include "game/decks/search/SearchCriteria.h"

#include <QMap>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace game {

/// The tagged controls of the search panel, and the way from them to SearchCriteria and back.
class SearchFields {
public:
    /// Each makes or adopts the control of a tag and gives it its name. The caller's layout takes it over.
    QComboBox* AddChoice(SearchTag tag);
    QListWidget* AddList(SearchTag tag, const QList<SearchListItem>& items);
    QLineEdit* AddKeyword();
    QAbstractButton* AddSwitch(SearchTag tag, QAbstractButton* button);

    SearchCriteria Read() const;
    /// An item that a list lacks is added to it.
    void Show(const SearchCriteria& criteria) const;
    void ClearListSelections() const;

private:
    QMap<SearchTag, QComboBox*> m_choices;
    QMap<SearchTag, QListWidget*> m_lists;
    QMap<SearchTag, QAbstractButton*> m_switches;
    QLineEdit* m_keyword = nullptr;
};

} // namespace game
