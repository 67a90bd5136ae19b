// SPDX-License-Identifier: GPL-3.0-or-later
#include "harvest/Lexer.h"
#include "harvest/LexerState.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One token as a test sees it: the code Lexer::next returned and the text Lexer::text gives for
// it. The defaulted comparison lets EXPECT_EQ compare whole token lists at once.
struct Lexed
{
    int code;
    QString text;
    bool operator==(const Lexed&) const = default;
};

// Prints a token as (code, "text"), so a failed comparison of two lists shows which token differs.
std::ostream& operator<<(std::ostream& os, const Lexed& t)
{
    return os << "(" << t.code << ", \"" << t.text.toStdString() << "\")";
}

// Every token of `source` up to the end of the text, which is included.
std::vector<Lexed> lexAll(const QString& source)
{
    // One position, one line counter and one Token are carried from call to call, as a caller of
    // Lexer::next must, since each call resumes where the last one stopped.
    std::vector<Lexed> out;
    qsizetype pos = 0;
    int line = 0;
    Token token;
    // The guard caps a run at 10000 tokens: a lexer that stops advancing gives a long, failing
    // list instead of a test that never ends.
    for (int guard = 0; guard < 10000; ++guard) {
        const int code = Lexer::next(source, pos, line, token);
        out.push_back({code, Lexer::text(source, token)});
        // The end-of-text token is pushed before the loop breaks, so every list ends with it; the
        // test loops append {-1, "eof"} to each expected list for this reason.
        if (code == EndOfText)
            break;
    }
    return out;
}

// The expected tokens of one source text, without the end-of-text token, which the test loops add.
struct LexCase
{
    QString source;
    std::vector<Lexed> tokens; // without the final end of text
};

} // namespace

TEST(Lexer, TokenClasses)
{
    // Worth noting below: "3.14" and "1e5" split at the dot and at the letter; a doubled quote
    // inside a literal comes back as one quote ('it''s' gives 'it's'); only lower-case words match
    // reserved words; "(*" is no comment; a surrogate pair is one token and a lone surrogate
    // another; a "//@" inside braces or quotes stays part of them.
    const LexCase cases[] = {
        {u"x:=1;"_s, {{1, u"x"_s}, {7, u":="_s}, {2, u"1"_s}, {3, u";"_s}}},
        {u"3.14"_s, {{2, u"3"_s}, {3, u"."_s}, {2, u"14"_s}}},
        {u"$FF 1e5"_s, {{-2, u"$"_s}, {1, u"FF"_s}, {2, u"1"_s}, {1, u"e5"_s}}},
        {u"#13#10"_s, {{13, u"#13"_s}, {13, u"#10"_s}}},
        {u"# x"_s, {{13, u"#"_s}, {1, u"x"_s}}},
        {u"'it''s' ''"_s, {{12, u"'it's'"_s}, {12, u"''"_s}}},
        {u"'a'''"_s, {{12, u"'a''"_s}}},
        {u"_Valor a_1"_s, {{-2, u"_"_s}, {1, u"Valor"_s}, {1, u"a_1"_s}}},
        {u"Procedure procedure Unit unit Function function in"_s,
         {{1, u"Procedure"_s},
          {0, u"procedure"_s},
          {1, u"Unit"_s},
          {0, u"unit"_s},
          {1, u"Function"_s},
          {0, u"function"_s},
          {0, u"in"_s}}},
        {u"(*x*)"_s, {{3, u"("_s}, {6, u"*"_s}, {1, u"x"_s}, {6, u"*"_s}, {3, u")"_s}}},
        {u"( ) , . : ; @ [ ]"_s,
         {{3, u"("_s},
          {3, u")"_s},
          {3, u","_s},
          {3, u"."_s},
          {3, u":"_s},
          {3, u";"_s},
          {3, u"@"_s},
          {3, u"["_s},
          {3, u"]"_s}}},
        {u"= < > <= <> >= << :="_s,
         {{4, u"="_s},
          {4, u"<"_s},
          {4, u">"_s},
          {4, u"<="_s},
          {4, u"<>"_s},
          {4, u">="_s},
          {7, u"<<"_s},
          {7, u":="_s}}},
        {u"+ - * / a/b"_s,
         {{5, u"+"_s}, {5, u"-"_s}, {6, u"*"_s}, {6, u"/"_s}, {1, u"a"_s}, {6, u"/"_s}, {1, u"b"_s}}},
        {u"\tx ç \" } ^"_s,
         {{-2, u"\t"_s}, {1, u"x"_s}, {-2, u"ç"_s}, {-2, u"\""_s}, {-2, u"}"_s}, {-2, u"^"_s}}},
        // A character beyond the first plane is one token, not two halves.
        {u"x\U0001F600y \xD800"_s, {{1, u"x"_s}, {-2, u"\U0001F600"_s}, {1, u"y"_s}, {-2, u"\xD800"_s}}},
        {u"{ //@ não } x"_s, {{11, u"{ //@ não }"_s}, {1, u"x"_s}}},
        {u"'//@ x' y"_s, {{12, u"'//@ x'"_s}, {1, u"y"_s}}},
        {u"a//b\r\n"_s, {{1, u"a"_s}, {11, u"b"_s}}},
    };
    // Each case gets its end-of-text token before the whole list is compared.
    for (const LexCase& c : cases) {
        std::vector<Lexed> expected = c.tokens;
        expected.push_back({-1, u"eof"_s});
        EXPECT_EQ(lexAll(c.source), expected) << c.source.toStdString();
    }
}

TEST(Lexer, MarkerLinesAndComments)
{
    // A "//@" marker drops the spaces after it but keeps a tab and trailing spaces ("//@    Esta
    // " gives "Esta  "). A space between "//" and "@" makes a plain comment. A brace comment keeps
    // its braces and line breaks, and an unclosed one runs to the end of the text. A marker inside
    // "(* *)" takes the rest of its line.
    const LexCase cases[] = {
        {u"//@ Esta procedure lê o conteúdo da tabela X.\r\n"_s,
         {{52, u"Esta procedure lê o conteúdo da tabela X."_s}}},
        {u"//@Esta\r\n"_s, {{52, u"Esta"_s}}},
        {u"//@    Esta  \r\n"_s, {{52, u"Esta  "_s}}},
        {u"//@\r\n"_s, {{52, u""_s}}},
        {u"//@\tx\r\n"_s, {{52, u"\tx"_s}}},
        {u"// @ x\r\n"_s, {{11, u"@ x"_s}}},
        {u"/// x\r\n"_s, {{11, u"/ x"_s}}},
        {u"//* a\r\n//+ b\r\n//# c\r\n//? d\r\n"_s, {{9, u"a"_s}, {10, u"b"_s}, {51, u"c"_s}, {53, u"d"_s}}},
        {u"//  plain\r\n"_s, {{11, u"plain"_s}}},
        {u"//?x"_s, {{53, u"x"_s}}},
        {u"{a\r\nb\r\nc}"_s, {{11, u"{a\r\nb\r\nc}"_s}}},
        {u"{ unterminated\r\n"_s, {{11, u"{ unterminated\r\n"_s}}},
        {u"(* //@ inside *)\r\n"_s, {{3, u"("_s}, {6, u"*"_s}, {52, u"inside *)"_s}}},
    };
    for (const LexCase& c : cases) {
        std::vector<Lexed> expected = c.tokens;
        expected.push_back({-1, u"eof"_s});
        EXPECT_EQ(lexAll(c.source), expected) << c.source.toStdString();
    }
}

// The quote in "don't" opens a literal that stops at the end of its line, with text "'t *)", so
// the "//?" on the next line is still read as a marker.
TEST(Lexer, AnUnclosedLiteralEndsWithItsLine)
{
    // A stray quote in code the lexer does not take as a comment, (* like this *),
    // must not swallow the documentation below it.
    EXPECT_EQ(
        lexAll(u"(* don't *)\r\n//? Ajuda\r\n"_s),
        (std::vector<Lexed>{
            {3, u"("_s}, {6, u"*"_s}, {1, u"don"_s}, {12, u"'t *)"_s}, {53, u"Ajuda"_s}, {-1, u"eof"_s}}));
    // With no closing quote and no line end, the literal takes the rest of the text.
    EXPECT_EQ(lexAll(u"'abc"_s), (std::vector<Lexed>{{12, u"'abc"_s}, {-1, u"eof"_s}}));
}

// A text of spaces and line breaks alone yields nothing but the end of text, just as the empty
// text does.
TEST(Lexer, EmptyAndBlankTextsEndAtOnce)
{
    for (const QString& source : {u""_s, u"   \r\n\r\n  \r\n"_s}) {
        EXPECT_EQ(lexAll(source), (std::vector<Lexed>{{-1, u"eof"_s}}));
    }
}

// Calls past the end keep returning EndOfText with text "eof", leaving the position at the text's
// size and the line count unchanged.
TEST(Lexer, KeepsReturningTheEndOfText)
{
    const QString source = u"x\r\n"_s;
    qsizetype pos = 0;
    int line = 0;
    Token token;
    Lexer::next(source, pos, line, token);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Lexer::next(source, pos, line, token), EndOfText);
        EXPECT_EQ(Lexer::text(source, token), u"eof"_s);
        EXPECT_EQ(pos, source.size());
    }
    // The one carriage return after "x" is counted once, not again on each repeated call at the
    // end.
    EXPECT_EQ(line, 1);
}

// The line counter is zero-based: it counts carriage returns passed, so a marker on the third line
// reads as 2.
TEST(Lexer, CountsCarriageReturnsItPasses)
{
    // Line 3 holds the marker: two line breaks stand before it.
    const QString source = u"unit X;\r\n\r\n//? Ajuda Geral\r\n"_s;
    qsizetype pos = 0;
    int line = 0;
    Token token;
    int code = 0;
    // The assertion inside the loop stops the test if the text ends before the marker is found.
    while ((code = Lexer::next(source, pos, line, token)) != HelpMarker)
        ASSERT_NE(code, EndOfText);
    EXPECT_EQ(line, 2);
    // A comment token leaves the position on its line's carriage return.
    EXPECT_EQ(source[pos], u'\r');

    // A brace comment over three lines adds two while it is read; the line
    // break after it is counted once, by the next token.
    const QString brace = u"{a\r\nb\r\nc}\r\nx"_s;
    pos = 0;
    line = 0;
    Lexer::next(brace, pos, line, token);
    EXPECT_EQ(line, 2);
    Lexer::next(brace, pos, line, token);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(Lexer::text(brace, token), u"x"_s);
}

// The lookup is exact and case-sensitive, with indexes from 1; 0 means no reserved word, including
// for the empty text, a capitalised word and a word extended past a reserved one ("inn").
TEST(Lexer, ReservedWordTable)
{
    EXPECT_EQ(Lexer::reservedWordIndex(u"unit"), 1);
    EXPECT_EQ(Lexer::reservedWordIndex(u"procedure"), 7);
    EXPECT_EQ(Lexer::reservedWordIndex(u"function"), 8);
    EXPECT_EQ(Lexer::reservedWordIndex(u"var"), 34);
    EXPECT_EQ(Lexer::reservedWordIndex(u"in"), 39);
    EXPECT_EQ(Lexer::reservedWordIndex(u"Procedure"), 0);
    EXPECT_EQ(Lexer::reservedWordIndex(u"PROCEDURE"), 0);
    EXPECT_EQ(Lexer::reservedWordIndex(u"inn"), 0);
    EXPECT_EQ(Lexer::reservedWordIndex(u""), 0);
    // Every word of the table is found at its own index.
    for (int i = 1; i <= Lexer::kReservedWordCount; ++i)
        EXPECT_EQ(Lexer::reservedWordIndex(Lexer::reservedWord(i)), i);
}

TEST(Lexer, NextTokenKeepsTheWorkingState)
{
    // LexerState keeps the line, the token code and the token text between calls; the caller owns
    // the position and passes it to every call.
    LexerState lexer;
    const QString text = u"a\r\n'x''y'\r\n"_s;
    qsizetype position = 0;
    EXPECT_EQ(lexer.nextToken(text, position), Identifier);
    EXPECT_EQ(lexer.tokenText(), u"a"_s);
    EXPECT_EQ(lexer.nextToken(text, position), StringLiteral);
    EXPECT_EQ(lexer.tokenText(), u"'x'y'"_s);
    // The first line break has been passed by the time the literal is read, so the line is 1.
    EXPECT_EQ(lexer.currentLine(), 1);
    EXPECT_EQ(lexer.nextToken(text, position), EndOfText);
    EXPECT_EQ(lexer.tokenText(), u"eof"_s);
    // The end of the text leaves the code of the last real token.
    EXPECT_EQ(lexer.tokenCode(), StringLiteral);
    // The final line break is counted while the end of text is reached, giving 2.
    EXPECT_EQ(lexer.currentLine(), 2);
}
