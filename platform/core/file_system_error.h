// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// A file-system operation failed. Carries the path it failed on and the system's own reason, so
// that whoever finally shows the error can name both.
class FileSystemError : public std::runtime_error
{
public:
    FileSystemError(const QString& path, const QString& reason, int errorNumber = 0)
        : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()),
          m_path(path), m_reason(reason), m_errorNumber(errorNumber)
    {
    }

    // The error number of a rename that was taken back because, at the same moment, another
    // item stood under the new name: the item keeps its name. No system error has this number.
    static constexpr int changedMeanwhile = -1;

    // Builds the error from errno as the failed call left it.
    static FileSystemError fromErrno(const QString& path, int errorNumber);

    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }
    // The errno value of the failed call; 0 when the error did not come from one.
    int errorNumber() const { return m_errorNumber; }

private:
    QString m_path;
    QString m_reason;
    int m_errorNumber = 0;
};
