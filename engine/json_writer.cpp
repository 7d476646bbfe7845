// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_writer.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

void JsonWriter::flush()
{
    if (!m_out || m_text.empty())
        return;
    std::fwrite(m_text.data(), 1, m_text.size(), m_out);
    m_text.clear();
}

void JsonWriter::separate()
{
    constexpr std::size_t pieceSize = 256 * 1024;
    if (m_out && m_text.size() >= pieceSize) {
        flush();
        m_text.reserve(pieceSize + 4096);
    }
    if (m_needsComma)
        m_text += ',';
    m_needsComma = true;
}

void JsonWriter::open(char bracket)
{
    separate();
    m_text += bracket;
    m_needsComma = false;
}

void JsonWriter::close(char bracket)
{
    m_text += bracket;
    m_needsComma = true;
}

void JsonWriter::key(std::string_view name)
{
    separate();
    // In one piece: a report writes several keys for each of tens of thousands of rows.
    const std::size_t at = m_text.size();
    m_text.resize(at + name.size() + 3);
    char* out = m_text.data() + at;
    *out++ = '"';
    out = std::copy(name.begin(), name.end(), out);
    *out++ = '"';
    *out = ':';
    m_needsComma = false;
}

void JsonWriter::value(QStringView text)
{
    value({text});
}

void JsonWriter::value(std::initializer_list<QStringView> pieces)
{
    separate();
    m_text += '"';
    for (const QStringView piece : pieces)
        writeEscaped(m_text, piece);
    m_text += '"';
}

void JsonWriter::value(std::string_view escapedHead, QStringView text)
{
    separate();
    m_text += '"';
    m_text += escapedHead;
    writeEscaped(m_text, text);
    m_text += '"';
}

std::string JsonWriter::escaped(QStringView text)
{
    std::string out;
    writeEscaped(out, text);
    return out;
}

void JsonWriter::value(qint64 number)
{
    separate();
    m_text += std::to_string(number);
}

void JsonWriter::value(bool truth)
{
    separate();
    m_text += truth ? std::string_view("true") : std::string_view("false");
}

void JsonWriter::nullValue()
{
    separate();
    m_text += "null";
}

void JsonWriter::takeElements(JsonWriter& other)
{
    if (other.m_text.empty())
        return;
    separate();
    if (m_out) {
        // Sent on at once, rather than copied into this writer's text, which would then outgrow
        // the size it keeps.
        flush();
        std::fwrite(other.m_text.data(), 1, other.m_text.size(), m_out);
    } else {
        m_text += other.m_text;
    }
    other.m_text.clear();
    other.m_needsComma = false;
}

namespace {

// The ASCII characters that a JSON string takes as they are: all from the space on but the quote
// and the backslash.
constexpr std::array<bool, 0x80> plainAscii = [] {
    std::array<bool, 0x80> plain{};
    for (char16_t c = 0x20; c < 0x80; ++c)
        plain[c] = c != u'"' && c != u'\\';
    return plain;
}();

char* writeUnicodeEscape(char* out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    *out++ = '\\';
    *out++ = 'u';
    *out++ = hex[unit >> 12];
    *out++ = hex[(unit >> 8) & 0xF];
    *out++ = hex[(unit >> 4) & 0xF];
    *out++ = hex[unit & 0xF];
    return out;
}

} // namespace

void JsonWriter::writeEscaped(std::string& into, QStringView text)
{
    // UTF-16 to UTF-8 and the escapes in one pass: a report holds tens of thousands of names, and
    // a converter per name would cost more than the rest of the writing. No unit takes more than
    // the six bytes of an escape.
    const char16_t* const units = text.utf16();
    const qsizetype size = text.size();
    // Written on the stack, then appended as it came out: room made in the text itself would be
    // filled with zeros first.
    QVarLengthArray<char, 1536> escaped(6 * size);
    char* const begin = escaped.data();
    char* out = begin;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c < 0x80 && plainAscii[c]) {
            *out++ = char(c); // nearly every character of a name
        } else if (c < 0x20) {
            out = writeUnicodeEscape(out, c);
        } else if (c < 0x80) {
            *out++ = '\\';
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size &&
                   QChar::isLowSurrogate(units[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, units[++i]);
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
            // A surrogate that is not half of a pair has no UTF-8 form (a converter would drop it
            // or write "?"), and Qt's reader drops U+FEFF at the start of a string when it comes
            // as UTF-8: either way the name would change silently. The escape gives a reader the
            // same UTF-16 back, while the text stays valid UTF-8.
            out = writeUnicodeEscape(out, c);
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    into.append(begin, std::size_t(out - begin));
}
