// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionsState.h"

#include "settings/IniFile.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

using R = OptionsState::SampleArea;

// Colours of the built-in state.
constexpr ScreenColour kInactiveCaption = rgbColour(191, 205, 219); // the inactive title bar
// The sample labels that stand for text get this background, while the four background labels get
// kInactiveCaption.
constexpr ScreenColour kSkyBlue = rgbColour(166, 202, 240);
constexpr ScreenColour kBlue = rgbColour(0, 0, 255);
constexpr ScreenColour kPurple = rgbColour(128, 0, 128);
constexpr ScreenColour kWindowText = rgbColour(0, 0, 0);

// One row per label: name is what name() returns; hint and both texts are untranslated source
// strings, passed to QCoreApplication::translate when used.
struct AreaInfo
{
    QStringView name;
    const char* hint;       // translated
    const char* textBefore; // sample text before loading; translated
    const char* textAfter;  // sample text once loaded; translated
};

// Indexed by SampleArea, so the rows must follow the enum's order; the numbered menu names are not
// keys of section FormatoHTML.
constexpr AreaInfo kAreas[OptionsState::AreaCount] = {
    {u"clFundoCab", QT_TRANSLATE_NOOP("OptionsState", "Fundo do Cabeçalho"), "", ""},
    {u"clFundoMenu", QT_TRANSLATE_NOOP("OptionsState", "Fundo do Menu Principal"), "", ""},
    {u"clFundoMenuconteudo", QT_TRANSLATE_NOOP("OptionsState", "Fundo do Menu da Ajuda"), "", ""},
    {u"clFundoConteudo", QT_TRANSLATE_NOOP("OptionsState", "Fundo Ajuda"), "", ""},
    {u"clCab", QT_TRANSLATE_NOOP("OptionsState", "Cabeçalho (Botão esq: FUNDO; Botão dir: FONTE)"),
     "Programa v1.1", "Programa v1.0"},
    {u"clMenuTitulo", QT_TRANSLATE_NOOP("OptionsState", "Título Menu (Botão esq: FUNDO; Botão dir: FONTE)"),
     "UNITS", "UNITS"},
    {u"clMenu1", QT_TRANSLATE_NOOP("OptionsState", "Item Menu (Botão esq: FUNDO; Botão dir: FONTE)"),
     "Unit1.pas", "Unit1.pas"},
    {u"clMenu2", QT_TRANSLATE_NOOP("OptionsState", "Item Menu (Botão esq: FUNDO; Botão dir: FONTE)"),
     "Unit2.pas", "Unit2.pas"},
    {u"clMenu3", QT_TRANSLATE_NOOP("OptionsState", "Item Menu (Botão esq: FUNDO; Botão dir: FONTE)"),
     "Unit3.pas", "Unit3.pas"},
    {u"clMenu4", QT_TRANSLATE_NOOP("OptionsState", "Item Menu (Botão esq: FUNDO; Botão dir: FONTE)"),
     "Unit4.pas", "Unit4.pas"},
    {u"clMenuconteudo1",
     QT_TRANSLATE_NOOP("OptionsState", "Item Menu Ajuda (Botão esq: FUNDO; Botão dir: FONTE)"),
     QT_TRANSLATE_NOOP("OptionsState", "Ajuda"), QT_TRANSLATE_NOOP("OptionsState", "Ajuda")},
    {u"clMenuconteudo2",
     QT_TRANSLATE_NOOP("OptionsState", "Item Menu Ajuda (Botão esq: FUNDO; Botão dir: FONTE)"), "Proc.",
     "Proc."},
    {u"clMenuconteudo3",
     QT_TRANSLATE_NOOP("OptionsState", "Item Menu Ajuda (Botão esq: FUNDO; Botão dir: FONTE)"), "Tab.",
     "Tab."},
    {u"clConteudoTitulo",
     QT_TRANSLATE_NOOP("OptionsState", "Identificador da Ajuda (Botão esq: FUNDO; Botão dir: FONTE)"),
     "Proc.1", "Proc.1"},
    {u"clConteudo", QT_TRANSLATE_NOOP("OptionsState", "Ajuda (Botão esq: FUNDO; Botão dir: FONTE)"),
     QT_TRANSLATE_NOOP("OptionsState", "Esta procedure é responsável por..."),
     QT_TRANSLATE_NOOP("OptionsState", "Esta Procedure é responsável por ...")},
};

// The font is neither bold nor underlined unless asked.
SampleFont font(const char16_t* face, int points, ScreenColour colour, bool bold = false,
                bool underline = false)
{
    SampleFont f;
    f.face = QString::fromUtf16(face);
    f.points = points;
    f.colour = colour;
    f.bold = bold;
    f.underline = underline;
    return f;
}

} // namespace

// For a text label the rows run background colour, font colour, font face, and load and save tell
// them apart by the key's prefix. Only the first label of each menu group appears here. Defaults
// are lower-case hexadecimal; colourToHex writes upper case.
const std::array<HtmlFormatEntry, 22> kHtmlFormatEntries = {{
    {HtmlFormatKey::clFundoCab, u"clFundoCab", u"ffffff", R::clFundoCab},
    {HtmlFormatKey::clFundoMenu, u"clFundoMenu", u"ffffff", R::clFundoMenu},
    {HtmlFormatKey::clFundoMenuconteudo, u"clFundoMenuconteudo", u"ffffff", R::clFundoMenuconteudo},
    {HtmlFormatKey::clFundoConteudo, u"clFundoConteudo", u"ffffff", R::clFundoConteudo},
    {HtmlFormatKey::clCab, u"clCab", u"77aadd", R::clCab},
    {HtmlFormatKey::clFontCab, u"clFontCab", u"0000ff", R::clCab},
    {HtmlFormatKey::FontCab, u"FontCab", u"Arial", R::clCab},
    {HtmlFormatKey::clMenuTitulo, u"clMenuTitulo", u"77aadd", R::clMenuTitulo},
    {HtmlFormatKey::clFontMenuTitulo, u"clFontMenuTitulo", u"0000ff", R::clMenuTitulo},
    {HtmlFormatKey::FontMenuTitulo, u"FontMenuTitulo", u"Arial", R::clMenuTitulo},
    {HtmlFormatKey::clMenu, u"clMenu", u"eeeeee", R::clMenu1},
    {HtmlFormatKey::clFontMenu, u"clFontMenu", u"0000ff", R::clMenu1},
    {HtmlFormatKey::FontMenu, u"FontMenu", u"Arial", R::clMenu1},
    {HtmlFormatKey::clMenuconteudo, u"clMenuconteudo", u"eeeeee", R::clMenuconteudo1},
    {HtmlFormatKey::clFontMenuconteudo, u"clFontMenuconteudo", u"0000ff", R::clMenuconteudo1},
    {HtmlFormatKey::FontMenuconteudo, u"FontMenuconteudo", u"Arial", R::clMenuconteudo1},
    {HtmlFormatKey::clConteudoTitulo, u"clConteudoTitulo", u"eeeeee", R::clConteudoTitulo},
    {HtmlFormatKey::clFontConteudoTitulo, u"clFontConteudoTitulo", u"000000", R::clConteudoTitulo},
    {HtmlFormatKey::FontConteudoTitulo, u"FontConteudoTitulo", u"Courier", R::clConteudoTitulo},
    {HtmlFormatKey::clConteudo, u"clConteudo", u"eeeeee", R::clConteudo},
    {HtmlFormatKey::clFontConteudo, u"clFontConteudo", u"000000", R::clConteudo},
    {HtmlFormatKey::FontConteudo, u"FontConteudo", u"Courier", R::clConteudo},
}};

// Folder starts as "HELP", the same fallback load uses.
OptionsState::OptionsState() : title(QCoreApplication::translate("OptionsState", "Opções")), Folder(u"HELP"_s)
{
    for (int r = 0; r < AreaCount; ++r) {
        Sample& a = samples[r];
        a.text = QCoreApplication::translate("OptionsState", kAreas[r].textBefore);
        // The four background labels take the inactive title bar colour, and all others sky blue.
        a.background = isBackground(SampleArea(r)) ? kInactiveCaption : kSkyBlue;
        // Every label starts with the window's font; the lines below override it for the labels
        // that stand for text.
        a.font = font(u"Tahoma", 8, kWindowText); // the window's own font
    }
    samples[clCab].font = font(u"Arial", 12, kBlue, true);
    samples[clMenuTitulo].font = font(u"Arial", 10, kBlue, true);
    // The seven menu items get one underlined purple font, so both groups start uniform.
    for (SampleArea r :
         {clMenu1, clMenu2, clMenu3, clMenu4, clMenuconteudo1, clMenuconteudo2, clMenuconteudo3})
        samples[r].font = font(u"Arial", 10, kPurple, false, true);
    samples[clConteudoTitulo].font = font(u"Courier", 10, kWindowText, true);
    samples[clConteudo].font = font(u"Courier", 10, kWindowText);
}

// area must lie below AreaCount, since it indexes kAreas directly.
QString OptionsState::name(SampleArea area)
{
    return kAreas[area].name.toString();
}

QString OptionsState::hint(SampleArea area)
{
    return QCoreApplication::translate("OptionsState", kAreas[area].hint);
}

// The ranges rely on each group's members being consecutive in SampleArea.
QList<OptionsState::SampleArea> OptionsState::group(SampleArea area)
{
    if (area >= clMenu1 && area <= clMenu4)
        return {clMenu1, clMenu2, clMenu3, clMenu4};
    if (area >= clMenuconteudo1 && area <= clMenuconteudo3)
        return {clMenuconteudo1, clMenuconteudo2, clMenuconteudo3};
    return {area};
}

void OptionsState::load(const IniFile& ini, const QString& programVersion)
{
    // An unknown or absent key in section opcoes keeps its default.
    documentation = DocumentationOptions::read(ini);
    // Application and Version fall back to empty text, and Folder to "HELP".
    Application = ini.readString(u"HTML", u"Aplicacao", QString());
    Version = ini.readString(u"HTML", u"Versao", QString());
    Folder = ini.readString(u"HTML", u"Pasta", u"HELP"_s);

    for (const HtmlFormatEntry& k : kHtmlFormatEntries) {
        const QString value = ini.readString(u"FormatoHTML", k.key, k.fallback.toString());
        Sample& a = samples[k.area];
        // "clFont" is tested first because every clFont key also starts with "cl"; in the other
        // order, font colours would land in the background.
        if (k.key.startsWith(u"clFont"))
            a.font.colour = hexToColour(value);
        else if (k.key.startsWith(u"cl"))
            a.background = hexToColour(value);
        else
            a.font.face = value;
        // The other members of a group take the first one's colour and font.
        if (k.key == u"FontMenu" || k.key == u"FontMenuconteudo") {
            // The Font key is the last of its label's three rows, so the background, font colour
            // and face are all loaded by now. The other members receive the first member's whole
            // font, its points, bold and underline included.
            const QList<SampleArea> members = group(k.area);
            for (SampleArea m : members.mid(1)) {
                samples[m].background = a.background;
                samples[m].font = a.font;
            }
        }
    }
    // The program version, in parentheses, is appended to the title as it stands.
    title += u" - Quorvel ("_s % programVersion % u')';
    // Once loaded, each label shows its after-loading sample text.
    for (int r = 0; r < AreaCount; ++r)
        samples[r].text = QCoreApplication::translate("OptionsState", kAreas[r].textAfter);
}

void OptionsState::save(IniFile& ini) const
{
    // All writes share one batch, so the file is replaced once, at commit; until then nothing
    // reaches the disk.
    IniFile::Batch batch(ini);
    documentation.write(ini);
    ini.writeString(u"HTML", u"Aplicacao", Application);
    ini.writeString(u"HTML", u"Versao", Version);
    ini.writeString(u"HTML", u"Pasta", Folder);
    // Each label writes only colours and face; points, bold and underline are never saved. For a
    // group, only the member named in the entries is written.
    for (const HtmlFormatEntry& k : kHtmlFormatEntries) {
        const Sample& a = samples[k.area];
        QString value;
        // The prefix tests run in the same order as in load.
        if (k.key.startsWith(u"clFont"))
            value = colourToHex(a.font.colour);
        else if (k.key.startsWith(u"cl"))
            value = colourToHex(a.background);
        else
            value = a.font.face;
        // A file saved once holds "77AADD" where the default reads "77aadd".
        ini.writeString(u"FormatoHTML", k.key, value);
    }
    // If the commit fails, the lines in memory return to their state before the batch.
    batch.commit();
}

void OptionsState::labelClicked(SampleArea area, bool leftButton, IUserPrompts& prompts)
{
    if (leftButton) {
        // The prompt opens on the label's current colour; an empty result means cancelled and
        // changes nothing.
        const std::optional<ScreenColour> colour = prompts.chooseColor(samples[area].background);
        if (!colour)
            return;
        // Every label of the group takes the choice, keeping the members alike, since save writes
        // only the first.
        for (SampleArea r : group(area))
            samples[r].background = *colour;
    } else {
        // Like the colour, the prompt opens on the current font, and a cancelled choice changes
        // nothing.
        const std::optional<SampleFont> chosen = prompts.chooseFont(samples[area].font);
        if (!chosen)
            return;
        for (SampleArea r : group(area))
            samples[r].font = *chosen;
    }
}
