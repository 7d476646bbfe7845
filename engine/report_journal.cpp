// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_journal.h"

#include "rename_report.h"

#include "platform/core/file_system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Often enough that a power cut loses little, seldom enough that the syncs cost little beside the
// renames.
constexpr int itemsBetweenSyncs = 64;

} // namespace

ReportJournal::ReportJournal(const QByteArray& path, const QString& folder,
                             const QByteArray& nativeFolder)
    : m_path(path)
{
    m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0)
        fail(errno);
    write(renameReportHeaderLine(folder, nativeFolder));
    // Before anything is renamed: a report that names no folder takes nothing back.
    sync();
}

ReportJournal::~ReportJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void ReportJournal::append(const RenamedItem& item, bool done)
{
    const QByteArray line = renamedItemLine(item, done);
    const std::lock_guard lock(m_lock);
    write(line);
    if (done && ++m_sinceSync >= itemsBetweenSyncs)
        sync();
}

void ReportJournal::finish()
{
    const std::lock_guard lock(m_lock);
    if (m_fd < 0)
        return;
    sync();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
}

void ReportJournal::write(const QByteArray& line)
{
    // One call for the whole line where the system takes it, so that a kill leaves whole lines
    // but for the last.
    for (qsizetype at = 0; at < line.size();) {
        const ssize_t wrote = ::write(m_fd, line.constData() + at, std::size_t(line.size() - at));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        at += wrote;
    }
}

void ReportJournal::sync()
{
    m_sinceSync = 0;
#if defined(__APPLE__)
    const int synced = ::fsync(m_fd); // macOS declares no fdatasync
#else
    const int synced = ::fdatasync(m_fd);
#endif
    // A file system that cannot sync (a pipe, /dev/null) still took the lines.
    if (synced != 0 && errno != EINVAL)
        fail(errno);
}

void ReportJournal::fail(int errorNumber) const
{
    throw FileSystemError::fromErrno(QString::fromLocal8Bit(m_path), errorNumber);
}
