// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Fonts.h"
#include "common/Program.h"
#include "common/Translation.h"
#include "gui/ConnectionDialog.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/OptionsWindow.h"
#include "tests/support/Languages.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every text a window offers its user or a screen reader: captions, labels,
// buttons, tabs, list items, headers, tool tips, accessible names and
// descriptions, and its actions', each named by where it was found.
QList<QPair<QString, QString>> textsOf(QWidget& window)
{
    QList<QPair<QString, QString>> texts;
    // Blank or whitespace-only texts are dropped, so they neither count toward the test's size
    // check nor get scanned. Each kept text is keyed as objectName, a dot and the property, so an
    // unnamed object gives a key like ".toolTip".
    auto add = [&texts](const QObject* where, const QString& what, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.append({where->objectName() % u'.' % what, text});
    };
    // findChildren searches recursively and returns the window's descendants but not the window
    // itself. Prepending the window lets its own title, tool tip and actions be walked too.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        // Only top-level widgets give their title. A child's title is passed as an empty string,
        // which add discards.
        add(w, u"windowTitle"_s, w->isWindow() ? w->windowTitle() : QString());
        add(w, u"toolTip"_s, w->toolTip());
        add(w, u"accessibleName"_s, w->accessibleName());
        add(w, u"accessibleDescription"_s, w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, u"text"_s, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, u"text"_s, button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(w, u"placeholder"_s, edit->placeholderText());
        if (auto* edit = qobject_cast<QTextEdit*>(w))
            add(w, u"text"_s, edit->toPlainText());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            add(w, u"title"_s, box->title());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, u"item"_s, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, u"tab"_s, tabs->tabText(i));
        // Only the horizontal header is read, one entry per model column. A view with no model is
        // skipped.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int c = 0; c < view->model()->columnCount(); ++c)
                add(w, u"header"_s, view->model()->headerData(c, Qt::Horizontal).toString());
        // Actions are keyed by their own objectName, not the widget's. An action added to several
        // widgets is listed once for each of them.
        for (QAction* action : w->actions()) {
            add(action, u"text"_s, action->text());
            add(action, u"iconText"_s, action->iconText());
            add(action, u"toolTip"_s, action->toolTip());
        }
    }
    return texts;
}

// The texts of the other language that the window shows, with where.
QStringList foreignTextsOf(QWidget& window, bool english)
{
    QStringList found;
    for (const auto& [where, text] : textsOf(window)) {
        // With english true, this looks for the Portuguese side of each translation pair, and the
        // reverse otherwise. Each hit is prefixed with where it was found, so a failure lists its
        // places.
        for (const QString& foreign : Languages::foreignIn(text, english))
            found.append(where % u": "_s % foreign);
    }
    return found;
}

} // namespace

// Each window, under each language, holds no text of the other one; and the
// windows do say something, so that an empty walk cannot pass.
TEST(WindowLanguages, EveryWindowSpeaksTheRunsLanguageOnly)
{
    installWindowFonts();
    // The language scope is declared before the windows, so the windows are built under it and
    // destroyed before it at the end of each pass.
    for (const bool english : {true, false}) {
        const Translation::Scope language(english ? u"en"_s : u"pt_BR"_s);
        ScriptedPrompts prompts;
        TestFolder folder;
        MainWindow main(prompts);
        // The main window's core and the options window share one settings path inside the fresh
        // test folder.
        main.core().setSettingsFile(folder.path(u"Quorvel.ini"_s));
        OptionsWindow options(prompts, folder.path(u"Quorvel.ini"_s), Program::version());
        HelpWindow help(Program::version());
        ConnectionDialog connection({{u"Banco de dados"_s, u"teste"_s}});
        for (QWidget* window : std::initializer_list<QWidget*>{&main, &options, &help, &connection}) {
            window->show();
            // grab() renders the window off screen, which triggers that first paint without
            // waiting for an event loop.
            window->grab(); // the captions that change at the first paint
            // The window's objectName is streamed into the message, so a failure names the window.
            EXPECT_GT(textsOf(*window).size(), 3) << window->objectName().toStdString();
            EXPECT_EQ(foreignTextsOf(*window, english), QStringList())
                << (english ? "English: " : "Portuguese: ") << window->objectName().toStdString();
        }
        // These spot checks prove the translation really switched; the '&' marks the access
        // letter.
        EXPECT_EQ(main.action(u"Abrir"_s)->text(), english ? u"&Open"_s : u"&Abrir"_s);
        EXPECT_EQ(options.tabs()->tabText(0), english ? u"Documentation"_s : u"Documentação"_s);
    }
}
