// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString sourceFile(const QString& name)
{
    QFile file(QStringLiteral(QUORVEL_SOURCE_DIR) % u'/' % name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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
    } places[] = {{u"README.md"_s, sourceFile(u"README.md"_s), false},
                  {u"packaging/man/Quorvel.1"_s, sourceFile(u"packaging/man/Quorvel.1"_s), true},
                  {u"packaging/man/pt_BR/Quorvel.1"_s, sourceFile(u"packaging/man/pt_BR/Quorvel.1"_s), true},
                  {u"packaging/completion/Quorvel"_s, sourceFile(u"packaging/completion/Quorvel"_s), false}};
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
// exists: a moved picture or page shows as a broken link on the forge.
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
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : link.globalMatch(text)) {
            const QString target = m.captured(1).section(u'#', 0, 0);
            if (target.isEmpty() || target.contains(u"://"_s) || target.startsWith(u"mailto:"_s))
                continue;
            ++checked;
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(page).dir().filePath(target)))
                << page.toStdString() << " links to " << target.toStdString();
        }
    }
    EXPECT_GT(checked, 10);
}
