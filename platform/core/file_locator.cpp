#include "file_locator.h"

#include "folder_item.h"
#include "item_node.h"

QString FileLocator::path() const
{
    return m_node ? QString::fromUtf8(m_node->nativePath()) : QString();
}

QString FileLocator::relativePath() const
{
    return m_node ? m_node->relativePath() : QString();
}

std::optional<FolderItem> GetFolderItem(const FileLocator& locator)
{
    if (!locator.m_node || !resolveNode(*locator.m_node))
        return std::nullopt;
    // The item may have changed kind only by being replaced, which resolving rules out; its kind
    // is read again all the same, since the caller acts on it now.
    if (const auto status = statusAt(locator.m_node->nativePath()))
        locator.m_node->kind = status->kind;
    return FolderItem(locator.m_node);
}
