#pragma once

#include "game/dbtools/CardIdCheck.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLayout;
class QPushButton;

namespace game {

class Grid;
class Startup;

/// The card ID checker: shows where the catalogue differs from the program's id lists, and writes the catalogue's
/// ids as such lists.
class frmCardIDs : public QWidget {
    Q_OBJECT

public:
    explicit frmCardIDs(Startup& startup, QWidget* owner = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Groups = QList<CardGroup> IdDifferences::*;

    QLayout* CreateGroupGrids();
    QLayout* CreateButtons();
    void EnableButtons(bool enabled);
    std::optional<CardIds> ReadCatalogue();

    void Check();
    void ShowGroupCards(Groups groups, int index);
    void ShowCards(const QList<QStringList>& rows, bool withReal);

    void SaveLists();
    void ListMoreCards(const CardIds& ids, int nextCardId, QStringList lines);
    void WriteLists(const CardIds& ids, const QStringList& cardLines);

    Startup& m_startup;
    IdDifferences m_differences;
    QList<std::pair<Grid*, Groups>> m_groupGrids;
    Grid* gridCards = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdSaveList = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblStatus = nullptr;
};

} // namespace game
