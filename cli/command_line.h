// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Exit statuses of namemender-cli.
enum ExitStatus : int {
    ExitDone = 0,
    ExitFolderUnusable = 1, // missing, not a folder, or cannot be read
    ExitWrongUsage = 2,
    ExitDeclinedLooksRepaired = 3,
    ExitSomeRefused = 4,
};

// Runs namemender-cli with its arguments (the program name first), as text and as the bytes argv
// gave, and gives its exit status. Paths are taken from the bytes, so that names that are not
// UTF-8 reach the file system as they are.
int runCommandLine(const QStringList& arguments, const QList<QByteArray>& nativeArguments);
