// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/NameTable.h"
#include "output/Utf8Html.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

// A comment's help text as HTML for the modern site. The text is text:
// everything is escaped but a short list of simple tags people write in
// comments (b, i, u, em, strong, code, pre, br, p, ul, ol, li, and a with an
// http, https or relative href), which are kept when they nest properly.
// Paragraphs of the comment (line breaks) become paragraphs; a word that
// names a documented routine or unit links to it.
namespace HelpMarkup {

// The names a help text links to: lower-cased name -> the address. Every
// word of every help text is looked for, and most are no name at all: a bit
// filter of the names answers those, and the others are found by the hash
// the word was read with, without hashing it again.
class Links
{
public:
    Links() = default;
    // Names and their addresses, page#fragment.
    Links(std::initializer_list<std::pair<QString, QString>> addresses);

    // Where a name leads: a page, and an anchor of it as the address's
    // fragment (none: the page's top).
    struct Target
    {
        QString page; // empty: links nowhere
        QString fragment;
    };

    // A name's target. The first one offered stays; a name offered again
    // with another page links nowhere, as nobody can tell which was meant.
    void offer(const QString& name, const QString& page, const QString& fragment = {});
    // The same, with the name's NameTable hash, read where the name was.
    void offer(const QString& name, quint64 hash, const QString& page, const QString& fragment);
    void reserve(qsizetype names);

    bool isEmpty() const { return m_names.size() == 0; }
    // The target of a lower-cased name whose NameTable hash is `hash`, or
    // null.
    const Target* find(QStringView name, quint64 hash) const;

private:
    NameTable m_names;
    std::vector<Target> m_targets; // at the names' places
    std::vector<quint64> m_filter;
};

// `self`, lower-cased, is the name the text documents: it does not link to
// itself.
QString toHtml(const QString& help, const Links& links = {}, QStringView self = {});
// The same, added to a page.
void appendHtml(Utf8Html& out, QStringView help, const Links& links = {}, QStringView self = {});

// Where the next line break of a help text (CR LF) stands, at or after
// `from`, or -1.
qsizetype lineBreakAt(QStringView help, qsizetype from = 0);

// Escapes &, <, >, " and '.
QString escaped(QStringView text);
// The same; a text with nothing to escape is shared, not copied.
QString escaped(const QString& text);

} // namespace HelpMarkup
