// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QString>

#include "item_identity.h"
#include "node_pointer.h"

#include <memory>
#include <optional>

struct ItemNode;
class FolderItem;

// Tells items apart across scans: the same for an item as long as it exists, whatever its name.
struct ItemKey
{
    quint64 device = 0;
    quint64 inode = 0;

    friend bool operator==(const ItemKey&, const ItemKey&) = default;
    friend size_t qHash(const ItemKey& key, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, key.device, key.inode);
    }
};

// What a report keeps of an item's identity: the inode, and the birth where the file system keeps
// one and it was read exactly. Not the device, which changes between mounts of a USB stick.
struct RecordedIdentity
{
    quint64 inode = 0;
    std::optional<Timestamp> birth;
    // Where there is no birth, a renamed file's change time just after its rename (ItemIdentity).
    std::optional<Timestamp> changed;
};

// What a scan keeps of an item to find it again later: the item's identity and where it was. It
// still finds the item after a folder above it was renamed, or after the item itself was renamed
// within its folder, and never finds a different item that has taken the old name.
class FileLocator
{
public:
    FileLocator();
    FileLocator(const FileLocator&);
    FileLocator(FileLocator&&) noexcept;
    FileLocator& operator=(const FileLocator&);
    FileLocator& operator=(FileLocator&&) noexcept;
    ~FileLocator();

    bool isNull() const { return !m_node; }
    // Where the item was when it was last found, absolute and relative to the scanned folder.
    QString path() const;
    QString relativePath() const;
    QByteArray nativeRelativePath() const;
    // The folder that holds the item (null for the root) and the item's name in it, as last found:
    // a report builds each folder's path once for all the items in it.
    FileLocator folder() const;
    // Tells the folder apart as folder() would, without making a locator for it.
    const void* folderId() const;
    QString name() const;
    QByteArray nativeName() const;
    // The name's UTF-8 is nativeName(), which a report then need not look at.
    bool nameGivesBytes() const;
    // The item's identity as the scan recorded it; all zero when it has none.
    ItemKey key() const;
    // The same as a report keeps it; nothing when the item has none.
    std::optional<RecordedIdentity> recordedIdentity() const;

    // The same locator: made for the same item by the same scan.
    friend bool operator==(const FileLocator& a, const FileLocator& b)
    {
        return a.m_node == b.m_node;
    }
    friend size_t qHash(const FileLocator& locator, size_t seed = 0) noexcept
    {
        return qHash(locator.m_node.data(), seed);
    }

private:
    friend class FolderItem;
    friend std::optional<FolderItem> GetFolderItem(const FileLocator& locator);
    friend std::optional<FolderItem> recordedFolderItem(const FileLocator& locator);
    friend std::optional<FolderItem> itemWithoutWitness(const FileLocator& locator);
    explicit FileLocator(NodePointer node);

    NodePointer m_node;
};

// The item the locator was made for, as it is now; nothing when it is gone or was replaced.
std::optional<FolderItem> GetFolderItem(const FileLocator& locator);
// Where the locator's item is recorded with a witness (ItemIdentity::Birth::ChangedAt) and is not
// found with it: the item of that device and inode as it is now, found as GetFolderItem finds,
// only to tell why it is not the locator's (renamed since, or changed); never to act on.
std::optional<FolderItem> itemWithoutWitness(const FileLocator& locator);
// The same item where it was last found, without a look: for a caller that acts on it at once
// through an operation that first checks that the very item is there (FolderItem::setNativeName
// fails with ENOENT when it is not), and looks for it with GetFolderItem only then. Nothing for a
// null locator, or one whose item was listed without an identity.
std::optional<FolderItem> recordedFolderItem(const FileLocator& locator);
