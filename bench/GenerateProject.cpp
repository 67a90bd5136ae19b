// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a synthetic Object Pascal project for the benchmarks: long units that
// look like real code (nested brace and line comments, string literals, long
// lines, every kind of documentation block), Windows-1252 with CR LF.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// Builds one unit's text in m_out, drawing every choice from the shared generator, so the same
// seed and the same order of units give the same bytes.
class UnitWriter
{
public:
    UnitWriter(std::mt19937& rng, int unitIndex, int maxStatements)
        : m_rng(rng), m_unit(unitIndex), m_maxStatements(maxStatements)
    {}

    // The header and its documentation blocks come first, then routines until the text reaches
    // targetBytes. The size is checked before each routine, so a unit can end up to one routine
    // block past the target.
    std::string write(std::size_t targetBytes)
    {
        line("unit U" + std::to_string(m_unit) + "Modulo;");
        line("");
        line("//? Ajuda da unit " + std::to_string(m_unit));
        line("//* Esta unit reúne as rotinas de cadastro e de relatório do módulo.");
        line("//+ Cada rotina confere os parâmetros antes de gravar.");
        line("");
        line("interface");
        line("");
        line("uses SysUtils, Classes, DB, SqlExpr;");
        line("");
        int routine = 0;
        while (m_out.size() < targetBytes)
            routineBlock(routine++);
        line("end.");
        return std::move(m_out);
    }

private:
    // Every line ends in CR LF, which the binary streams in main keep as written.
    void line(const std::string& text)
    {
        m_out += text;
        m_out += "\r\n";
    }

    // Gives a value from 0 to n-1 as the generator's output modulo n, so n must be at least 1.
    int pick(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }

    std::string name(int routine) const
    {
        return "Rotina" + std::to_string(m_unit) + "_" + std::to_string(routine);
    }

    void routineBlock(int routine)
    {
        // Cases 0 to 2 each come once in twelve and put a table, orphan or help block above the
        // routine; the other nine in twelve add nothing.
        switch (pick(12)) {
        case 0:
            line("//# tabela_" + std::to_string(m_unit) + "_" + std::to_string(routine));
            line("//* Registros do cadastro; a chave é o código sequencial.");
            break;
        case 1:
            line("//* Comentário sem marcador acima: vira comentário órfão.");
            break;
        case 2:
            line("//? Observação " + std::to_string(routine));
            line("//* Texto de ajuda geral com acentuação: ação, opção, câmbio.");
            break;
        default:
            break;
        }
        line("//@ Processa o item " + std::to_string(routine) + " e devolve o total calculado.");
        line("//* Parâmetros: o código do cliente e a data de referência.");
        line("//+ Uma exceção é levantada quando o cliente não existe.");
        // About half the routines are functions and half procedures, each with its own parameter
        // list.
        const bool isFunction = pick(2) == 0;
        if (isFunction)
            line("function TModulo" + std::to_string(m_unit) + "." + name(routine) +
                 "(const Codigo: integer; Data: TDateTime): Currency;");
        else
            line("procedure TModulo" + std::to_string(m_unit) + "." + name(routine) +
                 "(Sender: TObject; var Total: integer);");
        line("var");
        line("  i, j: integer;");
        line("  Texto: string;");
        line("begin");
        // Each routine gets 1 to m_maxStatements statements, each indented 1 to 4 levels of two
        // spaces, that is 2 to 8 spaces.
        const int statements = 1 + pick(m_maxStatements);
        for (int s = 0; s < statements; ++s)
            statement(1 + pick(4));
        line("end;");
        line("");
    }

    void statement(int depth)
    {
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        // Cases 0 to 6 each come once in nine; the default, a plain assignment, takes the other
        // two in nine.
        switch (pick(9)) {
        case 0:
            line(indent + "{ comentário de bloco { aninhado } que continua");
            line(indent + "  por mais uma linha }");
            break;
        case 1:
            line(indent + "// comentário comum: não entra na documentação");
            break;
        case 2:
            line(indent + "Texto := 'Valor com ''aspas'' e acentuação: ' + IntToStr(i) + #13#10;");
            break;
        case 3:
            line(indent + "for i := 0 to Lista.Count - 1 do");
            line(indent + "  if (Lista[i] <> nil) and (Lista[i].Valor >= 10.5) then");
            line(indent + "    Total := Total + Lista[i].Quantidade * 3;");
            break;
        case 4: {
            // Builds one very long line: the indent, forty Calcula calls joined by plus signs, and
            // a closing 0.
            std::string longLine = indent + "Resultado := ";
            for (int k = 0; k < 40; ++k)
                longLine += "Calcula(Valor" + std::to_string(k) + ", $FF, 1e5) + ";
            longLine += "0;";
            line(longLine);
            break;
        }
        case 5:
            line(indent + "try");
            line(indent +
                 "  Consulta.SQL.Text := 'select * from clientes where codigo = ' + IntToStr(Codigo);");
            line(indent + "except");
            line(indent + "  on E: Exception do raise;");
            line(indent + "end;");
            break;
        case 6:
            // The tab goes before the spaces, so this line mixes tab and space indentation.
            line("\t" + indent + "Tabulado := j shl 2; (* comentário entre parênteses *)");
            break;
        default:
            line(indent + "j := j + i * 2 - 1; Texto := Texto + '.';");
            break;
        }
    }

    std::mt19937& m_rng;
    int m_unit;
    int m_maxStatements;
    std::string m_out;
};

// UTF-8 literals above, Windows-1252 on disk.
std::string toWindows1252(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Every accented letter in the literals above is a two-byte UTF-8 sequence led by 0xC3.
        // Its second byte plus 0x40 gives the Windows-1252 byte, so ç, C3 A7, becomes E7. Other
        // bytes, plain ASCII here, pass through unchanged.
        if (c == 0xC3 && i + 1 < utf8.size()) {
            out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s PASTA MEGABYTES [KB_POR_UNIT [COMANDOS_POR_ROTINA]]\n", argv[0]);
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const double megabytes = std::atof(argv[2]);
    // Units default to 400 KB and routines to at most 38 statements.
    const std::size_t unitBytes = (argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 400) * 1024;
    const int maxStatements = argc > 4 ? std::atoi(argv[4]) : 38;
    const auto total = static_cast<std::size_t>(megabytes * 1024 * 1024);
    std::filesystem::create_directories(folder / "fontes");

    // A fixed seed and one generator shared by every unit in turn make each run write the same
    // project.
    std::mt19937 rng(20261209);
    // The uses list starts with Forms, so each unit below is appended after a comma.
    std::string project = "program Projeto;\r\n\r\nuses\r\n  Forms";
    std::size_t written = 0;
    int unit = 0;
    // The loop stops once the written bytes reach the total, so the last unit can overshoot it; 1
    // MB with the default 400 KB units gives three units.
    while (written < total) {
        // Each unit is measured against its target in UTF-8, but written counts the converted
        // bytes, one fewer per accented letter.
        const std::string text = toWindows1252(UnitWriter(rng, unit, maxStatements).write(unitBytes));
        const std::string number = std::to_string(unit);
        std::string file = "U";
        file.append(number).append("Modulo.pas");
        std::ofstream(folder / "fontes" / file, std::ios::binary) << text;
        // The path under fontes is written with a backslash, as a Pascal project file lists it.
        project.append(",\r\n  U").append(number).append("Modulo in 'fontes\\").append(file).append("'");
        written += text.size();
        ++unit;
    }
    // A semicolon closes the uses list, and the main block follows.
    project += ";\r\n\r\nbegin\r\n  Application.Run;\r\nend.\r\n";
    std::ofstream(folder / "Projeto.dpr", std::ios::binary) << project;
    std::printf("%d units, %zu bytes\n", unit, written);
    return 0;
}
