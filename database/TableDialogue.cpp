// SPDX-License-Identifier: GPL-3.0-or-later
// Documentation of a //# table comment: the dialogue with the user, the
// connection dialog and the table's description from the server.
#include "database/TableDialogue.h"

#include "database/MySqlConnection.h"
#include "database/TableDescription.h"
#include "settings/IniFile.h"
#include "settings/SettingsLocation.h"
#include "table/RowKinds.h"

#include <QCoreApplication>
#include <QSysInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// This file's texts for the user, in the run's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TableDialogue)
};

} // namespace

// The dialogue owns the connection and the description model; prompts and settings are held by
// reference and must outlive it.
TableDialogue::TableDialogue(IUserPrompts& prompts, const SettingsLocation& settings)
    : m_prompts(prompts), m_settings(settings), m_SQLConnection(std::make_unique<MySqlConnection>()),
      m_tableDescription(std::make_unique<TableDescriptionModel>())
{}

TableDialogue::~TableDialogue() = default;

QList<ConnectionParameter> TableDialogue::savedConnectionParameters() const
{
    // Each parameter is read from the "conexao" section, with the built-in default as fallback.
    // The fallback list fixes the row order, which keeps Password last.
    const IniFile ini(m_settings.settingsFile());
    const QList<ConnectionParameter> fallbacks = {
        {u"DriverName"_s, u"DBX4MySQL"_s}, {u"HostName"_s, QSysInfo::machineHostName()},
        {u"Database"_s, u"camara"_s},      {u"User_Name"_s, u"docsreader"_s},
        {u"Password"_s, u"docsreader"_s},
    };
    QList<ConnectionParameter> lines;
    for (const ConnectionParameter& p : fallbacks)
        lines.append({p.first, ini.readString(u"conexao", p.first, p.second)});
    return lines;
}

void TableDialogue::configureDriver()
{
    // The same driver name again keeps the parameters applied earlier.
    m_SQLConnection->setLoginPrompt(false);
    m_SQLConnection->setDriverName(u"DBX4MySQL"_s);

    // The dialog starts from the saved rows, whose password is always the one saved below, so a
    // password typed earlier is not offered again.
    const std::optional<QList<ConnectionParameter>> lines =
        m_prompts.editConnection(savedConnectionParameters());
    // A cancelled dialog leaves the settings, the connection and m_connectionConfigured as they
    // were.
    if (!lines)
        return;
    // A key missing from the edited rows is saved as an empty string.
    auto value = [&](const QString& key) {
        for (const ConnectionParameter& p : *lines) {
            if (p.first == key)
                return p.second;
        }
        return QString();
    };
    IniFile ini(m_settings.settingsFile());
    for (const QString& key : {u"DriverName"_s, u"HostName"_s, u"Database"_s, u"User_Name"_s})
        ini.writeString(u"conexao", key, value(key));
    // The password typed reaches the connection but is never saved.
    ini.writeString(u"conexao", u"Password", u"docsreader"_s);
    // The rows exactly as edited, the typed password included, go to the connection.
    configureConnection(*lines);
}

void TableDialogue::configureConnection(const QList<ConnectionParameter>& parameters)
{
    m_SQLConnection->setParams(parameters);
    m_connectionConfigured = true;
}

void TableDialogue::answerTables(TableAnswer answer, const std::optional<QString>& password)
{
    // NoTables skips every later table. Any other answer applies the saved parameters with the
    // given password, and later tables are described without a question.
    if (answer == TableAnswer::NoTables) {
        m_noToAll = true;
        return;
    }
    QList<ConnectionParameter> parameters = savedConnectionParameters();
    // The password replaces the last row's value, which savedConnectionParameters always makes
    // Password.
    if (password)
        parameters.last().second = *password;
    m_SQLConnection->setDriverName(u"DBX4MySQL"_s);
    configureConnection(parameters);
    m_yesToAll = true;
}

void TableDialogue::warnTable(const TableBlock& block, const QString& text)
{
    // The notice names the block's file but gives no line.
    m_prompts.ask(Question{Topic::TableNotice, text, {Answer::Ok}, Answer::Ok, block.file, 0, {}});
}

TableRow TableDialogue::withoutDescription(const TableBlock& block) const
{
    return {block.tableName, block.tableName, RowKinds::TableKind(), block.help};
}

TableRow TableDialogue::describeOrWarn(const TableBlock& block)
{
    bool described = false;
    TableRow line = describeTableRow(block, described);
    // On a database failure this second notice follows the "Servidor indisponível!" notice from
    // describeTableRow.
    if (!described)
        warnTable(block, Texts::tr("Erro ao acessar a tabela : [%1]").arg(block.tableName));
    return line;
}

TableRow TableDialogue::describeTable(const TableBlock& block)
{
    // Earlier all-answers come before any question: YesToAll describes and NoToAll skips, both
    // silently.
    if (m_yesToAll)
        return describeOrWarn(block);
    if (m_noToAll)
        return withoutDescription(block);
    // Until a connection is configured, only Yes and No are offered. Declining leaves
    // m_connectionConfigured false, so the next table asks again.
    if (!m_connectionConfigured) {
        const Answer answer = m_prompts.ask(Question{
            Topic::TableFirstQuestion,
            Texts::tr("Foi encontrado um comentário que faz referência\rà tabela [%1] de Banco de Dados "
                      "MySQL;\r\rDeseja informar os dados para a conexão?")
                .arg(block.tableName),
            {Answer::Yes, Answer::No},
            Answer::Yes,
            block.file,
            block.line,
            {}});
        if (answer != Answer::Yes)
            return withoutDescription(block);
        // If the connection dialog is cancelled, describeTableRow finds no configured connection,
        // and describeOrWarn reports the table as not reached.
        configureDriver();
        return describeOrWarn(block);
    }
    const Answer answer =
        m_prompts.ask(Question{Topic::TableLaterQuestion,
                               Texts::tr("Deseja utilizar os mesmos parâmetros de acesso\rpara a tabela [%1] "
                                         "encontrada?")
                                   .arg(block.tableName),
                               {Answer::Yes, Answer::No, Answer::NoToAll, Answer::YesToAll},
                               Answer::Yes,
                               block.file,
                               block.line,
                               {}});
    switch (answer) {
    case Answer::Yes:
        // Yes opens the connection dialog again on the saved parameters before describing.
        configureDriver();
        return describeOrWarn(block);
    case Answer::YesToAll:
        // YesToAll keeps the parameters already applied and stops every later question.
        m_yesToAll = true;
        return describeOrWarn(block);
    case Answer::NoToAll:
        m_noToAll = true;
        return withoutDescription(block); // a programmer's comment is never thrown away
    // No, and any other answer, keep the table's comment without a description.
    default:
        return withoutDescription(block);
    }
}

TableRow TableDialogue::describeTableRow(const TableBlock& block, bool& described)
{
    // The row starts from the bare block, so every path out of this method returns at least the
    // programmer's text.
    TableRow line = withoutDescription(block);
    described = false;
    if (!m_connectionConfigured)
        return line;
    // Only DatabaseError is caught here; any other exception leaves this method.
    try {
        m_SQLConnection->open();
        // The break is appended once open() has succeeded and before describe runs, so a describe
        // failure leaves it on the help.
        line.help += u"\r\r"_s;
        const QList<QStringList> lines = m_SQLConnection->describe(block.tableName);
        // The model always holds the rows of the last table described successfully.
        m_tableDescription->setRows(lines);
        line.help += formatDescription(block.tableName, lines);
        // The connection is closed after each table and opened again for the next.
        m_SQLConnection->close();
        described = true;
    } catch (const DatabaseError&) {
        // A connection that failed is closed, so the next table connects afresh.
        m_SQLConnection->close();
        warnTable(block, Texts::tr("Servidor indisponível!"));
    }
    return line;
}
