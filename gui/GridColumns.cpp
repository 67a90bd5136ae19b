// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/GridColumns.h"

GridColumns::GridColumns(const QList<int>& columns, QObject* parent)
    : QIdentityProxyModel(parent), m_columns(columns)
{}

int GridColumns::columnCount(const QModelIndex& parent) const
{
    // Only the root has columns, and it reports as many as the chosen list holds. A child index
    // reports none, because the rows form a flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QModelIndex GridColumns::index(int row, int column, const QModelIndex& parent) const
{
    // Refuses rows outside the source's current row count and columns outside the chosen list.
    // Every proxy index it makes therefore maps back to a real source cell.
    if (parent.isValid() || sourceModel() == nullptr || row < 0 || row >= sourceModel()->rowCount() ||
        column < 0 || column >= m_columns.size())
        return {};
    return createIndex(row, column);
}

QModelIndex GridColumns::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || sourceModel() == nullptr)
        return {};
    // The row passes through unchanged and the column is looked up in the list. With columns {3,
    // 0}, proxy column 1 reads source column 0.
    return sourceModel()->index(proxyIndex.row(), sourceColumn(proxyIndex.column()));
}

QModelIndex GridColumns::mapFromSource(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int column = columnOf(sourceIndex.column());
    // A source column the grid does not show has no proxy column, so a change to it maps to an
    // invalid index.
    return column < 0 ? QModelIndex() : createIndex(sourceIndex.row(), column);
}

QVariant GridColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal titles come from the source column behind that section, so a title follows its
    // column's data. Vertical titles go to the base class.
    if (orientation == Qt::Horizontal && sourceModel() != nullptr)
        return sourceModel()->headerData(sourceColumn(section), orientation, role);
    return QIdentityProxyModel::headerData(section, orientation, role);
}
