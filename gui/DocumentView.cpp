// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/DocumentView.h"

#include "gui/ShownOnly.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <climits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The room between the frame and the text, as a text editor leaves it.
constexpr int kMargin = 4;

// What a screen reader reads of the view: its lines through the text
// interface, line by line without joining the whole document for each line.
class DocumentViewAccessible : public ShownChildrenAccessible, public QAccessibleTextInterface
{
public:
    // The view is announced as editable text, but state() below marks it read-only, so screen
    // readers treat it as a text field whose content can be read and selected but not typed into.
    explicit DocumentViewAccessible(DocumentView* view)
        : ShownChildrenAccessible(view, QAccessible::EditableText)
    {}

    // Only the text interface is added; every other interface request falls through to the
    // widget's own handling.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        state.focusable = true;
        return state;
    }

    // The Value text is the whole document, while line reads go through lineText below, which
    // reads single lines.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return view()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    // At most one selection exists, index 0; its offsets come out ordered, whichever end the caret
    // is at, and both are 0 when nothing is selected.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !view()->hasSelection())
            return;
        const int anchor = view()->offsetOf(view()->anchor());
        const int caret = view()->offsetOf(view()->caret());
        *startOffset = std::min(anchor, caret);
        *endOffset = std::max(anchor, caret);
    }
    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }
    // Adding a selection replaces the one there is, since the view holds only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Removing the selection collapses it onto the caret, which stays where it was.
    void removeSelection(int) override { view()->select(view()->caret(), view()->caret()); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        view()->select(view()->positionAt(startOffset), view()->positionAt(endOffset));
    }
    int cursorPosition() const override { return view()->offsetOf(view()->caret()); }
    // Moving the cursor this way also drops any selection, since anchor and caret land on the same
    // place.
    void setCursorPosition(int position) override
    {
        const DocumentView::Position at = view()->positionAt(position);
        view()->select(at, at);
    }
    QString text(int startOffset, int endOffset) const override
    {
        return view()->textBetween(startOffset, endOffset);
    }
    int characterCount() const override { return view()->characterCount(); }
    // The view gives the rectangle in viewport coordinates; assistive tools expect screen
    // coordinates, so its corner is mapped to global.
    QRect characterRect(int offset) const override
    {
        const QRect inViewport = view()->characterRect(view()->positionAt(offset));
        return QRect(view()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    // The reverse of characterRect: a screen point is mapped into the viewport before the view
    // finds the nearest character boundary.
    int offsetAtPoint(const QPoint& point) const override
    {
        return view()->offsetOf(view()->positionAtPoint(view()->viewport()->mapFromGlobal(point)));
    }
    // Only the start of the substring is scrolled into view; the end index is ignored.
    void scrollToSubstring(int startIndex, int) override { view()->scrollTo(view()->positionAt(startIndex)); }
    // The text carries no attributes, so one empty run covers the whole document.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // A line is read from the view's own lines.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        // Word, sentence and character boundaries fall back to the interface's default
        // implementation, which works from the text calls above.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineText(view()->positionAt(offset).line, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        // The line before the one holding the offset; on the first line lineText gets -1 and
        // reports no text.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        return lineText(view()->positionAt(offset).line - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        // The line after the one holding the offset; past the last line lineText reports no text.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        return lineText(view()->positionAt(offset).line + 1, startOffset, endOffset);
    }

private:
    // Safe only because the factory creates this interface for DocumentView objects alone.
    DocumentView* view() const { return static_cast<DocumentView*>(widget()); }

    // The line with its line feed, if one follows it.
    QString lineText(int line, int* startOffset, int* endOffset) const
    {
        const QStringList& lines = view()->lines();
        if (line < 0 || line >= lines.size()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = view()->offsetOf({line, 0});
        const bool last = line + 1 == lines.size();
        *endOffset = *startOffset + static_cast<int>(lines.at(line).size()) + (last ? 0 : 1);
        return last ? lines.at(line) : lines.at(line) % u'\n';
    }
};

// Qt asks each installed factory with the object's class name; returning null for any other class
// leaves that object to the other factories and Qt's defaults.
QAccessibleInterface* accessibleDocumentView(const QString& key, QObject* object)
{
    if (key == u"DocumentView" && object != nullptr && object->isWidgetType())
        return new DocumentViewAccessible(static_cast<DocumentView*>(object));
    return nullptr;
}

} // namespace

DocumentView::DocumentView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The function-local static runs the installation once per process, at the first view built,
    // so several views don't install the factory again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleDocumentView);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)
    setAccessibleName(tr("Documentação"));
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    // m_lineStarts is never empty, which setLines keeps too, so back() and the lookups in
    // positionAt have a first entry to read.
    m_lineStarts.push_back(0);
}

// Each line's start offset counts one line feed after every earlier line: for "ab" and "cde" the
// starts are 0 and 3, and the widest line has 3 characters. Caret, selection, preferred column and
// scrolling all go back to the top.
void DocumentView::setLines(const QStringList& lines)
{
    m_lines = lines;
    m_widestLine = 0;
    m_lineStarts.clear();
    m_lineStarts.reserve(static_cast<size_t>(m_lines.size()) + 1);
    int start = 0;
    for (const QString& line : std::as_const(m_lines)) { // a copy otherwise
        m_lineStarts.push_back(start);
        start += static_cast<int>(line.size()) + 1;
        m_widestLine = std::max(m_widestLine, static_cast<int>(line.size()));
    }
    if (m_lineStarts.empty())
        m_lineStarts.push_back(0);
    m_anchor = m_caret = Position{};
    m_preferredColumn = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    // Screen readers are told the whole text changed only when accessibility is active, so the
    // event costs nothing otherwise.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::TextUpdated);
        QAccessible::updateAccessibility(&changed);
    }
}

// The vertical bar's value is a line index, not pixels, since its single step is one line and its
// range is counted in lines.
int DocumentView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

int DocumentView::lineHeight() const
{
    // At least one pixel, so the divisions by the line height in visibleLines and positionAtPoint
    // never divide by zero.
    return std::max(1, fontMetrics().lineSpacing());
}

int DocumentView::visibleLines() const
{
    // Whole lines fitting between the top and bottom margins: a viewport 208 pixels high with
    // 20-pixel lines holds (208 - 8) / 20 = 10. Never less than one.
    return std::max(1, (viewport()->height() - 2 * kMargin) / lineHeight());
}

void DocumentView::updateScrollBars()
{
    // One step of the vertical bar is one line; the last page ends with the
    // last line.
    const int lines = static_cast<int>(m_lines.size());
    verticalScrollBar()->setPageStep(visibleLines());
    verticalScrollBar()->setRange(0, std::max(0, lines - visibleLines()));
    // The font is the fixed-width one of the document: the widest line is the
    // one with the most characters.
    const int textWidth = m_widestLine * fontMetrics().horizontalAdvance(QLatin1Char('M')) + 2 * kMargin;
    // The horizontal bar counts pixels: with the widest line at 80 characters 8 pixels wide, the
    // text is 648 pixels, and a 400-pixel viewport gives a range of 0 to 248.
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('M')));
    horizontalScrollBar()->setRange(0, std::max(0, textWidth - viewport()->width()));
}

// The document as one text ---------------------------------------------------

int DocumentView::characterCount() const
{
    // The last line's start plus its length, with no line feed after the last line: "ab" and "cde"
    // give 3 + 3 = 6.
    if (m_lines.isEmpty())
        return 0;
    return m_lineStarts.back() + static_cast<int>(m_lines.constLast().size());
}

int DocumentView::offsetOf(Position position) const
{
    // Clamping first maps a position outside the text to the nearest valid offset rather than
    // indexing out of range.
    const Position p = clamped(position);
    return m_lines.isEmpty() ? 0 : m_lineStarts[static_cast<size_t>(p.line)] + p.column;
}

DocumentView::Position DocumentView::positionAt(int offset) const
{
    if (m_lines.isEmpty())
        return {};
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), std::max(0, offset));
    const int line = static_cast<int>(after - m_lineStarts.begin()) - 1;
    // A negative offset gives a negative column and one past the text a column past the last line;
    // clamped() brings both back inside.
    return clamped({line, offset - m_lineStarts[static_cast<size_t>(line)]});
}

// The two offsets may come in either order. Across lines the pieces are joined with line feeds:
// offsets 1 and 5 in "ab" and "cde" give (0,1) to (1,2), so "b\ncd".
QString DocumentView::textBetween(int start, int end) const
{
    const Position from = positionAt(std::min(start, end));
    const Position to = positionAt(std::max(start, end));
    if (from.line == to.line)
        return m_lines.isEmpty() ? QString()
                                 : m_lines.at(from.line).mid(from.column, to.column - from.column);
    QString text = m_lines.at(from.line).mid(from.column);
    for (int line = from.line + 1; line < to.line; ++line)
        text += u'\n' % m_lines.at(line);
    return text % u'\n' % QStringView(m_lines.at(to.line)).first(to.column);
}

QString DocumentView::selectedText() const
{
    return textBetween(offsetOf(m_anchor), offsetOf(m_caret));
}

// Lines are held between 0 and the last; a column may equal the line's length, the place after its
// last character. An empty document clamps everything to (0,0).
DocumentView::Position DocumentView::clamped(Position position) const
{
    if (m_lines.isEmpty())
        return {};
    const int line = std::clamp(position.line, 0, static_cast<int>(m_lines.size()) - 1);
    return {line, std::clamp(position.column, 0, static_cast<int>(m_lines.at(line).size()))};
}

// Places on the screen --------------------------------------------------------

int DocumentView::xOf(Position position) const
{
    // The position is not clamped here; callers pass a valid line, or m_lines.at would fail on an
    // empty document.
    const QString& line = m_lines.at(position.line);
    return kMargin - horizontalScrollBar()->value() + fontMetrics().horizontalAdvance(line, position.column);
}

// A position past the line's last character gets a one-pixel rectangle. The y is relative to the
// first visible line, so lines scrolled out of view give rectangles outside the viewport.
QRect DocumentView::characterRect(Position position) const
{
    if (m_lines.isEmpty())
        return {};
    const Position p = clamped(position);
    const QString& line = m_lines.at(p.line);
    const int width = p.column < line.size() ? fontMetrics().horizontalAdvance(line.at(p.column)) : 1;
    const int y = kMargin + (p.line - firstVisibleLine()) * lineHeight();
    return QRect(xOf(p), y, width, lineHeight());
}

DocumentView::Position DocumentView::positionAtPoint(QPoint point) const
{
    if (m_lines.isEmpty())
        return {};
    // A point in the top margin counts as row -1; the line is then clamped into the document, so
    // points above or below the text land on its first or last line.
    const int row = point.y() < kMargin ? -1 : (point.y() - kMargin) / lineHeight();
    const Position lineStart = clamped({firstVisibleLine() + row, 0});
    const QString& line = m_lines.at(lineStart.line);
    // The boundary between characters nearest the point: the advance grows
    // with the count of characters, so a binary search finds it.
    const int x = point.x() - (kMargin - horizontalScrollBar()->value());
    int low = 0;
    int high = static_cast<int>(line.size());
    while (low < high) {
        // Rounding the middle up lets "low = middle" always make progress, so the search ends. It
        // leaves the largest character count whose advance fits left of the point.
        const int middle = (low + high + 1) / 2;
        if (fontMetrics().horizontalAdvance(line, middle) <= x)
            low = middle;
        else
            high = middle - 1;
    }
    if (low < line.size()) {
        const int left = fontMetrics().horizontalAdvance(line, low);
        const int right = fontMetrics().horizontalAdvance(line, low + 1);
        // The nearer boundary wins: with 8-pixel characters and x = 13, the search stops at 1,
        // left is 8 and right 16, and 5 > 3 moves it to 2.
        if (x - left > right - x)
            ++low;
    }
    return {lineStart.line, low};
}

void DocumentView::scrollTo(Position position)
{
    const Position p = clamped(position);
    // The view scrolls only as far as it must: a line above the view becomes the first visible
    // line, one below it becomes the last.
    if (p.line < firstVisibleLine())
        verticalScrollBar()->setValue(p.line);
    else if (p.line >= firstVisibleLine() + visibleLines())
        verticalScrollBar()->setValue(p.line - visibleLines() + 1);
    // Checked only after the vertical move, since xOf below reads a line and an empty document has
    // none.
    if (m_lines.isEmpty())
        return;
    const int x = xOf(p);
    if (x < kMargin)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (kMargin - x));
    else if (x > viewport()->width() - kMargin)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - (viewport()->width() - kMargin));
}

// The caret and the selection -------------------------------------------------

void DocumentView::select(Position anchor, Position caret)
{
    // The anchor is set first; moveCaret then extends from it, so the anchor is not reset to the
    // caret.
    m_anchor = clamped(anchor);
    moveCaret(caret, true);
}

void DocumentView::selectAll()
{
    if (m_lines.isEmpty())
        return;
    m_anchor = {};
    // The caret goes to the end of the last line, so the selection covers every character.
    moveCaret({static_cast<int>(m_lines.size()) - 1, static_cast<int>(m_lines.constLast().size())}, true);
}

void DocumentView::copy() const
{
    // With no selection the clipboard keeps what it held.
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void DocumentView::moveCaret(Position to, bool extend)
{
    const bool hadSelection = hasSelection();
    m_caret = clamped(to);
    // Without extend the selection collapses onto the caret.
    if (!extend)
        m_anchor = m_caret;
    scrollTo(m_caret);
    viewport()->update();
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, offsetOf(m_caret));
    QAccessible::updateAccessibility(&moved);
    // The selection event is also sent when a selection has just been cleared, so screen readers
    // learn that it is gone.
    if (hasSelection() || hadSelection) {
        const int anchor = offsetOf(m_anchor);
        const int caret = offsetOf(m_caret);
        QAccessibleTextSelectionEvent selected(this, std::min(anchor, caret), std::max(anchor, caret));
        selected.setCursorPosition(caret);
        QAccessible::updateAccessibility(&selected);
    }
}

// Drawing ---------------------------------------------------------------------

void DocumentView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const int height = lineHeight();
    const int first = firstVisibleLine();
    // One line past the visible count is drawn, so a partly shown line at the bottom is painted
    // too.
    const int last = std::min(static_cast<int>(m_lines.size()), first + visibleLines() + 1);
    const int x = kMargin - horizontalScrollBar()->value();
    const Position from = std::min(m_anchor, m_caret);
    const Position to = std::max(m_anchor, m_caret);
    int top = kMargin;
    for (int i = first; i < last; ++i, top += height) {
        const QString& line = m_lines.at(i);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(x, top + fontMetrics().ascent(), line);
        if (hasSelection() && i >= from.line && i <= to.line) {
            const int start = i == from.line ? from.column : 0;
            const int end = i == to.line ? to.column : static_cast<int>(line.size());
            const int left = xOf({i, start});
            // A line break inside the selection shows as a little room.
            const int right = xOf({i, end}) + (i < to.line ? fontMetrics().horizontalAdvance(u' ') : 0);
            const QRect band(left, top, right - left, height);
            painter.fillRect(band, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
            // The line is drawn again in the highlight's text colour, clipped to the band, so only
            // the selected characters change colour.
            painter.setClipRect(band);
            painter.drawText(x, top + fontMetrics().ascent(), line);
            painter.setClipping(false);
        }
    }
    // The caret and focus frame show only with focus, which is why focusInEvent and focusOutEvent
    // repaint the viewport.
    if (!hasFocus())
        return;
    if (!m_lines.isEmpty() && m_caret.line >= first && m_caret.line < last) {
        const int caretX = xOf(m_caret);
        const int caretTop = kMargin + (m_caret.line - first) * height;
        // A one-pixel bar at the caret's boundary, drawn only when its line is among those
        // painted.
        painter.fillRect(caretX, caretTop, 1, height, palette().color(QPalette::Text));
    }
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = viewport()->rect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void DocumentView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many lines fit and the viewport width, both of which set the scroll
    // ranges.
    updateScrollBars();
}

void DocumentView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line height and the character width that the scroll ranges are built
    // from.
    if (event->type() == QEvent::FontChange)
        updateScrollBars();
}

void DocumentView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void DocumentView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Input -----------------------------------------------------------------------

bool DocumentView::moveByKey(const QKeyEvent* event)
{
    // Returns false for keys it does not handle, so keyPressEvent passes them on to the scroll
    // area.
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    const int lastLine = std::max(0, static_cast<int>(m_lines.size()) - 1);
    int lines = 0; // a move up or down by lines
    Position to = m_caret;
    switch (event->key()) {
    case Qt::Key_Up:
        lines = -1;
        break;
    case Qt::Key_Down:
        lines = 1;
        break;
    case Qt::Key_PageUp:
        lines = -visibleLines();
        break;
    case Qt::Key_PageDown:
        lines = visibleLines();
        break;
    case Qt::Key_Home:
        to = control ? Position{} : Position{m_caret.line, 0};
        break;
    case Qt::Key_End:
        to = control
                 ? Position{lastLine, m_lines.isEmpty() ? 0 : static_cast<int>(m_lines.constLast().size())}
                 : Position{m_caret.line,
                            m_lines.isEmpty() ? 0 : static_cast<int>(m_lines.at(m_caret.line).size())};
        break;
    case Qt::Key_Left:
        // At column 0, Left goes to the end of the line above, INT_MAX being clamped to its
        // length; on the first line column -1 is clamped back to 0.
        to = m_caret.column > 0 || m_caret.line == 0 ? Position{m_caret.line, m_caret.column - 1}
                                                     : Position{m_caret.line - 1, INT_MAX};
        break;
    case Qt::Key_Right:
        // At the end of a line Right moves to the start of the next; on the last line, column + 1
        // is clamped to the line's end.
        to = m_lines.isEmpty() || m_caret.column < m_lines.at(m_caret.line).size() || m_caret.line == lastLine
                 ? Position{m_caret.line, m_caret.column + 1}
                 : Position{m_caret.line + 1, 0};
        break;
    default:
        return false;
    }
    // The caret at column 10 moved up onto a 4-character line lands at column 4, but the preferred
    // column stays 10, so a further move onto a long line returns to 10. Lines past either end are
    // clamped by moveCaret.
    if (lines != 0) {
        // Up and down keep to the column the caret last moved to sideways.
        to = {m_caret.line + lines, m_preferredColumn};
        // Without Shift the page moves, and the caret with it, as a viewer's.
        if (!extend)
            verticalScrollBar()->setValue(firstVisibleLine() + lines);
    }
    moveCaret(to, extend);
    // Only sideways moves, Home and End reset the preferred column, and from the clamped caret.
    if (lines == 0)
        m_preferredColumn = m_caret.column;
    return true;
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    // Copy and Select All are checked before the caret keys, so their shortcuts never reach
    // moveByKey.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (moveByKey(event))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    // Any button takes the focus; only the left one moves the caret, and with Shift it extends the
    // selection.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    moveCaret(positionAtPoint(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void DocumentView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging extends the selection only while the left button is held.
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    moveCaret(positionAtPoint(event->position().toPoint()), true);
    m_preferredColumn = m_caret.column;
}

void DocumentView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copiar"), this, &DocumentView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    // The shortcuts are shown as hints in the menu; keyPressEvent handles the keys themselves.
    // Copy is disabled without a selection, Select All for an empty document.
    copyAction->setEnabled(hasSelection());
    QAction* all = menu.addAction(tr("Selecionar &tudo"), this, &DocumentView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!m_lines.isEmpty());
    menu.exec(event->globalPos());
}
