#pragma once

#include "item_identity.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One file-system item as a scan met it: its name within its parent, and the parent itself. The
// chain of parents up to the scanned root lets an item be found again after a folder above it was
// renamed. Folder items and file locators share these nodes.
struct ItemNode
{
    std::shared_ptr<ItemNode> parent; // none for the root of a scan
    QByteArray nativeName;            // the name as stored on disk; for the root, its absolute path
    QString name;                     // the name as text; empty when nativeName is not valid UTF-8
    bool nameIsValidText = true;
    ItemKind kind = ItemKind::Unknown;
    quint64 inodeSeen = 0;                // as the directory listing gave it
    std::optional<ItemIdentity> identity; // set once the item has been looked at itself

    QByteArray nativePath() const;
    // The path below the root of the scan, "/"-separated; empty for the root.
    QString relativePath() const;

    // Takes a new name for the item, as found on disk.
    void setNativeName(const QByteArray& newName);
    // Takes the name a rename gave the item: its bytes on disk and the text they stand for.
    void setRenamedTo(const QByteArray& newNativeName, const QString& newName);
};

// Turns a file-system name into text. Nothing when the bytes are not valid UTF-8. On macOS the
// text is brought to NFC, since the file system may hand out decomposed names.
std::optional<QString> decodeFileName(const QByteArray& nativeName);

// The item's present path when the item of node's identity is still there: at its recorded place,
// or below a renamed folder, or renamed within its own folder. Heals the chain on the way, so
// that the next item in the same folder is found at once. Never yields another item that has
// taken the old name. When found is given, it gets the item's status as just read.
std::optional<QByteArray> resolveNode(ItemNode& node, ItemStatus* found = nullptr);

struct DirectoryEntry
{
    QByteArray nativeName;
    ItemKind kind = ItemKind::Unknown;
    quint64 inode = 0;
    // Where the listing alone does not identify the entry, the entry was looked at while the
    // folder was read: later, the item under that name may already be another one.
    std::optional<ItemIdentity> identity;
};

struct DirectoryListing
{
    std::vector<DirectoryEntry> entries; // in byte order of the names
    quint64 device = 0;
    // When the folder had been left alone for a while before it was read, every entry was born
    // before this moment, which then identifies the entries without looking at each of them.
    std::optional<Timestamp> entriesBornBefore;
};

// Every entry of the folder at node, but "." and "..", from one read of the directory. Records
// the folder's identity on the node; when the node knows its identity already and the folder
// there now is another one, nothing is read and the error is ENOENT. Throws FileSystemError.
DirectoryListing readDirectory(ItemNode& node);
