// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for the documentation: the main window with an
// example project, the options (each tab), the help and the connection
// dialog, in the language given, as PNG files in the folder given.
//   quorvel_screenshots LANGUAGE FOLDER PROJECT
#include "common/Fonts.h"
#include "common/Program.h"
#include "common/Translation.h"
#include "database/TableDialogue.h"
#include "gui/ConnectionDialog.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/OptionsWindow.h"
#include "settings/SettingsLocation.h"
#include "tests/support/SilentPrompts.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv)
{
    // This has to be set before QApplication is built, because the platform is chosen then, so
    // windows can be drawn with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: quorvel_screenshots LANGUAGE FOLDER PROJECT\n");
        return 1;
    }
    const QString language = args[1];
    const QDir folder(args[2]);
    // The scope is held to the end of main, so every window below is built while it lives.
    const Translation::Scope scope(language);
    installWindowFonts();
    // The ini file lives in a temporary folder that QTemporaryDir removes when main returns, and
    // every window below reads and writes that same file.
    QTemporaryDir settings;
    const QString ini = settings.filePath(u"Quorvel.ini"_s);
    // Pictures in the source language have no suffix; in any other language they end in a dash and
    // the language name.
    const QString suffix = language == Translation::sourceLanguage() ? QString() : u'-' % language;
    // Each window is shown and its events are processed so it is laid out and painted before the
    // grab. A failed save is only reported, and the run goes on and still returns 0.
    auto save = [&](QWidget& window, const QString& name) {
        window.show();
        QApplication::processEvents();
        const QString file = folder.filePath(name % suffix % u".png"_s);
        if (!window.grab().save(file))
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    };

    SilentPrompts prompts;
    MainWindow main(prompts);
    main.core().setSettingsFile(ini);
    main.core().answerTables(QuorvelCore::TableAnswer::NoTables);
    // The fixed size gives the main window's picture the same dimensions on every run.
    main.resize(800, 600);
    main.openFiles({args[3]});
    save(main, u"janela-principal"_s);

    OptionsWindow options(prompts, ini, Program::version());
    save(options, u"janela-opcoes"_s);
    // The options window is grabbed again after switching to its third tab.
    options.tabs()->setCurrentIndex(2);
    save(options, u"janela-opcoes-formato"_s);

    HelpWindow help(Program::version());
    save(help, u"janela-ajuda"_s);

    SettingsLocation location;
    location.setSettingsFile(ini);
    // The connection dialog starts from whatever parameters are saved in the same temporary ini.
    ConnectionDialog connection(TableDialogue(prompts, location).savedConnectionParameters());
    save(connection, u"janela-conexao"_s);
    return 0;
}
