#pragma once

#include "game/foundation/GridModel.h"

#include <QColor>
#include <QHash>
#include <QKeyCombination>
#include <QTableView>

#include <functional>
#include <optional>

namespace game {

/// A read-only view of a GridModel that selects one whole row. Rows count from 0; -1 is none.
///
/// It paints from its palette: Base behind the cells, Text in them, Window beyond the last one.
class Grid : public QTableView {
    Q_OBJECT

public:
    /// With a model of its own.
    Grid(const QString& name, const QStringList& headers, QWidget* parent = nullptr);
    /// On a model that outlives the grid.
    Grid(const QString& name, GridModel& model, QWidget* parent = nullptr);

    GridModel& Model() const { return *m_model; }
    int CurrentRow() const { return currentIndex().row(); }
    QString CurrentCell(int column) const { return m_model->Cell(CurrentRow(), column); }
    int TopRow() const;

    /// Widths in twips, by column; 0 hides a column.
    void SetColumnTwips(int column, int twips);
    int ColumnTwips(int column) const;
    void SetScreenScale(double scale);

    /// Draws equal cells that lie on top of each other as one.
    void SetMergeCells(bool merge);
    /// Draws one empty row while there is none, as grids of cards do. It is no row of the model: a click there
    /// selects nothing and opens no menu.
    void SetEmptyRowShown(bool shown);
    bool IsMergedWithAbove(int row, int column) const;
    void SetSelectionColor(const QColor& color);
    QColor SelectionColor() const { return m_selectionColor; }

    /// Makes a grid with an id in column 0 and a title in column 1 sort on a click in its header
    /// and jump to a typed letter.
    void EnableTitleNavigation();
    /// Return stands for both Enter keys. A key bound with Qt::KeypadModifier answers there only.
    void BindKey(QKeyCombination key, std::function<void()> action);

    void GridSelectRow(int row);
    /// Also scrolls the row to the top.
    void GridSelectFullRow(int row);
    void GridJumpToLetter(QChar key, int column);
    /// The selection spans the whole row, which sorts by the three columns after the id.
    void GridSortBySelection();
    void GridSortOnHeaderClick(int column);
    /// The selected cells: tabs between columns, carriage returns between rows.
    QString Clip() const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    /// It got the focus, a key or a mouse button, and so is the grid that the user works in.
    void Activated();
    void FocusReceived();
    /// Not raised while the model resets, sorts or removes rows: who changes it knows what to show.
    void SelChange();
    void RowPressed(int row);
    void RowDoubleClicked(int row);
    void Sorted();
    /// The right button without a modifier; the row is -1 below the last one.
    void MenuRequested(int row, const QPoint& globalPosition);

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetUp(const QString& name);
    void FitRowHeight();
    void PaintEmptyRow();
    bool RunBoundKey(const QKeyEvent& event);
    void MoveByKey(QKeyEvent* event);
    int FirstShownColumn() const;

    GridModel* m_model;
    QHash<int, std::function<void()>> m_keys;
    QHash<int, int> m_columnTwips;
    QColor m_selectionColor{0, 0, 128};
    double m_screenScale = 1;
    int m_wheelTurn = 0;
    bool m_mergeCells = false;
    bool m_emptyRowShown = false;
    bool m_titleNavigation = false;
    /// Set while a row is being removed.
    std::optional<int> m_rowAfterRemoval;
};

} // namespace game
