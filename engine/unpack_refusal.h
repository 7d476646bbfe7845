// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why an entry of the export's zip was not written.
enum class UnpackRefusal {
    LeadsOutside,      // a ".." in its path would lead out of the new folder
    AbsolutePath,      // its path begins at the root of a disk
    DriveLetter,       // its path begins with a Windows drive ("C:")
    NotText,           // its name is text neither as UTF-8 nor as Windows-1252
    Link,              // a symbolic or hard link
    NotFileOrFolder,   // a device, a pipe or the like
    SameNameAsEarlier, // an earlier entry has the same name (in NFC, or in case where the disk
                       // ignores case)
    InsideFile,        // an earlier entry made a file where this one needs a folder
};

// The reason as the user reads it, in the user's language.
QString refusalText(UnpackRefusal reason);
