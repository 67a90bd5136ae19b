// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuorvelCore.h"
#include "common/QuorvelError.h"
#include "common/UnitPath.h"
#include "table/IdentifierTable.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets fresh scripted prompts, a core wired to them and a temporary folder. Members are
// built in declaration order, so prompts must stay declared before core, which takes it by
// reference.
class Opening : public ::testing::Test
{
protected:
    // Shorthand for the second field of each row of the core's table, in table order. Rows built
    // in the tests put the identifier text there.
    QStringList identifiers() const { return identifiersOf(core.identifiers()); }

    ScriptedPrompts prompts;
    QuorvelCore core{prompts};
    TestFolder folder;
};

} // namespace

// The program file is read to its end first, and only then is each unit named with an "in" path
// harvested, in the order of the uses clause. Forms has no path, so it gives no file and no
// progress step.
TEST_F(Opening, ProjectHarvestsItsUnitsInOrderWithTheirTrace)
{
    folder.writeSource(u"proj/UPrincipal.pas"_s, u"//? principal\n"_s);
    folder.writeSource(u"proj/UDados.pas"_s, u"//? dados\n"_s);
    const QString dpr =
        folder.writeSource(u"proj/Projeto.dpr"_s, u"program Projeto;\n"
                                                  u"//? do programa\n"
                                                  u"uses\n"
                                                  u"  Forms,\n"
                                                  u"  UPrincipal in 'UPrincipal.pas',\n"
                                                  u"  UDados in 'UDados.pas' {DataModule1: TDataModule};\n"
                                                  u"begin\n"
                                                  u"  Application.Title := 'Título';\n"
                                                  u"end.\n"_s);
    core.setColumnOrder({IdentifierTable::IdentifierLine});
    core.openFile(dpr);
    // The program's own marked comment is documented too, named by its heading.
    EXPECT_EQ(identifiers(), (QStringList{u"principal"_s, u"dados"_s, u"do programa"_s}));
    EXPECT_EQ(core.identifiers().row(2).unit, u"Projeto"_s);
    EXPECT_TRUE(prompts.messages.isEmpty());

    const QStringList trace = core.traceLog().lines();
    // Guards the indexing of trace[0] below.
    ASSERT_GE(trace.size(), 4);
    EXPECT_EQ(trace[0], u"DPR ret(1) : \"program\""_s);
    EXPECT_TRUE(trace.contains(u"DPR ret(53) : \"do programa\""_s));
    EXPECT_TRUE(trace.contains(u"DPR ret(12) : \"'UPrincipal.pas'\""_s));
    const qsizetype firstUnitLine = trace.indexOf(u"PAS ret(53) : \"principal\""_s);
    const qsizetype secondUnitLine = trace.indexOf(u"PAS ret(53) : \"dados\""_s);
    // Every unit entry comes after the program's end-of-file entry, so the whole project is read
    // before any unit is.
    EXPECT_GT(firstUnitLine, trace.indexOf(u"DPR ret(-1) : \"eof\""_s));
    EXPECT_GT(secondUnitLine, firstUnitLine);
    // One progress step for each of the two files opened, and the progress is closed once at the
    // end.
    EXPECT_EQ(prompts.progressFiles.size(), 2);
    EXPECT_EQ(prompts.progressEnds, 1);
}

// Paths are taken relative to the project's folder. They match per component in any letter case,
// with either separator. A unit listed twice is harvested twice. A file that is not a unit gives
// no row and no message. Each missing file gives one message.
TEST_F(Opening, UnitPathsMatchFoldersAndLetterCaseAndRepeat)
{
    folder.writeSource(u"p/Fontes/UClientes.PAS"_s, u"//? clientes\n"_s);
    folder.writeSource(u"p/sub/UUtil.pas"_s, u"//? util\n"_s);
    folder.writeSource(u"p/outro.txt"_s, u"//? não é unit\n"_s);
    const QString dpr = folder.writeSource(u"p/P.dpr"_s, u"uses\n"
                                                         u"  UClientes in 'fontes\\UClientes.PAS',\n"
                                                         u"  UUtil in 'SUB/uutil.pas',\n"
                                                         u"  Outro in 'outro.txt',\n"
                                                         u"  UUtil in 'sub\\UUtil.pas',\n"
                                                         u"  Falta in 'falta.pas',\n"
                                                         u"  Falta2 in 'nada\\falta.pas';\n"_s);
    // The current directory plays no part.
    const QString before = QDir::currentPath();
    // Pointing the current directory elsewhere shows that resolution starts from the project's
    // folder. It is put back so later tests see the original directory.
    QDir::setCurrent(QDir::tempPath());
    core.openFile(dpr);
    QDir::setCurrent(before);
    // util appears twice because UUtil is listed twice; outro.txt adds nothing.
    EXPECT_EQ(identifiers(), (QStringList{u"clientes"_s, u"util"_s, u"util"_s}));
    EXPECT_EQ(prompts.messages, (QStringList{u"O arquivo indicado não pôde ser aberto."_s,
                                             u"O arquivo indicado não pôde ser aberto."_s}));
}

// An exact-name match wins. Failing that, the first case-insensitive match in byte order wins:
// "UNIT.pas" beats "Unit.pas" because 'N' (0x4E) sorts before 'n' (0x6E). When nothing matches,
// the joined path comes back unchanged.
TEST_F(Opening, ResolvingPrefersTheExactNameThenByteOrder)
{
    folder.write(u"r/UNIT.pas"_s, "");
    folder.write(u"r/Unit.pas"_s, "");
    const QString base = folder.path(u"r"_s);
    EXPECT_EQ(UnitPath::resolve(base, u"unit.pas"_s), base % u"/UNIT.pas"_s);
    EXPECT_EQ(UnitPath::resolve(base, u"Unit.pas"_s), base % u"/Unit.pas"_s);
    folder.write(u"r/unit.pas"_s, "");
    EXPECT_EQ(UnitPath::resolve(base, u"unit.pas"_s), base % u"/unit.pas"_s);
    EXPECT_EQ(UnitPath::resolve(base, u"nada.pas"_s), base % u"/nada.pas"_s);

    // Only the last path component counts, after either separator. With no dot there the result is
    // empty, and with several dots only the last one counts.
    EXPECT_EQ(UnitPath::extension(u"a/b.c/d"_s), u""_s);
    EXPECT_EQ(UnitPath::extension(u"a\\b.c\\d.PAS"_s), u".PAS"_s);
    EXPECT_EQ(UnitPath::extension(u"x.tar.dpr"_s), u".dpr"_s);
}

// .DPR counts as a project just as .dpr does. With no program heading, the program's own rows take
// the file's base name, "a". A program with no marked comment adds no rows and shows no message.
TEST_F(Opening, AProjectsExtensionCountsInAnyLetterCase)
{
    const QString source = u"//? no projeto\nuses X in 'x.pas';\n"_s;
    folder.writeSource(u"x.pas"_s, u"//? unit x\n"_s);
    core.openFile(folder.writeSource(u"a.dpr"_s, source));
    // The program file's own comment too, named after the file: no heading.
    EXPECT_EQ(identifiers(), (QStringList{u"unit x"_s, u"no projeto"_s}));
    EXPECT_EQ(core.identifiers().row(1).unit, u"a"_s);
    // Each opening appends to the table, so the table is cleared to check each file on its own.
    core.identifiers().clear();
    core.openFile(folder.writeSource(u"b.DPR"_s, source));
    EXPECT_EQ(identifiers(), (QStringList{u"unit x"_s, u"no projeto"_s}));
    core.identifiers().clear();
    core.openFile(folder.writeSource(u"c.dpr"_s, u"program Vazio;\nbegin\nend.\n"_s));
    EXPECT_TRUE(identifiers().isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// runOpen asks for a file and appends its rows. runNew empties the table and the document first
// and then asks, so even when it is cancelled, everything ends empty.
TEST_F(Opening, OpenAndNewWithTheDialog)
{
    const QString a = folder.writeSource(u"a.pas"_s, u"//? a\n"_s);
    const QString b = folder.writeSource(u"b.pas"_s, u"//? b\n"_s);

    // Queues the file the next dialog returns; std::nullopt stands for Cancel.
    prompts.expectFile(a);
    core.runOpen();
    EXPECT_EQ(prompts.dialogTitles.last(), u"Projeto a ser documentado ..."_s);
    // The two filters of old first, then every project kind and every unit kind.
    EXPECT_EQ(prompts.dialogFilters.last().size(), 4);
    EXPECT_TRUE(prompts.dialogFilters.last()[0].contains(u"(*.dpr)"_s));
    EXPECT_TRUE(prompts.dialogFilters.last()[1].contains(u"(*.pas)"_s));
    EXPECT_TRUE(prompts.dialogFilters.last()[2].contains(u"*.lpi"_s));
    EXPECT_TRUE(prompts.dialogFilters.last()[3].contains(u"*.pp"_s));

    // Cancelling changes nothing, not even the trace.
    const QStringList trace = core.traceLog().lines();
    prompts.expectFile(std::nullopt);
    core.runOpen();
    EXPECT_EQ(core.traceLog().lines(), trace);

    prompts.expectFile(b);
    core.runOpen();
    EXPECT_EQ(identifiers(), (QStringList{u"a"_s, u"b"_s}));

    prompts.expectFile(b);
    core.runNew();
    // runNew drops a's row before it opens b.
    EXPECT_EQ(identifiers(), (QStringList{u"b"_s}));

    prompts.expectFile(std::nullopt);
    core.runNew();
    EXPECT_TRUE(identifiers().isEmpty());
    EXPECT_TRUE(core.documentLines().isEmpty());
    // Every queued answer was consumed, so each command asked exactly once.
    EXPECT_TRUE(prompts.scriptDone());
}

TEST_F(Opening, AMissingChosenFileStillAppliesTheOrdering)
{
    core.identifiers().append(IdentifierRow{u"B"_s, u"b"_s, {}, {}, {}, 1});
    core.identifiers().append(IdentifierRow{u"A"_s, u"a"_s, {}, {}, {}, 2});
    core.setColumnOrder({IdentifierTable::IdentifierLine});
    prompts.expectFile(folder.path(u"nada.pas"_s));
    core.runOpen();
    EXPECT_EQ(prompts.messages, (QStringList{u"O arquivo indicado não pôde ser aberto."_s}));
    EXPECT_EQ(identifiers(), (QStringList{u"b"_s, u"a"_s}));
}

// The Yes given once to the orphan-comment question is kept across runNew. Reopening the same file
// asks nothing and adds its single row again.
TEST_F(Opening, StandingAnswersSurviveNew)
{
    const QString a = folder.writeSource(u"a.pas"_s, u"//* órfão\n"_s);
    prompts.expect(Topic::OrphanComment, Answer::Yes);
    prompts.expectFile(a);
    core.runOpen();
    prompts.expectFile(a);
    core.runNew();
    EXPECT_EQ(prompts.questions.size(), 1); // the orphan opened again: no question
    EXPECT_EQ(core.identifiers().rowCount(), 1);
}

TEST_F(Opening, AFileThatCannotBeReadEndsTheCommandKeepingEarlierRows)
{
    // Even root cannot read this file: the kernel answers every read with EIO.
    folder.writeSource(u"ok.pas"_s, u"//? antes\n"_s);
    // The link gives a path whose open may succeed but whose read fails.
    ASSERT_TRUE(QFile::link(u"/proc/self/mem"_s, folder.path(u"ruim.pas"_s)));
    folder.writeSource(u"depois.pas"_s, u"//? depois\n"_s);
    const QString dpr =
        folder.writeSource(u"p.dpr"_s, u"uses A in 'ok.pas', B in 'ruim.pas', C in 'depois.pas';\n"_s);
    // The read error leaves openFile as a QuorvelError. ok.pas's row stays, and depois.pas is
    // never reached.
    EXPECT_THROW(core.openFile(dpr), QuorvelError);
    EXPECT_EQ(prompts.progressEnds, 1); // no progress dialog left behind the error box
    EXPECT_EQ(identifiers(), (QStringList{u"antes"_s}));
    // Opened directly, the same file's error message names the file.
    try {
        core.openFile(folder.path(u"ruim.pas"_s));
    } catch (const QuorvelError& e) {
        EXPECT_TRUE(e.message().startsWith(u"Cannot read file \""_s)) << e.message().toStdString();
    }
}

TEST_F(Opening, CellClickPutsTheValueInTheCellText)
{
    // Before any click, the cell text holds its initial value.
    EXPECT_EQ(core.cellText(), u"Memo2"_s);
    core.identifiers().append(IdentifierRow{u"U"_s, u"x"_s, u"n"_s, {}, {}, 42});
    core.gridCellClicked(0, IdentifierTable::IdentifierLine);
    EXPECT_EQ(core.cellText(), u"42"_s);
    core.gridCellClicked(0, IdentifierTable::Unit);
    EXPECT_EQ(core.cellText(), u"U"_s);
}

// A Cancel during a project's opening stops the harvest after the unit being
// read: the rows before stay, in the table's ordering, and the command ends.
TEST_F(Opening, CancelKeepsTheRowsBeforeIt)
{
    folder.writeSource(u"a.pas"_s, u"unit UA;\n//? a\n"_s);
    folder.writeSource(u"b.pas"_s, u"unit UB;\n//? b\n"_s);
    folder.writeSource(u"c.pas"_s, u"unit UC;\n//? c\n"_s);
    const QString project =
        folder.writeSource(u"p.dpr"_s, u"uses C in 'c.pas', A in 'a.pas', B in 'b.pas';\n"_s);
    // Rows are ordered by unit name: UA, UB, UC.
    core.setColumnOrder({IdentifierTable::Unit});
    // c.pas is first in the uses clause, so it is the only unit kept.
    prompts.cancelAfter(2); // pressed while the first unit was read
    core.openFile(project);
    EXPECT_EQ(identifiers(), QStringList{u"c"_s});
    EXPECT_TRUE(core.openingCancelled());
    EXPECT_EQ(prompts.progressEnds, 1);

    // The next opening runs in full.
    prompts.cancelAfter(-1);
    core.openFile(project);
    EXPECT_FALSE(core.openingCancelled());
    // The second opening adds its three rows to the c row kept from the first. Ordered by unit,
    // UA, UB, UC, UC gives a, b, c, c.
    EXPECT_EQ(identifiers(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"c"_s}));
}
