// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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
    // The same for a path known by its bytes, which the error keeps beside its text: the text of
    // a name that is not UTF-8 does not give them back.
    static FileSystemError fromErrno(const QByteArray& nativePath, int errorNumber);

    const QString& path() const { return m_path; }
    // Empty when the error was made from the text alone.
    const QByteArray& nativePath() const { return m_nativePath; }
    const QString& reason() const { return m_reason; }
    // The errno value of the failed call; 0 when the error did not come from one.
    int errorNumber() const { return m_errorNumber; }
    // The item is not there, as isNotThere tells.
    bool notThere() const { return isNotThere(m_errorNumber); }
    // Whether a failure with that error number says the item is not there: gone, or a file or
    // link has taken a folder's name (or its way to it). The one test of it for every run.
    static bool isNotThere(int errorNumber);

private:
    QString m_path;
    QString m_reason;
    int m_errorNumber = 0;
    QByteArray m_nativePath;
};
