// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_hand_off.h"

#include "folder_handles.h"
#include "item_node.h"

FolderHandOff::FolderHandOff(const FolderItem& folder) : m_folder(folder.fresh())
{
    copyFoldersAbove(*m_folder.m_node);
}

FolderItem FolderHandOff::take() const
{
    // Opened through this thread's own handles, from the chosen folder down, and then held, so
    // that the walk below never looks above it again.
    if (const int fd = duplicateFolderHandle(*m_folder.m_node); fd >= 0)
        adoptFolderHandle(*m_folder.m_node, fd);
    return m_folder;
}
