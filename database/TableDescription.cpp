// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/TableDescription.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar kHardSpace(0x00A0); // the no-break space pads the cells

// A cell is "| ", its text padded to the column width, and a space; "|" and CR LF close the line.
// A row with fewer cells than widths gets empty padded cells.
QString cellLine(const QStringList& cells, const QList<int>& widths)
{
    QString line;
    for (qsizetype i = 0; i < widths.size(); ++i)
        line += u"| "_s % padRight(cells.value(i), kHardSpace, widths[i]) % u' ';
    return line % u"|\r\n"_s;
}

} // namespace

const QStringList& describeColumns()
{
    static const QStringList columns = {u"Field"_s, u"Type"_s, u"Null"_s, u"Key"_s, u"Default"_s, u"Extra"_s};
    return columns;
}

QString padRight(const QString& text, QChar fill, int width)
{
    // Text already at or beyond the width is returned whole, never cut.
    if (text.size() >= width)
        return text;
    return text % QString(width - text.size(), fill);
}

QString formatDescription(const QString& tableName, const QList<QStringList>& lines)
{
    QList<int> widths;
    // Each column starts as wide as its header, so "Default" takes 7 even when every value is
    // shorter.
    for (const QString& header : describeColumns())
        widths.append(static_cast<int>(header.size()));
    for (const QStringList& line : lines) {
        for (qsizetype i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], static_cast<int>(line.value(i).size()));
    }
    QString border;
    for (int width : widths)
        border += u'+' % QString(width + 2, u'-');
    border += u"+\r\n"_s;

    QString text =
        u"descrição de ["_s % tableName % u"]\r\n"_s % border % cellLine(describeColumns(), widths) % border;
    for (const QStringList& line : lines)
        text += cellLine(line, widths);
    // The count in the closing line is the number of result rows.
    return text % border % QString::number(lines.size()) % u" campos na tabela. ;)\r\n"_s;
}

void TableDescriptionModel::setRows(const QList<QStringList>& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int TableDescriptionModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TableDescriptionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TableDescriptionModel::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects indexes from other models and indexes out of range, and only the display
    // role carries text.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    // value() gives an empty string when a row has fewer cells than the column asks for.
    return m_rows[index.row()].value(index.column());
}

QVariant TableDescriptionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Horizontal headers show the describe column names; every other case goes to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return describeColumns()[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
