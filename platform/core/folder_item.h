// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_locator.h"
#include "name_encoding.h"
#include "node_pointer.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct ItemNode;
class EntriesByInode;
struct DirectoryEntry;
struct DirectoryListing;

// A file or folder on disk. Children are numbered from 1; the first Count() or Item() reads the
// folder once and keeps that listing, so walking a folder costs one directory read. A link is an
// item of its own: never a Directory, never entered. Every operation reaches the item through
// folder handles from the chosen folder down (folder_handles.h), never through its whole path.
class FolderItem
{
public:
    FolderItem(const FolderItem&);
    FolderItem(FolderItem&&) noexcept;
    FolderItem& operator=(const FolderItem&);
    FolderItem& operator=(FolderItem&&) noexcept;
    ~FolderItem();

    // The folder at path, with links in the path resolved once, here. Throws FileSystemError
    // when there is no item there.
    static FolderItem fromPath(const QString& path);
    static FolderItem fromNativePath(const QByteArray& path);

    // The name as text, in NFC; for a name that is not UTF-8, the bytes as the system shows them
    // (see nameEncoding).
    QString Name() const;
    QByteArray nativeName() const;
    NameEncoding nameEncoding() const;
    // The name is UTF-8 text.
    bool hasTextName() const;
    QString DisplayName() const;

    // The same item, its entries to be read again at the next Count() or Item().
    FolderItem fresh() const;
    // The same folder, to be scanned only to show what is there: files and links below it are not
    // looked at one by one where the listing tells their kind, so items found below it cannot be
    // found again, renamed or deleted. The command line's scan after a run, which it only prints,
    // costs a look fewer per item that way.
    FolderItem forDisplay() const;

    // Entries of the folder, hidden ones included. Throws FileSystemError.
    int Count() const;
    // The index-th entry, from 1. Throws FileSystemError when index is out of range.
    FolderItem Item(int index) const;
    // The same entry as the listing tells it, without making an item of it: a scan looks at
    // every entry but needs an item only of those it lists or enters. Valid while this item or
    // a copy of it keeps its listing.
    const DirectoryEntry& entry(int index) const;

    bool Directory() const;
    bool isLink() const;
    // A folder where another file system begins: never entered, collected or deleted.
    bool isMountPoint() const;
    // Whether the file system takes names that differ only in letter case as the same name, in
    // this folder (as listed).
    bool ignoresCase() const;
    // The dot rule, and on macOS the file system's hidden flag.
    bool Visible() const;
    bool Exists() const;
    std::optional<FolderItem> Parent() const;
    // The entry of this folder named name, as it is now: looked up on the folder's handle, a link
    // not followed. Nothing when there is no such entry, the folder is gone or name is not a plain
    // name (empty, ".", "..", or holding "/" or NUL). Throws FileSystemError on other failures.
    std::optional<FolderItem> child(const QByteArray& name) const;
    // The names of this folder's entries by the inode of their items, read now, for finding
    // items renamed within it again. Nothing when the folder is gone; throws FileSystemError on
    // other failures.
    EntriesByInode entriesByInode() const;
    // The item's change time as it is now (ItemStatus::changed); nothing when it cannot be seen.
    std::optional<Timestamp> changeTime() const;

    // Removes the folder if it is, at this instant, still the item listed and empty; never
    // anything else. Throws FileSystemError.
    void Delete() const;

    // Gives the item a new name within its own folder, in one step that never replaces an
    // existing item: when the name is taken, nothing changes and the error number is EEXIST (or
    // ENOTEMPTY). A link is renamed itself. The item must still be the one listed under its
    // present name. On success the item, every copy of it and every locator made from it know the
    // new name at once, and so do the locators of items below it. Throws FileSystemError, whose
    // errorNumber() tells why (FileSystemError::changedMeanwhile when another item took the new
    // name at the same moment; the rename is then taken back).
    void setName(const QString& newName) const;
    void setNativeName(const QByteArray& newNativeName) const;

    FileLocator GetSaveInfo() const;

    // Tells items apart, for instance as a hash key: the same for every copy of this item, for
    // the locators made from it and for the items found again through those locators.
    const void* nodeId() const { return m_node.get(); }

    // For display and reports only.
    QString path() const;
    QByteArray nativePath() const;
    // "/"-separated path below the folder that was scanned; empty for that folder itself.
    QString relativePath() const;
    QByteArray nativeRelativePath() const;

private:
    friend std::optional<FolderItem> GetFolderItem(const FileLocator& locator);
    friend std::optional<FolderItem> recordedFolderItem(const FileLocator& locator);
    friend std::optional<FolderItem> itemWithoutWitness(const FileLocator& locator);
    friend class FolderHandOff;
    explicit FolderItem(NodePointer node);
    const DirectoryListing& listing() const;
    // newName, where given, is the name as text already: the NFC text whose UTF-8 is
    // newNativeName.
    void rename(const QByteArray& newNativeName, const QString* newName) const;

    NodePointer m_node;
    mutable std::shared_ptr<const DirectoryListing> m_listing;
};

// Whether name can be the name of an entry in a folder: not empty, neither "." nor "..", and
// without a slash or a NUL. Every name given to a rename, or read from a report, must be one.
bool isPlainName(const QByteArray& name);
