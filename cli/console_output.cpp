// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_output.h"

#include <cstdio>

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

TextOut& TextOut::append(QStringView text)
{
    constexpr qsizetype pieceSize = 64 * 1024;
    m_text.append(text);
    if (m_text.size() >= pieceSize)
        flush();
    return *this;
}

void TextOut::flush()
{
    if (m_text.isEmpty())
        return;
    writeOut(m_text.toUtf8());
    m_text.clear();
}

void writeError(const QString& message)
{
    const QByteArray line =
        (QStringLiteral("namemender-cli: ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}
