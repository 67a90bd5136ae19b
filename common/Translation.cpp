// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translation.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace Translation {

namespace {

// Where the build puts the compiled translations (CMake's qt_add_resources).
const QString kFolder = u":/i18n"_s;
// Each compiled translation is named with this prefix, and the rest of its base name is the
// language, as in quorvel_en.qm giving "en".
const QString kPrefix = u"quorvel_"_s;

QString& installedLanguage()
{
    // The language stays the source language until a Scope installs another; current() and every
    // Scope share this one value.
    static QString language = sourceLanguage();
    return language;
}

// "pt-BR", "PT_br" -> "pt_br": how names and locale languages are compared.
QString comparable(const QString& name)
{
    return name.trimmed().toLower().replace(u'-', u'_');
}

} // namespace

QString sourceLanguage()
{
    return u"pt_BR"_s;
}

QStringList languages()
{
    // The translations built into the program never change while it runs.
    static const QStringList all = [] {
        QStringList translated;
        QDirIterator it(kFolder, {kPrefix % u"*.qm"_s}, QDir::Files);
        while (it.hasNext())
            translated.append(it.nextFileInfo().completeBaseName().mid(kPrefix.size()));
        translated.sort();
        return QStringList{sourceLanguage()} + translated;
    }();
    return all;
}

std::optional<QString> fromName(const QString& name)
{
    const QString wanted = comparable(name);
    for (const QString& language : languages()) {
        if (comparable(language) == wanted)
            return language;
    }
    return std::nullopt;
}

QString fromLocale(const QStringList& uiLanguages)
{
    const QStringList spoken = languages();
    for (const QString& ui : uiLanguages) {
        const QString wanted = comparable(ui);
        // A C or POSIX locale picks the source language at once, before any later entry of the
        // list is tried.
        if (wanted == u"c" || wanted == u"posix")
            return sourceLanguage();
        // A language the program speaks in another region's form ("pt_PT",
        // "en_GB") is that language.
        for (const QString& language : spoken) {
            const QString code = comparable(language);
            // Region is ignored when the language parts match: "pt_pt" returns "pt_BR". The first
            // entry of uiLanguages that matches any spoken language wins.
            if (wanted == code || wanted.section(u'_', 0, 0) == code.section(u'_', 0, 0))
                return language;
        }
    }
    // With no entry matched, English is chosen whether or not an English translation is built in.
    return u"en"_s;
}

QString choose(const std::optional<QString>& commandLine, const QString& setting,
               const QStringList& uiLanguages)
{
    // A name on the command line that matches no language falls through to the setting, and then
    // to the locale.
    if (commandLine)
        if (const std::optional<QString> language = fromName(*commandLine))
            return *language;
    if (const std::optional<QString> language = fromName(setting))
        return *language;
    return fromLocale(uiLanguages);
}

QString current()
{
    return installedLanguage();
}

// The language in force is saved so that the destructor can restore it; nested scopes unwind as
// expected when they end in reverse order.
Scope::Scope(const QString& language) : m_previous(installedLanguage())
{
    const QLocale locale(language);
    auto install = [this](std::unique_ptr<QTranslator> translator) {
        // Only translators that Qt accepted are kept, so the destructor removes only those.
        if (QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    };
    if (language != sourceLanguage()) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(kFolder % u'/' % kPrefix % language % u".qm"_s))
            install(std::move(own));
    }
    // Qt's own texts are English: any other language takes its translation.
    if (!language.startsWith(u"en"_s)) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(std::move(qt));
    }
    // The language is recorded even when no translation file loaded.
    installedLanguage() = language;
}

Scope::~Scope()
{
    // Only this scope's translators are removed, so translators installed by other code or scopes
    // stay.
    for (const std::unique_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    installedLanguage() = m_previous;
}

} // namespace Translation
