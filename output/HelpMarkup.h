// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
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

// The names a help text links to: lower-cased name -> the address. A name
// with an empty address links nowhere. Every word of every help text is
// looked for, and most are no name at all: a bit filter of the names answers
// those without hashing the word.
class Links
{
public:
    Links() = default;
    Links(std::initializer_list<std::pair<QString, QString>> targets);

    // Filled first, then finished before the first lookup.
    QHash<QString, QString>& targets() { return m_targets; }
    void finish();

    bool isEmpty() const { return m_targets.isEmpty(); }
    // The address of a lower-cased name whose filter hash is `hash`, or null.
    const QString* find(const QString& name, quint64 hash) const;

    // The filter hash of a lower-cased name, built one character at a time.
    static constexpr quint64 kHashStart = 14695981039346656037ULL;
    static quint64 hashStep(quint64 hash, char16_t c) { return (hash ^ c) * 1099511628211ULL; }

private:
    QHash<QString, QString> m_targets;
    std::vector<quint64> m_filter;
};

// `self`, lower-cased, is the name the text documents: it does not link to
// itself.
QString toHtml(const QString& help, const Links& links = {}, const QString& self = {});
// The same, added to `out`.
void appendHtml(QString& out, QStringView help, const Links& links = {}, const QString& self = {});

// Escapes &, <, >, " and '.
QString escaped(QStringView text);
// The same; a text with nothing to escape is shared, not copied.
QString escaped(const QString& text);
// The same, added to `out`.
void appendEscaped(QString& out, QStringView text);

} // namespace HelpMarkup
