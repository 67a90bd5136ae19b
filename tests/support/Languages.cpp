// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Languages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace Languages {

namespace {

// What a label shows of a text: no access letters, blanks folded.
QString shownForm(QString text)
{
    // For example, "&Abrir   arquivo" becomes "Abrir arquivo". A doubled "&&" is removed entirely
    // too.
    return text.remove(u'&').simplified();
}

// The pieces of a text between placeholders (%1) and line breaks.
QStringList pieces(const QString& text)
{
    static const QRegularExpression breaks(u"%\\d|[\\r\\n]+"_s);
    QStringList out;
    for (const QString& piece : text.split(breaks, Qt::SkipEmptyParts)) {
        const QString shown = shownForm(piece);
        // Pieces shorter than 12 shown characters are dropped, so short common words do not match
        // by chance.
        if (shown.size() >= 12)
            out.append(shown);
    }
    return out;
}

// Whether `text` holds `piece` as words of its own, not inside a longer
// word ("Identificador" is not in the field name "nomeIdentificador").
bool containsWord(const QString& text, const QString& piece)
{
    // Searching resumes one character past each hit, so overlapping occurrences are also tried.
    for (qsizetype at = text.indexOf(piece); at >= 0; at = text.indexOf(piece, at + 1)) {
        const qsizetype end = at + piece.size();
        const bool startsWord = at == 0 || !text[at - 1].isLetterOrNumber();
        const bool endsWord = end >= text.size() || !text[end].isLetterOrNumber();
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

std::vector<Pair> readPairs()
{
    // If the file cannot be opened, the list stays empty, and foreignIn then finds nothing.
    QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/translations/quorvel_en.ts"));
    std::vector<Pair> found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The source is held until the next translation element, which relies on each message
        // giving its source first.
        if (xml.name() == u"source")
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Pairs whose shown forms are the same cannot tell the languages apart, so they are
            // left out.
            if (shownForm(translation) != shownForm(source))
                found.push_back({source, translation});
        }
    }
    return found;
}

} // namespace

const std::vector<Pair>& pairs()
{
    // The static local means the file is parsed once per process, on first use.
    static const std::vector<Pair> all = readPairs();
    return all;
}

QStringList foreignIn(const QString& shown, bool english)
{
    const QString whole = shownForm(shown);
    QStringList found;
    for (const Pair& pair : pairs()) {
        const QString& foreign = english ? pair.portuguese : pair.english;
        const QString own = shownForm(english ? pair.english : pair.portuguese);
        // An exact match of the whole shown text catches short labels that pieces() would drop.
        // Otherwise at most one piece per pair is reported, because of the break.
        if (shownForm(foreign) == whole && !whole.isEmpty()) {
            found.append(foreign);
            continue;
        }
        for (const QString& piece : pieces(foreign)) {
            // A piece both languages share (a line of code) is neither's.
            if (containsWord(whole, piece) && !own.contains(piece)) {
                found.append(piece);
                break;
            }
        }
    }
    return found;
}

LocaleRun runWithLocale(const QString& program, const QString& lang, const QStringList& arguments,
                        const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables override LANG in locale lookup, so they are removed for LANG alone to decide
    // the language.
    for (const QString& name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, lang);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // The wait is capped at 60000 ms; output is then read and decoded as UTF-8.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace Languages
