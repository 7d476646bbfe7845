// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void keepStandardStreamsOpen()
{
    // A stream closed by the caller would otherwise be the next file opened, a folder handle or
    // the report file, and what is meant for it would go there. Standard output gets a handle no
    // write succeeds on, so that its loss is told rather than passed over.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

bool standardOutputTakesWrites()
{
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

std::optional<QString> standardOutputFailure()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout))
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO));
}

void writeOut(const QByteArray& bytes)
{
    // A failure stays on the stream, which standardOutputFailure() asks at the end.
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
