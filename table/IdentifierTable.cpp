// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/IdentifierTable.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// One field's fixed facts: name is the field name used in orderings and the JSON listing, title is
// the untranslated caption that headerData translates, and width is the limit that keptPart
// applies (0 for none).
struct FieldInfo
{
    QStringView name;
    const char* title; // the grid's caption, translated
    int width;
};

// Indexed by Column, so the entries must follow the enum's order, since fieldName, columnOfField,
// fieldWidth and headerData all read it by that index. The three fields that no row keeps have an
// empty title.
constexpr FieldInfo kFields[IdentifierTable::ColumnCount] = {
    {u"unit", QT_TRANSLATE_NOOP("IdentifierTable", "Unit"), 30},
    {u"nomedocumentacao", "", 30},
    {u"exists", "", 0},
    {u"documentada", "", 0},
    {u"identificador", QT_TRANSLATE_NOOP("IdentifierTable", "Identificador"), 200},
    {u"nomeIdentificador", QT_TRANSLATE_NOOP("IdentifierTable", "Nome Id."), 40},
    {u"tipoIdentificador", QT_TRANSLATE_NOOP("IdentifierTable", "Tipo Id."), 20},
    {u"helpIdentificador", QT_TRANSLATE_NOOP("IdentifierTable", "Help Id."), 0},
    {u"linhaIdentificador", QT_TRANSLATE_NOOP("IdentifierTable", "Linha"), 0},
};

// Only the five columns of initialColumnOrder can be shown or ordered on. The help and the three
// unkept fields are refused by parseOrdering and setOrdering.
bool isGridColumn(int column)
{
    return IdentifierTable::initialColumnOrder().contains(column);
}

// Shortens `text` in place to the UTF-16 units that keptPart keeps, so a surrogate pair at the
// limit is taken whole and never split.
void cutToWidth(QString& text, int column)
{
    text.truncate(IdentifierTable::keptPart(text, column).size());
}

// Returns a reference into the row. Columns without text (the line and the three unkept fields)
// all get the one function-local empty string.
const QString& textOf(const IdentifierRow& row, int column)
{
    switch (column) {
    case IdentifierTable::Unit:
        return row.unit;
    case IdentifierTable::IdentifierText:
        return row.identifier;
    case IdentifierTable::IdentifierName:
        return row.name;
    case IdentifierTable::IdentifierType:
        return row.type;
    case IdentifierTable::IdentifierHelp:
        return row.help;
    default: {
        static const QString empty;
        return empty;
    }
    }
}

// The table's collation: Brazilian Portuguese, where letter case does not
// count and accents do.
QCollator tableCollator()
{
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The sort keys of `values[from, to)`, made with `collator`.
std::vector<QCollatorSortKey> sortKeysOf(const QCollator& collator, const std::vector<QString>& values,
                                         size_t from, size_t to)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(to - from);
    for (size_t i = from; i < to; ++i)
        keys.push_back(collator.sortKey(values[i]));
    return keys;
}

// Making a key is the larger part of ordering many distinct texts, and each
// key is made alone: a long list is shared by the processors. The calling
// thread uses `collator`; every other thread a collator of its own, for a
// collator is not to be shared between threads.
std::vector<QCollatorSortKey> sortKeys(const QCollator& collator, const std::vector<QString>& values)
{
    // The number of slices. For example, with 50,000 values, 50000 / 16384 = 3; the minimum with 8
    // processors is 3; clamped to 1..4 this gives 3. Below 16,384 values the quotient is 0 and the
    // clamp raises it to 1, so no thread starts.
    constexpr size_t kWorthAThread = 16384;
    const size_t parts = std::clamp<size_t>(
        std::min<size_t>(std::thread::hardware_concurrency(), values.size() / kWorthAThread), 1, 4);
    std::vector<std::future<std::vector<QCollatorSortKey>>> others;
    for (size_t part = 1; part < parts; ++part) {
        // Part p covers [size*p/parts, size*(p+1)/parts): for 50,000 values in 3 parts, that is
        // 16,666..33,333 and 33,333..50,000. `values` is captured by reference, and every future
        // is waited on by get() before this function returns.
        others.push_back(std::async(std::launch::async, [&values, part, parts] {
            return sortKeysOf(tableCollator(), values, values.size() * part / parts,
                              values.size() * (part + 1) / parts);
        }));
    }
    // The caller's own slice runs while the others work. Here it is 0..16,666, which ends where
    // part 1 begins, so the slices cover each value exactly once.
    std::vector<QCollatorSortKey> keys = sortKeysOf(collator, values, 0, values.size() / parts);
    keys.reserve(values.size());
    // Futures are joined in part order, so keys[i] is the key of values[i].
    for (auto& other : others) {
        for (QCollatorSortKey& key : other.get())
            keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace

// m_ranks starts as one empty, and so stale, cache per column. Both orderings start as the grid's
// initial column order.
IdentifierTable::IdentifierTable(QObject* parent)
    : QAbstractTableModel(parent), m_orderColumns(initialColumnOrder()), m_columnOrder(initialColumnOrder()),
      m_collator(tableCollator()), m_ranks(ColumnCount)
{}

IdentifierTable::~IdentifierTable() = default;

QString IdentifierTable::fieldName(int column)
{
    return column >= 0 && column < ColumnCount ? kFields[column].name.toString() : QString();
}

// Matches the name exactly and with case. parseOrdering treats the -1 for an unknown name as a
// refusal.
int IdentifierTable::columnOfField(QStringView name)
{
    for (int c = 0; c < ColumnCount; ++c) {
        if (kFields[c].name == name)
            return c;
    }
    return -1;
}

int IdentifierTable::fieldWidth(int column)
{
    return column >= 0 && column < ColumnCount ? kFields[column].width : 0;
}

bool IdentifierTable::isRoutine(const QString& identifier)
{
    // Most rows are routines that start with one of these two.
    const auto startsWithAscii = [&identifier](QStringView lower) {
        // An identifier shorter than the word cannot start with it.
        if (identifier.size() < lower.size())
            return false;
        for (qsizetype i = 0; i < lower.size(); ++i) {
            const char16_t c = identifier.at(i).unicode();
            // Only A to Z are lower-cased, and any other character must equal the word's. So
            // "PROCEDURE" matches, while a non-ASCII letter never does.
            if ((c >= u'A' && c <= u'Z' ? c | 0x20 : c) != lower[i].unicode())
                return false;
        }
        return true;
    };
    // "procedure" is matched with no check of what follows, so "procedures" counts too. "function
    // " needs its blank: "Function Foo" is a routine, "FunctionFoo" is not.
    if (startsWithAscii(u"procedure") || startsWithAscii(u"function "))
        return true;
    // The other routine words, whole, and any of them after "class".
    QStringView rest(identifier);
    // The word must match without regard to case and be followed by the end of the text or a
    // character that is not a letter, digit or underscore. For example, "operator+" matches and
    // "operators" does not.
    const auto startsWithWord = [&rest](QStringView word) {
        if (!rest.startsWith(word, Qt::CaseInsensitive))
            return false;
        const QStringView after = rest.sliced(word.size());
        return after.isEmpty() || !(after.front().isLetterOrNumber() || after.front() == u'_');
    };
    if (startsWithWord(u"class")) {
        // 5 is the length of "class". trimmed drops the blanks, so "class   procedure X" matches,
        // while "classic" already failed above.
        rest = rest.sliced(5).trimmed();
        if (startsWithWord(u"procedure") || startsWithWord(u"function"))
            return true;
    }
    // After a "class" prefix, `rest` no longer holds the prefix, so "class constructor Create" and
    // "class operator Add" are routines too.
    return startsWithWord(u"constructor") || startsWithWord(u"destructor") || startsWithWord(u"operator");
}

QList<int> IdentifierTable::initialColumnOrder()
{
    // Unit, identifier, name, line and type: the grid's shown columns, and the only fields an
    // ordering may name.
    return {Unit, IdentifierText, IdentifierName, IdentifierLine, IdentifierType};
}

// This gives "unit;identificador;nomeIdentificador;linhaIdentificador;tipoIdentificador".
QString IdentifierTable::initialOrdering()
{
    QStringList names;
    for (int c : initialColumnOrder())
        names.append(fieldName(c));
    return names.join(u';');
}

int IdentifierTable::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children. Only placed rows count, so rows appended
    // during an open bulk append stay out of rowCount, row and data until endBulkAppend sorts them
    // in.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int IdentifierTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const IdentifierRow& IdentifierTable::row(int place) const
{
    // `place` is a position in the current order. m_order.at throws std::out_of_range for a place
    // outside [0, rowCount()).
    return m_rows[m_order.at(place)];
}

QVariant IdentifierTable::value(int place, int column) const
{
    const IdentifierRow& r = row(place);
    switch (column) {
    case IdentifierLine:
        // The line is returned as an int, so views treat it as a number. The three unkept fields
        // give an invalid QVariant.
        return r.line;
    case DocumentationName:
    case Exists:
    case Documented:
        return {};
    default:
        return textOf(r, column);
    }
}

QVariant IdentifierTable::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of another model, indexes out of range, and indexes with a parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Right alignment applies to line cells only. Every other role but display and edit gets
    // nothing.
    if (role == Qt::TextAlignmentRole && index.column() == IdentifierLine)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter); // numbers align right
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return value(index.row(), index.column());
}

QVariant IdentifierTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QCoreApplication::translate("IdentifierTable", kFields[section].title);
}

Qt::ItemFlags IdentifierTable::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // ItemIsEditable is never set, so the grid can only show rows.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QStringView IdentifierTable::keptPart(QStringView text, int column)
{
    // The width counts characters: a pair of surrogates is one.
    const int width = fieldWidth(column);
    // A quick exit: when the UTF-16 units are no more than the width, the characters are not
    // either.
    if (width <= 0 || text.size() <= width)
        return text;
    qsizetype keep = 0;
    // Example: width 20 and 21 units starting with one surrogate pair. That is 20 characters, so
    // keep = 2 + 19 = 21 units, all of the text. The `keep < text.size()` test stops at the end of
    // the text.
    for (int characters = 0; characters < width && keep < text.size(); ++characters) {
        // A lone surrogate counts as one character.
        const bool pair =
            text[keep].isHighSurrogate() && keep + 1 < text.size() && text[keep + 1].isLowSurrogate();
        keep += pair ? 2 : 1;
    }
    return text.first(keep);
}

bool IdentifierTable::append(IdentifierRow row)
{
    // A closed table refuses the row, and the caller sees false.
    if (!isOpenAndIdle())
        return false;
    // The help is not cut (its width is 0), and the line is not text.
    cutToWidth(row.unit, Unit);
    cutToWidth(row.identifier, IdentifierText);
    cutToWidth(row.name, IdentifierName);
    cutToWidth(row.type, IdentifierType);

    // The row's index in m_rows is its harvest position. The deque keeps earlier rows where they
    // are while it grows.
    const int index = static_cast<int>(m_rows.size());
    m_rows.push_back(std::move(row));
    // Cached ranks no longer cover every row, so every column's cache is emptied.
    invalidateRanks();
    // During a bulk append the row is stored but not placed, leaving m_order shorter than m_rows
    // until endBulkAppend.
    if (m_bulkDepth > 0)
        return true;

    // A binary search of the current order with lessThan. The new index is the largest, so among
    // rows equal on every ordering column it goes last. For example, with tied rows at places 3
    // and 4, it lands at place 5.
    const auto at = std::upper_bound(m_order.begin(), m_order.end(), index,
                                     [&](int a, int b) { return lessThan(m_rows[a], a, m_rows[b], b); });
    const int place = static_cast<int>(at - m_order.begin());
    // The begin and end calls surround the insertion, so views see exactly one row inserted at
    // `place`.
    beginInsertRows({}, place, place);
    m_order.insert(at, index);
    endInsertRows();
    return true;
}

void IdentifierTable::setCursor(int place)
{
    // -1 (no current row) is accepted. Other places out of range are ignored without a signal. An
    // in-range place emits cursorMoved even when it is unchanged.
    if (place < -1 || place >= rowCount())
        return;
    m_cursor = place;
    Q_EMIT cursorMoved(place);
}

void IdentifierTable::clear()
{
    // The cursor is reset with no cursorMoved signal. The ordering columns and the open state are
    // kept.
    m_cursor = -1;
    beginResetModel();
    m_rows.clear();
    m_order.clear();
    invalidateRanks();
    endResetModel();
}

void IdentifierTable::beginBulkAppend()
{
    // Bulk appends nest, and only the outermost close places the rows.
    ++m_bulkDepth;
}

void IdentifierTable::endBulkAppend()
{
    // A close without a matching begin is ignored.
    if (m_bulkDepth == 0 || --m_bulkDepth > 0)
        return;
    // If no row arrived during the bulk append, nothing needs sorting or resetting.
    if (m_order.size() == m_rows.size())
        return;
    // A full reset is used rather than insert signals, because every place may change.
    beginResetModel();
    sortAll();
    endResetModel();
}

std::optional<QList<int>> IdentifierTable::parseOrdering(QStringView fields)
{
    QList<int> columns;
    // Splits on ';' without trimming, so names must match exactly: "unit; identificador" fails by
    // its blank. Empty text yields one empty name and so nullopt. Duplicate names are accepted.
    for (QStringView name : fields.split(u';')) {
        const int column = columnOfField(name);
        // A known field that the grid does not show, such as helpIdentificador, is refused too.
        if (column < 0 || !isGridColumn(column))
            return std::nullopt;
        columns.append(column);
    }
    return columns;
}

void IdentifierTable::setOrdering(QStringView fields)
{
    const std::optional<QList<int>> columns = parseOrdering(fields);
    if (!columns)
        throw std::invalid_argument("not a field list of the grid: " + fields.toString().toStdString());
    setOrdering(*columns);
}

std::vector<IdentifierTable::UnitRun> IdentifierTable::unitRuns() const
{
    std::vector<UnitRun> runs;
    // Runs are consecutive rows with an exactly equal unit, in table order. When unit is not the
    // first ordering column, one unit may give several runs: A, A, B, A gives {A,0,2}, {B,2,3},
    // {A,3,4}. This test counts case while the ordering ignores it, so adjacent "Foo" and "foo"
    // form two runs.
    for (int place = 0; place < rowCount();) {
        UnitRun run{row(place).unit, place, place};
        while (run.end < rowCount() && row(run.end).unit == run.unit)
            ++run.end;
        // Each run's end is the next run's first, so the runs cover 0..rowCount() with no gap.
        place = run.end;
        runs.push_back(std::move(run));
    }
    return runs;
}

void IdentifierTable::setOrdering(const QList<int>& columns)
{
    // Every column is checked before anything changes, so a throw leaves the ordering as it was.
    for (const int column : columns) {
        if (!isGridColumn(column))
            throw std::invalid_argument("not a column of the grid: " + std::to_string(column));
    }
    // The size test matters: rows left unplaced by a bulk append must still be sorted even if the
    // columns are unchanged.
    if (columns == m_orderColumns && m_order.size() == m_rows.size())
        return; // already in this order: re-applying changes nothing
    m_orderColumns = columns;
    if (m_bulkDepth > 0)
        return; // closing the bulk append places every row
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are captured, and the old order is copied, before sortAll rewrites
    // m_order, so each old place can be traced to its row.
    const QModelIndexList before = persistentIndexList();
    const std::vector<int> oldOrder = m_order;
    sortAll();
    // The inverse of the new order: maps a row index in m_rows to its new place.
    std::vector<int> newPlaceOf(m_rows.size(), -1);
    for (size_t place = 0; place < m_order.size(); ++place)
        newPlaceOf[m_order[place]] = static_cast<int>(place);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        // A persistent index follows its row to the row's new place.
        after.append(index(newPlaceOf[oldOrder[old.row()]], old.column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString IdentifierTable::ordering() const
{
    QStringList names;
    for (int c : m_orderColumns)
        names.append(fieldName(c));
    return names.join(u';');
}

bool IdentifierTable::lessThan(const IdentifierRow& a, int indexA, const IdentifierRow& b, int indexB) const
{
    // Compares column by column in ordering order. The line is compared numerically and texts with
    // the collator (case ignored, accents counted). Rows equal on every column fall back to
    // harvest index, so two distinct rows never compare equal.
    for (int column : m_orderColumns) {
        int cmp = 0;
        if (column == IdentifierLine)
            cmp = (a.line > b.line) - (a.line < b.line);
        else
            cmp = m_collator.compare(textOf(a, column), textOf(b, column));
        if (cmp != 0)
            return cmp < 0;
    }
    return indexA < indexB;
}

const std::vector<int>& IdentifierTable::ranksOf(int column) const
{
    // The cache is stale whenever its size differs from m_rows; append and clear also empty it.
    std::vector<int>& ranks = m_ranks[column];
    if (ranks.size() == m_rows.size())
        return ranks;
    // Ranks every row, indexed by harvest position.
    std::vector<int> rows(m_rows.size());
    std::iota(rows.begin(), rows.end(), 0);
    ranks.assign(m_rows.size(), 0);
    rankRows(column, rows, ranks);
    return ranks;
}

void IdentifierTable::rankRows(int column, const std::vector<int>& rows, std::vector<int>& rankOfRow) const
{
    if (column == IdentifierLine) {
        // Line ranks are the line numbers themselves. Ranks are only compared, so they need not be
        // dense.
        for (int row : rows)
            rankOfRow[static_cast<size_t>(row)] = m_rows[static_cast<size_t>(row)].line;
        return;
    }
    // One sort key per distinct value, not one per comparison: units and kinds
    // repeat across thousands of rows.
    QHash<QString, int> idOfValue;
    std::vector<QString> values;
    for (int row : rows) {
        const QString& text = textOf(m_rows[static_cast<size_t>(row)], column);
        auto it = idOfValue.constFind(text);
        if (it == idOfValue.constEnd())
            it = idOfValue.insert(text, static_cast<int>(values.size())), values.push_back(text);
        rankOfRow[static_cast<size_t>(row)] = it.value(); // the value's id for now
    }
    const std::vector<QCollatorSortKey> keys = sortKeys(m_collator, values);
    std::vector<int> byKey(values.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    // byKey lists the value ids in collation order.
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> rankOfValue(values.size());
    int rank = 0;
    for (size_t i = 0; i < byKey.size(); ++i) {
        // Dense ranks: the rank rises only when a key differs from the previous one, so texts that
        // collate equal, like "Abc" and "abc", share a rank. For example, "b", "a", "B" have ids
        // 0, 1, 2 and ranks 1, 0, 1.
        if (i > 0 && keys[byKey[i - 1]].compare(keys[byKey[i]]) != 0)
            ++rank;
        rankOfValue[byKey[i]] = rank;
    }
    for (int row : rows)
        rankOfRow[static_cast<size_t>(row)] = rankOfValue[rankOfRow[static_cast<size_t>(row)]];
}

void IdentifierTable::invalidateRanks()
{
    // Emptying each column's cache makes the next ranksOf rebuild it.
    for (auto& ranks : m_ranks)
        ranks.clear();
}

void IdentifierTable::sortAll()
{
    const size_t n = m_rows.size();
    m_order.resize(n);
    // Starts from harvest order, so a tie left after the last column stays in harvest order, as
    // lessThan requires.
    std::iota(m_order.begin(), m_order.end(), 0);
    // Column by column: the first orders every row, each later one only the
    // stretches of rows that the earlier ones left tied. A column needed for
    // most rows is ranked whole and kept for the next ordering; one needed for
    // a few (the help's long texts, typically) is ranked for those alone.
    struct Stretch
    {
        size_t begin;
        size_t end;
    };
    std::vector<Stretch> tied;
    // With zero or one row nothing is tied, and the loop stops at once.
    if (n > 1)
        tied.push_back({0, n});
    std::vector<int> rank(n);
    std::vector<int> rows;
    for (const int column : m_orderColumns) {
        if (tied.empty())
            break;
        size_t tiedRows = 0;
        for (const Stretch& s : tied)
            tiedRows += s.end - s.begin;
        // For example, with 1,000 rows and 600 still tied, the whole column is ranked and cached;
        // with 100 tied, only those 100 rows are ranked. A column already cached is used whatever
        // the count.
        if (m_ranks[column].size() == n || tiedRows * 2 >= n) {
            rank = ranksOf(column); // most rows: worth keeping for a later ordering
        } else {
            rows.clear();
            for (const Stretch& s : tied)
                rows.insert(rows.end(), m_order.begin() + s.begin, m_order.begin() + s.end);
            // Entries of `rank` for rows outside the tied stretches keep values from an earlier
            // column. They are never read, since only tied stretches are sorted and scanned.
            rankRows(column, rows, rank);
        }
        std::vector<Stretch> stillTied;
        for (const Stretch& s : tied) {
            // Equal ranks keep harvest order.
            std::sort(m_order.begin() + s.begin, m_order.begin() + s.end,
                      [&](int a, int b) { return rank[a] != rank[b] ? rank[a] < rank[b] : a < b; });
            // Scans the sorted stretch for runs of equal rank. A run of two or more rows needs the
            // next column, while a single row is final.
            for (size_t i = s.begin; i < s.end;) {
                size_t j = i + 1;
                while (j < s.end && rank[m_order[j]] == rank[m_order[i]])
                    ++j;
                if (j - i > 1)
                    stillTied.push_back({i, j});
                i = j;
            }
        }
        // Once no stretch stays tied, the remaining columns are skipped.
        tied = std::move(stillTied);
    }
}
