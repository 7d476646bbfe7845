// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_output.h"

#include <cstdio>

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void writeError(const QString& message)
{
    const QByteArray line =
        (QStringLiteral("namemender-cli: ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}
