/*
 * Keeps the cards of a sealed game in m_cards and shows them through three grids that refer to its
 * models. The window changes the cards through m_cards and not in the grids, and reports the
 * finished deck by a signal. Its members depend on the order in which they are declared and
 * destroyed.
 */
#pragma once

#include "game/decks/sealed/SealedDeck.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLayout;
class QMenu;
class QPlainTextEdit;

namespace game {

class CardPictureBox;
class Grid;
class SessionLink;
class Startup;

/// Where a player builds a deck from their sealed pool. The pool is gone once the window closes.
class frmSealedEditor : public QWidget {
    Q_OBJECT

public:
    frmSealedEditor(Startup& startup, SessionLink& link, const SealedPool& pool);
    ~frmSealedEditor() override;

signals:
    /// Raised after the window has closed.
    void DeckChosen(int seat, const QList<int>& libraryIds, const QList<int>& sideboardIds);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Grid* CreateGrid(const QString& name, int textId, DeckContents& cards, Qt::Key moveKey);
    void CreateMenu();
    void LayOut();
    QLayout* GridColumn(QLabel* caption, QLabel* count, const QWidgetList& buttons, Grid* grid);
    QWidget* Button(const QString& name, int textId, const std::function<void()>& action);

    void ShowGridCard(const Grid& grid);
    void ShowMenu(Grid& grid, int row, const QPoint& position);
    void MoveSelectedCard(Grid& source);
    void UpdateCardCounts();
    void cmdSelect_Click();
    void cmdCancel_Click();

    Startup& m_startup;
    SessionLink& m_link;
    // Has to be declared before the grids: members are initialised in this order, and CreateGrid
    // takes references to the models inside.
    SealedDeck m_cards;
    // The grid whose menu was opened last. The menu actions use it without a null test, so
    // ShowMenu must set it before the menu appears.
    Grid* m_menuGrid = nullptr;

    Grid* gridDeckCards;
    Grid* gridCards;
    Grid* gridBasicLand;
    CardPictureBox* imgCardB;
    QPlainTextEdit* txtCard;
    QLabel* lblCount;
    QLabel* lblAvailableCount;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCardName = nullptr;
    QAction* mnuEditAdd = nullptr;
    QAction* mnuEditRemove = nullptr;
};

} // namespace game
