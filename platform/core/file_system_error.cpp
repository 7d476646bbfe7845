// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_system_error.h"

#include <cstring>

FileSystemError FileSystemError::fromErrno(const QString& path, int errorNumber)
{
    return FileSystemError(path, QString::fromLocal8Bit(std::strerror(errorNumber)), errorNumber);
}
