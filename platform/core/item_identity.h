// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <compare>
#include <optional>

struct Timestamp
{
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    auto operator<=>(const Timestamp&) const = default;
};

enum class ItemKind : unsigned char { Unknown, Directory, Link, File, Other };

// What the file system says of one item, a link not followed.
struct ItemStatus
{
    quint64 device = 0;
    quint64 inode = 0;
    std::optional<Timestamp> birth; // where the file system records it
    // The last change of the item or of its status; for a folder, also the last entry made, moved
    // or removed. Unlike the modification time, nobody can set it back (unzip, cp -a and rsync
    // restore folders' modification times).
    std::optional<Timestamp> changed;
    ItemKind kind = ItemKind::Unknown;
    bool hiddenFlag = false; // the file system's own hidden flag (macOS); never set elsewhere
    // Which mount the item is on, and whether it is the root of one (Linux's statx): a bind mount
    // of the same file system keeps the device number, so only these tell it.
    std::optional<quint64> mountId;
    bool mountRoot = false;
};

// What makes a file-system item the same item: its device and inode, and its birth. Inode numbers
// are reused as soon as an item is deleted (ext4 hands the very same number to the next item
// made), so an item created in the place of a deleted one can carry the deleted one's inode; its
// birth tells them apart. The birth is known exactly, or known to lie before some moment: an item
// born before that moment that has the inode an item had at that moment is that item, since no
// two items share an inode at one time. Where the file system keeps no birth, a file renamed by a
// run is known by a second witness: its change time just after the rename, which nobody can set
// back and which an item made later on the reused inode never has (a folder's changes with every
// entry renamed in it, so it has none).
struct ItemIdentity
{
    enum class Birth : unsigned char { Unrecorded, Exact, Before, ChangedAt };

    quint64 device = 0;
    quint64 inode = 0;
    // The birth in two parts rather than as a Timestamp, which would pad the identity to 40
    // bytes: a scan keeps one for every item it lists.
    qint64 birthSeconds = 0;
    qint32 birthNanoseconds = 0;
    Birth birthKind = Birth::Unrecorded; // Unrecorded where the file system keeps no birth time
    // (ChangedAt: the birth members hold the change time instead)
    // An item never changes kind: a file in a deleted folder's place is another item, whatever
    // its inode. Unknown where the listing did not say.
    ItemKind kind = ItemKind::Unknown;
    // (The one-byte members come last: a scan keeps an identity for every item it lists.)

    static ItemIdentity of(const ItemStatus& status);
    static ItemIdentity bornBefore(quint64 device, quint64 inode, Timestamp moment,
                                   ItemKind kind = ItemKind::Unknown);

    Timestamp birth() const { return {birthSeconds, birthNanoseconds}; }
    bool matches(const ItemStatus& candidate) const;
    // This item's identity once it was renamed and then looked at as status: the exact birth
    // where that look tells one (the listing may only have bounded it, a copy-up may have given
    // it a new one), else for a file the change time as the witness.
    ItemIdentity afterRename(const ItemStatus& status) const;
    // The same without the witness, which the item's own rename changes: to tell it just after.
    ItemIdentity withoutWitness() const;

    friend bool operator==(const ItemIdentity&, const ItemIdentity&) = default;
};

// The kind that a stat mode (st_mode) tells.
ItemKind kindOfMode(unsigned mode);

// By a whole path: only for the chosen folder's own look when it turns out not to be a folder,
// and for tests. Items are looked at through their folder's handle (statusIn).
std::optional<ItemStatus> statusAt(const QByteArray& nativePath);
std::optional<ItemStatus> statusOfOpenFile(int fd);
// The status of the entry name of the open folder dirFd, a link not followed.
std::optional<ItemStatus> statusIn(int dirFd, const char* name);

// The clock the file system stamps new items with, at its own granularity: an item made after
// this call is stamped no earlier than what it returns.
Timestamp fileSystemClockNow();
