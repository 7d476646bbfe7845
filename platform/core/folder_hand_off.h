// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "folder_item.h"

#include <memory>

// A folder found on one thread and walked on another. The two threads then share no node that
// either may change: the folder gets copies of the folders above it, and the other thread reaches
// everything below it through a handle of its own on the folder, never through the folders above.
class FolderHandOff
{
public:
    // On the thread that found folder, under its handle scope (folder_handles.h). Nothing, and
    // nothing changed, when the folder cannot be opened: walking it on this thread then meets the
    // same failure and tells it as ever.
    static std::unique_ptr<FolderHandOff> prepare(const FolderItem& folder);
    ~FolderHandOff();
    FolderHandOff(const FolderHandOff&) = delete;
    FolderHandOff& operator=(const FolderHandOff&) = delete;

    // On the other thread, under a scope that lasts the walk: the folder, its handle held there
    // until that scope ends.
    FolderItem take();

private:
    FolderHandOff(FolderItem folder, int fd);

    FolderItem m_folder;
    int m_fd = -1;
};
