// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system_error.h"

#include <cerrno>
#include <cstring>

FileSystemError FileSystemError::fromErrno(const QString& path, int errorNumber)
{
    return FileSystemError(path, QString::fromLocal8Bit(std::strerror(errorNumber)), errorNumber);
}

bool FileSystemError::isNotThere(int errorNumber)
{
    // ELOOP and ENOTDIR: a link or a file has taken the folder's name.
    return errorNumber == ENOENT || errorNumber == ENOTDIR || errorNumber == ELOOP;
}

FileSystemError FileSystemError::fromErrno(const QByteArray& nativePath, int errorNumber)
{
    FileSystemError error = fromErrno(QString::fromUtf8(nativePath), errorNumber);
    error.m_nativePath = nativePath;
    return error;
}
