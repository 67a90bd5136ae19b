// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BatchMode.h"

#include "app/QuorvelCore.h"
#include "app/RunLanguage.h"
#include "common/Encoding.h"
#include "common/ErrorText.h"
#include "common/Outcome.h"
#include "common/Program.h"
#include "common/QuorvelError.h"
#include "common/Translation.h"
#include "common/UserPrompts.h"
#include "output/RtfWriter.h"
#include "table/IdentifierTable.h"
#include "table/RowKinds.h"
#include "table/TableJson.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// The batch mode's texts, in the run's language.
struct Texts
{
    // Q_DECLARE_TR_FUNCTIONS gives Texts a static tr() whose translation context is BatchMode, so
    // every text of this file is looked up under that one context.
    Q_DECLARE_TR_FUNCTIONS(BatchMode)
};

// The text and its line feed are encoded together as UTF-8 and sent in a single write, so each
// message reaches the device as one whole line.
void writeLine(QIODevice& device, const QString& line)
{
    device.write((line % u'\n').toUtf8());
}

// Answers from the command line: nothing waits for a user. Every message goes
// to the error stream, one line each.
class BatchPrompts : public IUserPrompts
{
public:
    // The stream is held by reference, so it must outlive the prompts, which write to it for every
    // question and message.
    explicit BatchPrompts(QIODevice& err) : m_err(err) {}

    // No question waits for an answer. A source warning is printed and counted. The folder
    // question is printed only when --force is absent. Any other question is printed with its
    // place. The answer then depends on the topic alone.
    Answer ask(const Question& question) override
    {
        // A question that carries a source warning prints in the compiler form and adds to the
        // count that the summary and the --check exit status read.
        if (!question.warning.text.isEmpty()) {
            warn(question.warning);
            ++m_warnings;
        } else if (question.topic == Topic::OverwriteFolder) {
            // Nobody is there to answer: the folder is reused only when
            // --force says so, and the line says how.
            if (!m_overwrite)
                writeLine(m_err, Texts::tr("A pasta do help já existe: %1. Use --force para reaproveitá-la.")
                                     .arg(question.file));
        } else {
            QString where;
            if (!question.file.isEmpty())
                where = question.file %
                        (question.line > 0 ? u':' % QString::number(question.line) : QString()) % u": "_s;
            writeLine(m_err, where % oneLine(question.text));
        }
        // A table notice marks the run, which ends with DescribeError when no graver status
        // applies. The notice's text was already printed by one of the branches above.
        if (question.topic == Topic::TableNotice)
            m_tableFailed = true;
        // Only --force decides the overwrite question. Every other topic gets whatever
        // answerWithoutAButton gives for it.
        if (question.topic == Topic::OverwriteFolder)
            return m_overwrite ? Answer::Yes : Answer::No;
        return answerWithoutAButton(question);
    }

    // Unlike a question, every message marks the run as failed, whether it carries a source
    // warning or plain text.
    void showMessage(const QString& text, const QString& file, const SourceWarning& warning) override
    {
        if (!warning.text.isEmpty()) {
            warn(warning);
        } else {
            writeLine(m_err, (file.isEmpty() ? QString() : file % u": "_s) % oneLine(text));
        }
        m_failed = true;
    }

    // Errors from opening files and from the --check pass arrive here as well. Each marks the run
    // as failed, which runOptions turns into FileError.
    void showError(const QString& text) override
    {
        writeLine(m_err, oneLine(text));
        m_failed = true;
    }

    // With no user to ask, every chooser returns an empty optional and prints nothing.
    std::optional<QString> chooseFileToOpen(const QString&, const QStringList&) override { return {}; }
    std::optional<QString> chooseFileToSave(const QString&, const QStringList&, const QString&) override
    {
        return {};
    }
    std::optional<quint32> chooseColor(quint32) override { return {}; }
    std::optional<QList<ConnectionParameter>> editConnection(const QList<ConnectionParameter>&) override
    {
        return {};
    }
    std::optional<SampleFont> chooseFont(const SampleFont&) override { return {}; }

    // --force answers the overwrite question with Yes.
    void setOverwrite(bool yes) { m_overwrite = yes; }
    // runOptions turns this into FileError, unless writing the outputs failed first.
    bool failed() const { return m_failed; }
    // Set only by a TableNotice question. runOptions turns it into DescribeError when nothing else
    // failed.
    bool tableFailed() const { return m_tableFailed; }
    // The warnings about the sources printed so far.
    int warnings() const { return m_warnings; }

    // One line in the form compilers use: "FILE:LINE: aviso: TEXT" (in
    // English "warning", as compilers write it).
    void warn(const SourceWarning& warning)
    {
        const QString line = warning.line > 0 ? u':' % QString::number(warning.line) : QString();
        writeLine(m_err,
                  warning.file % line % u": "_s % Texts::tr("aviso") % u": "_s % oneLine(warning.text));
    }

private:
    // Text taken from a dialog may span several lines. Each run of CR and LF characters becomes
    // one blank, so "a\r\n\r\nb" turns into "a b" and every message stays on one line.
    static QString oneLine(QString text)
    {
        // Line breaks of a dialog text become single blanks.
        text.replace(u"\r\n"_s, u"\r"_s);
        // The pattern is static, so it is compiled once and then shared by every call.
        static const QRegularExpression breaks(u"[\\r\\n]+"_s);
        return text.replace(breaks, u" "_s);
    }

    // This is the only stream the prompts write to. The standard output never receives anything
    // from them.
    QIODevice& m_err;
    bool m_failed = false;
    bool m_tableFailed = false;
    // Stays off until writeOutputs copies --force into it, just before the site is written.
    bool m_overwrite = false;
    // Counts only the warnings that come in through ask. The routines listed by reportUndocumented
    // call warn directly and are counted on their own, so the summary never counts them twice.
    int m_warnings = 0;
};

// The command line's options, and what a run was asked to do.
class Options
{
public:
    // The option members are built, and their texts translated, before this body runs. They are
    // registered in this order, which is the order the help text lists them in.
    Options()
    {
        m_parser.setApplicationDescription(Texts::tr("Quorvel: documentação de programas Object Pascal."));
        m_parser.addOptions({m_list, m_check, m_order, m_settings, m_describe, m_encoding, m_rtf, m_html,
                             m_output, m_force, m_siteStyle, m_siteTitle, m_siteVersion, m_language,
                             m_verbose, m_help, m_version});
        m_parser.addPositionalArgument(
            Texts::tr("arquivos"),
            Texts::tr("Projetos (.dpr, .lpr, .dpk, .lpi, .lpk, .dproj) ou units (.pas, .pp)."),
            Texts::tr("[arquivo...]"));
    }

    // Success when the arguments can run, else the reason they cannot.
    Outcome parse(const QStringList& arguments)
    {
        // A syntax error, such as an unknown option or a missing value, stops here with the
        // parser's own message.
        if (!m_parser.parse(arguments))
            return Outcome::failure(m_parser.errorText());
        // Help and version skip every other check, so "--help" with no command and no files still
        // prints the help.
        if (wantsHelp() || wantsVersion())
            return Outcome::success();
        // The folder, force and site options only belong with --html. Giving one of them without
        // it is a usage error; it is not silently ignored.
        if (!m_parser.isSet(m_html) &&
            (m_parser.isSet(m_output) || m_parser.isSet(m_force) || m_parser.isSet(m_siteStyle) ||
             m_parser.isSet(m_siteTitle) || m_parser.isSet(m_siteVersion)))
            return Outcome::failure(Texts::tr("--output, --force e --site-* só valem com --html."));
        // The option was given, but siteStyle returned nothing, because its value is neither
        // classic nor modern.
        if (m_parser.isSet(m_siteStyle) && !siteStyle())
            return Outcome::failure(Texts::tr("--site-style aceita classic ou modern."));
        if (m_parser.isSet(m_language) && !Translation::fromName(m_parser.value(m_language)))
            return Outcome::failure(
                Texts::tr("--language aceita %1.").arg(Translation::languages().join(Texts::tr(" ou "))));
        // This catches "--output=" with nothing after the equals sign.
        if (m_parser.isSet(m_output) && m_parser.value(m_output).isEmpty())
            return Outcome::failure(Texts::tr("--output precisa do nome de uma pasta."));
        // The arguments need at least one command and at least one file. For example, "quorvel
        // --verbose a.pas" has no command, so it gets the usage line.
        if ((!lists() && !checks() && !rtf() && !html()) || files().isEmpty())
            return Outcome::failure(Texts::tr(
                "Uso: quorvel [--list] [--check] [--rtf ARQUIVO.rtf] [--html [--output PASTA] [--force] "
                "[--site-style classic|modern] [--site-title TÍTULO] [--site-version VERSÃO]] "
                "[--order CAMPOS] [--settings ARQUIVO] [--describe none|all] "
                "[--encoding auto|windows-1252|utf-8] [--language pt_BR|en] [--verbose] ARQUIVO..."));
        // --order defaults to the initial ordering, so parseOrdering always gets a value. Its
        // result is stored for columns().
        m_columns = IdentifierTable::parseOrdering(m_parser.value(m_order));
        if (!m_columns)
            return Outcome::failure(
                Texts::tr("Ordenação inválida: \"%1\". Campos possíveis: %2.")
                    .arg(m_parser.value(m_order), IdentifierTable::initialOrdering().replace(u';', u", "_s)));
        // --describe defaults to none, so leaving the option out passes. Only a given value other
        // than none or all fails.
        const QString describe = m_parser.value(m_describe);
        if (describe != u"none" && describe != u"all")
            return Outcome::failure(Texts::tr("--describe aceita none ou all."));
        if (m_parser.isSet(m_encoding) && !encodingFromName(m_parser.value(m_encoding)))
            return Outcome::failure(Texts::tr("--encoding aceita auto, windows-1252 ou utf-8."));
        return Outcome::success();
    }

    bool wantsHelp() const { return m_parser.isSet(m_help); }
    bool wantsVersion() const { return m_parser.isSet(m_version); }
    QString helpText() const { return m_parser.helpText(); }
    bool lists() const { return m_parser.isSet(m_list); }
    bool checks() const { return m_parser.isSet(m_check); }
    bool verbose() const { return m_parser.isSet(m_verbose); }
    bool rtf() const { return m_parser.isSet(m_rtf); }
    QString rtfFile() const { return m_parser.value(m_rtf); }
    bool html() const { return m_parser.isSet(m_html); }
    std::optional<QString> output() const
    {
        return m_parser.isSet(m_output) ? std::optional(m_parser.value(m_output)) : std::nullopt;
    }
    bool force() const { return m_parser.isSet(m_force); }
    // The site's style and identity as the command line gives them.
    std::optional<SiteStyle> siteStyle() const
    {
        const QString style = m_parser.value(m_siteStyle);
        if (style == u"classic")
            return SiteStyle::Classic;
        if (style == u"modern")
            return SiteStyle::Modern;
        return std::nullopt;
    }
    HtmlCommand::Overrides siteOverrides() const
    {
        auto given = [this](const QCommandLineOption& option) {
            return m_parser.isSet(option) ? std::optional(m_parser.value(option)) : std::nullopt;
        };
        return {siteStyle(), given(m_siteTitle), given(m_siteVersion)};
    }
    std::optional<QString> settings() const
    {
        return m_parser.isSet(m_settings) ? std::optional(m_parser.value(m_settings)) : std::nullopt;
    }
    bool describesAll() const { return m_parser.value(m_describe) == u"all"; }
    // Nothing: as the settings say.
    std::optional<Encoding> encoding() const
    {
        // Once parse has succeeded, a given --encoding has passed encodingFromName, so nothing
        // here comes only from an absent option.
        return m_parser.isSet(m_encoding) ? encodingFromName(m_parser.value(m_encoding)) : std::nullopt;
    }
    // If parse stopped before the ordering step, or never ran, this falls back to the initial
    // column order.
    QList<int> columns() const { return m_columns.value_or(IdentifierTable::initialColumnOrder()); }
    // After a lone "--", QCommandLineParser treats every argument as positional, so those
    // arguments count as files too.
    QStringList files() const { return m_parser.positionalArguments(); }

private:
    QCommandLineParser m_parser;
    // Every option text is translated when an Options is built. The language scope must therefore
    // already be in place, which is why runOptions sets it up first.
    const QCommandLineOption m_list{
        u"list"_s, Texts::tr("Lê os arquivos e escreve a tabela de identificadores em JSON.")};
    const QCommandLineOption m_check{
        u"check"_s, Texts::tr("Lê os arquivos e lista os avisos e as rotinas da interface sem comentário //@ "
                              "(saída 3 quando há algo a relatar).")};
    const QCommandLineOption m_verbose{
        u"verbose"_s,
        Texts::tr("Diz também quais units usadas ficaram fora das pastas do projeto e não foram lidas.")};
    // Because it has a default, value(m_order) is never empty, even when --order is absent.
    const QCommandLineOption m_order{u"order"_s,
                                     Texts::tr("Campos da ordenação, separados por ';' (padrão: %1).")
                                         .arg(IdentifierTable::initialOrdering()),
                                     Texts::tr("campos"), IdentifierTable::initialOrdering()};
    const QCommandLineOption m_help{{u"h"_s, u"help"_s}, Texts::tr("Mostra esta ajuda.")};
    const QCommandLineOption m_version{{u"v"_s, u"version"_s}, Texts::tr("Mostra a versão.")};
    const QCommandLineOption m_settings{
        u"settings"_s, Texts::tr("Arquivo de configuração a usar em lugar dos que ficam junto ao programa."),
        Texts::tr("arquivo")};
    const QCommandLineOption m_describe{
        u"describe"_s,
        Texts::tr(
            "Tabelas MySQL: none (padrão) guarda os comentários sem descrição; all descreve todas com os "
            "parâmetros da seção conexao (senha em QUORVEL_MYSQL_PASSWORD, se definida)."),
        u"none|all"_s, u"none"_s};
    // This option has no default, so isSet is what tells an explicit choice apart from leaving it
    // to the settings.
    const QCommandLineOption m_encoding{
        u"encoding"_s,
        Texts::tr("Como ler as fontes: auto (UTF-8 quando o arquivo inteiro é UTF-8, "
                  "senão Windows-1252), windows-1252 "
                  "ou utf-8 (padrão: a opção Codificacao das configurações)."),
        u"auto|windows-1252|utf-8"_s};
    const QCommandLineOption m_rtf{u"rtf"_s, Texts::tr("Gera a documentação e a grava neste arquivo .rtf."),
                                   Texts::tr("arquivo")};
    const QCommandLineOption m_html{u"html"_s, Texts::tr("Gera o help em HTML.")};
    const QCommandLineOption m_output{
        u"output"_s,
        Texts::tr("Pasta do help (padrão: a pasta do programa + a opção Pasta das configurações)."),
        Texts::tr("pasta")};
    const QCommandLineOption m_force{u"force"_s,
                                     Texts::tr("Reaproveita a pasta do help quando ela já existe.")};
    const QCommandLineOption m_siteStyle{
        u"site-style"_s,
        Texts::tr("Estilo do help: classic (quadros) ou modern (HTML5 com busca); padrão: a opção "
                  "EstiloSite das configurações."),
        u"classic|modern"_s};
    const QCommandLineOption m_siteTitle{u"site-title"_s, Texts::tr("Título do help moderno."),
                                         Texts::tr("título")};
    const QCommandLineOption m_siteVersion{u"site-version"_s, Texts::tr("Versão mostrada no help moderno."),
                                           Texts::tr("versão")};
    const QCommandLineOption m_language{
        u"language"_s,
        Texts::tr("Idioma das mensagens e do help moderno: pt_BR ou en (padrão: a opção Idioma das "
                  "configurações, senão o idioma do sistema)."),
        u"pt_BR|en"_s};
    // Stays empty until parse gets past the ordering check.
    std::optional<QList<int>> m_columns;
};

// Declared here so that BatchMode::run, which sits outside this anonymous namespace, can call it.
// Its definition comes after run.
int runOptions(const QStringList& arguments, QIODevice& out, QIODevice& err);

// The value an option has on the command line ("--name value" or
// "--name=value"), read before the parser runs: the parser's own texts are
// in the language these choose. The last one given counts, as for the parser.
std::optional<QString> valueGiven(const QStringList& arguments, QStringView name)
{
    std::optional<QString> value;
    const QString option = u"--"_s % name;
    // Index 1 skips the program name. The scan stops at "--" because everything after it is a
    // file. Given "--language en --language=pt_BR", the result is "pt_BR". A bare "--language" as
    // the last argument is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--")
            break;
        if (a == option && i + 1 < arguments.size())
            value = arguments[++i];
        else if (a.startsWith(option % u'='))
            value = a.mid(option.size() + 1);
    }
    return value;
}

// The last bytes reach the output, or the reason they did not is told: a
// listing cut short by a full disk is no success.
bool flushed(QIODevice& out, QIODevice& err)
{
    // Only a file device has a buffer to flush. Any other device counts as already written.
    auto* file = qobject_cast<QFileDevice*>(&out);
    if (file == nullptr || file->flush())
        return true;
    writeLine(err, Texts::tr("Não foi possível escrever a saída: %1").arg(file->errorString()));
    return false;
}

int printHelpOrVersion(const Options& options, QIODevice& out, QIODevice& err)
{
    // Help wins when both options are given. A short write is reported as WriteError before any
    // flush is tried.
    const QByteArray text = options.wantsHelp() ? options.helpText().toUtf8()
                                                : (u"Quorvel "_s % Program::version() % u'\n').toUtf8();
    if (out.write(text) != text.size()) {
        writeLine(err, Texts::tr("Não foi possível escrever a saída: %1").arg(out.errorString()));
        return BatchMode::WriteError;
    }
    return flushed(out, err) ? BatchMode::Success : BatchMode::WriteError;
}

// The session as the options set it up: no trace, the table dialogue
// answered for the whole run.
void prepare(QuorvelCore& core, const Options& options)
{
    // Everything here is set before the first openFile, because every opening reads these choices
    // and the table answer.
    core.setOpeningChoices(OpeningChoices{options.encoding(), false, false});
    core.setColumnOrder(options.columns());
    if (options.settings())
        core.setSettingsFile(*options.settings());
    core.setSiteOverrides(options.siteOverrides());
    // The password comes only from the environment. A variable that is set but empty passes an
    // empty string, while an unset one passes no value at all.
    if (options.describesAll()) {
        std::optional<QString> password;
        if (qEnvironmentVariableIsSet("QUORVEL_MYSQL_PASSWORD"))
            password = qEnvironmentVariable("QUORVEL_MYSQL_PASSWORD");
        core.answerTables(QuorvelCore::TableAnswer::AllTables, password);
    } else {
        core.answerTables(QuorvelCore::TableAnswer::NoTables);
    }
}

// Each output the options ask for; false when it could not be written.
bool writeOutputs(QuorvelCore& core, const Options& options, BatchPrompts& prompts, QIODevice& out,
                  QIODevice& err)
{
    // The outputs are written in order: the RTF file, then the site, then the JSON listing. A
    // QuorvelError from any of them prints its message and skips the rest.
    try {
        if (options.rtf()) {
            core.buildDocument();
            const QString document = Document::withRtfExtension(options.rtfFile());
            RtfWriter::save(core.documentLines(), document);
            // Status lines go to the error stream, so that the output stream holds nothing but the
            // JSON listing.
            writeLine(err,
                      Texts::tr("Documentação gravada em %1").arg(QFileInfo(document).absoluteFilePath()));
        }
        if (options.html()) {
            // Set just before writeSite, so that an overwrite question raised while the site is
            // written gets its answer from --force.
            prompts.setOverwrite(options.force());
            QuorvelCore::SiteIdentity id = core.siteIdentity();
            // --output replaces only the folder. The application name and version still come from
            // the site identity.
            if (options.output())
                id.folder = *options.output();
            // A site that was refused or failed ends the outputs here, so the JSON listing is
            // skipped as well.
            if (!core.writeSite(id.application, id.version, id.folder))
                return false;
            writeLine(err, Texts::tr("Help gravado em %1").arg(core.siteStartPage(id.folder)));
        }
        if (options.lists())
            writeTableJson(core.identifiers(), out);
    } catch (const QuorvelError& e) {
        writeLine(err, e.message());
        return false;
    }
    // Even after every write succeeded, a failed flush of the output file still makes the run a
    // write failure.
    return flushed(out, err);
}

// Each routine of the harvested units' interfaces that no //@ block
// documents, as a warning; how many there were, or nothing when the units
// could not be read again.
std::optional<int> reportUndocumented(const QuorvelCore& core, BatchPrompts& prompts)
{
    try {
        // Reading the units again can throw, which is why this sits in its own try. The routines
        // are printed as warnings but returned only as a count, apart from the prompts' warning
        // count.
        const auto routines = core.undocumentedRoutines();
        for (const DocumentationCheck::Undocumented& routine : routines)
            prompts.warn(
                {routine.file, routine.line, Texts::tr("rotina sem documentação: %1").arg(routine.name)});
        return static_cast<int>(routines.size());
    } catch (const QuorvelError& e) {
        // A failed check goes through showError, which marks the run failed and so makes it end
        // with FileError.
        prompts.showError(e.message());
        return std::nullopt;
    }
}

QString counted(qsizetype n, const QString& one, const QString& many)
{
    // counted(1, "rotina", "rotinas") gives "1 rotina". Both 0 and 2 take the plural form.
    return QString::number(n) % u' ' % (n == 1 ? one : many);
}

// What a command read and found, on one line: the last a batch command says.
QString summaryLine(const QuorvelCore& core, int warnings, std::optional<int> undocumented)
{
    const HarvestReport& report = core.harvestReport();
    const IdentifierTable& table = core.identifiers();
    // Rows are tallied by kind, indexed by the integer value of the kind that RowKinds::kindOf
    // gives for each row.
    int byKind[5] = {};
    for (int place = 0; place < table.rowCount(); ++place)
        ++byKind[static_cast<int>(RowKinds::kindOf(table.row(place)))];
    using RowKinds::Kind;
    QString line =
        Texts::tr("Resumo: ") % counted(report.unitsRead, Texts::tr("unit lida"), Texts::tr("units lidas")) %
        u", "_s %
        counted(report.includesRead, Texts::tr("arquivo de inclusão"), Texts::tr("arquivos de inclusão")) %
        u"; "_s % counted(table.rowCount(), Texts::tr("linha"), Texts::tr("linhas")) % u" ("_s %
        counted(byKind[int(Kind::Routine)], Texts::tr("rotina"), Texts::tr("rotinas")) % u", "_s %
        counted(byKind[int(Kind::Help)], Texts::tr("help"), Texts::tr("helps")) % u", "_s %
        counted(byKind[int(Kind::Table)], Texts::tr("tabela"), Texts::tr("tabelas")) % u", "_s %
        counted(byKind[int(Kind::Orphan)], Texts::tr("órfão"), Texts::tr("órfãos")) % u", "_s %
        counted(byKind[int(Kind::Other)], Texts::tr("outra"), Texts::tr("outras")) % u"); "_s %
        counted(warnings, Texts::tr("aviso"), Texts::tr("avisos")) % u"; "_s %
        counted(report.unitsNotRead, Texts::tr("unit do projeto não lida"),
                Texts::tr("units do projeto não lidas"));
    // The undocumented count shows only after a --check pass that succeeded. Both skipping --check
    // and a failed check leave it out.
    if (undocumented)
        line += u"; "_s % counted(*undocumented, Texts::tr("rotina sem documentação"),
                                  Texts::tr("rotinas sem documentação"));
    return line % u'.';
}

// The units the sources use that none of the projects' folders holds.
QString unitsNotFoundLine(const HarvestReport& report)
{
    // The count always shows, even when it is zero. The names follow only when there are some, as
    // in "(2): A, B.".
    return Texts::tr("Units usadas fora das pastas do projeto, não lidas (%1)")
               .arg(report.unitsNotFound.size()) %
           (report.unitsNotFound.isEmpty() ? QString() : u": "_s % report.unitsNotFound.join(u", "_s)) % u'.';
}

} // namespace

namespace BatchMode {

bool wanted(const QStringList& arguments)
{
    // Any option at all: the window takes none, so an option given without
    // its command is answered with the usage text, not with a window.
    for (const QString& a : arguments.mid(1)) {
        // A lone "-" has only one character, so it does not count as an option.
        if (a.startsWith(u'-') && a.size() > 1)
            return true;
    }
    return false;
}

int run(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    // Any std::exception that escapes runOptions ends the run with InternalError and one line on
    // the error stream.
    try {
        return runOptions(arguments, out, err);
    } catch (const std::exception& e) {
        // Only a programming error or an exhausted machine gets here.
        writeLine(err, textForUser(e));
        return InternalError;
    }
}

} // namespace BatchMode

namespace {

int runOptions(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    using namespace BatchMode;
    // The language comes from a raw scan of the arguments, before any parsing. That way the
    // parser's errors, the usage line and the option texts all use it. The scope lasts until
    // runOptions returns.
    const Translation::Scope language(
        RunLanguage::choose(valueGiven(arguments, u"language"), valueGiven(arguments, u"settings")));
    Options options;
    if (const Outcome usage = options.parse(arguments); !usage) {
        writeLine(err, usage.reason());
        return UsageError;
    }
    if (options.wantsHelp() || options.wantsVersion())
        return printHelpOrVersion(options, out, err);

    // prompts is declared before core, so it is destroyed after the core that was handed it.
    BatchPrompts prompts(err);
    QuorvelCore core(prompts);
    prepare(core, options);
    // A file that fails does not stop the others. Its error is printed and marks the run failed,
    // and the next file is still opened.
    for (const QString& file : options.files()) {
        try {
            core.openFile(file);
        } catch (const QuorvelError& e) {
            prompts.showError(e.message());
        }
    }
    // The reminder is given only when the table is empty and no error already explains why.
    if (core.identifiers().rowCount() == 0 && !prompts.failed())
        core.remindOfTheMarkers();
    std::optional<int> undocumented;
    if (options.checks())
        undocumented = reportUndocumented(core, prompts);
    // Whether the outputs were written or not, the verbose line and the summary are still printed.
    const bool written = writeOutputs(core, options, prompts, out, err);
    if (options.verbose())
        writeLine(err, unitsNotFoundLine(core.harvestReport()));
    writeLine(err, summaryLine(core, prompts.warnings(), undocumented));
    // Exit statuses take precedence in this order: WriteError, FileError, CheckFindings,
    // DescribeError. For example, a missing file together with --check warnings ends with
    // FileError.
    if (!written)
        return WriteError;
    if (prompts.failed())
        return FileError;
    if (options.checks() && (prompts.warnings() > 0 || undocumented.value_or(0) > 0))
        return CheckFindings;
    return prompts.tableFailed() ? DescribeError : Success;
}

} // namespace
