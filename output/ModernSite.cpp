// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ModernSite.h"

#include "common/AsciiCase.h"
#include "common/AtomicFile.h"
#include "common/ParallelFor.h"
#include "common/QuorvelError.h"
#include "common/Translation.h"
#include "common/UnitPath.h"
#include "output/HelpMarkup.h"
#include "output/NameTable.h"
#include "output/PageWriter.h"
#include "output/SearchScript.h"
#include "table/IdentifierTable.h"
#include "table/RowKinds.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

using namespace Qt::Literals::StringLiterals;
using HelpMarkup::escaped;

namespace {

// This file's texts for the user, in the run's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ModernSite)
};

// The pages at the site's top, whose names no unit page may take.
constexpr QStringView kSitePages[] = {u"index", u"indice", u"busca"};

// One documented thing of a unit, as its page shows it. Its texts are views,
// of the row's own texts or of texts its unit keeps: a site has an entry for
// every row, and views cost nothing to make or to drop.
struct Entry
{
    const IdentifierRow* row;
    RowKinds::Kind kind;
    QStringView anchor;
    QStringView fragment;  // the anchor as an address ends with it
    QStringView lowerName; // the name the index orders by and a help text links by
    QStringView linkName;  // a routine's: lowerName trimmed, the name a help text links by
    quint64 linkHash;      // its NameTable hash
};

struct UnitPage
{
    QString unit;
    QString lowerName; // the name a help text links by
    QString page;      // its file's name
    std::vector<Entry> entries;
    // What its entries show that no row holds: the names that change in lower
    // case, one after the other, and anchors made here.
    QString lowerNames;
    std::vector<QString> madeTexts;

    // A text kept for as long as the unit, as a view; a QString's characters
    // stay where they are when the list grows.
    QStringView keep(QString text) { return madeTexts.emplace_back(std::move(text)); }
};

// A QString that shows a text it does not own, and so copies and drops it for
// nothing: for tables that live no longer than the text.
QString borrowed(QStringView text)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), text.size());
}

// A page name from a unit's name: the characters a file name or an address
// keeps as they are, others '_'; never a site page's, never another unit's
// (letter case ignored, as the site may be copied where it does not count).
QString pageName(const QString& unit, QSet<QString>& taken)
{
    QString base;
    for (const QChar c : unit) {
        const bool keep = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                          c == u'_' || c == u'-' || c == u'.';
        base += keep ? c : u'_';
    }
    while (base.startsWith(u'.'))
        base.replace(0, 1, u'_');
    if (base.isEmpty())
        base = u"_"_s;
    QString name = base;
    for (int n = 2;; ++n) {
        const QString lower = name.toLower();
        const bool reserved = std::any_of(std::begin(kSitePages), std::end(kSitePages),
                                          [&](QStringView p) { return p == lower; });
        if (!reserved && !taken.contains(lower))
            break;
        name = base % u'_' % QString::number(n);
    }
    taken.insert(name.toLower());
    return name % u".html"_s;
}

// The anchors a page has given, and for each name the number its next
// namesake tries first: a page of many rows of one name stays linear.
class PageAnchors
{
public:
    explicit PageAnchors(size_t expected) : m_taken(expected + 1) { insert(u"topo"); }

    // The anchor as it stands, or its name numbered ("-2", "-3", ...) with
    // the first number the page has not given, kept by the unit.
    QStringView give(QStringView name, UnitPage& unit)
    {
        const NameTable::Insertion first = insert(name);
        if (first.added)
            return name;
        int n = std::max(m_nextNumber[first.place], 2);
        QString anchor;
        do
            anchor = name % u'-' % QString::number(n++);
        while (m_taken.find(anchor, NameTable::hashOf(anchor)) >= 0);
        m_nextNumber[first.place] = n;
        const QStringView kept = unit.keep(std::move(anchor));
        insert(kept);
        return kept;
    }

private:
    NameTable::Insertion insert(QStringView anchor)
    {
        const NameTable::Insertion insertion = m_taken.insert(borrowed(anchor), NameTable::hashOf(anchor));
        if (insertion.added)
            m_nextNumber.push_back(0);
        return insertion;
    }

    NameTable m_taken;
    std::vector<int> m_nextNumber; // by the anchor's place in m_taken
};

// An anchor from a name: as it stands (TForm1.Soma), but no blank, which
// an id may not hold; a second one of the same name gets "-2", ...
QStringView anchorFor(QStringView name, PageAnchors& anchors, UnitPage& unit)
{
    // A Pascal name has no blank: it is its own anchor.
    const bool blank = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isSpace(); });
    QStringView base = blank ? unit.keep(name.toString().simplified().replace(u' ', u'_')) : name;
    if (base.isEmpty())
        base = u"item";
    return anchors.give(base, unit);
}

// An anchor as an address's fragment: percent-encoded, as an address holds
// only ASCII (the id itself keeps its characters).
QStringView fragmentOf(QStringView anchor, UnitPage& unit)
{
    // Most anchors are Pascal names, which need no encoding at all.
    const bool plain = std::all_of(anchor.cbegin(), anchor.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'.' || c == u'-';
    });
    if (plain)
        return anchor;
    return unit.keep(QString::fromLatin1(QUrl::toPercentEncoding(anchor.toString(), "._-~!$&'()*+,;=:@/?")));
}

// The name an entry goes by on its page, in the index and in its anchor: a
// routine's qualified name (its heading when no name was read), or the row's
// identifier.
const QString& entryName(const Entry& entry)
{
    const IdentifierRow& row = *entry.row;
    return entry.kind == RowKinds::Kind::Routine && !row.name.isEmpty() ? row.name : row.identifier;
}

// The first line of a help text, for lists.
QStringView firstLine(const QString& help)
{
    const qsizetype end = HelpMarkup::lineBreakAt(help);
    return end < 0 ? QStringView(help) : QStringView(help).first(end);
}

// Colours as the settings write them (rrggbb); anything else is not used.
std::optional<QColor> colourOf(const QString& value)
{
    static const QRegularExpression hex(u"^[0-9a-fA-F]{6}$"_s);
    if (!hex.match(value).hasMatch())
        return std::nullopt;
    return QColor(u'#' % value);
}

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour the settings give when it stands out from its background
// as WCAG AA asks (4.5:1); otherwise near black or near white, whichever
// reads better there.
QString readableOn(const QString& text, const QString& background, const QString& fallbackBackground)
{
    const QColor back = colourOf(background).value_or(QColor(u'#' % fallbackBackground));
    if (const std::optional<QColor> fore = colourOf(text); fore && contrast(*fore, back) >= 4.5)
        return fore->name();
    const QColor dark(u"#1a1a1a"_s);
    const QColor light(u"#f5f5f5"_s);
    return (contrast(dark, back) >= contrast(light, back) ? dark : light).name();
}

QString backgroundOf(const QString& value, const QString& fallback)
{
    return colourOf(value).value_or(QColor(u'#' % fallback)).name();
}

// A font family from the settings, as CSS reads it safely: letters,
// digits, blanks and hyphens only, quoted, before the generic family.
QString fontFamily(const QString& face, QStringView generic)
{
    QString safe;
    for (const QChar c : face) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'-')
            safe += c;
    }
    safe = safe.simplified();
    return safe.isEmpty() ? generic.toString() : u'"' % safe % u"\", "_s % generic;
}

// The site's own words, in the run's language, looked up once per site.
struct SiteTexts
{
    QString language = Translation::current().replace(u'_', u'-'); // as HTML names it
    QString skip = Texts::tr("Ir para o conteúdo");
    QString units = Texts::tr("Unidades");
    QString index = Texts::tr("Índice A–Z");
    QString search = Texts::tr("Buscar");
    QString placeholder = Texts::tr("Nome ou texto (tecla /)");
    QString generatedBy = Texts::tr("documentação gerada pelo Quorvel");
    QString file = Texts::tr("Arquivo:");
    QString line = Texts::tr("linha");
    QString top = Texts::tr("Topo");
    QString help = Texts::tr("Ajuda");
    QString routine = Texts::tr("Rotina");
    QString table = Texts::tr("Tabela");
    QString comment = Texts::tr("Comentário");
    QString item = Texts::tr("Item");
    QString generalHelp = Texts::tr("Ajuda geral");
    QString routines = Texts::tr("Procedimentos e funções");
    QString tables = Texts::tr("Tabelas MySQL");
    QString comments = Texts::tr("Comentários");
    QString noIdentifiers = Texts::tr("Nenhum identificador documentado.");
    QString letters = Texts::tr("Letras");
    QString searchIntro =
        Texts::tr("Digite um nome ou um trecho de texto na caixa de busca. A busca precisa de "
                  "JavaScript; sem ele, o %1 lista todos os nomes.");

    const QString& kindLabel(RowKinds::Kind kind) const
    {
        switch (kind) {
        case RowKinds::Kind::Help:
            return help;
        case RowKinds::Kind::Routine:
            return routine;
        case RowKinds::Kind::Table:
            return table;
        case RowKinds::Kind::Orphan:
            return comment;
        case RowKinds::Kind::Other:
            break;
        }
        return item;
    }
};

// What every page shares around its main content.
class Layout
{
public:
    Layout(const ModernSite::Identity& identity, const SiteTexts& texts)
        : m_identity(identity), m_texts(texts)
    {}

    const SiteTexts& texts() const { return m_texts; }

    QString page(const QString& title, const QString& main) const
    {
        QString out;
        appendHead(out, title);
        out += main;
        appendFoot(out);
        return out;
    }

    // A page is its head, its main content and its foot, written one after
    // the other into one text.
    void appendHead(QString& out, const QString& title) const
    {
        const QString version = m_identity.version.isEmpty() ? QString()
                                                             : u" <span class=\"version\">"_s %
                                                                   escaped(m_identity.version) % u"</span>"_s;
        out += u"<!DOCTYPE html>\n<html lang=\""_s % m_texts.language %
               u"\">\n<head>\n<meta charset=\"utf-8\">\n"
               u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"_s %
               escaped(title) %
               u"</title>\n<link rel=\"stylesheet\" href=\"estilo.css\">\n"
               u"<script src=\"busca-indice.js\" defer></script>\n"
               u"<script src=\"busca.js\" defer></script>\n</head>\n<body>\n"
               u"<a class=\"skip\" href=\"#conteudo\">"_s %
               m_texts.skip %
               u"</a>\n"
               u"<header class=\"site\">\n<p class=\"brand\"><a href=\"index.html\">"_s %
               escaped(m_identity.title) % u"</a>"_s % version %
               u"</p>\n<nav aria-label=\"Site\"><a href=\"index.html\">"_s % m_texts.units %
               u"</a> <a href=\"indice.html\">"_s % m_texts.index %
               u"</a></nav>\n"
               u"<form class=\"search\" role=\"search\" action=\"busca.html\">\n"
               u"<label for=\"busca\">"_s %
               m_texts.search % u"</label>\n<input type=\"search\" id=\"busca\" name=\"q\" placeholder=\""_s %
               escaped(m_texts.placeholder) %
               u"\" autocomplete=\"off\">\n</form>\n</header>\n<main id=\"conteudo\">\n"_s;
    }

    void appendHead(Utf8Html& out, const QString& title) const
    {
        QString head;
        appendHead(head, title);
        out << head;
    }

    void appendFoot(Utf8Html& out) const
    {
        QString foot;
        appendFoot(foot);
        out << foot;
    }

    void appendFoot(QString& out) const
    {
        out += u"</main>\n<footer class=\"site\">"_s % escaped(m_identity.title) %
               (m_identity.version.isEmpty() ? QString() : u' ' % escaped(m_identity.version)) % u" · "_s %
               m_texts.generatedBy % u"</footer>\n</body>\n</html>\n"_s;
    }

private:
    const ModernSite::Identity& m_identity;
    const SiteTexts& m_texts;
};

// A line of the A-Z index: where its HTML lies among its unit's lines.
struct IndexItem
{
    quint64 prefix;  // the key's first four characters, which order most pairs
    QStringView key; // the name lower-cased, for the order
    QChar letter;    // the group it stands in: an upper-case letter, or '#'
    int unit;        // the unit's place in the list
    qsizetype begin;
    qsizetype size;
};

// A text's first four UTF-16 units as one number, in the order QString's
// comparison gives them; a shorter text is padded with zeros, and texts with
// equal prefixes are compared whole.
quint64 orderPrefix(QStringView key)
{
    quint64 prefix = 0;
    for (qsizetype i = 0; i < 4; ++i)
        prefix = prefix << 16 | (i < key.size() ? key.at(i).unicode() : 0);
    return prefix;
}

// What a unit is made into, in UTF-8 on the unit's core: its page, its part
// of the search index (name, unit, page#anchor, kind, the help's first line)
// and its lines of the A-Z index.
struct MadeUnit
{
    QByteArray page;
    QByteArray searchEntries;
    QByteArray indexLines;
    std::vector<IndexItem> indexItems;
};

void addIndexLine(MadeUnit& made, Utf8Html& lines, const UnitPage& unit, QStringView unitName, int unitIndex,
                  const Entry& entry, const SiteTexts& texts)
{
    const QString& name = entryName(entry);
    const QStringView trimmed = QStringView(name).trimmed();
    const QChar first = trimmed.isEmpty() ? QChar(u'#') : trimmed.at(0).toUpper();
    const qsizetype begin = lines.size();
    lines << "<li><a href=\"";
    lines.escaped(unit.page) << "#";
    lines.escaped(entry.fragment) << "\">";
    lines.escaped(name) << "</a> <span>(";
    lines.escaped(texts.kindLabel(entry.kind)) << ", ";
    lines.escaped(unitName) << ")</span></li>\n";
    made.indexItems.push_back({orderPrefix(entry.lowerName), entry.lowerName,
                               first.isLetter() ? first : QChar(u'#'), unitIndex, begin,
                               lines.size() - begin});
}

// Gives every row of the units its anchor, on every core, and returns the
// names a help text may link to: each unit, and each routine whose name no
// other unit has (overloads link to the first of them). The links borrow the
// units' texts: they must not outlive them.
HelpMarkup::Links anchorAndLink(const std::vector<UnitPage*>& units)
{
    parallelFor(static_cast<int>(units.size()), [&](int i) {
        UnitPage& unit = *units[static_cast<size_t>(i)];
        unit.lowerName = unit.unit.trimmed().toLower();
        PageAnchors anchors(unit.entries.size());
        // Where each name that lower case changes lies in the unit's text of
        // them, and its length: the views are taken once that text is whole.
        struct Changed
        {
            size_t entry;
            qsizetype at;
            qsizetype size;
        };
        std::vector<Changed> changed;
        qsizetype namesSize = 0;
        for (const Entry& entry : unit.entries)
            namesSize += entryName(entry).size();
        unit.lowerNames.reserve(namesSize);
        for (size_t k = 0; k < unit.entries.size(); ++k) {
            Entry& entry = unit.entries[k];
            const QString& name = entryName(entry);
            const qsizetype at = unit.lowerNames.size();
            if (appendLowerCase(unit.lowerNames, name))
                changed.push_back({k, at, unit.lowerNames.size() - at});
            else
                entry.lowerName = name;
            entry.anchor = anchorFor(
                entry.kind == RowKinds::Kind::Help ? unit.keep(u"ajuda-"_s % name) : name, anchors, unit);
            entry.fragment = fragmentOf(entry.anchor, unit);
        }
        for (const Changed& name : changed)
            unit.entries[name.entry].lowerName = QStringView(unit.lowerNames).sliced(name.at, name.size);
        for (Entry& entry : unit.entries) {
            if (entry.kind == RowKinds::Kind::Routine) {
                entry.linkName = entry.lowerName.trimmed();
                entry.linkHash = NameTable::hashOf(entry.linkName);
            }
        }
    });
    // Each unit, then its routines, in the list's order: where a name is
    // offered twice, the first stays.
    HelpMarkup::Links links;
    qsizetype count = 0;
    for (const UnitPage* unit : units)
        count += static_cast<qsizetype>(unit->entries.size()) + 1;
    links.reserve(count);
    for (const UnitPage* unit : units) {
        if (!unit->lowerName.isEmpty())
            links.offer(unit->lowerName, unit->page);
        for (const Entry& entry : unit->entries) {
            if (entry.kind == RowKinds::Kind::Routine && !entry.linkName.isEmpty())
                links.offer(borrowed(entry.linkName), entry.linkHash, unit->page, borrowed(entry.fragment));
        }
    }
    return links;
}

// The texts of the next entries of a kind are asked of memory while this one
// is written: rows lie where the harvest left them, and reading their texts
// is most of what a page costs.
void prefetchAhead(const std::vector<Entry>& entries, size_t k, RowKinds::Kind kind)
{
    int ahead = 0;
    for (size_t next = k + 1; next < entries.size() && ahead < 2; ++next) {
        if (entries[next].kind != kind)
            continue;
        const IdentifierRow& row = *entries[next].row;
        __builtin_prefetch(row.help.constData());
        __builtin_prefetch(row.identifier.constData());
        ++ahead;
    }
}

MadeUnit makeUnitPage(const UnitPage& unit, int unitIndex, const QString& file,
                      const HelpMarkup::Links& links, const Layout& layout, const QString& siteTitle)
{
    const SiteTexts& texts = layout.texts();
    MadeUnit made;
    // One buffer of each per thread, kept from page to page: it is in the
    // cache, where a new one would be fresh memory at every write.
    thread_local Utf8Html search;
    thread_local Utf8Html page;
    const QStringView unitName = QStringView(unit.unit).trimmed();
    layout.appendHead(page, unitName % u" – "_s % siteTitle);
    page << "<h1 id=\"topo\">";
    page.escaped(unitName) << "</h1>\n";
    const QString fileName = file.isEmpty() ? QString() : QFileInfo(file).fileName();
    if (!file.isEmpty()) {
        page << "<p class=\"meta\">" << texts.file << " <code>";
        page.escaped(fileName) << "</code></p>\n";
    }
    const struct
    {
        RowKinds::Kind kind;
        const QString& title;
    } sections[] = {{RowKinds::Kind::Help, texts.generalHelp},
                    {RowKinds::Kind::Routine, texts.routines},
                    {RowKinds::Kind::Table, texts.tables},
                    {RowKinds::Kind::Orphan, texts.comments}};
    for (const auto& section : sections) {
        const auto inSection = [&section](const Entry& entry) { return entry.kind == section.kind; };
        if (std::none_of(unit.entries.begin(), unit.entries.end(), inSection))
            continue;
        page << "<h2>" << section.title << "</h2>\n";
        const std::vector<Entry>& entries = unit.entries;
        for (size_t k = 0; k < entries.size(); ++k) {
            const Entry& entry = entries[k];
            if (entry.kind != section.kind)
                continue;
            prefetchAhead(entries, k, section.kind);
            const IdentifierRow& row = *entry.row;
            const bool routine = entry.kind == RowKinds::Kind::Routine;
            const QString& title = entryName(entry);
            page << "<section class=\"entry\" id=\"";
            page.escaped(entry.anchor) << "\">\n<h3>";
            if (routine) {
                page << "<code>";
                page.escaped(title) << "</code>";
            } else {
                page.escaped(title);
            }
            page << "</h3>\n";
            if (routine) {
                page << "<pre class=\"signature\"><code>";
                page.escaped(row.identifier) << "</code></pre>\n";
            }
            if (entry.kind == RowKinds::Kind::Table) {
                // The note, then the server's description as the client prints it.
                const qsizetype split = row.help.indexOf(u"\r\r"_s);
                HelpMarkup::appendHtml(
                    page, split < 0 ? QStringView(row.help) : QStringView(row.help).first(split), links);
                if (split >= 0) {
                    page << "<pre class=\"signature\">";
                    page.escaped(row.help.sliced(split + 2).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n'))
                        << "</pre>\n";
                }
            } else {
                HelpMarkup::appendHtml(page, row.help, links, routine ? entry.lowerName : QStringView());
            }
            page << "<p class=\"meta\">";
            if (!file.isEmpty()) {
                page.escaped(fileName) << ", " << texts.line << " ";
                page.number(row.line) << " · ";
            }
            page << "<a href=\"#topo\">" << texts.top << "</a></p>\n</section>\n";
            search << "[";
            search.jsString(title) << ",";
            search.number(unitIndex) << ",";
            search.jsString(entry.anchor) << ",";
            search.jsString(texts.kindLabel(entry.kind)) << ",";
            search.jsString(firstLine(row.help).left(120)) << "],\n";
        }
    }
    layout.appendFoot(page);
    made.page = page.takeCopy();
    made.searchEntries = search.takeCopy();
    made.indexItems.reserve(unit.entries.size());
    thread_local Utf8Html lines;
    for (const Entry& entry : unit.entries)
        addIndexLine(made, lines, unit, unitName, unitIndex, entry, texts);
    made.indexLines = lines.takeCopy();
    return made;
}

// The index of every identifier, A to Z, its items in order: a group per
// letter, the letters above them. Written in UTF-8 straight from the items,
// as it is the site's largest page.
QByteArray indexPage(const std::vector<IndexItem>& items, const std::vector<QByteArray>& lines,
                     const Layout& layout, const QString& siteTitle)
{
    const SiteTexts& texts = layout.texts();
    const auto idOf = [](QChar letter) { return letter == u'#' ? u"outros"_s : u"letra-"_s % letter; };
    const auto startsGroup = [&items](size_t i) { return i == 0 || items[i].letter != items[i - 1].letter; };
    QString head;
    layout.appendHead(head, texts.index % u" – "_s % siteTitle);
    head += u"<h1 id=\"topo\">"_s % texts.index % u"</h1>\n"_s;
    if (items.empty()) {
        head += u"<p>"_s % texts.noIdentifiers % u"</p>\n"_s;
    } else {
        head += u"<nav aria-label=\""_s % texts.letters % u"\"><ul class=\"letters\">"_s;
        for (size_t i = 0; i < items.size(); ++i) {
            if (startsGroup(i))
                head += u"<li><a href=\"#"_s % escaped(idOf(items[i].letter)) % u"\">"_s %
                        escaped(QString(items[i].letter)) % u"</a></li>"_s;
        }
        head += u"</ul></nav>\n"_s;
    }
    QString foot;
    layout.appendFoot(foot);
    QByteArray page = head.toUtf8();
    qsizetype size = page.size() + foot.size() * 3;
    for (size_t i = 0; i < items.size(); ++i)
        size += items[i].size + (startsGroup(i) ? 64 : 0);
    page.reserve(size);
    for (size_t i = 0; i < items.size(); ++i) {
        if (startsGroup(i)) {
            if (i > 0)
                page += "</ul>\n";
            page += QString(u"<h2 id=\""_s % escaped(idOf(items[i].letter)) % u"\">"_s %
                            escaped(QString(items[i].letter)) % u"</h2>\n<ul>\n"_s)
                        .toUtf8();
        }
        page.append(lines[static_cast<size_t>(items[i].unit)].constData() + items[i].begin, items[i].size);
    }
    if (!items.empty())
        page += "</ul>\n";
    page += foot.toUtf8();
    return page;
}

} // namespace

ModernSite::ModernSite(HtmlFormat format, DocumentationOptions options)
    : m_format(std::move(format)), m_options(options)
{}

QString ModernSite::markerName()
{
    return u".quorvel-site"_s;
}

QString ModernSite::styleSheet() const
{
    const auto f = [this](HtmlFormatKey key) { return m_format[key]; };
    const QString page = backgroundOf(f(HtmlFormatKey::clFundoConteudo), u"ffffff"_s);
    const QString header = backgroundOf(f(HtmlFormatKey::clCab), u"77aadd"_s);
    const QString panel = backgroundOf(f(HtmlFormatKey::clConteudo), u"eeeeee"_s);
    const QString heading = backgroundOf(f(HtmlFormatKey::clConteudoTitulo), u"eeeeee"_s);
    QString css =
        u":root {\n"
        u"  color-scheme: light dark;\n"
        u"  --page: "_s %
        page % u";\n  --text: "_s % readableOn(f(HtmlFormatKey::clFontConteudo), page, u"ffffff"_s) %
        u";\n  --header: "_s % header % u";\n  --header-text: "_s %
        readableOn(f(HtmlFormatKey::clFontCab), header, u"77aadd"_s) % u";\n  --panel: "_s % panel %
        u";\n  --panel-text: "_s % readableOn(f(HtmlFormatKey::clFontConteudo), panel, u"eeeeee"_s) %
        u";\n  --heading: "_s % heading % u";\n  --heading-text: "_s %
        readableOn(f(HtmlFormatKey::clFontConteudoTitulo), heading, u"eeeeee"_s) % u";\n  --link: "_s %
        readableOn(f(HtmlFormatKey::clFontMenu), page, u"ffffff"_s) % u";\n  --font: "_s %
        fontFamily(f(HtmlFormatKey::FontMenu), u"sans-serif") % u";\n  --heading-font: "_s %
        fontFamily(f(HtmlFormatKey::FontCab), u"sans-serif") % u";\n  --code-font: "_s %
        fontFamily(f(HtmlFormatKey::FontConteudo), u"monospace") % u";\n}\n"_s;
    css += QStringLiteral(R"(@media (prefers-color-scheme: dark) {
  :root {
    --page: #15181c; --text: #e6e6e6; --header: #1f2a36; --header-text: #f0f0f0;
    --panel: #20252b; --panel-text: #e6e6e6; --heading: #262c33; --heading-text: #f0f0f0;
    --link: #8cc4ff;
  }
}
* { box-sizing: border-box; }
html { font-size: 100%; }
body { margin: 0; background: var(--page); color: var(--text); font-family: var(--font); line-height: 1.5; }
a { color: var(--link); }
.skip { position: absolute; left: -999px; }
.skip:focus { left: 1rem; top: 1rem; background: var(--page); padding: .5rem; z-index: 10; }
header.site { display: flex; flex-wrap: wrap; align-items: center; gap: .5rem 1.5rem; padding: .75rem 1.25rem;
  background: var(--header); color: var(--header-text); }
header.site a { color: var(--header-text); }
.brand { margin: 0; font-family: var(--heading-font); font-size: 1.25rem; font-weight: bold; }
.version { font-weight: normal; font-size: .95rem; margin-left: .25rem; }
nav a { margin-right: 1rem; }
form.search { position: relative; margin-left: auto; min-width: 15rem; flex: 0 1 24rem; }
form.search label { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); }
form.search input { width: 100%; padding: .4rem .6rem; font: inherit; border: 1px solid #767676; border-radius: 4px;
  background: var(--page); color: var(--text); }
.results { position: absolute; left: 0; right: 0; top: 100%; z-index: 5; margin: .25rem 0 0; padding: 0;
  list-style: none; max-height: 70vh; overflow: auto; background: var(--page); color: var(--text);
  border: 1px solid #767676; border-radius: 4px; }
.results li { padding: .35rem .6rem; cursor: pointer; }
.results li[aria-selected="true"], .results li:hover { background: var(--heading); color: var(--heading-text); }
.results .unit, .hits .unit { font-size: .85rem; margin-left: .5rem; }
main { max-width: 60rem; margin: 0 auto; padding: 1rem 1.25rem 3rem; }
h1, h2, h3 { font-family: var(--heading-font); line-height: 1.25; }
h2 { border-bottom: 2px solid var(--heading); padding-bottom: .25rem; margin-top: 2rem; }
section.entry { margin: 1.25rem 0; padding: .75rem 1rem; background: var(--panel); color: var(--panel-text);
  border-radius: 6px; }
section.entry h3 { margin: 0 0 .5rem; font-size: 1.1rem; }
section.entry a { color: inherit; }
pre, code { font-family: var(--code-font); }
pre { overflow-x: auto; white-space: pre-wrap; word-break: break-word; margin: .5rem 0; }
pre.signature { background: var(--page); color: var(--text); padding: .5rem .75rem; border-radius: 4px; }
.p { margin: .5rem 0; }
.meta { font-size: .9rem; margin: .5rem 0 0; }
ul.units { list-style: none; padding: 0; }
ul.units li { margin: .5rem 0; }
.summary { display: block; font-size: .95rem; }
.letters { display: flex; flex-wrap: wrap; gap: .25rem .75rem; padding: 0; list-style: none; }
footer.site { padding: 1rem 1.25rem; font-size: .9rem; text-align: center; }
@media (max-width: 40rem) {
  form.search { margin-left: 0; flex-basis: 100%; }
  main { padding: .75rem; }
}
@media print {
  header.site, footer.site, .skip, form.search { display: none; }
  body { background: #fff; color: #000; }
  section.entry { background: none; border: 1px solid #999; break-inside: avoid; }
  a { color: #000; text-decoration: none; }
}
)");
    return css;
}

std::vector<ModernSite::File> ModernSite::files(const Identity& identity, const IdentifierTable& table) const
{
    std::vector<File> out;
    makeFiles(identity, table, [&out](File file) { out.push_back(std::move(file)); });
    return out;
}

void ModernSite::makeFiles(const Identity& identity, const IdentifierTable& table, const Sink& sink,
                           const Progress& progress) const
{
    // Each row's kind, told on every core: it reads the row's texts, which
    // lie where the harvest left them.
    const int rows = table.rowCount();
    constexpr int kRowsAtOnce = 4096;
    std::vector<RowKinds::Kind> kinds(static_cast<size_t>(rows));
    parallelFor((rows + kRowsAtOnce - 1) / kRowsAtOnce, [&](int chunk) {
        for (int place = chunk * kRowsAtOnce; place < std::min(rows, (chunk + 1) * kRowsAtOnce); ++place)
            kinds[static_cast<size_t>(place)] = RowKinds::kindOf(table.row(place));
    });
    // The units, each with its rows of the kinds the options include.
    std::map<QString, UnitPage> byUnit; // by lower-cased name: the list's order
    UnitPage* last = nullptr;           // a unit's rows mostly follow each other
    for (int place = 0; place < rows; ++place) {
        const RowKinds::Kind kind = kinds[static_cast<size_t>(place)];
        if (!m_options.includes(kind))
            continue;
        const IdentifierRow& row = table.row(place);
        if (last == nullptr || last->unit != row.unit) {
            last = &byUnit[row.unit.trimmed().toLower() % u'\x1f' % row.unit];
            last->unit = row.unit;
        }
        last->entries.push_back({&row, kind, {}, {}, {}, {}, 0});
    }
    std::vector<UnitPage*> units;
    units.reserve(byUnit.size());
    QSet<QString> takenPages;
    for (auto& [key, unit] : byUnit) {
        unit.page = pageName(unit.unit.trimmed(), takenPages);
        units.push_back(&unit);
    }
    const int total = static_cast<int>(units.size());
    const HelpMarkup::Links links = anchorAndLink(units);

    const SiteTexts texts;
    const Layout layout(identity, texts);
    auto add = [&sink](QString name, const QString& text) { sink({std::move(name), text.toUtf8()}); };

    // The start page: the units, each with the first line of its general help.
    QString list = u"<h1 id=\"topo\">"_s % escaped(identity.title) %
                   (identity.version.isEmpty() ? QString() : u' ' % escaped(identity.version)) %
                   u"</h1>\n<h2>"_s % texts.units % u"</h2>\n<ul class=\"units\">\n"_s;
    for (const auto& [key, unit] : byUnit) {
        QString summary;
        for (const Entry& entry : unit.entries) {
            if (entry.kind == RowKinds::Kind::Help) {
                summary = entry.row->identifier;
                break;
            }
        }
        const QString extension = UnitPath::extension(m_unitFiles.value(unit.unit));
        list += u"<li><a href=\""_s % escaped(unit.page) % u"\">"_s % escaped(unit.unit.trimmed()) %
                escaped(extension.isEmpty() ? u".pas"_s : extension.toLower()) % u"</a>"_s %
                (summary.isEmpty() ? QString()
                                   : u"<span class=\"summary\">"_s % escaped(summary) % u"</span>"_s) %
                u"</li>\n"_s;
    }
    list += u"</ul>\n"_s;
    add(u"index.html"_s, layout.page(identity.title, list));

    // A page per unit, made on every core and handed on in the list's order
    // on this thread, which progress reports must come from; the pages made
    // ahead of the one handed on are never much of the memory.
    constexpr int kAhead = 64;
    std::vector<IndexItem> indexItems;
    size_t entries = 0;
    for (const UnitPage* unit : units)
        entries += unit->entries.size();
    indexItems.reserve(entries);
    std::vector<QByteArray> indexLines(static_cast<size_t>(total));
    // The search index, its units first: each unit's entries follow as its
    // page is handed on, so that the index is never held twice.
    QByteArray searchIndex = "window.QUORVEL_SEARCH = {\"units\": [\n";
    {
        Utf8Html unitList;
        for (const UnitPage* unit : units) {
            unitList << "[";
            unitList.jsString(QStringView(unit->unit).trimmed()) << ",";
            unitList.jsString(unit->page) << "],\n";
        }
        searchIndex += unitList.take();
    }
    searchIndex += "], \"entries\": [\n";
    orderedParallel<MadeUnit>(
        total, kAhead,
        [&](int place) {
            const UnitPage& unit = *units[static_cast<size_t>(place)];
            return makeUnitPage(unit, place, m_unitFiles.value(unit.unit), links, layout, identity.title);
        },
        [&](int place, MadeUnit made) {
            const UnitPage& unit = *units[static_cast<size_t>(place)];
            if (progress)
                progress(place, total, unit.page);
            sink({unit.page, std::move(made.page)});
            searchIndex += made.searchEntries;
            indexLines[static_cast<size_t>(place)] = std::move(made.indexLines);
            std::move(made.indexItems.begin(), made.indexItems.end(), std::back_inserter(indexItems));
        });

    // The search first, so that the writers write its index while the A–Z
    // index is put in order.
    add(u"busca.html"_s,
        layout.page(texts.search % u" – "_s % identity.title,
                    u"<h1 id=\"topo\">"_s % texts.search %
                        u"</h1>\n<div id=\"resultados\" class=\"hits\">\n<p>"_s %
                        texts.searchIntro.arg(u"<a href=\"indice.html\">"_s % texts.index % u"</a>"_s) %
                        u"</p>\n</div>\n"_s));
    add(u"estilo.css"_s, styleSheet());
    searchIndex += "]};\n";
    sink({u"busca-indice.js"_s, std::move(searchIndex)});
    sink({u"busca.js"_s, SearchScript::source()});

    // The index of every identifier, A to Z; names alike keep the list's order.
    // Two halves on two cores, then merged.
    const auto byKey = [](const IndexItem& a, const IndexItem& b) {
        return a.prefix != b.prefix ? a.prefix < b.prefix : a.key < b.key;
    };
    const std::span<IndexItem> all(indexItems);
    const std::span<IndexItem> halves[] = {all.first(all.size() / 2), all.last(all.size() - all.size() / 2)};
    parallelFor(2, [&](int half) {
        const std::span<IndexItem> part = halves[half];
        std::stable_sort(part.begin(), part.end(), byKey);
    });
    std::inplace_merge(all.begin(), halves[1].begin(), all.end(), byKey);
    sink({u"indice.html"_s, indexPage(indexItems, indexLines, layout, identity.title)});
    add(markerName(), u"Um site gerado pelo Quorvel: a próxima geração substitui esta pasta inteira.\n"_s);
    if (progress)
        progress(total, total, QString());
}

namespace {

void removeFolder(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
}

} // namespace

void ModernSite::write(const QString& folder, const Identity& identity, const IdentifierTable& table,
                       const Progress& progress) const
{
    const QFileInfo target(folder);
    const QString absolute = target.absoluteFilePath();
    if (target.isSymLink())
        throw QuorvelError(AtomicFile::cannotCreate(folder, AtomicFile::linkReason()));
    if (target.exists()) {
        if (!target.isDir())
            throw QuorvelError(AtomicFile::cannotCreate(folder, Texts::tr("não é uma pasta")));
        const QDir existing(absolute);
        const bool empty =
            existing.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        if (!empty && !existing.exists(markerName()))
            throw QuorvelError(
                Texts::tr("%1: a pasta já tem arquivos que não são de um site moderno do Quorvel; "
                          "escolha uma pasta vazia ou nova.")
                    .arg(folder));
    }
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const QString fresh = absolute % u".quorvel-novo-"_s % tag;
    const QString old = absolute % u".quorvel-antigo-"_s % tag;
    removeFolder(fresh);
    if (!QDir().mkpath(fresh))
        throw QuorvelError(AtomicFile::cannotCreate(fresh, Texts::tr("a pasta não pôde ser criada")));
    try {
        {
            PageWriter writer({.refuseLinks = true, .syncEach = false});
            makeFiles(
                identity, table,
                [&](File file) { writer.write(fresh % u'/' % file.name, std::move(file.bytes)); }, progress);
            writer.finish();
        }
        AtomicFile::syncFolder(fresh);
        if (target.exists() && !QDir().rename(absolute, old))
            throw QuorvelError(
                AtomicFile::cannotCreate(folder, Texts::tr("a pasta antiga não pôde ser substituída")));
        if (!QDir().rename(fresh, absolute)) {
            QDir().rename(old, absolute);
            throw QuorvelError(
                AtomicFile::cannotCreate(folder, Texts::tr("a pasta nova não pôde tomar o seu lugar")));
        }
    } catch (...) {
        removeFolder(fresh);
        throw;
    }
    removeFolder(old);
}
