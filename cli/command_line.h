#pragma once

#include <QStringList>

// Exit statuses of namemender-cli.
enum ExitStatus : int {
    ExitDone = 0,
    ExitFolderUnusable = 1, // missing, not a folder, or cannot be read
    ExitWrongUsage = 2,
    ExitDeclinedLooksRepaired = 3,
    ExitSomeRefused = 4,
};

// Runs namemender-cli with its arguments (the program name first) and gives its exit status.
int runCommandLine(const QStringList& arguments);
