// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFiles.h"

#include "common/UnitPath.h"
#include "settings/IniFile.h"

using namespace Qt::Literals::StringLiterals;

namespace SettingsFiles {

QString programSettingsPath(const QString& programFile)
{
    const QString extension = UnitPath::extension(programFile);
    // Cutting the extension's length off the end leaves the path without it; a file without an
    // extension keeps its whole path.
    const QString withoutExtension = programFile.first(programFile.size() - extension.size());
    // The command is installed as "quorvel"; in any letter case it keeps the
    // one settings file the HTML generator reads too, as "Quorvel.exe" did.
    const qsizetype nameStart = withoutExtension.lastIndexOf(u'/') + 1;
    // Only the part after the last '/' is compared: "/opt/bin/QUORVEL" gives
    // "/opt/bin/Quorvel.ini", and a bare "quorvel" gives plain "Quorvel.ini".
    if (QStringView(withoutExtension).sliced(nameStart).compare(u"Quorvel", Qt::CaseInsensitive) == 0)
        return fixedSettingsPath(withoutExtension.first(nameStart));
    // Any other name keeps its folder: "/opt/bin/tool" gives "/opt/bin/tool.ini".
    return withoutExtension % u".ini"_s;
}

QString fixedSettingsPath(const QString& programFolder)
{
    // This is plain concatenation: without a trailing separator, the name fuses with the folder's
    // last part.
    return programFolder % u"Quorvel.ini"_s;
}

} // namespace SettingsFiles

DocumentationOptions DocumentationOptions::read(const IniFile& ini)
{
    // A default-built object supplies every fallback, so the defaults live only in the member
    // initializers.
    const DocumentationOptions defaults;
    DocumentationOptions o;
    // A value that is no integer keeps the default.
    o.Orphans = ini.readBool(u"opcoes", u"COrfaos", defaults.Orphans);
    o.GeneralHelp = ini.readBool(u"opcoes", u"AjudaGeral", defaults.GeneralHelp);
    o.MySQL = ini.readBool(u"opcoes", u"MySQL", defaults.MySQL);
    o.ProcFunc = ini.readBool(u"opcoes", u"ProcFunc", defaults.ProcFunc);
    // A name the program does not know reads as the default.
    o.encoding = encodingFromName(ini.readString(u"opcoes", u"Codificacao", encodingName(defaults.encoding)))
                     .value_or(defaults.encoding);
    o.siteStyle =
        siteStyleFromName(ini.readString(u"opcoes", u"EstiloSite", siteStyleName(defaults.siteStyle)))
            .value_or(defaults.siteStyle);
    return o;
}

void DocumentationOptions::write(IniFile& ini) const
{
    // Outside a batch, each of these six writes saves the file on its own.
    ini.writeBool(u"opcoes", u"COrfaos", Orphans);
    ini.writeBool(u"opcoes", u"AjudaGeral", GeneralHelp);
    ini.writeBool(u"opcoes", u"MySQL", MySQL);
    ini.writeBool(u"opcoes", u"ProcFunc", ProcFunc);
    ini.writeString(u"opcoes", u"Codificacao", encodingName(encoding));
    ini.writeString(u"opcoes", u"EstiloSite", siteStyleName(siteStyle));
}

std::optional<SiteStyle> siteStyleFromName(QStringView name)
{
    // Only the two names match, in any letter case; anything else, empty text included, gives no
    // style.
    if (name.compare(u"classico", Qt::CaseInsensitive) == 0)
        return SiteStyle::Classic;
    if (name.compare(u"moderno", Qt::CaseInsensitive) == 0)
        return SiteStyle::Modern;
    return std::nullopt;
}

QString siteStyleName(SiteStyle style)
{
    // Every style other than Modern is written as "classico".
    return style == SiteStyle::Modern ? QStringLiteral("moderno") : QStringLiteral("classico");
}
