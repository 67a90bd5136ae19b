// SPDX-License-Identifier: GPL-3.0-or-later
// The modern site: help texts that stay text, anchors and links that
// resolve, a title that is never a placeholder, and a folder replaced whole
// or not at all.
#include "app/BatchMode.h"
#include "app/QuorvelCore.h"
#include "common/QuorvelError.h"
#include "output/HelpMarkup.h"
#include "output/ModernSite.h"
#include "output/NameTable.h"
#include "output/Utf8Html.h"
#include "table/IdentifierTable.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

TEST(HelpMarkup, CommentTextStaysTextButForSimpleTags)
{
    struct Case
    {
        QString help;
        QString html;
    };
    const Case cases[] = {
        {u"Uma TList<Integer> vazia."_s, u"<div class=\"p\">Uma TList&lt;Integer&gt; vazia.</div>\n"_s},
        {u"<script>alert(1)</script>"_s, u"<div class=\"p\">&lt;script&gt;alert(1)&lt;/script&gt;</div>\n"_s},
        {u"<B>negrito</b> e <code>x < y</code>"_s,
         u"<div class=\"p\"><b>negrito</b> e <code>x &lt; y</code></div>\n"_s},
        {u"<a href=\"https://freepascal.org\">FPC</a>"_s,
         u"<div class=\"p\"><a href=\"https://freepascal.org\">FPC</a></div>\n"_s},
        {u"<a href='outra.html#x'>x</a>"_s, u"<div class=\"p\"><a href=\"outra.html#x\">x</a></div>\n"_s},
        {u"<a href=\"javascript:alert(1)\">x</a>"_s,
         u"<div class=\"p\">&lt;a href=&quot;javascript:alert(1)&quot;&gt;x&lt;/a&gt;</div>\n"_s},
        {u"<a href=\"//outro.site/x\">x</a>"_s,
         u"<div class=\"p\">&lt;a href=&quot;//outro.site/x&quot;&gt;x&lt;/a&gt;</div>\n"_s},
        {u"<b onclick=\"x()\">b</b>"_s,
         u"<div class=\"p\">&lt;b onclick=&quot;x()&quot;&gt;b&lt;/b&gt;</div>\n"_s},
        // Tags left open are closed with their paragraph; a stray end shows.
        {u"<i>aberto\r\n</b>solto"_s,
         u"<div class=\"p\"><i>aberto</i></div>\n<div class=\"p\">&lt;/b&gt;solto</div>\n"_s},
        {u"<ul><li>um<li>dois</ul>"_s, u"<div class=\"p\"><ul><li>um<li>dois</li></li></ul></div>\n"_s},
        {u"<li>fora de lista</li>"_s, u"<div class=\"p\">&lt;li&gt;fora de lista&lt;/li&gt;</div>\n"_s},
        {u"um<p>dois</p>"_s, u"<div class=\"p\">um</div>\n<div class=\"p\">dois</div>\n"_s},
        // Paragraphs end at CR LF only; blank ones are dropped, a lone CR stays.
        {u"um\r\n\r\n dois\r\rtrês\r\r\nquatro\r\n"_s,
         u"<div class=\"p\">um</div>\n<div class=\"p\"> dois\r\rtrês\r</div>\n<div class=\"p\">quatro</div>\n"_s},
        {u"\"aspas\" & 'apóstrofos'"_s,
         u"<div class=\"p\">&quot;aspas&quot; &amp; &#39;apóstrofos&#39;</div>\n"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpMarkup::toHtml(c.help), c.html) << c.help.toStdString();
}

TEST(HelpMarkup, DocumentedNamesLinkAsWholeWordsInAnyCase)
{
    const HelpMarkup::Links links{{u"soma"_s, u"UCalc.html#Soma"_s},
                                  {u"tform1.create"_s, u"UForm.html#TForm1.Create"_s},
                                  {u"ucalc"_s, u"UCalc.html"_s}};
    EXPECT_EQ(
        HelpMarkup::toHtml(u"Usa SOMA, não Somatório; veja TForm1.Create e UCalc."_s, links, u"ucalc"_s),
        u"<div class=\"p\">Usa <a href=\"UCalc.html#Soma\">SOMA</a>, não Somatório; veja "
        u"<a href=\"UForm.html#TForm1.Create\">TForm1.Create</a> e UCalc.</div>\n"_s);
    // Not inside code or a link of the comment's own.
    EXPECT_EQ(HelpMarkup::toHtml(u"<code>Soma</code>"_s, links),
              u"<div class=\"p\"><code>Soma</code></div>\n"_s);
}

// Pages are made in UTF-8 as they go: every text must come out as
// QString::toUtf8 would write it, escaped where asked, whatever it holds.
TEST(Utf8Html, WritesWhatToUtf8WritesEscapedWhereAsked)
{
    const QString texts[] = {
        u""_s,
        u"TList<Integer> & \"x\" 'y'"_s,
        u"Conversão, ação <b>é</b>"_s,
        u"emoji \U0001F600 after"_s,
        u"lone "_s + QChar(0xD800) + u" high, lone "_s + QChar(0xDC00) + u" low"_s,
        u"\u2028 line separator \x01 control"_s,
        QString(5000, u'a') + u"ç"_s + QString(5000, u'<'),
    };
    for (const QString& text : texts) {
        Utf8Html plain;
        plain << text;
        EXPECT_EQ(plain.take(), text.toUtf8()) << text.left(40).toStdString();
        Utf8Html escaped;
        escaped.escaped(text);
        EXPECT_EQ(escaped.take(), HelpMarkup::escaped(text).toUtf8()) << text.left(40).toStdString();
    }
    // Every ASCII character at every place of a block the processor
    // narrows eight at a time, in each way of writing.
    QString everyAscii;
    for (int i = 0; i < 1000; ++i)
        everyAscii += QChar(char16_t((i * 7) % 128));
    everyAscii += u"é"_s;
    Utf8Html asIs;
    asIs << everyAscii;
    EXPECT_EQ(asIs.take(), everyAscii.toUtf8());
    Utf8Html escapedAscii;
    escapedAscii.escaped(everyAscii);
    EXPECT_EQ(escapedAscii.take(), HelpMarkup::escaped(everyAscii).toUtf8());
    QString javaScript = u"\""_s;
    for (const QChar c : everyAscii) {
        if (c == u'"' || c == u'\\')
            javaScript += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c == u'<')
            javaScript += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        else
            javaScript += c;
    }
    javaScript += u'"';
    Utf8Html script;
    script.jsString(everyAscii);
    EXPECT_EQ(script.take(), javaScript.toUtf8());
    // A search index string: what JavaScript needs escaped, the rest as is.
    script.jsString(u"a\"b\\c<d\x01"
                    u"e\u2028f\u2029 ação \U0001F600"_s);
    EXPECT_EQ(script.take(),
              QString(u"\"a\\\"b\\\\c\\u003cd\\u0001e\\u2028f\\u2029 ação \U0001F600\""_s).toUtf8());
    Utf8Html mixed;
    mixed << "<p>";
    mixed.escaped(u"a<b"_s).number(-42) << " ";
    mixed.number(0) << " ";
    mixed.number(std::numeric_limits<qint64>::min()) << "</p>";
    EXPECT_EQ(mixed.take(), QByteArray("<p>a&lt;b-42 0 -9223372036854775808</p>"));
    // A buffer used again starts empty, however large the page before it.
    Utf8Html reused;
    reused << QString(100000, u'x');
    EXPECT_EQ(reused.takeCopy().size(), 100000);
    reused << "<p>";
    reused.escaped(u"é"_s) << "</p>";
    EXPECT_EQ(reused.takeCopy(), QByteArray("<p>\xc3\xa9</p>"));
}

// A name links to one page or none: overloads in one unit keep the first
// address, the same name in two units links nowhere, for good.
TEST(HelpMarkup, ANameOfferedByTwoPagesLinksNowhere)
{
    HelpMarkup::Links links;
    links.offer(u"soma"_s, u"A.html"_s, u"Soma"_s);
    links.offer(u"soma"_s, u"A.html"_s, u"Soma-2"_s);
    links.offer(u"conta"_s, u"A.html"_s, u"Conta"_s);
    links.offer(u"conta"_s, u"B.html"_s, u"Conta"_s);
    links.offer(u"conta"_s, u"A.html"_s, u"Conta"_s);
    // Enough names that the table grows several times.
    for (int i = 0; i < 5000; ++i)
        links.offer(u"nome"_s + QString::number(i), u"C.html"_s, u"N"_s + QString::number(i));
    const auto find = [&links](const QString& name) {
        const HelpMarkup::Links::Target* target = links.find(name, NameTable::hashOf(name));
        return target == nullptr ? u"-"_s : target->page + u'#' + target->fragment;
    };
    EXPECT_EQ(find(u"soma"_s), u"A.html#Soma"_s);
    EXPECT_EQ(find(u"conta"_s), u"-"_s);
    EXPECT_EQ(find(u"nome4999"_s), u"C.html#N4999"_s);
    EXPECT_EQ(find(u"nome5000"_s), u"-"_s);
    EXPECT_EQ(find(u"Soma"_s), u"-"_s); // names are looked for lower-cased
}

namespace {

class ModernSiteTest : public ::testing::Test
{
protected:
    void SetUp() override { table.setColumnOrder({IdentifierTable::Unit, IdentifierTable::IdentifierLine}); }

    void add(const QString& unit, const QString& identifier, const QString& name, const QString& type,
             const QString& help, int line)
    {
        table.append(IdentifierRow{unit, identifier, name, type, help, line});
        table.applyColumnOrder();
    }

    QString file(const std::vector<ModernSite::File>& files, const QString& name) const
    {
        for (const ModernSite::File& f : files) {
            if (f.name == name)
                return QString::fromUtf8(f.bytes);
        }
        ADD_FAILURE() << "no file " << name.toStdString();
        return {};
    }

    IdentifierTable table;
    ModernSite site{HtmlFormat(), DocumentationOptions()};
};

} // namespace

TEST_F(ModernSiteTest, DeepLinksCrossLinksAndTheSearchIndex)
{
    add(u"UCalc"_s, u"Calculadora"_s, u"Help Calculadora"_s, u"Help"_s,
        u"Contas simples.\r\nVeja TForm1.Soma."_s, 1);
    add(u"UCalc"_s, u"function TForm1.Soma(a, b: Integer): Integer;"_s, u"TForm1.Soma"_s, u" Integer"_s,
        u"Soma <b>dois</b> números; TList<Integer> não é marcação."_s, 9);
    add(u"UCalc"_s, u"function TForm1.Soma(a: Double): Double; overload;"_s, u"TForm1.Soma"_s, u" Double"_s,
        u"A mesma, em ponto flutuante."_s, 12);
    add(u"index"_s, u"procedure Pagina;"_s, u"Pagina"_s, QString(), u"Usa TForm1.Soma e UCalc."_s, 3);
    site.setUnitFiles({{u"UCalc"_s, u"/src/ucalc.pas"_s}});
    const auto files = site.files({u"Calculadora"_s, u"2.1"_s}, table);

    const QString unit = file(files, u"UCalc.html"_s);
    EXPECT_TRUE(unit.contains(u"<section class=\"entry\" id=\"TForm1.Soma\">"_s));
    EXPECT_TRUE(unit.contains(u"<section class=\"entry\" id=\"TForm1.Soma-2\">"_s));
    EXPECT_TRUE(
        unit.contains(u"<pre class=\"signature\"><code>function TForm1.Soma(a, b: Integer): Integer;"_s));
    EXPECT_TRUE(unit.contains(u"ucalc.pas, linha 9 · <a href=\"#topo\">Topo</a>"_s));
    EXPECT_TRUE(unit.contains(u"TList&lt;Integer&gt; não é marcação"_s));
    EXPECT_TRUE(unit.contains(u"<b>dois</b>"_s));
    // A unit named like a site page gets a page of its own, and links resolve.
    const QString other = file(files, u"index_2.html"_s);
    EXPECT_TRUE(other.contains(u"Usa <a href=\"UCalc.html#TForm1.Soma\">TForm1.Soma</a> e "
                               u"<a href=\"UCalc.html\">UCalc</a>."_s));
    const QString start = file(files, u"index.html"_s);
    EXPECT_TRUE(start.contains(u"<title>Calculadora</title>"_s));
    EXPECT_TRUE(start.contains(u"<span class=\"version\">2.1</span>"_s));
    EXPECT_TRUE(
        start.contains(u"<a href=\"UCalc.html\">UCalc.pas</a><span class=\"summary\">Calculadora</span>"_s));
    EXPECT_TRUE(start.contains(u"<meta charset=\"utf-8\">"_s));
    EXPECT_FALSE(start.contains(u"[APLICAÇÃO]"_s));
    const QString index = file(files, u"indice.html"_s);
    EXPECT_TRUE(index.contains(u"<a href=\"UCalc.html#TForm1.Soma-2\">TForm1.Soma</a>"_s));
    EXPECT_TRUE(index.contains(u"<h2 id=\"letra-P\">P</h2>"_s));
    const QString search = file(files, u"busca-indice.js"_s);
    EXPECT_TRUE(search.contains(
        u"[\"TForm1.Soma\",1,\"TForm1.Soma-2\",\"Rotina\",\"A mesma, em ponto flutuante.\"]"_s))
        << search.toStdString();
    // Nothing from outside the site.
    for (const ModernSite::File& f : files) {
        EXPECT_FALSE(f.bytes.contains("http://")) << f.name.toStdString();
        EXPECT_FALSE(f.bytes.contains("src=\"//")) << f.name.toStdString();
    }
}

// Every entry gets an id of its own, whatever its name: namesakes are
// numbered past the ids a page already has, blanks become '_', and an address
// percent-encodes what is not ASCII.
TEST_F(ModernSiteTest, AnchorsAreUniqueAndTheirAddressesResolve)
{
    add(u"U"_s, u"Calc"_s, u"Help Calc"_s, u"Help"_s, u"Veja soma e ação."_s, 1);
    add(u"U"_s, u"procedure Soma2;"_s, u"Soma-2"_s, QString(), u"Um nome já numerado."_s, 2);
    add(u"U"_s, u"procedure Soma;"_s, u"Soma"_s, QString(), u"A primeira."_s, 3);
    add(u"U"_s, u"procedure Soma(x: Integer);"_s, u"Soma"_s, QString(), u"A segunda."_s, 4);
    add(u"U"_s, u"procedure Ação;"_s, u"Ação"_s, QString(), u"Acentuada."_s, 5);
    add(u"U"_s, u"procedure Minha Rotina;"_s, u"Minha Rotina"_s, QString(), u"Com espaço."_s, 6);
    const auto files = site.files({u"T"_s, QString()}, table);
    const QString unit = file(files, u"U.html"_s);
    const QString index = file(files, u"indice.html"_s);
    struct Case
    {
        QString name;
        QString id;
        QString address;
    };
    const Case cases[] = {
        {u"Calc"_s, u"ajuda-Calc"_s, u"ajuda-Calc"_s},
        {u"Soma-2"_s, u"Soma-2"_s, u"Soma-2"_s},
        {u"Soma"_s, u"Soma"_s, u"Soma"_s},
        {u"Soma"_s, u"Soma-3"_s, u"Soma-3"_s},
        {u"Ação"_s, u"Ação"_s, u"A%C3%A7%C3%A3o"_s},
        {u"Minha Rotina"_s, u"Minha_Rotina"_s, u"Minha_Rotina"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unit.count(u"<section class=\"entry\" id=\""_s + c.id + u"\">"_s), 1) << c.id.toStdString();
        EXPECT_TRUE(index.contains(u"<a href=\"U.html#"_s + c.address + u"\">"_s + c.name + u"</a>"_s))
            << c.address.toStdString();
    }
    // A help text links to the first routine of a name, by its address.
    EXPECT_TRUE(unit.contains(u"Veja <a href=\"U.html#Soma\">soma</a> e "
                              u"<a href=\"U.html#A%C3%A7%C3%A3o\">ação</a>."_s))
        << unit.toStdString();
}

TEST_F(ModernSiteTest, TheFolderIsReplacedWholeOrNotAtAll)
{
    TestFolder folder;
    const QString out = folder.path(u"site"_s);
    add(u"Velha"_s, u"procedure A;"_s, u"A"_s, QString(), u"a"_s, 1);
    site.write(out, {u"T"_s, {}}, table);
    EXPECT_TRUE(QFile::exists(out % u"/Velha.html"_s));
    table.clear();
    add(u"Nova"_s, u"procedure B;"_s, u"B"_s, QString(), u"b"_s, 1);
    site.write(out, {u"T"_s, {}}, table);
    EXPECT_TRUE(QFile::exists(out % u"/Nova.html"_s));
    EXPECT_FALSE(QFile::exists(out % u"/Velha.html"_s)); // the unit that is gone
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{u"site"_s}); // nothing left beside it

    // A folder of other files is never replaced.
    const QString mine = folder.path(u"meus-arquivos"_s);
    folder.write(u"meus-arquivos/tese.odt"_s, "x");
    EXPECT_THROW(site.write(mine, {u"T"_s, {}}, table), QuorvelError);
    EXPECT_TRUE(QFile::exists(mine % u"/tese.odt"_s));

    // A run that cannot write leaves the previous site as it was: here the
    // new folder's place is taken by a file.
    folder.write(u"site.quorvel-novo-"_s % QString::number(::getpid()), "ocupado");
    EXPECT_THROW(site.write(out, {u"T"_s, {}}, table), QuorvelError);
    EXPECT_TRUE(QFile::exists(out % u"/Nova.html"_s));
    EXPECT_TRUE(QFile::exists(out % u"/index.html"_s));
}

namespace {

struct BatchRun
{
    int status;
    QString err;
};

BatchRun batch(const QStringList& args)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = BatchMode::run(QStringList{u"Quorvel"_s} + args, out, err);
    return {status, QString::fromUtf8(err.data())};
}

QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(ModernSiteBatch, StyleTitleAndVersionFromTheCommandLineTheSettingsOrTheProject)
{
    TestFolder folder;
    const QString settings = folder.path(u"Quorvel.ini"_s);
    const QString project = fixture(u"projects/lazarus/cadastro.lpi"_s);
    const QString site = folder.path(u"site"_s);
    const BatchRun bad = batch({u"--html"_s, u"--site-style"_s, u"fancy"_s, project});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(u"--site-style aceita classic ou modern."_s));

    // The project's own title (its .lpi <Title>), no placeholder.
    BatchRun run = batch({u"--settings"_s, settings, u"--html"_s, u"--site-style"_s, u"modern"_s,
                          u"--output"_s, site, project});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(u"Help gravado em "_s % site % u"/index.html\n"_s))
        << run.err.toStdString();
    EXPECT_FALSE(read(site % u"/index.html"_s).contains(u"[APLICA"_s));
    EXPECT_FALSE(QFile::exists(site % u"/index.htm"_s));

    // The command line over everything.
    run = batch({u"--settings"_s, settings, u"--html"_s, u"--force"_s, u"--site-style"_s, u"modern"_s,
                 u"--site-title"_s, u"Meu <Projeto>"_s, u"--site-version"_s, u"3.0"_s, u"--output"_s, site,
                 project});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(read(site % u"/index.html"_s).contains(u"<title>Meu &lt;Projeto&gt;</title>"_s));
    EXPECT_TRUE(read(site % u"/index.html"_s).contains(u"<span class=\"version\">3.0</span>"_s));

    // The settings' style, and their title when it is set.
    folder.write(u"Quorvel.ini"_s,
                 "[opcoes]\r\nEstiloSite=Moderno\r\n[HTML]\r\nAplicacao=Cadastro Geral\r\n");
    const QString other = folder.path(u"outro"_s);
    run = batch({u"--settings"_s, settings, u"--html"_s, u"--output"_s, other, project});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(read(other % u"/index.html"_s).contains(u"<title>Cadastro Geral</title>"_s));
    // --site-style classic wins over the file.
    const QString classic = folder.path(u"classico"_s);
    run = batch({u"--settings"_s, settings, u"--html"_s, u"--site-style"_s, u"classic"_s, u"--output"_s,
                 classic, project});
    EXPECT_TRUE(QFile::exists(classic % u"/index.htm"_s));
    EXPECT_FALSE(QFile::exists(classic % u"/index.html"_s));
}
