// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HtmlFormat.h"

#include "settings/IniFile.h"
#include "settings/OptionsState.h"

// Each entry's fallback text becomes its key's value.
HtmlFormat::HtmlFormat()
{
    for (const HtmlFormatEntry& k : kHtmlFormatEntries)
        set(k.format, k.fallback.toString());
}

HtmlFormat HtmlFormat::read(const IniFile& ini)
{
    HtmlFormat f;
    // A key absent from section FormatoHTML keeps its fallback; a present value is taken as read,
    // without checks.
    for (const HtmlFormatEntry& k : kHtmlFormatEntries)
        f.set(k.format, ini.readString(u"FormatoHTML", k.key, k.fallback.toString()));
    return f;
}
