// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestFiles.h"

#include "common/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TestFolder::TestFolder()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TestFolder::path(const QString& name) const
{
    return m_dir.filePath(name);
}

// If the file cannot be opened, the test fails, but the path is still returned.
QString TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    out.write(bytes);
    return file;
}

QString TestFolder::writeSource(const QString& name, const QString& text) const
{
    QString crlf = text;
    // Line ends are first folded to LF so that existing CR LF pairs do not become CR CR LF:
    // "a\r\nb\n" becomes "a\r\nb\r\n".
    crlf.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    return write(name, Windows1252::encode(crlf));
}

QString fixture(const QString& name)
{
    // The name is joined to the QUORVEL_FIXTURES folder with one slash; nothing checks that the
    // file exists.
    return QStringLiteral(QUORVEL_FIXTURES) + u'/' + name;
}
