// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/HelpMarkup.h"

#include <QRegularExpression>

#include <QStringList>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace HelpMarkup {

namespace {

bool needsEscape(char16_t c)
{
    return Utf8Html::entityOf(c) != nullptr;
}

QString escapedFrom(QStringView text, const char16_t* run)
{
    // Runs of characters that need nothing are copied whole.
    const char16_t* end = text.utf16() + text.size();
    QString out;
    out.reserve(text.size() + 16);
    const char16_t* from = text.utf16();
    while (run != end) {
        out.append(QStringView(from, run));
        out.append(QLatin1StringView(Utf8Html::entityOf(*run)));
        from = run + 1;
        run = std::find_if(from, end, needsEscape);
    }
    out.append(QStringView(from, end));
    return out;
}

const char16_t* firstSpecial(QStringView text)
{
    return std::find_if(text.utf16(), text.utf16() + text.size(), needsEscape);
}

} // namespace

qsizetype lineBreakAt(QStringView help, qsizetype from)
{
    // Found by its CR: a search for the pair itself costs more than the rest
    // of a short help text.
    for (qsizetype cr = help.indexOf(u'\r', from); cr >= 0; cr = help.indexOf(u'\r', cr + 1)) {
        if (cr + 1 < help.size() && help[cr + 1] == u'\n')
            return cr;
    }
    return -1;
}

QString escaped(QStringView text)
{
    const char16_t* run = firstSpecial(text);
    return run == text.utf16() + text.size() ? text.toString() : escapedFrom(text, run);
}

QString escaped(const QString& text)
{
    const char16_t* run = firstSpecial(text);
    return run == QStringView(text).utf16() + text.size() ? text : escapedFrom(text, run);
}

namespace {

// Large enough that a word of no name rarely passes (half a megabyte).
constexpr quint64 kFilterBits = quint64(1) << 22;

// Two bits of the filter per name: the low and the high half of its hash.
std::pair<quint64, quint64> filterBits(quint64 hash)
{
    return {hash % kFilterBits, (hash >> 32) % kFilterBits};
}

} // namespace

Links::Links(std::initializer_list<std::pair<QString, QString>> addresses)
{
    for (const auto& [name, address] : addresses)
        offer(name, address.section(u'#', 0, 0), address.section(u'#', 1));
}

void Links::reserve(qsizetype names)
{
    m_names.reserve(static_cast<size_t>(names));
    m_targets.reserve(static_cast<size_t>(names));
}

void Links::offer(const QString& name, const QString& page, const QString& fragment)
{
    offer(name, NameTable::hashOf(name), page, fragment);
}

void Links::offer(const QString& name, quint64 hash, const QString& page, const QString& fragment)
{
    if (m_filter.empty())
        m_filter.assign(kFilterBits / 64, 0);
    const NameTable::Insertion insertion = m_names.insert(name, hash);
    if (insertion.added) {
        m_targets.push_back({page, fragment});
        const auto [low, high] = filterBits(hash);
        m_filter[low / 64] |= quint64(1) << (low % 64);
        m_filter[high / 64] |= quint64(1) << (high % 64);
        return;
    }
    Target& known = m_targets[insertion.place];
    if (!known.page.isEmpty() && known.page != page)
        known = {};
}

const Links::Target* Links::find(QStringView name, quint64 hash) const
{
    const auto [low, high] = filterBits(hash);
    if (m_filter.empty() || !(m_filter[low / 64] >> (low % 64) & 1) ||
        !(m_filter[high / 64] >> (high % 64) & 1))
        return nullptr;
    const qsizetype place = m_names.find(name, hash);
    if (place < 0)
        return nullptr;
    const Target& target = m_targets[static_cast<size_t>(place)];
    return target.page.isEmpty() ? nullptr : &target;
}

namespace {

bool isBlock(QStringView tag)
{
    return tag == u"pre" || tag == u"ul" || tag == u"ol" || tag == u"li";
}

// A safe address: http, https, or relative (no scheme at all).
bool isSafeHref(const QString& href)
{
    thread_local const QRegularExpression scheme(u"^[a-zA-Z][a-zA-Z0-9+.-]*:"_s);
    const QString trimmed = href.trimmed();
    if (trimmed.startsWith(u"//"))
        return false; // another host, with this page's scheme
    const QRegularExpressionMatch m = scheme.match(trimmed);
    if (!m.hasMatch())
        return true;
    const QString s = m.captured(0).toLower();
    return s == u"http:" || s == u"https:";
}

class Renderer
{
public:
    Renderer(Utf8Html& out, const Links& links, QStringView self) : m_out(out), m_links(links), m_self(self)
    {}

    void run(QStringView help)
    {
        qsizetype start = 0;
        for (qsizetype end = lineBreakAt(help); end >= 0; end = lineBreakAt(help, start)) {
            paragraph(help.sliced(start, end - start));
            start = end + 2;
        }
        paragraph(help.sliced(start));
    }

private:
    void paragraph(QStringView text)
    {
        if (text.trimmed().isEmpty())
            return;
        m_out << "<div class=\"p\">";
        paragraphBody(text);
        closeAll();
        m_out << "</div>\n";
    }

    void paragraphBody(QStringView paragraph)
    {
        // <name attributes> or </name>, names in any letter case.
        // One per thread: pages are made on several at once.
        thread_local const QRegularExpression tag(u"<(/?)([a-zA-Z]+)((?:\\s+[^<>]*)?)\\s*(/?)>"_s);
        if (!paragraph.contains(u'<')) {
            plain(paragraph);
            return;
        }
        const QString text = paragraph.toString();
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : tag.globalMatch(text)) {
            plain(QStringView(text).sliced(at, m.capturedStart() - at));
            at = m.capturedEnd();
            if (!takeTag(m.captured(1) == u"/", m.captured(2).toLower(), m.captured(3)))
                plain(m.capturedView());
        }
        plain(QStringView(text).sliced(at));
    }

    // True when the tag was written as markup; false: it shows as text.
    bool takeTag(bool closing, const QString& name, const QString& attributes)
    {
        static const QStringList inlineTags{u"b"_s, u"i"_s, u"u"_s, u"em"_s, u"strong"_s, u"code"_s};
        if (name == u"br") {
            if (closing)
                return false;
            m_out << "<br>";
            return true;
        }
        if (name == u"p") { // a paragraph of its own: closes what is open
            if (closing)
                return true; // its end is the next paragraph's start
            closeAll();
            m_out << "</div>\n<div class=\"p\">";
            return true;
        }
        const bool known = inlineTags.contains(name) || isBlock(name) || name == u"a";
        if (!known)
            return false;
        if (closing) {
            if (!m_open.contains(name))
                return false;
            while (!m_open.isEmpty()) { // closes what was left open inside it
                const QString last = m_open.takeLast();
                m_out << "</" << last << ">";
                if (last == name)
                    break;
            }
            return true;
        }
        if (name == u"li" && !(m_open.contains(u"ul"_s) || m_open.contains(u"ol"_s)))
            return false;
        if (name == u"a") {
            if (m_open.contains(u"a"_s))
                return false;
            thread_local const QRegularExpression href(u"^\\s*href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')\\s*$"_s,
                                                       QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = href.match(attributes);
            if (!m.hasMatch())
                return false;
            const QString target = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
            if (!isSafeHref(target))
                return false;
            m_out << "<a href=\"";
            m_out.escaped(target) << "\">";
        } else {
            if (!attributes.trimmed().isEmpty())
                return false;
            // Inline elements hold no blocks: what is inline is closed first.
            if (isBlock(name)) {
                while (!m_open.isEmpty() && !isBlock(m_open.last()))
                    m_out << "</" << m_open.takeLast() << ">";
            }
            m_out << "<" << name << ">";
        }
        m_open.append(name);
        return true;
    }

    void closeAll()
    {
        while (!m_open.isEmpty())
            m_out << "</" << m_open.takeLast() << ">";
    }

    // Text between tags: escaped, and each documented name a link, outside
    // links and code.
    void plain(QStringView text)
    {
        if (m_links.isEmpty() || m_open.contains(u"a"_s) || m_open.contains(u"code"_s) ||
            m_open.contains(u"pre"_s)) {
            m_out.escaped(text);
            return;
        }
        // Words, dotted names whole (TForm1.Soma), read by hand: this runs
        // over every help text of the site.
        const auto isStart = [](QChar c) { return c.isLetter() || c == u'_'; };
        const auto isInside = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
        qsizetype at = 0;
        qsizetype p = 0;
        const qsizetype n = text.size();
        while (p < n) {
            if (!isStart(text[p]) || (p > 0 && isInside(text[p - 1]))) {
                ++p;
                continue;
            }
            qsizetype end = p + 1;
            for (;;) {
                while (end < n && isInside(text[end]))
                    ++end;
                if (end + 1 < n && text[end] == u'.' && isStart(text[end + 1]))
                    end += 2;
                else
                    break;
            }
            const QStringView found = text.sliced(p, end - p);
            // Lower-cased into the thread's buffer, which keeps its room,
            // and hashed on the way: no word costs an allocation.
            thread_local QString word;
            word.resize(found.size());
            quint64 hash = NameTable::kHashStart;
            for (qsizetype i = 0; i < found.size(); ++i) {
                const QChar c = found[i];
                const QChar lower = c.unicode() < 0x80
                                        ? QChar(c.unicode() | ((c >= u'A' && c <= u'Z') ? 0x20 : 0))
                                        : c.toLower();
                word[i] = lower;
                hash = NameTable::hashStep(hash, lower.unicode());
            }
            const Links::Target* link = m_links.find(word, hash);
            if (link != nullptr && word != m_self) {
                m_out.escaped(text.sliced(at, p - at)) << "<a href=\"";
                m_out.escaped(link->page);
                if (!link->fragment.isEmpty())
                    m_out << "#";
                m_out.escaped(link->fragment) << "\">";
                m_out.escaped(found) << "</a>";
                at = end;
            }
            p = end;
        }
        m_out.escaped(text.sliced(at));
    }

    Utf8Html& m_out;
    const Links& m_links;
    QStringView m_self;
    QStringList m_open; // the tags open, innermost last
};

} // namespace

void appendHtml(Utf8Html& out, QStringView help, const Links& links, QStringView self)
{
    Renderer(out, links, self).run(help);
}

QString toHtml(const QString& help, const Links& links, QStringView self)
{
    Utf8Html out;
    appendHtml(out, help, links, self);
    return QString::fromUtf8(out.take());
}

} // namespace HelpMarkup
