// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// What a directory read says of one entry, before anyone looks at the entry itself.
struct RawDirectoryEntry
{
    const char* name;   // valid during the call only
    unsigned char type; // DT_DIR, DT_LNK, DT_REG, DT_UNKNOWN, ...
    // Of the entry in its folder; for a mount point, the folder underneath. 0 where the file system
    // does not tell it in its listing: a FUSE file system without inode numbers of its own
    // (exfat-fuse, sshfs) lists every entry with FUSE's "unknown", and the entry's own status then
    // tells another number.
    quint64 inode;
};

// Calls each entry of the open folder dirFd, "." and ".." left out, from the start of the folder
// whatever was read on the handle before (openedNow: nothing was, the handle was just opened).
// The handle is neither closed nor moved for good. 0 when the whole folder was read; else the
// error number of the failed read.
int readDirectoryEntries(int dirFd, const std::function<void(const RawDirectoryEntry&)>& each,
                         bool openedNow = false);
