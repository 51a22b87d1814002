#include "game/foundation/GridModel.h"

#include "game/foundation/ReadingOrder.h"

#include <QThreadPool>

#include <algorithm>
#include <numeric>
#include <utility>

namespace game {
namespace {

constexpr qsizetype kRowsFreedAside = 1000;
constexpr QChar kBracket = u'[';

QStringView CellOf(const GridRow& row, int column)
{
    return column >= 0 && column < row.size() ? QStringView(row.at(column)) : QStringView();
}

bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The columns as they are read, kept apart by a character that sorts before any other: comparing keys is then
// comparing the cells, column by column.
QString SortKey(const GridRow& row, int firstColumn, int lastColumn)
{
    QString key;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        AppendReadingKey(key, CellOf(row, column));
        key.append(QChar::Null);
    }
    return key;
}

// The letter under which a text is read: "Æther" is read under A.
QChar InitialOf(QStringView text)
{
    const QString key = ReadingKey(text.left(1));
    return key.isEmpty() ? QChar() : key.front().toUpper();
}

// It has a code above "Z" but may be listed before it, where it would catch every later letter.
bool IsPassedOver(QChar initial, QChar letter)
{
    return initial == kBracket && letter != kBracket;
}

} // namespace

GridModel::GridModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(std::move(headers))
{
}

QString GridModel::Cell(int row, int column) const
{
    return HasRow(row) ? m_rows.at(row).value(column) : QString();
}

int GridModel::FindColumn(const QString& header) const
{
    const auto found = std::ranges::find_if(m_headers, [&](const QString& name) { return SameText(name, header); });
    return found == m_headers.end() ? -1 : static_cast<int>(found - m_headers.begin());
}

int GridModel::FindRow(int column, const QString& text) const
{
    const auto found =
        std::ranges::find_if(m_rows, [&](const GridRow& row) { return SameText(CellOf(row, column), text); });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void GridModel::Reset(QStringList headers, GridRows rows)
{
    beginResetModel();
    m_headers = std::move(headers);
    GridRows old = std::exchange(m_rows, std::move(rows));
    endResetModel();
    // After a listing of the whole catalogue, freeing its texts would hold up the next one for a noticeable while.
    if (old.size() > kRowsFreedAside)
        QThreadPool::globalInstance()->start([old = std::move(old)] {});
}

void GridModel::SetRows(GridRows rows)
{
    Reset(m_headers, std::move(rows));
}

void GridModel::SetCell(int row, int column, const QString& text)
{
    if (!HasRow(row) || column < 0 || column >= m_rows.at(row).size())
        return;
    m_rows[row][column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

void GridModel::InsertRows(int position, const GridRows& rows)
{
    if (rows.isEmpty())
        return;
    position = std::clamp(position, 0, RowCount());
    beginInsertRows({}, position, position + static_cast<int>(rows.size()) - 1);
    m_rows.insert(position, rows.size(), {});
    std::ranges::copy(rows, m_rows.begin() + position);
    endInsertRows();
}

void GridModel::RemoveRow(int row)
{
    if (!HasRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void GridModel::Sort(int firstColumn, int lastColumn)
{
    // Folding once for each row rather than at every comparison makes sorting tens of thousands of rows quick.
    QStringList keys;
    keys.reserve(m_rows.size());
    for (const GridRow& row : std::as_const(m_rows))
        keys.append(SortKey(row, firstColumn, lastColumn));
    QList<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys.at(a) < keys.at(b); });
    Reorder(order);
}

void GridModel::Reorder(const QList<int>& order)
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);

    GridRows sorted;
    sorted.reserve(m_rows.size());
    QList<int> newPosition(m_rows.size());
    for (const int row : order) {
        newPosition[row] = static_cast<int>(sorted.size());
        sorted.append(std::move(m_rows[row]));
    }
    m_rows = std::move(sorted);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& held : before)
        after.append(index(newPosition.at(held.row()), held.column()));
    changePersistentIndexList(before, after);

    emit layoutChanged({}, VerticalSortHint);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::DisplayRole ? Cell(index.row(), index.column()) : QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Many columns are narrower than their names, hence the tool tip.
    const bool named = orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole);
    return named ? m_headers.value(section) : QVariant();
}

int RowForLetter(const GridModel& model, int column, int currentRow, QChar key)
{
    if (key == u'\r')
        return -1;

    const QChar letter = InitialOf(QStringView(&key, 1));
    const auto initialOf = [&](int row) { return InitialOf(model.Cell(row, column)); };
    const auto startsWithLetter = [&](int row) { return initialOf(row) == letter; };

    for (int row = 0; row < model.RowCount(); ++row) {
        const QChar initial = initialOf(row);
        if (initial < letter || IsPassedOver(initial, letter))
            continue;
        return startsWithLetter(currentRow) && startsWithLetter(currentRow + 1) ? currentRow + 1 : row;
    }
    return model.RowCount() - 1;
}

} // namespace game
