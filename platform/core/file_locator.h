#pragma once

#include <QString>

#include <memory>
#include <optional>

struct ItemNode;
class FolderItem;

// What a scan keeps of an item to find it again later: the item's identity and where it was. It
// still finds the item after a folder above it was renamed, or after the item itself was renamed
// within its folder, and never finds a different item that has taken the old name.
class FileLocator
{
public:
    FileLocator() = default;

    bool isNull() const { return !m_node; }
    // Where the item was when it was last found, absolute and relative to the scanned folder.
    QString path() const;
    QString relativePath() const;

private:
    friend class FolderItem;
    friend std::optional<FolderItem> GetFolderItem(const FileLocator& locator);
    explicit FileLocator(std::shared_ptr<ItemNode> node, bool placeOnly = false)
        : m_node(std::move(node)), m_placeOnly(placeOnly)
    {
    }

    std::shared_ptr<ItemNode> m_node;
    bool m_placeOnly = false; // names the place, never finds the item
};

// The item the locator was made for, as it is now; nothing when it is gone or was replaced.
std::optional<FolderItem> GetFolderItem(const FileLocator& locator);
