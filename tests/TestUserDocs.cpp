// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "common/Program.h"
#include "tests/support/Languages.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString sourceFile(const QString& name)
{
    return fileText(QStringLiteral(QUORVEL_SOURCE_DIR) % u'/' % name);
}

// The long options --help lists.
QStringList helpOptions()
{
    QProcess process;
    process.start(QStringLiteral(QUORVEL_BINARY), {u"--help"_s});
    process.waitForFinished(30000);
    static const QRegularExpression option(u"^\\s+(?:-\\w, )?(--[a-z-]+)"_s,
                                           QRegularExpression::MultilineOption);
    QStringList options;
    for (const QRegularExpressionMatch& m :
         option.globalMatch(QString::fromUtf8(process.readAllStandardOutput())))
        options.append(m.captured(1));
    return options;
}

// The anchors a forge gives a Markdown page's headings: lower case, letters,
// digits, blanks, hyphens and underscores kept, each blank a hyphen.
QSet<QString> headingAnchors(const QString& markdown)
{
    static const QRegularExpression heading(u"^#+ +(.+?) *$"_s, QRegularExpression::MultilineOption);
    QSet<QString> anchors;
    bool inCode = false;
    for (const QString& line : markdown.split(u'\n')) {
        if (line.startsWith(u"```"_s))
            inCode = !inCode;
        const QRegularExpressionMatch m = heading.match(line);
        if (inCode || !m.hasMatch())
            continue;
        QString anchor;
        for (const QChar c : m.captured(1).toLower()) {
            if (c.isLetterOrNumber() || c == u'-' || c == u'_')
                anchor.append(c);
            else if (c == u' ')
                anchor.append(u'-');
        }
        anchors.insert(anchor);
    }
    return anchors;
}

// The text of the first fenced block of this language in a Markdown page.
QString firstBlock(const QString& markdown, const QString& language)
{
    const QString fence = u"```"_s % language % u'\n';
    const qsizetype start = markdown.indexOf(fence);
    if (start < 0)
        return {};
    const qsizetype from = start + fence.size();
    return markdown.sliced(from, markdown.indexOf(u"```"_s, from) - from);
}

// The program in an English locale, in the quick start's folder, with a
// settings file of its own so that nothing left by another test counts.
Languages::LocaleRun runInQuickStart(const QStringList& arguments, const QString& settings)
{
    return Languages::runWithLocale(QStringLiteral(QUORVEL_BINARY), u"en_US.UTF-8"_s,
                                    QStringList{u"--settings"_s, settings} + arguments,
                                    QStringLiteral(QUORVEL_SOURCE_DIR) % u"/examples/QuickStart"_s);
}

} // namespace

// Each option the program offers is explained where users look: the README,
// both manual pages, and offered by the shell's completion.
TEST(UserDocs, EveryOptionIsInTheManualTheManPagesAndTheCompletion)
{
    const QStringList options = helpOptions();
    ASSERT_GT(options.size(), 15) << "--help lists the options";
    const struct
    {
        QString name;
        QString text;
        bool roff; // a manual page writes a hyphen as \-
    } places[] = {
        {u"docs/manual.md"_s, sourceFile(u"docs/manual.md"_s), false},
        {u"packaging/man/quorvel.1.in"_s, sourceFile(u"packaging/man/quorvel.1.in"_s), true},
        {u"packaging/man/pt_BR/quorvel.1.in"_s, sourceFile(u"packaging/man/pt_BR/quorvel.1.in"_s), true},
        {u"packaging/completion/quorvel"_s, sourceFile(u"packaging/completion/quorvel"_s), false}};
    for (const auto& place : places) {
        ASSERT_FALSE(place.text.isEmpty()) << place.name.toStdString();
        for (const QString& option : options) {
            const QString written = place.roff ? QString(option).replace(u'-', u"\\-"_s) : option;
            EXPECT_TRUE(place.text.contains(written))
                << option.toStdString() << " is not in " << place.name.toStdString();
        }
    }
}

// Every relative link of the README and of docs/ leads to a file that
// exists, and to a heading of it when it names one: a moved picture or a
// renamed section shows as a broken link on the forge.
TEST(UserDocs, EveryLinkOfTheReadmeAndTheDocsResolves)
{
    const QDir root(QStringLiteral(QUORVEL_SOURCE_DIR));
    QStringList pages{root.filePath(u"README.md"_s), root.filePath(u"CONTRIBUTING.md"_s),
                      root.filePath(u"NEWS.md"_s)};
    QDirIterator docs(root.filePath(u"docs"_s), {u"*.md"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (docs.hasNext())
        pages.append(docs.next());
    static const QRegularExpression link(u"\\]\\(([^)\\s]+)\\)"_s);
    int checked = 0;
    for (const QString& page : pages) {
        const QString text = fileText(page);
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        for (const QRegularExpressionMatch& m : link.globalMatch(text)) {
            const QString written = m.captured(1);
            if (written.contains(u"://"_s) || written.startsWith(u"mailto:"_s))
                continue;
            ++checked;
            const QString target = written.section(u'#', 0, 0);
            const QString path = target.isEmpty() ? page : QFileInfo(page).dir().filePath(target);
            ASSERT_TRUE(QFileInfo::exists(path))
                << page.toStdString() << " links to " << written.toStdString();
            const QString anchor = written.section(u'#', 1);
            EXPECT_TRUE(anchor.isEmpty() || headingAnchors(fileText(path)).contains(anchor))
                << page.toStdString() << " links to " << written.toStdString()
                << ", a heading it does not have";
        }
    }
    EXPECT_GT(checked, 10);
}

// The version the program reports is the one the release notes and the
// AppStream metadata announce last; the package and the manual pages take it
// from the build.
TEST(UserDocs, TheReleaseNotesAndMetadataNameTheProgramsVersion)
{
    const QString version = Program::version().sliced(1);
    static const QRegularExpression newestNote(u"^## (\\S+)"_s, QRegularExpression::MultilineOption);
    EXPECT_EQ(newestNote.match(sourceFile(u"NEWS.md"_s)).captured(1), version);
    static const QRegularExpression newestRelease(u"<release version=\"([^\"]+)\""_s);
    EXPECT_EQ(newestRelease.match(sourceFile(u"packaging/org.quorvel.Quorvel.metainfo.xml"_s)).captured(1),
              version);
}

// The README's quick start shows the example unit as it is and what the
// program prints for it, word for word: a reader who types the commands sees
// what the page promised.
TEST(UserDocs, TheQuickStartShowsWhatTheProgramPrints)
{
    const QString readme = sourceFile(u"README.md"_s);
    EXPECT_EQ(firstBlock(readme, u"pascal"_s), sourceFile(u"examples/QuickStart/clientes.pas"_s));

    const QTemporaryDir folder;
    const QString settings = folder.filePath(u"Quorvel.ini"_s);
    const Languages::LocaleRun list = runInQuickStart({u"--list"_s, u"clientes.pas"_s}, settings);
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, firstBlock(readme, u"json"_s));
    EXPECT_EQ(list.err, firstBlock(readme, u"text"_s));

    const Languages::LocaleRun check = runInQuickStart({u"--check"_s, u"clientes.pas"_s}, settings);
    EXPECT_EQ(check.status, 3);
    const QString promised = u"clientes.pas:14: warning: routine without documentation: TCliente.Telefone"_s;
    EXPECT_TRUE(readme.contains(promised));
    EXPECT_TRUE(check.err.contains(promised)) << check.err.toStdString();
}
