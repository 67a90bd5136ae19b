// SPDX-License-Identifier: GPL-3.0-or-later
#include "harvest/TraceLog.h"

#include "harvest/Lexer.h"
#include "harvest/SourceText.h"

#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

void TraceLog::clear()
{
    m_bytes.clear();
    // m_lines only sizes the list that lines() reserves.
    m_lines = 0;
    m_units.clear();
}

void TraceLog::appendUtf8(QStringView text)
{
    // Length first (7 bits a byte), so any text, a NUL included, round-trips.
    const QByteArray nonAscii = [&] {
        for (const QChar c : text) {
            if (c.unicode() >= 0x80)
                return text.toUtf8();
        }
        return QByteArray();
    }();
    auto length = static_cast<quint64>(nonAscii.isNull() ? text.size() : nonAscii.size());
    do {
        // The length is written seven bits a byte, low bits first, with the high bit set while
        // more follow. For example, 300 is written as 0xAC, then 0x02.
        m_bytes.append(static_cast<char>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        length >>= 7;
    } while (length != 0);
    if (!nonAscii.isNull()) {
        m_bytes.append(nonAscii);
        return;
    }
    // Most token texts are ASCII: their bytes are the characters.
    const qsizetype base = m_bytes.size();
    // Each character below 0x80 is one byte, so the buffer is sized once and filled in place.
    m_bytes.resize(base + text.size());
    char* dst = m_bytes.data() + base;
    for (const QChar c : text)
        *dst++ = static_cast<char>(c.unicode());
}

void TraceLog::addToken(Source source, int code, QStringView text)
{
    m_bytes.append(static_cast<char>(source));
    // The code is read back as a signed char, so it keeps codes from -128 to 127.
    m_bytes.append(static_cast<char>(code));
    appendUtf8(text);
    ++m_lines;
}

void TraceLog::addLine(QStringView text)
{
    addToken(Source::Plain, 0, text);
}

void TraceLog::addUnitTokens(QByteArray bytes, qsizetype lastStart, std::vector<BlockSpan> blocks,
                             Encoding encoding)
{
    bytes.squeeze(); // a reader's buffer has room to spare
    // `at` is the byte offset reached so far, so the unit's lines come after every line already
    // added.
    m_units.push_back(UnitTokens{m_bytes.size(), std::move(bytes), lastStart, std::move(blocks), encoding});
}

void TraceLog::appendUnitLines(const UnitTokens& unit, QStringList& out) const
{
    QString text;
    // The text is decoded as the harvest decoded it, so token starts match `lastStart` and the
    // block spans.
    const bool unicodeLetters = SourceText::fromBytes(unit.bytes, text, unit.encoding).utf8;
    qsizetype pos = 0;
    int line = 0;
    Token token;
    size_t block = 0;
    for (;;) {
        const int code = Lexer::next(text, pos, line, token, unicodeLetters);
        // Blocks come in order, so those whose last token starts before this token are passed once
        // and for all.
        while (block < unit.blocks.size() && unit.blocks[block].last < token.start)
            ++block;
        // With from 10 and last 50, the token at 10 is listed, those at 11 to 50 are left out, and
        // the one at 51 is listed again.
        const bool inBlock = block < unit.blocks.size() && unit.blocks[block].from < token.start;
        if (!inBlock)
            out.append(u"PAS ret("_s % QString::number(code) % u") : \""_s % Lexer::text(text, token) % u'"');
        // The token at `lastStart`, or the end of the text, is listed before the unit stops.
        if (code == EndOfText || token.start >= unit.lastStart)
            return;
    }
}

QStringList TraceLog::lines() const
{
    QStringList out;
    out.reserve(m_lines);
    const char* const begin = m_bytes.constData();
    const char* p = begin;
    const char* end = p + m_bytes.size();
    // A text may well begin with U+FEFF, which plain fromUtf8 would drop.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    size_t unit = 0;
    auto unitsUpTo = [&](qsizetype at) {
        for (; unit < m_units.size() && m_units[unit].at <= at; ++unit)
            appendUnitLines(m_units[unit], out);
    };
    while (p < end) {
        // Units recorded at or before this offset are listed before the line stored there.
        unitsUpTo(p - begin);
        const auto source = static_cast<Source>(p[0]);
        const int code = static_cast<signed char>(p[1]);
        p += 2;
        quint64 length = 0;
        // This reads back the length that appendUtf8 wrote.
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(*p++);
            length |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        const QString text = decoder.decode(QByteArrayView(p, static_cast<qsizetype>(length)));
        p += length;
        if (source == Source::Plain) {
            out.append(text);
        } else {
            const QString prefix = source == Source::Unit ? u"PAS ret("_s : u"DPR ret("_s;
            out.append(prefix % QString::number(code) % u") : \""_s % text % u'"');
        }
    }
    // Units added after the last line come at the end.
    unitsUpTo(m_bytes.size());
    return out;
}

QString TraceLog::text() const
{
    return lines().join(u'\n');
}
