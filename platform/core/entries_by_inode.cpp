// SPDX-License-Identifier: GPL-3.0-or-later
#include "entries_by_inode.h"

#include "directory_entries.h"
#include "item_identity.h"

#include <algorithm>

EntriesByInode::EntriesByInode(int dirFd)
{
    quint64 firstListed = 0;
    m_readError = readDirectoryEntries(dirFd, [this, &firstListed](const RawDirectoryEntry& entry) {
        if (m_names.isEmpty())
            firstListed = entry.inode;
        m_byInode.insert(entry.inode, m_names.size());
        m_names.push_back(QByteArray(entry.name));
    });
    if (m_names.isEmpty())
        return;
    // The first entry's own status against the inode it is listed with (an entry listed without
    // one is looked at anyway).
    const auto status = statusIn(dirFd, m_names.constFirst().constData());
    m_inodesTrusted = !status || firstListed == 0 || status->inode == firstListed;
}

QList<QByteArray> EntriesByInode::namesThatMayHold(quint64 inode) const
{
    if (!m_inodesTrusted)
        return m_names;
    QList<qsizetype> indexes = m_byInode.values(inode);
    if (inode != 0)
        indexes += m_byInode.values(0);
    std::sort(indexes.begin(), indexes.end());
    QList<QByteArray> names;
    names.reserve(indexes.size());
    for (const qsizetype index : indexes)
        names.push_back(m_names.at(index));
    return names;
}
