// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_hand_off.h"

#include "folder_handles.h"
#include "item_node.h"

#include <unistd.h>

std::unique_ptr<FolderHandOff> FolderHandOff::prepare(const FolderItem& folder)
{
    // Opened while the folders above are still this thread's own, through its held handles.
    const int fd = duplicateFolderHandle(*folder.m_node);
    if (fd < 0)
        return nullptr;
    copyFoldersAbove(*folder.m_node);
    return std::unique_ptr<FolderHandOff>(new FolderHandOff(folder.fresh(), fd));
}

FolderHandOff::FolderHandOff(FolderItem folder, int fd) : m_folder(std::move(folder)), m_fd(fd) {}

FolderHandOff::~FolderHandOff()
{
    if (m_fd >= 0)
        close(m_fd);
}

FolderItem FolderHandOff::take()
{
    adoptFolderHandle(*m_folder.m_node, m_fd);
    m_fd = -1;
    return m_folder;
}
