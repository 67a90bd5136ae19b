// SPDX-License-Identifier: GPL-3.0-or-later
// The two letter-case rules: the project files' A-to-Z only, and Unicode's
// as QString::toLower gives it, read fast for ASCII names.
#include "common/AsciiCase.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using namespace Qt::Literals::StringLiterals;

TEST(AsciiCase, AppendedLowerCaseIsQtsForEveryKindOfText)
{
    const QString cases[] = {
        QString(),
        u""_s,
        u"soma"_s,
        u"TForm1.Soma"_s,
        u"ABC_XYZ09@[`{"_s, // the characters around A-Z and a-z stay
        u"Ação"_s,
        u"ÇÉÃ.Soma"_s,
        u"Straße ΣΑΣ"_s,       // letters whose lower case is not one step away
        u"\u0130stanbul"_s,    // İ: two characters in lower case
        u"\U00010400x"_s,      // a pair of surrogates (Deseret)
        QString(QChar(0xd801)) // a lone surrogate
    };
    for (const QString& text : cases) {
        const QString before = u"já "_s;
        QString out = before;
        const bool changed = appendLowerCase(out, text);
        EXPECT_EQ(changed, text.toLower() != text) << text.toStdString();
        EXPECT_EQ(out, changed ? before + text.toLower() : before) << text.toStdString();
    }
}

TEST(AsciiCase, ProjectFilesLowerOnlyAToZ)
{
    EXPECT_EQ(lowerAsciiLetters(u"Unit1.PAS"_s), u"unit1.pas"_s);
    EXPECT_EQ(lowerAsciiLetters(u"ÇÉÃ São"_s), u"ÇÉÃ são"_s);
}
