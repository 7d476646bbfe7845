// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item_identity.h"

#include <QByteArray>

#include <optional>

// The mount a folder is on, as far as the system tells it, so that a folder below it that is the
// root of another mount is known as one. Comparing devices alone misses a bind mount of the same
// file system (Linux), which would let a scan, a run or a deletion reach outside the folder.
struct FolderMount
{
    quint64 device = 0;
    std::optional<quint64> mountId; // Linux
    QByteArray mountedOn;           // macOS: where the folder's file system is mounted
};

// The mount of the open folder fd, whose status is given.
FolderMount mountOfFolder(int fd, const ItemStatus& status);

// Whether the entry name of the open folder folderFd, a folder of that status, is the root of
// another mount than the folder's own.
bool isOtherMount(const FolderMount& folder, int folderFd, const char* name,
                  const ItemStatus& entry);
