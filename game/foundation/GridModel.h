#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace game {

using GridRow = QStringList;
using GridRows = QList<GridRow>;

/// The texts of a grid. Rows count from 0, and a cell outside the grid reads as empty.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QStringList headers = {}, QObject* parent = nullptr);

    const QStringList& Headers() const { return m_headers; }
    const GridRows& Rows() const { return m_rows; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
    GridRow Row(int row) const { return m_rows.value(row); }
    QString Cell(int row, int column) const;

    /// Both ignore case and give -1 when there is no match.
    int FindColumn(const QString& header) const;
    int FindRow(int column, const QString& text) const;

    void Reset(QStringList headers, GridRows rows);
    void SetRows(GridRows rows);
    void GridClear() { SetRows({}); }
    void SetCell(int row, int column, const QString& text);
    void InsertRows(int position, const GridRows& rows);
    void AppendRows(const GridRows& rows) { InsertRows(RowCount(), rows); }
    void RemoveRow(int row);

    /// Ascending by the texts of a range of columns, as they are read. Equal rows keep their order,
    /// and a view's selection follows its row.
    void Sort(int firstColumn, int lastColumn);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void Reorder(const QList<int>& order);

    QStringList m_headers;
    GridRows m_rows;
};

/// The row to which typing a letter leads in a grid sorted by the column, or -1 to stay.
/// Typing the current row's initial again steps on through the rows of that letter.
int RowForLetter(const GridModel& model, int column, int currentRow, QChar key);

} // namespace game
