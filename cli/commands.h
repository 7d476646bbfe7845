// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <exception>

// The commands of namemender-cli, once their arguments are known to be right. Paths arrive as
// the bytes of argv, so that a folder whose name is not UTF-8 works. Each returns the exit status.
struct CommandOptions
{
    bool json = false;
    bool force = false;          // rename: answers the warning
    bool includeCorrect = false; // rename: renames the rows that look correct already too
    // rename, undo: the file the run's report goes to as the run goes (--report); empty for none
    QByteArray reportFile;
};

int runScan(const QByteArray& folder, const CommandOptions& options);
int runRename(const QByteArray& folder, const CommandOptions& options);
int runDeleteImages(const QByteArray& folder, const CommandOptions& options);
// report: a file, or "-" for standard input; folder: empty for the report's own.
int runUndo(const QByteArray& report, const QByteArray& folder, const CommandOptions& options);
// Unpacks the export's zip into a new folder in place (empty: beside the zip), then scans it.
int runUnpack(const QByteArray& zip, const QByteArray& place, const CommandOptions& options);
// An exception that no command expects, out of memory above all, as a failure of the command.
int failOnUnexpected(const std::exception& error, const CommandOptions& options);
