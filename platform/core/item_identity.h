#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// What makes a file-system item the same item: its device and inode, and its birth time where the
// file system records one. Inode numbers are reused as soon as an item is deleted, so an item
// created in the place of a deleted one can carry the deleted one's inode; the birth time tells
// them apart.
struct ItemIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birthSeconds = 0;
    qint64 birthNanoseconds = 0;
    bool hasBirthTime = false;

    bool operator==(const ItemIdentity&) const = default;
};

enum class ItemKind : unsigned char { Unknown, Directory, Link, File, Other };

struct ItemStatus
{
    ItemIdentity identity;
    ItemKind kind = ItemKind::Unknown;
    bool hiddenFlag = false; // the file system's own hidden flag (macOS); never set elsewhere
};

// The status of the item at path itself; a link is not followed. Nothing when there is no item
// (errno tells why).
std::optional<ItemStatus> statusAt(const QByteArray& nativePath);

// The status of the item open as fd.
std::optional<ItemStatus> statusOfOpenFile(int fd);
