// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/QuorvelError.h"
#include "settings/Colours.h"
#include "settings/IniFile.h"
#include "settings/OptionsState.h"
#include "settings/SettingsFiles.h"
#include "tests/support/Required.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a whole file so tests can compare exact bytes; a file that cannot be opened is recorded as
// a non-fatal failure naming the path, and the comparison that follows then fails as well.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Copies a fixture from the settings fixtures into the test's own folder under the same name and
// returns the copy's path, so a test that writes changes only its copy.
QString copyFixture(const TestFolder& folder, const QString& name)
{
    return folder.write(name, readBytes(fixture(u"settings/"_s % name)));
}

} // namespace

TEST(IniFile, ReadingRules)
{
    // Every reading case below comes from this one fixture, read through readString(section, key,
    // default).
    const IniFile ini(fixture(u"settings/regras.ini"_s));
    struct Case
    {
        const char16_t* section;
        const char16_t* key;
        QString expected;
    };
    // No key in the fixture has this value, so getting it back shows the key was not found, which
    // keeps it apart from a key that is present with an empty value.
    const QString missing = u"<padrão>"_s;
    const Case cases[] = {
        {u"opcoes", u"COrfaos", u"1"_s},                      // names in any case, value trimmed
        {u"OPCOES", u"ajudageral", u"0"_s},                   // a key line may be indented
        {u"HTML", u"Aplicacao", u"Cadastro de Automóveis"_s}, // quotes of a pair go
        {u"HTML", u"Versao", u"2.8"_s},                       // single quotes too, after trimming
        {u"HTML", u"Pasta", u""_s},                           // present but empty: empty, not the default
        {u"HTML", u"Aspas", u"\"meia"_s},                     // a lone quote stays
        {u"HTML", u"Mistura", u"\"x'"_s},                     // quotes that do not match stay
        {u"HTML", u"Igual", u"a=b"_s},                        // the value is after the first '='
        {u"HTML", u"SemIgual", missing},                      // a line without '=' is no key
        {u"HTML", u"Nada", missing},
        {u"FormatoHTML", u"clCab", u"77aadd"_s}, // the first of two keys counts
        {u"ultima", u"lf", u"so"_s},             // lines ended by a lone LF
        {u"Ausente", u"clCab", missing},
    };
    // Section and key are streamed with each failure so the failing case can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, missing), c.expected)
            << QString::fromUtf16(c.section).toStdString() << "/" << QString::fromUtf16(c.key).toStdString();

    // A path with no file behind it reads like an empty file: each key gives the caller's default
    // and nothing is thrown.
    const IniFile none(u"/nao/existe/Quorvel.ini"_s);
    EXPECT_EQ(none.readString(u"opcoes", u"COrfaos", missing), missing);
}

TEST(IniFile, ValuesAreReadUpTo2047Characters)
{
    TestFolder folder;
    // The value is 3000 characters long; reading keeps its first 2047, so a longer value is cut
    // short rather than rejected.
    const QString file = folder.write(u"longo.ini"_s, "[s]\r\nk=" + QByteArray(3000, 'x') + "\r\n");
    EXPECT_EQ(IniFile(file).readString(u"s", u"k", {}).size(), 2047);
}

// Integer text counts, in decimal with an optional sign and in hexadecimal with a 0x, 0X or $
// prefix, and any nonzero value is true. Words, empty text, a bare prefix, a fraction, an inner
// space or a number too large all give the default.
TEST(IniFile, Booleans)
{
    TestFolder folder;
    struct Case
    {
        QByteArray text;
        // nullopt means readBool must return whatever fallback it was given.
        std::optional<bool> expected; // empty: the reader's default
    };
    const Case cases[] = {
        {"1", true},
        {"0", false},
        {"2", true},
        {"-1", true},
        {"+1", true},
        {"0x10", true},
        {"0X0", false},
        {"$1F", true},
        {"-$1", true},
        {"$0", false},
        {"yes", {}},
        {"", {}},
        {"0x", {}},
        {"$", {}},
        {"1.0", {}},
        {"1 0", {}},
        {"99999999999999999", {}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so each IniFile sees only that case's text.
        const QString file = folder.write(u"b.ini"_s, "[opcoes]\r\nCOrfaos=" + c.text + "\r\n");
        const IniFile ini(file);
        // Reading with both fallbacks tells a parsed value from a default. For "yes" the result
        // must follow the fallback, false and then true, while for "2" it must be true both times.
        for (bool fallback : {false, true})
            EXPECT_EQ(ini.readBool(u"opcoes", u"COrfaos", fallback), c.expected.value_or(fallback))
                << c.text.toStdString();
    }
}

TEST(IniFile, WritingTouchesOnlyItsOwnLine)
{
    TestFolder folder;
    const QString file = copyFixture(folder, u"regras.ini"_s);
    const QByteArray before = readBytes(file);
    // The key is given in upper case yet replaces the existing Versao line. That line loses its
    // padding and quotes, and every other byte of the file stays as it was.
    IniFile ini(file);
    ini.writeString(u"HTML", u"VERSAO", u"3.0"_s);
    // expected follows every write, so each later comparison also proves that the earlier edits
    // survived.
    QByteArray expected = before;
    expected.replace("Versao=  '2.8'  \r\n", "Versao=3.0\r\n");
    EXPECT_EQ(readBytes(file), expected);

    // A new key goes at the end of its section, before the blank lines.
    ini.writeString(u"opcoes", u"ProcFunc", u"0"_s);
    // The new key lands right after MySQL=yes, the last key line of [opcoes], and before the blank
    // line that precedes [HTML].
    expected.replace("MySQL=yes\r\n\r\n[HTML]", "MySQL=yes\r\nProcFunc=0\r\n\r\n[HTML]");
    EXPECT_EQ(readBytes(file), expected);

    // A new section goes at the end of the file.
    ini.writeBool(u"conexao", u"Nova", true);
    // writeBool stores true as 1, and an unknown section is appended after everything else with
    // CRLF endings.
    expected += "[conexao]\r\nNova=1\r\n";
    EXPECT_EQ(readBytes(file), expected);

    // The last section's lines keep their lone line feeds.
    ini.writeString(u"ultima", u"lf", u"outro"_s);
    expected.replace("lf=so\n", "lf=outro\n");
    EXPECT_EQ(readBytes(file), expected);
    // A fresh IniFile reads the new value back, so rewriting an LF-ended line kept it readable.
    EXPECT_EQ(IniFile(file).readString(u"ultima", u"lf", {}), u"outro"_s);
}

TEST(IniFile, WritingCreatesTheFileAndNeverSplitsAValue)
{
    TestFolder folder;
    // path() only names a file; the first write creates it.
    const QString file = folder.path(u"novo.ini"_s);
    IniFile ini(file);
    // Each CR or LF inside a value is written as one space, so CRLF becomes two spaces. The
    // embedded [opcoes] text therefore never starts a line of its own.
    ini.writeString(u"HTML", u"Aplicacao", u"linha 1\r\nlinha 2\n[opcoes]\rCOrfaos=1"_s);
    ini.writeString(u"HTML", u"Pasta", u"ÁGUA"_s);
    // The file is written in a single-byte encoding: Á is stored as the byte 0xC1, not as UTF-8.
    EXPECT_EQ(readBytes(file),
              QByteArray("[HTML]\r\nAplicacao=linha 1  linha 2 [opcoes] COrfaos=1\r\nPasta=\xC1GUA\r\n"));
    const IniFile again(file);
    // The flattened value created no [opcoes] section, so the key falls back to the default.
    EXPECT_EQ(again.readString(u"opcoes", u"COrfaos", u"x"_s), u"x"_s);
    EXPECT_EQ(again.readString(u"HTML", u"Pasta", {}), u"ÁGUA"_s);

    // A file without a final line break gets one before the new lines.
    const QString bare = folder.write(u"sem-fim.ini"_s, "[a]\r\nk=v");
    // The file ends right after "k=v". The write first adds CRLF, so the new key does not join the
    // old line.
    IniFile(bare).writeString(u"a", u"n", u"w"_s);
    EXPECT_EQ(readBytes(bare), QByteArray("[a]\r\nk=v\r\nn=w\r\n"));
}

TEST(IniFile, AFailedWriteNamesTheFileAndKeepsEarlierKeys)
{
    TestFolder folder;
    QDir().mkpath(folder.path(u"cfg"_s));
    const QString file = folder.path(u"cfg/Quorvel.ini"_s);
    IniFile ini(file);
    // This first write does reach the disk; the final check reads it back from the renamed folder.
    ini.writeString(u"HTML", u"Aplicacao", u"primeira"_s);
    // The folder goes away and a plain file takes its name: no write can succeed.
    ASSERT_TRUE(QDir().rename(folder.path(u"cfg"_s), folder.path(u"cfg-antes"_s)));
    // A plain file now holds the folder's name, so cfg/Quorvel.ini cannot be created.
    folder.write(u"cfg"_s, "não é pasta");
    try {
        ini.writeString(u"HTML", u"Versao", u"segunda"_s);
        // Reaching this line means the write threw nothing.
        ADD_FAILURE() << "the write did not fail";
    } catch (const QuorvelError& e) {
        // The message is "Unable to write to " followed by the full path the IniFile was built
        // with.
        EXPECT_EQ(e.message(), u"Unable to write to "_s % file);
    }
    EXPECT_EQ(readBytes(folder.path(u"cfg-antes/Quorvel.ini"_s)),
              QByteArray("[HTML]\r\nAplicacao=primeira\r\n"));
}

TEST(IniFile, ABatchReachesTheDiskOnceAndWholeOrNotAtAll)
{
    TestFolder folder;
    QDir().mkpath(folder.path(u"cfg"_s));
    const QString file = folder.path(u"cfg/Quorvel.ini"_s);
    IniFile ini(file);
    ini.writeString(u"HTML", u"Aplicacao", u"antes"_s);
    const QByteArray before = readBytes(file);
    {
        // A Batch keeps writes made through ini in memory until commit, and reads through the same
        // ini already see them.
        IniFile::Batch batch(ini);
        ini.writeString(u"HTML", u"Aplicacao", u"nova"_s);
        ini.writeBool(u"opcoes", u"COrfaos", true);
        EXPECT_EQ(readBytes(file), before); // nothing on disk yet
        EXPECT_EQ(ini.readString(u"HTML", u"Aplicacao", QString()), u"nova"_s);
        // commit writes all of the batch's changes at once, so both sections appear together in
        // the file.
        batch.commit();
    }
    EXPECT_EQ(readBytes(file), QByteArray("[HTML]\r\nAplicacao=nova\r\n[opcoes]\r\nCOrfaos=1\r\n"));

    {
        // A batch destroyed without commit drops its writes, as happens when an exception unwinds
        // its scope.
        IniFile::Batch dropped(ini); // never committed: an exception went past it
        ini.writeString(u"HTML", u"Aplicacao", u"perdida"_s);
    }
    // The in-memory value is back to the last committed one.
    EXPECT_EQ(ini.readString(u"HTML", u"Aplicacao", QString()), u"nova"_s);

    // A commit that cannot write leaves the file and the values as before the batch.
    const QByteArray committed = readBytes(file);
    // This batch lives to the end of the test, so it is still open when the folder is replaced.
    IniFile::Batch failing(ini);
    ini.writeString(u"HTML", u"Versao", u"2"_s);
    ASSERT_TRUE(QDir().rename(folder.path(u"cfg"_s), folder.path(u"cfg-antes"_s)));
    folder.write(u"cfg"_s, "não é pasta");
    EXPECT_THROW(failing.commit(), QuorvelError);
    // The failed commit also undid the batch's write in memory: the key reads as absent again.
    EXPECT_EQ(ini.readString(u"HTML", u"Versao", u"nenhuma"_s), u"nenhuma"_s);
    EXPECT_EQ(readBytes(folder.path(u"cfg-antes/Quorvel.ini"_s)), committed);
}

TEST(IniFile, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole)
{
    SmallFileSystem disk(64);
    // The test is skipped unless the small file system could be mounted.
    REQUIRE_FOR_TEST(disk.isMounted(), "mounting a small tmpfs needs root");
    const QString file = disk.path(u"Quorvel.ini"_s);
    // The old file alone takes over 40 KiB. A write that builds a whole second copy beside it
    // cannot fit.
    const QByteArray old = "[HTML]\r\nAplicacao=" + QByteArray(40 * 1024, 'a') + "\r\n";
    {
        // The block closes the file, so its bytes are complete before IniFile reads them.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(old), old.size());
    }
    IniFile ini(file);
    // The new copy cannot fit beside the old one.
    EXPECT_THROW(ini.writeString(u"HTML", u"Versao", u"1"_s), QuorvelError);
    EXPECT_EQ(readBytes(file), old);
    // After the failed write the old file is unchanged and no partial copy is left in the folder.
    EXPECT_EQ(QDir(disk.path(QString())).entryList(QDir::Files), QStringList{u"Quorvel.ini"_s});
}

TEST(SettingsFiles, NamingRules)
{
    // Only the last extension of the file name is replaced by .ini, or .ini is added when there is
    // none; a dot in a folder name stays.
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/q/Quorvel"_s), u"/opt/q/Quorvel.ini"_s);
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/q.d/Quorvel"_s), u"/opt/q.d/Quorvel.ini"_s);
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/q/Quorvel.exe"_s), u"/opt/q/Quorvel.ini"_s);
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/q/Doc.Tool.bin"_s), u"/opt/q/Doc.Tool.ini"_s);
    // The lower-case command, in any letter case, shares the HTML generator's file.
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/usr/bin/quorvel"_s), u"/usr/bin/Quorvel.ini"_s);
    // The command's own name, in any letter case and with or without .exe, maps to the one
    // fixed-case file. Names that only contain it keep their own.
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/q/QUORVEL.EXE"_s), u"/opt/q/Quorvel.ini"_s);
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/quorvel/quorvel2"_s), u"/opt/quorvel/quorvel2.ini"_s);
    EXPECT_EQ(SettingsFiles::programSettingsPath(u"/opt/q/myquorvel"_s), u"/opt/q/myquorvel.ini"_s);
    // The fixed file name is appended to a folder path that already ends with a slash.
    EXPECT_EQ(SettingsFiles::fixedSettingsPath(u"/opt/q/"_s), u"/opt/q/Quorvel.ini"_s);
}

TEST(Colours, ConversionsBothWays)
{
    // Each two-digit pair is converted separately, as red, green, then blue: 77 is 119, aa is 170
    // and dd is 221.
    const ScreenColour colour = hexToColour(u"77aadd"_s);
    EXPECT_EQ(redOf(colour), 119);
    EXPECT_EQ(greenOf(colour), 170);
    EXPECT_EQ(blueOf(colour), 221);
    EXPECT_EQ(colour >> 24, 0u);
    // colourToHex writes six upper-case digits, two per channel.
    EXPECT_EQ(colourToHex(colour), u"77AADD"_s);
    // The top byte is ignored; 0 and 10 come out as "00" and "0A".
    EXPECT_EQ(colourToHex(rgbColour(0, 10, 255) | 0xFF000000u), u"000AFF"_s);
    EXPECT_EQ(hexToColour(u"77AADDxyz"_s), colour);
    // With five digits the last pair is the single "d", so blue is 13. Characters after the sixth
    // are ignored, as the line above shows.
    EXPECT_EQ(blueOf(hexToColour(u"77aad"_s)), 13);

    struct Bad
    {
        QString text;
        QString message;
    };
    // The message quotes the first pair that fails, with a '$' before it. "77aa" leaves blue
    // empty, giving '$'; "#77aadd" fails on "#7"; "00 000" fails on its middle pair " 0".
    const Bad bad[] = {
        {u"77aa"_s, u"'$' is not a valid integer value"_s},
        {u"#77aadd"_s, u"'$#7' is not a valid integer value"_s},
        {u"7g0000"_s, u"'$7g' is not a valid integer value"_s},
        {u"00 000"_s, u"'$ 0' is not a valid integer value"_s},
        {u""_s, u"'$' is not a valid integer value"_s},
    };
    for (const Bad& b : bad) {
        try {
            hexToColour(b.text);
            ADD_FAILURE() << b.text.toStdString() << " converted";
        } catch (const QuorvelError& e) {
            EXPECT_EQ(e.message(), b.message);
        }
    }
}

TEST(OptionsState, DefaultsWithoutAFileAndSavingRightAway)
{
    TestFolder folder;
    OptionsState options;
    EXPECT_EQ(options.samples[OptionsState::clCab].text, u"Programa v1.1"_s);
    const QString file = folder.path(u"Quorvel.ini"_s);
    // With no file at this path, loading keeps the defaults, and the title is built from the
    // version given.
    options.load(IniFile(file), u"v1.1"_s);
    EXPECT_EQ(options.title, u"Opções - Quorvel (v1.1)"_s);
    EXPECT_FALSE(options.documentation.Orphans);
    EXPECT_TRUE(options.documentation.GeneralHelp && options.documentation.MySQL &&
                options.documentation.ProcFunc);
    EXPECT_EQ(options.Folder, u"HELP"_s);
    EXPECT_EQ(options.samples[OptionsState::clCab].text, u"Programa v1.0"_s);
    EXPECT_EQ(options.samples[OptionsState::clMenu3].background, rgbColour(0xee, 0xee, 0xee));
    EXPECT_EQ(options.samples[OptionsState::clMenu3].font.face, u"Arial"_s);
    EXPECT_EQ(options.samples[OptionsState::clConteudo].font.face, u"Courier"_s);
    EXPECT_EQ(options.samples[OptionsState::clFundoMenu].background, rgbColour(255, 255, 255));

    IniFile ini(file);
    // The first save creates the file.
    options.save(ini);
    const QByteArray written = readBytes(file);
    // The sections come in a fixed order, [opcoes] with six keys, [HTML] with three, then
    // [FormatoHTML] with the colour and font keys.
    EXPECT_TRUE(written.startsWith(
        "[opcoes]\r\nCOrfaos=0\r\nAjudaGeral=1\r\nMySQL=1\r\nProcFunc=1\r\n"
        "Codificacao=auto\r\nEstiloSite=classico\r\n[HTML]\r\nAplicacao=\r\nVersao=\r\nPasta=HELP\r\n"
        "[FormatoHTML]\r\n"
        "clFundoCab=FFFFFF\r\n"));
    EXPECT_TRUE(written.contains("\r\nclCab=77AADD\r\nclFontCab=0000FF\r\nFontCab=Arial\r\n"));
    EXPECT_TRUE(written.endsWith("clConteudo=EEEEEE\r\nclFontConteudo=000000\r\nFontConteudo=Courier\r\n"));
    // Each header and key ends with one CRLF and no blank lines are written, so counting CRLF
    // counts lines.
    EXPECT_EQ(written.count("\r\n"), 3 + 6 + 3 + 22); // three headers and 31 keys
}

TEST(OptionsState, GroupsFollowTheirMember)
{
    // ScriptedPrompts answers choosers from a queue: expectFont and expectColor set what the next
    // chooser returns.
    ScriptedPrompts prompts;
    OptionsState options;
    SampleFont font;
    font.face = u"Verdana"_s;
    font.points = 14;
    font.italic = true;
    font.colour = rgbColour(1, 2, 3);
    prompts.expectFont(font);
    // false opens the font chooser, true the colour chooser. A font chosen for one menu area goes
    // to all four.
    options.labelClicked(OptionsState::clMenu3, false, prompts);
    for (auto r :
         {OptionsState::clMenu1, OptionsState::clMenu2, OptionsState::clMenu3, OptionsState::clMenu4})
        EXPECT_EQ(options.samples[r].font, font);
    // The chooser was offered presets, the first of them Arial.
    EXPECT_EQ(prompts.fontPresets.first().face, u"Arial"_s);

    prompts.expectColor(rgbColour(9, 8, 7));
    // Choosing the background of one menuconteudo area sets all three.
    options.labelClicked(OptionsState::clMenuconteudo2, true, prompts);
    for (auto r :
         {OptionsState::clMenuconteudo1, OptionsState::clMenuconteudo2, OptionsState::clMenuconteudo3})
        EXPECT_EQ(options.samples[r].background, rgbColour(9, 8, 7));

    const ScreenColour menuBefore = options.samples[OptionsState::clMenu1].background;
    prompts.expectColor(rgbColour(1, 1, 1));
    // clMenuTitulo is in no group with the menu areas, so only its own background changes.
    options.labelClicked(OptionsState::clMenuTitulo, true, prompts);
    EXPECT_EQ(options.samples[OptionsState::clMenuTitulo].background, rgbColour(1, 1, 1));
    EXPECT_EQ(options.samples[OptionsState::clMenu1].background, menuBefore);

    // Cancelling a chooser changes nothing.
    const auto before = options.samples;
    // nullopt makes the chooser report a cancel.
    prompts.expectColor(std::nullopt);
    options.labelClicked(OptionsState::clCab, true, prompts);
    prompts.expectFont(std::nullopt);
    options.labelClicked(OptionsState::clCab, false, prompts);
    for (int r = 0; r < OptionsState::AreaCount; ++r) {
        EXPECT_EQ(options.samples[r].background, before[r].background);
        EXPECT_EQ(options.samples[r].font, before[r].font);
    }
    // scriptDone checks that every queued answer was used.
    EXPECT_TRUE(prompts.scriptDone());
}

TEST(OptionsState, ABadColourStopsTheLoadingThere)
{
    TestFolder folder;
    // A valid colour comes first, then a bad one, then another valid one.
    const QString file =
        folder.write(u"ruim.ini"_s, "[HTML]\r\nAplicacao=App\r\n[FormatoHTML]\r\nclFundoCab=123456\r\n"
                                    "clFundoMenu=#ffffff\r\nclCab=000000\r\n");
    OptionsState options;
    try {
        options.load(IniFile(file), u"v1.1"_s);
        ADD_FAILURE() << "the bad colour was accepted";
    } catch (const QuorvelError& e) {
        // The bad pair is "#f", the first pair of "#ffffff".
        EXPECT_EQ(e.message(), u"'$#f' is not a valid integer value"_s);
    }
    // What was read before the bad colour stays loaded, and the colour after it keeps its default.
    EXPECT_EQ(options.Application, u"App"_s);
    EXPECT_EQ(options.samples[OptionsState::clFundoCab].background, hexToColour(u"123456"_s));
    EXPECT_EQ(options.samples[OptionsState::clCab].background,
              OptionsState().samples[OptionsState::clCab].background);
    // The title and the sample text keep their earlier values; loading stopped before it reached
    // them.
    EXPECT_EQ(options.title, u"Opções"_s);
    EXPECT_EQ(options.samples[OptionsState::clCab].text, u"Programa v1.1"_s);
}
