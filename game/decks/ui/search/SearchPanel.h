#pragma once

#include "game/decks/ui/search/SearchFields.h"

#include <QGroupBox>

class QLayout;

namespace game {

class Startup;

/// The search form. It asks for searches and files by signal and runs none itself.
class SearchPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SearchPanel(Startup& startup, QWidget* parent = nullptr);

    SearchCriteria Criteria() const { return m_fields.Read(); }
    void SetCriteria(const SearchCriteria& criteria) { m_fields.Show(criteria); }
    void FocusKeyword();
    /// The width at which nothing is clipped, whichever filters are shown.
    int FullWidth() const;

signals:
    void SearchRequested();
    void AllCardsRequested();
    void LoadRequested();
    void SaveRequested();

private:
    QWidget* BuildKeywordBlock();
    QWidget* BuildFieldSwitches();
    QWidget* BuildColorSwitches();
    QWidget* BuildManaCosts();
    QLayout* BuildCostRow(const QString& pictureName, const QString& color, SearchTag sign, SearchTag value);
    QLayout* BuildFileButtons();
    QWidget* BuildLists();
    QWidget* BuildCardValues();
    QWidget* BuildFormats();
    QPixmap ColorPicture(const QString& color) const;
    void adv_Click(bool advanced);

    Startup& m_startup;
    SearchFields m_fields;
    QLineEdit* txtSearch = nullptr;
    QWidgetList m_basicFrames;
    QWidgetList m_advancedFrames;
};

} // namespace game
