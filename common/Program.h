// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's identity, wherever it is shown: the windows' captions, the
// batch mode's --version, the help window and the site's footer.
namespace Program {

// The project's version in CMakeLists.txt, which also names the package.
inline QString version()
{
    return QStringLiteral("v" QUORVEL_VERSION);
}

// The makers' contact address.
inline QString contact()
{
    return QStringLiteral("contato@quorvel.example");
}

} // namespace Program
