// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translation.h"
#include "tests/support/Languages.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run of the program as a desktop session with `lang` starts it.
Languages::LocaleRun runWithLocale(const QString& lang, const QStringList& arguments)
{
    return Languages::runWithLocale(QStringLiteral(QUORVEL_BINARY), lang, arguments);
}

const QString kProject = QStringLiteral(QUORVEL_SOURCE_DIR "/examples/Cadastro/Cadastro.dpr");

} // namespace

TEST(Languages, TheLocaleTheSettingAndTheCommandLineChooseTheLanguage)
{
    const struct
    {
        std::optional<QString> commandLine;
        QString setting;
        QStringList uiLanguages;
        QString expected;
    } cases[] = {
        {{}, {}, {u"C"_s}, u"pt_BR"_s}, // scripts and existing users
        {{}, {}, {u"pt-BR"_s, u"pt-Latn-BR"_s, u"pt"_s}, u"pt_BR"_s},
        {{}, {}, {u"pt-PT"_s}, u"pt_BR"_s}, // another Portuguese
        {{}, {}, {u"en-US"_s, u"en"_s}, u"en"_s},
        {{}, {}, {u"de-DE"_s, u"de"_s}, u"en"_s},       // no translation: English
        {{}, {}, {u"de-DE"_s, u"pt-BR"_s}, u"pt_BR"_s}, // the first one spoken
        {{}, {}, {}, u"en"_s},
        {{}, u"en"_s, {u"pt-BR"_s}, u"en"_s}, // the setting wins over the locale
        {{}, u"PT-br"_s, {u"en-US"_s}, u"pt_BR"_s},
        {{}, u"klingon"_s, {u"en-US"_s}, u"en"_s},       // an unknown setting is no setting
        {u"pt_BR"_s, u"en"_s, {u"en-US"_s}, u"pt_BR"_s}, // the command line wins over both
        {u"en"_s, {}, {u"C"_s}, u"en"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translation::choose(c.commandLine, c.setting, c.uiLanguages), c.expected)
            << c.setting.toStdString() << " " << c.uiLanguages.join(u',').toStdString();
    EXPECT_EQ(Translation::languages(), (QStringList{u"pt_BR"_s, u"en"_s}));
    EXPECT_FALSE(Translation::fromName(u"fr"_s));
}

// Every text of the program has its English, and the translation file holds
// the texts the sources have now: lupdate over the sources finds nothing new
// and nothing unfinished.
TEST(Languages, TheEnglishTranslationIsComplete)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"quorvel_en.ts"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_SOURCE_DIR "/translations/quorvel_en.ts"), copy));
    QStringList arguments{u"-no-obsolete"_s,
                          u"-locations"_s,
                          u"none"_s,
                          u"-extensions"_s,
                          u"cpp,h"_s,
                          u"-I"_s,
                          QStringLiteral(QUORVEL_SOURCE_DIR),
                          u"-source-language"_s,
                          u"pt_BR"_s,
                          u"-target-language"_s,
                          u"en"_s};
    for (const char* layer : {"common", "table", "settings", "harvest", "database", "output", "app", "gui"})
        arguments.append(QStringLiteral(QUORVEL_SOURCE_DIR) % u'/' % QString::fromLatin1(layer));
    arguments << u"-ts"_s << copy;
    QProcess lupdate;
    lupdate.start(u"/usr/lib/qt6/bin/lupdate"_s, arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate (qt6-l10n-tools) did not run";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QString said = QString::fromUtf8(lupdate.readAllStandardOutput());
    EXPECT_TRUE(said.contains(u"(0 new and"_s)) << said.toStdString();
    QFile updated(copy);
    ASSERT_TRUE(updated.open(QIODevice::ReadOnly));
    const QByteArray text = updated.readAll();
    EXPECT_FALSE(text.contains("type=\"unfinished\""))
        << "run scripts/translations and translate what it adds";
    EXPECT_GT(Languages::pairs().size(), 150u);
}

// A batch run speaks one language from its first line to its last: the
// warnings, the summary, the notices, --help and the usage errors.
TEST(Languages, BatchModeSpeaksOneLanguage)
{
    TestFolder folder;
    const QString site = folder.path(u"site"_s);
    const struct
    {
        QStringList arguments;
    } commands[] = {
        {{u"--list"_s, u"--check"_s, u"--verbose"_s, kProject}},
        {{u"--help"_s}},
        {{u"--html"_s, u"--site-style"_s, u"modern"_s, u"--output"_s, site, u"--force"_s, kProject}},
        {{u"--list"_s, u"--order"_s, u"nada"_s, kProject}},
        {{u"--list"_s, folder.path(u"missing.dpr"_s)}},
        {{u"--rtf"_s}},
    };
    for (const bool english : {true, false}) {
        const QString lang = english ? u"en_US.UTF-8"_s : u"pt_BR.UTF-8"_s;
        for (const auto& command : commands) {
            const Languages::LocaleRun run = runWithLocale(lang, command.arguments);
            EXPECT_FALSE(QString(run.out % run.err).trimmed().isEmpty());
            // The listing's field names and the sources' own text are data,
            // not the program's words; the program's words are the rest.
            EXPECT_EQ(Languages::foreignIn(run.err, english), QStringList())
                << lang.toStdString() << " " << command.arguments.join(u' ').toStdString() << "\n"
                << run.err.toStdString();
            if (command.arguments.first() == u"--help") {
                EXPECT_EQ(Languages::foreignIn(run.out, english), QStringList()) << run.out.toStdString();
            }
        }
        // The modern site's own words follow the run's language.
        QFile index(site % u"/index.html"_s);
        ASSERT_TRUE(index.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(index.readAll());
        EXPECT_TRUE(page.contains(english ? u"<html lang=\"en\">"_s : u"<html lang=\"pt-BR\">"_s));
        EXPECT_TRUE(page.contains(english ? u"<h2>Units</h2>"_s : u"<h2>Unidades</h2>"_s));
        EXPECT_EQ(Languages::foreignIn(page, english), QStringList());
    }
    // Under English the lines that compilers' tools read say "warning".
    EXPECT_TRUE(runWithLocale(u"en_US.UTF-8"_s, {u"--list"_s, kProject}).err.contains(u": warning: "_s));
    EXPECT_TRUE(runWithLocale(u"en_US.UTF-8"_s, {u"--help"_s}).out.contains(u"Usage:"_s));
    EXPECT_TRUE(runWithLocale(u"pt_BR.UTF-8"_s, {u"--help"_s}).out.contains(u"Uso:"_s));
}

// Scripts and existing users see what they have always seen: the C locale
// speaks Portuguese, byte for byte as a Brazilian locale does; the settings'
// Idioma and --language choose otherwise, in that order.
TEST(Languages, TheCLocaleIsPortugueseAndTheChoicesOverrideTheLocale)
{
    const QStringList list{u"--list"_s, kProject};
    const Languages::LocaleRun c = runWithLocale(u"C"_s, list);
    const Languages::LocaleRun brazil = runWithLocale(u"pt_BR.UTF-8"_s, list);
    EXPECT_EQ(c.err, brazil.err);
    EXPECT_EQ(c.out, brazil.out);
    EXPECT_TRUE(c.err.contains(u": aviso: "_s));

    TestFolder folder;
    const QString settings = folder.write(u"Quorvel.ini"_s, "[opcoes]\r\nIdioma=en\r\n");
    const Languages::LocaleRun bySetting =
        runWithLocale(u"C"_s, QStringList{u"--settings"_s, settings} + list);
    EXPECT_TRUE(bySetting.err.contains(u": warning: "_s)) << bySetting.err.toStdString();
    const Languages::LocaleRun byOption =
        runWithLocale(u"en_US.UTF-8"_s, QStringList{u"--language=pt_BR"_s, u"--settings"_s, settings} + list);
    EXPECT_EQ(byOption.err, brazil.err);
    // The listing itself is data: the same in every language.
    EXPECT_EQ(bySetting.out, brazil.out);

    const Languages::LocaleRun wrong =
        runWithLocale(u"C"_s, {u"--language"_s, u"fr"_s, u"--list"_s, kProject});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.err.contains(u"--language aceita pt_BR ou en."_s)) << wrong.err.toStdString();
}
