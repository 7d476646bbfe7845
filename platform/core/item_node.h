// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item_identity.h"
#include "name_encoding.h"
#include "node_pointer.h"

#include <QByteArray>
#include <QSharedData>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A name as text: for UTF-8, the text in NFC, whatever the file system stores; otherwise the
// bytes as the system shows them, each byte that is not UTF-8 as U+FFFD.
struct DecodedName
{
    QString text;
    NameEncoding encoding = NameEncoding::Utf8;
    bool textGivesBytes = false; // the text's UTF-8 is the name as stored
};

DecodedName decodeFileName(QByteArrayView nativeName);

// One file-system item as a scan met it: its name within its parent, and the parent itself. The
// chain of parents up to the scanned root lets an item be reached again through folder handles
// (folder_handles.h), and found after a folder above it was renamed. Folder items and file
// locators share these nodes.
// Counted in the node itself (QSharedData) rather than by std::shared_ptr, whose separate count
// and wider pointers take a quarter more memory: a scan keeps a node for every item it lists.
struct ItemNode : QSharedData
{
    NameEncoding encoding = NameEncoding::Utf8;
    ItemKind kind = ItemKind::Unknown;
    // A folder on another file system than its parent folder: a mount point, never entered.
    bool otherFileSystem : 1 = false;
    bool hiddenFlag : 1 = false; // the file system's own hidden flag (macOS)
    // Listed to be shown only, as after a run of the command line: the entries below are not
    // looked at one by one, so that their items cannot be found again or acted on.
    bool forDisplay : 1 = false;
    NodePointer parent;                   // none for the root of a scan
    QString name;                         // decodeFileName(nativeName()).text
    std::optional<ItemIdentity> identity; // set once the item has been looked at itself

    ItemNode() = default;
    ItemNode(const ItemNode&) = delete;
    ItemNode& operator=(const ItemNode&) = delete;
    ~ItemNode();

    // For display and reports only: no operation reaches an item through a whole path.
    QByteArray nativePath() const;
    // The path below the root of the scan, "/"-separated; empty for the root.
    QString relativePath() const;
    QByteArray nativeRelativePath() const;

    // The name as stored on disk; for the root, its absolute path.
    QByteArray nativeName() const { return m_nativeName ? *m_nativeName : name.toUtf8(); }
    // The name's UTF-8 is the name as stored, as it is for nearly every name.
    bool nameGivesBytes() const { return !m_nativeName; }
    // Takes a new name for the item, as found on disk or as given by a rename.
    void setNativeName(const QByteArray& newName);
    // The same, from the name decoded already.
    void setNames(QByteArrayView nativeName, const DecodedName& decoded);
    // The root of a scan, at its absolute path; its name is the path's last part.
    void setRootPath(const QByteArray& path);
    // A node of its own for the same item, at the same place, with the same parent.
    NodePointer copy() const;

private:
    // Kept apart from the name only where it is not the name's UTF-8 (none otherwise): nearly
    // every name is, and a scan keeps a node for every item it lists.
    std::unique_ptr<const QByteArray> m_nativeName;
};

// Gives node copies of the folders above it, up to the root, so that node and everything below it
// share no node with the rest of the tree: another thread may then walk below node while this one
// goes on with the rest.
void copyFoldersAbove(ItemNode& node);

// Finds the item of node's identity as it is now, through folder handles: at its recorded place,
// below a renamed folder, or renamed within its own folder. Heals the chain on the way, so that
// the next item in the same folder is found at once. Never yields another item that has taken the
// old name, and never passes through a link. When found is given, it gets the item's status as
// just read.
bool resolveNode(ItemNode& node, ItemStatus* found = nullptr);

struct DirectoryEntry
{
    // In the listing's names, and ended by a zero byte there.
    QByteArrayView nativeName;
    QString name; // decodeFileName(nativeName), once, for every use of the entry
    NameEncoding encoding = NameEncoding::Utf8;
    bool nameGivesBytes = false; // its UTF-8 is nativeName
    ItemKind kind = ItemKind::Unknown;
    quint64 inode = 0;
    // Where the listing alone does not identify the entry, the entry was looked at while the
    // folder was read: later, the item under that name may already be another one. Folders are
    // always looked at, since a mount point shows the folder underneath in the listing.
    std::optional<ItemIdentity> identity;
    bool otherFileSystem = false;
    bool hiddenFlag = false;

    // The dot rule, and on macOS the file system's hidden flag.
    bool visible() const { return !nativeName.startsWith('.') && !hiddenFlag; }
};

struct DirectoryListing
{
    // The entries' names, one after the other, each ended by a zero byte: one piece of memory for
    // a folder rather than one for each name. Never changed once read, so that a copy of the
    // listing shares it and its entries' names stay valid for as long as either lives.
    QByteArray names;
    std::vector<DirectoryEntry> entries; // in byte order of the names
    quint64 device = 0;
    // When the folder had been left alone for a while before it was read, every entry was born
    // before this moment, which then identifies the entries without looking at each of them.
    std::optional<Timestamp> entriesBornBefore;
    // The file system takes names that differ only in letter case as the same name.
    bool ignoresCase = false;
};

// Every entry of the folder at node, but "." and "..", from one read of the directory on its
// handle. Records the folder's identity on the node; when the node knows its identity already and
// the folder there now is another one, nothing is read and the error is ENOENT. Throws
// FileSystemError.
DirectoryListing readDirectory(ItemNode& node);
