// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/UnitPath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace UnitPath {

QString extension(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? path.sliced(dot) : QString();
}

QString resolve(const QString& baseFolder, const QString& written)
{
    // A fresh Resolver per call, so the folder listings it reads serve this one path and are then
    // dropped.
    return Resolver().resolve(baseFolder, written);
}

QString Resolver::matchEntry(const QString& folder, const QString& name, bool wantFolder)
{
    const QDir dir(folder);
    // The dot entries pass through as written, since the listing below leaves them out and would
    // never find them.
    if (name == u"." || name == u"..")
        return name;
    // An exact match wins.
    const QFileInfo exact(dir.filePath(name));
    // A file where a folder is wanted, or the other way round, is not an exact match and falls
    // through to the listing.
    if (exact.exists() && exact.isDir() == wantFolder)
        return name;
    // Each folder is listed once per Resolver and kept in m_listings, keyed by the folder path as
    // passed in.
    auto it = m_listings.find(folder);
    if (it == m_listings.end()) {
        Listing listing;
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot)) {
            QHash<QString, QStringList>& bucket = entry.isDir() ? listing.folders : listing.files;
            // Files and folders go to separate buckets keyed by the lower-cased name, so a folder
            // never answers for a file of the same name.
            bucket[entry.fileName().toLower()].append(entry.fileName());
        }
        // Byte order decides among namesakes: "Unit.pas" sorts before "unit.pas", so it is the one
        // chosen.
        for (auto* bucket : {&listing.files, &listing.folders}) {
            for (QStringList& names : *bucket)
                std::sort(names.begin(), names.end(),
                          [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        }
        it = m_listings.insert(folder, listing);
    }
    const QHash<QString, QStringList>& bucket = wantFolder ? it->folders : it->files;
    const auto found = bucket.constFind(name.toLower());
    // An empty result tells resolve that this component has no match.
    return found == bucket.constEnd() ? QString() : found->first();
}

QString Resolver::resolve(const QString& baseFolder, const QString& written)
{
    QString path = written;
    path.replace(u'\\', u'/');
    const bool absolute = path.startsWith(u'/');
    const QString start = absolute ? u"/"_s : baseFolder;
    // A path that already names a file as written is returned at once, without listing any folder.
    const QString direct = absolute ? path : QDir(baseFolder).filePath(path);
    if (QFileInfo(direct).isFile())
        return direct;

    // SkipEmptyParts drops the pieces that doubled or leading slashes leave; an absolute path's
    // walk starts at "/" instead.
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = start;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // Every component but the last must be a folder, and the last must be a file.
        const QString entry = matchEntry(current, parts[i], !last);
        if (entry.isEmpty())
            return direct;
        current = QDir(current).filePath(entry);
    }
    // cleanPath folds any "." or ".." that matchEntry passed through; a final entry that is not a
    // file falls back to the written path.
    return QFileInfo(current).isFile() ? QDir::cleanPath(current) : direct;
}

} // namespace UnitPath
