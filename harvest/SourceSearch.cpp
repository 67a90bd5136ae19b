// SPDX-License-Identifier: GPL-3.0-or-later
#include "harvest/SourceSearch.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Backslashes become slashes before joining, so paths written for Windows resolve here too;
// duplicates keep their first place, so "." and "src\.." under base /p both give /p, listed once.
QStringList absoluteFolders(const QString& base, const QStringList& folders)
{
    QStringList absolute;
    for (QString folder : folders) {
        folder.replace(u'\\', u'/');
        const QString path = QDir::cleanPath(QDir(base).filePath(folder));
        if (!absolute.contains(path))
            absolute.append(path);
    }
    return absolute;
}

} // namespace

// "." is put first so the project's folder is searched for units before any listed folder.
SourceSearch::SourceSearch(const QString& projectFolder, const QStringList& unitFolders,
                           const QStringList& includeFolders)
    : m_unitFolders(absoluteFolders(projectFolder, QStringList{u"."_s} + unitFolders)),
      m_includeFolders(absoluteFolders(projectFolder, includeFolders))
{}

std::optional<QString> SourceSearch::findIn(const QString& folder, const QString& written)
{
    const QString path = m_resolver.resolve(folder, written);
    // Only a regular file counts; a folder of that name is skipped.
    if (QFileInfo(path).isFile())
        return QDir::cleanPath(path);
    return std::nullopt;
}

std::optional<QString> SourceSearch::findUnit(const QString& name)
{
    // A name holding a separator is refused rather than searched for.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\'))
        return std::nullopt;
    for (const QString& folder : m_unitFolders) {
        // Every extension is tried in one folder before the next folder, so a .p beside the
        // project wins over a .pas further down the path.
        for (const QStringView extension : {u".pas", u".pp", u".p"}) {
            if (std::optional<QString> found = findIn(folder, name % extension))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<QString> SourceSearch::findInclude(const QString& name, const QString& besideFolder)
{
    QStringList candidates{name};
    // "defs" tries defs, defs.inc, defs.pp, defs.pas; "defs.inc" only itself.
    if (UnitPath::extension(name).isEmpty())
        candidates << name % u".inc" << name % u".pp" << name % u".pas";
    QStringList folders{besideFolder};
    folders += m_includeFolders;
    for (const QString& folder : folders) {
        for (const QString& candidate : candidates) {
            if (std::optional<QString> found = findIn(folder, candidate))
                return found;
        }
    }
    return std::nullopt;
}
