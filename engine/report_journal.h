// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "renaming_run.h"

#include <QByteArray>
#include <QString>

#include <mutex>

// A run's report written to a file as the run goes, in the line form (rename_report.h): the
// header line before the first rename, then each item once just before it is renamed and once as
// soon as it is. So the file tells what was done however the process ends, a kill or a power cut
// included, and undo takes it back. Each line goes out with one write; the file is synced at the
// start, every so many items and at the end.
class ReportJournal
{
public:
    // Creates the file at path, or empties it, and writes the header line. Throws FileSystemError.
    ReportJournal(const QByteArray& path, const QString& folder, const QByteArray& nativeFolder);
    ~ReportJournal();
    ReportJournal(const ReportJournal&) = delete;
    ReportJournal& operator=(const ReportJournal&) = delete;

    // Adds the item, about to be renamed or renamed (done); from any thread. Throws
    // FileSystemError when the file does not take it.
    void append(const RenamedItem& item, bool done);
    // Syncs and closes the file. Throws FileSystemError.
    void finish();

private:
    void write(const QByteArray& line);
    void sync();
    [[noreturn]] void fail(int errorNumber) const;

    QByteArray m_path;
    int m_fd = -1;
    int m_sinceSync = 0;
    std::mutex m_lock; // one line at a time, from either thread of a run
};
