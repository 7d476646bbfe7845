// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "folder_item.h"

// A folder found on one thread and perhaps walked on another: a value either thread may hold. The
// two threads then share no node that either may change: the folder gets copies of the folders
// above it, and the other thread reaches everything below it through a handle of its own on the
// folder, never through the folders above once it has that handle.
class FolderHandOff
{
public:
    // On the thread that found folder. Holds no handle, so that any number may wait.
    explicit FolderHandOff(const FolderItem& folder);

    // The folder, to be walked on the thread that found it.
    const FolderItem& folder() const { return m_folder; }
    // On the other thread, under a scope that lasts the walk and is that thread's outermost: the
    // folder, reached from the chosen folder down through the copies, its handle held there until
    // the scope ends. Where it cannot be opened, the folder all the same: its walk then meets the
    // failure and tells it as ever.
    FolderItem take() const;

private:
    FolderItem m_folder;
};
