// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/MySqlConnection.h"

#include "database/TableDescription.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

// This file's texts for the user, in the run's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MySqlConnection)
};

QString describeError(const QSqlError& error)
{
    // An error whose text is blank after trimming is replaced by a generic message, so the user
    // never sees an empty one.
    return error.text().trimmed().isEmpty() ? Texts::tr("erro de banco de dados") : error.text().trimmed();
}

} // namespace

// A unique connection name per object keeps each instance's entry apart in QSqlDatabase's
// process-wide registry of named connections.
MySqlConnection::MySqlConnection()
    : m_connectionName(u"quorvel-"_s % QUuid::createUuid().toString(QUuid::WithoutBraces))
{}

MySqlConnection::~MySqlConnection()
{
    // The connection is closed first, and its name is removed only if open() registered it.
    close();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void MySqlConnection::setDriverName(const QString& name)
{
    // Repeating the current driver name returns early and keeps the parameters; a different name
    // clears them.
    if (name == m_driverName)
        return;
    m_driverName = name;
    m_params.clear();
}

void MySqlConnection::setParams(const QList<ConnectionParameter>& params)
{
    m_params = params;
}

QString MySqlConnection::param(const QString& key) const
{
    // The search is linear: with a duplicated key the first row wins, and a missing key gives an
    // empty string.
    for (const ConnectionParameter& p : m_params) {
        if (p.first == key)
            return p.second;
    }
    return {};
}

bool MySqlConnection::isOpen() const
{
    // contains is checked first, so an instance that was never opened reports closed without
    // asking database() for an unknown name; false asks for the handle without opening it.
    return QSqlDatabase::contains(m_connectionName) &&
           QSqlDatabase::database(m_connectionName, false).isOpen();
}

void MySqlConnection::open()
{
    if (isOpen())
        return;
    // Checking before addDatabase turns a missing driver into a DatabaseError with its own
    // message.
    if (!QSqlDatabase::isDriverAvailable(u"QMYSQL"_s))
        throw DatabaseError(Texts::tr("O driver MySQL do Qt não está instalado."));
    // A name registered by an earlier open is reused, so reopening after close() sets every
    // parameter again on the same connection.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
                          ? QSqlDatabase::database(m_connectionName, false)
                          : QSqlDatabase::addDatabase(u"QMYSQL"_s, m_connectionName);
    QString host = param(u"HostName"_s).trimmed();
    int port = -1;
    // A trailing ":number" is the port: "db.local:3307" gives host "db.local" and port 3307. A
    // non-numeric suffix, or a colon at position 0, leaves the whole text as the host and the port
    // at -1.
    const qsizetype colon = host.lastIndexOf(u':');
    if (colon > 0) {
        bool ok = false;
        const int p = host.sliced(colon + 1).toInt(&ok);
        if (ok) {
            port = p;
            host.truncate(colon);
        }
    }
    db.setHostName(host);
    db.setPort(port);
    db.setDatabaseName(param(u"Database"_s));
    db.setUserName(param(u"User_Name"_s));
    db.setPassword(param(u"Password"_s));
    // Connect and read timeouts of 5 and 30 seconds keep an unreachable or stalled server from
    // holding the command indefinitely.
    db.setConnectOptions(u"MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=30"_s);
    if (!db.open())
        throw DatabaseError(describeError(db.lastError()));
}

void MySqlConnection::close()
{
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
}

QString MySqlConnection::quoteIdentifier(const QString& name)
{
    const QString trimmed = name.trimmed();
    // The check runs after trimming, so a name of blanks alone is rejected too.
    if (trimmed.isEmpty())
        throw DatabaseError(Texts::tr("Nome de tabela vazio."));
    QStringList parts;
    // Each dot-separated part is quoted on its own, with its backquotes doubled: "db.ta`b" becomes
    // `db`.`ta``b`. part is a copy, so replace may change it.
    for (QString part : trimmed.split(u'.'))
        parts.append(u'`' % part.replace(u"`"_s, u"``"_s) % u'`');
    return parts.join(u'.');
}

QList<QStringList> MySqlConnection::describe(const QString& table)
{
    // The query runs on the connection open() left open; open() is not called here.
    const QString statement = u"describe "_s % quoteIdentifier(table);
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(statement))
        throw DatabaseError(describeError(query.lastError()));
    const QSqlRecord record = query.record();
    QList<int> columns;
    // The six columns are looked up by name, so each row follows describeColumns' order whatever
    // order the server uses; a missing column is an error.
    for (const QString& name : describeColumns()) {
        const int index = record.indexOf(name);
        if (index < 0)
            throw DatabaseError(Texts::tr("O resultado não tem a coluna %1.").arg(name));
        columns.append(index);
    }
    QList<QStringList> rows;
    while (query.next()) {
        QStringList row;
        for (int index : columns)
            row.append(query.isNull(index) ? QString() : query.value(index).toString());
        rows.append(row);
    }
    // next() returns false on an error as well as at the end, so the last error is checked after
    // the loop.
    if (query.lastError().isValid())
        throw DatabaseError(describeError(query.lastError()));
    return rows;
}
