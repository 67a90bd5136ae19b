// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Folders.h"

#include "common/QuorvelError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void cannotCreate(const QString& folder, int error)
{
    throw QuorvelError(u"Cannot create folder \""_s % folder % u"\". "_s %
                       QString::fromLocal8Bit(std::strerror(error)));
}

void makeOne(const QString& folder)
{
    // The mode is reduced by the process's umask, as mkdir always does.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return;
    // QFileInfo below may make system calls that overwrite errno.
    const int error = errno; // before anything else can change it
    // EEXIST is accepted only for an existing folder; a file of that name still fails with
    // EEXIST's own reason.
    if (error == EEXIST && QFileInfo(folder).isDir())
        return;
    cannotCreate(folder, error);
}

} // namespace

namespace Folders {

void make(const QString& folder, Levels levels)
{
    if (levels == Levels::WithParents) {
        const QString parent = QFileInfo(folder).absolutePath();
        // The root's parent is the root itself, which ends the recursion. Parents are made first,
        // so a failure names the highest missing folder.
        if (parent != QFileInfo(folder).absoluteFilePath() && !QFileInfo(parent).isDir())
            make(parent, Levels::WithParents);
    }
    makeOne(folder);
}

} // namespace Folders
