// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMultiHash>

// The names of an open folder's entries by the inode of their items, from one reading of the
// folder: where an item renamed within its folder since it was recorded is looked for again, by
// a locator and by an undo alike. The listing's inodes narrow the search to the entries listed
// with the item's inode, where they can be trusted; where the listing tells other numbers than
// the entries' status (exfat-fuse lists made-up ones), any entry may be the item. One entry
// looked at tells which.
class EntriesByInode
{
public:
    EntriesByInode() = default;
    // Reads the folder dirFd; readError() tells whether the whole of it was read.
    explicit EntriesByInode(int dirFd);

    // The names that may hold the item of inode, in the order listed: those listed with it and
    // those listed without one (0), or every name where the listing's inodes are not the items'.
    QList<QByteArray> namesThatMayHold(quint64 inode) const;
    // 0, or the error number of the failed read.
    int readError() const { return m_readError; }

private:
    QList<QByteArray> m_names;
    QMultiHash<quint64, qsizetype> m_byInode; // indexes into m_names
    bool m_inodesTrusted = true;
    int m_readError = 0;
};
