// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableJson.h"

#include "common/QuorvelError.h"
#include "table/IdentifierTable.h"

#include <QCoreApplication>
#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace {

// This file's texts for the user, in the run's language.
struct Texts
{
    // Gives tr() the context "TableJson" for the write error's message.
    Q_DECLARE_TR_FUNCTIONS(TableJson)
};

// Builds JSON text in a byte buffer and hands it to the device whenever it reaches kChunk. Data
// below that stays buffered until flush is called.
class JsonOut
{
public:
    // Reserving past kChunk lets the text appended before a size check cross the mark without
    // regrowing the buffer in the common case.
    explicit JsonOut(QIODevice& device) : m_device(device) { m_buffer.reserve(kChunk + 4096); }

    void raw(QByteArrayView bytes)
    {
        m_buffer.append(bytes);
        if (m_buffer.size() >= kChunk)
            flush();
    }

    void string(const QString& text)
    {
        m_buffer.append('"');
        qsizetype plainFrom = 0;
        auto flushPlain = [&](qsizetype to) {
            if (to > plainFrom)
                appendUtf8(QStringView(text).sliced(plainFrom, to - plainFrom));
        };
        // Characters from 0x20 up, other than quote and backslash, are copied in runs. Only ASCII
        // characters break a run, so a surrogate pair never splits between runs.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c >= 0x20 && c != u'"' && c != u'\\')
                continue;
            flushPlain(i);
            plainFrom = i + 1;
            switch (c) {
            case u'"':
                m_buffer.append("\\\"");
                break;
            case u'\\':
                m_buffer.append("\\\\");
                break;
            case u'\r':
                m_buffer.append("\\r");
                break;
            case u'\n':
                m_buffer.append("\\n");
                break;
            case u'\t':
                m_buffer.append("\\t");
                break;
            default:
                m_buffer.append(u"\\u%1"_s.arg(int(c), 4, 16, QChar(u'0')).toLatin1());
                break;
            }
        }
        flushPlain(text.size());
        m_buffer.append('"');
        if (m_buffer.size() >= kChunk)
            flush();
    }

    void flush()
    {
        if (m_buffer.isEmpty())
            return;
        // Written as bytes, not as the array, so that the device keeps no
        // share of it and the buffer is reused rather than made again.
        if (m_device.write(m_buffer.constData(), m_buffer.size()) != m_buffer.size())
            throw QuorvelError(
                Texts::tr("Não foi possível escrever a listagem: %1").arg(m_device.errorString()));
        // resize(0) keeps the buffer's capacity for the next chunk.
        m_buffer.resize(0);
    }

    void appendUtf8(QStringView text)
    {
        // If any unit in the run is non-ASCII, the whole run is encoded with toUtf8.
        for (const QChar c : text) {
            if (c.unicode() >= 0x80) {
                m_buffer.append(text.toUtf8());
                return;
            }
        }
        // Most texts are ASCII: their bytes are the characters.
        const qsizetype base = m_buffer.size();
        m_buffer.resize(base + text.size());
        char* out = m_buffer.data() + base;
        for (const QChar c : text)
            *out++ = static_cast<char>(c.unicode());
    }

private:
    // 1 << 20 is 1,048,576 bytes.
    static constexpr qsizetype kChunk = 1 << 20;
    QIODevice& m_device;
    QByteArray m_buffer;
};

} // namespace

// Writes one JSON array of the placed rows in current table order. Each object holds the nine
// fields in Column order; the three unkept fields are written as "", false and false, and the line
// as a number.
void writeTableJson(const IdentifierTable& table, QIODevice& device)
{
    JsonOut out(device);
    out.raw("[");
    for (int place = 0; place < table.rowCount(); ++place) {
        const IdentifierRow& row = table.row(place);
        // A comma comes before every row but the first.
        out.raw(place == 0 ? "\n  {\"unit\": " : ",\n  {\"unit\": ");
        out.string(row.unit);
        out.raw(
            ", \"nomedocumentacao\": \"\", \"exists\": false, \"documentada\": false, \"identificador\": ");
        out.string(row.identifier);
        out.raw(", \"nomeIdentificador\": ");
        out.string(row.name);
        out.raw(", \"tipoIdentificador\": ");
        out.string(row.type);
        out.raw(", \"helpIdentificador\": ");
        out.string(row.help);
        out.raw(", \"linhaIdentificador\": ");
        out.raw(QByteArray::number(row.line));
        out.raw("}");
    }
    // An empty table gives "[]\n". Otherwise each row is on its own line indented by two blanks,
    // and the closing bracket is on its own line.
    out.raw(table.rowCount() > 0 ? "\n]\n" : "]\n");
    // The final flush writes what is still below kChunk in the buffer. A short write throws
    // QuorvelError.
    out.flush();
}
