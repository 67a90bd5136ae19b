// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SmallFileSystem.h"

#include <sys/mount.h>

// The mount is tried only if the temporary folder was created; 64 kilobytes gives the options
// "size=64k". A failed mount, as without root, just leaves m_mounted false.
SmallFileSystem::SmallFileSystem(int kilobytes, bool readOnly)
{
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    m_mounted = m_dir.isValid() && ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs",
                                           readOnly ? MS_RDONLY : 0, options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH unmounts lazily, so files still open cannot keep it busy.
    if (m_mounted)
        ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
}

QString SmallFileSystem::path(const QString& name) const
{
    return m_dir.filePath(name);
}
