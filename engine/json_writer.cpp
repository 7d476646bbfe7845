// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_writer.h"

#include <QStringEncoder>

#include <algorithm>

void JsonWriter::flush()
{
    if (!m_out || m_text.isEmpty())
        return;
    std::fwrite(m_text.constData(), 1, std::size_t(m_text.size()), m_out);
    m_text.clear();
}

void JsonWriter::separate()
{
    constexpr qsizetype pieceSize = 256 * 1024;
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

void JsonWriter::key(const char* name)
{
    separate();
    m_text += '"';
    m_text += name;
    m_text += "\":";
    m_needsComma = false;
}

void JsonWriter::value(QStringView text)
{
    separate();
    writeString(text);
}

void JsonWriter::value(qint64 number)
{
    separate();
    m_text += QByteArray::number(number);
}

void JsonWriter::value(bool truth)
{
    separate();
    m_text += truth ? "true" : "false";
}

void JsonWriter::nullValue()
{
    separate();
    m_text += "null";
}

namespace {

// Written as \u escapes: a surrogate that is not half of a pair, which has no UTF-8 form (a
// converter would drop it or write "?"), and U+FEFF, which Qt's reader drops at the start of a
// string when it comes as UTF-8. Either way the name would change silently.
bool needsUnicodeEscape(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return c.unicode() == 0xFEFF;
}

} // namespace

void JsonWriter::writeString(QStringView text)
{
    bool plain = true;
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const QChar c = text[i];
        plain = c.unicode() >= 0x20 && c != u'"' && c != u'\\' && !needsUnicodeEscape(text, i);
    }
    m_text += '"';
    if (plain) {
        // Straight into the text: names rarely hold anything that needs escaping.
        const qsizetype start = m_text.size();
        m_text.resize(start + text.size() * 3);
        QStringEncoder utf8(QStringEncoder::Utf8);
        char* end = utf8.appendToBuffer(m_text.data() + start, text);
        m_text.resize(end - m_text.constData());
    } else {
        // The \u escapes give a reader the same UTF-16 back, while the text stays valid UTF-8.
        static const char hex[] = "0123456789abcdef";
        qsizetype run = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !needsUnicodeEscape(text, i))
                continue;
            writeEscaped(text.sliced(run, i - run).toUtf8());
            if (i < text.size()) {
                const char16_t u = text[i].unicode();
                const char escape[] = {
                    '\\',        'u', hex[u >> 12], hex[(u >> 8) & 0xF], hex[(u >> 4) & 0xF],
                    hex[u & 0xF]};
                m_text += QByteArrayView(escape, sizeof escape);
            }
            run = i + 1;
        }
    }
    m_text += '"';
}

void JsonWriter::writeEscaped(const QByteArray& utf8)
{
    static const char hex[] = "0123456789abcdef";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            m_text += QByteArrayView(escape, sizeof escape);
        } else {
            if (c == '"' || c == '\\')
                m_text += '\\';
            m_text += c;
        }
    }
}
