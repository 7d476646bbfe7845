// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item_identity.h"
#include "node_pointer.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The bytes the user may still write on the file system of the folder at path. Throws
// FileSystemError.
qint64 freeSpaceAt(const QByteArray& path);

// A folder made new, and the folders and files made below it, for an unpack of untrusted input.
// Every item is made through its folder's handle (folder_handles.h), exclusively (O_CREAT|O_EXCL,
// mkdirat) and never through a link, so that nothing can be written outside the new folder or
// over anything that was there. Files get the user's read and write only, folders the user's
// read, write and search only. What it made, and only that, can be removed again.
class NewFolderTree
{
public:
    using FolderIndex = int; // 0 is the new folder itself

    // Makes a folder named name in the folder at placePath, or "name (2)", "name (3)"... when the
    // name is taken. Throws FileSystemError.
    NewFolderTree(const QByteArray& placePath, const QString& name);
    ~NewFolderTree();
    NewFolderTree(const NewFolderTree&) = delete;
    NewFolderTree& operator=(const NewFolderTree&) = delete;

    QByteArray nativePath() const;
    // Whether the new folder's file system takes names that differ only in letter case as one.
    bool ignoresCase() const { return m_ignoresCase; }
    // A folder named name in folder parent. Throws FileSystemError (EEXIST when the name is taken).
    FolderIndex makeFolder(FolderIndex parent, const QByteArray& name);
    // An empty file named name in folder parent, open for writing; close it with finishFile.
    // Throws FileSystemError (EEXIST when the name is taken).
    int makeFile(FolderIndex parent, const QByteArray& name);
    // Closes a file from makeFile, giving it modified as its modification time where given.
    // Throws FileSystemError.
    void finishFile(int fd, const std::optional<Timestamp>& modified);
    // Sets a folder's modification time, once everything below it is made.
    void setFolderTime(FolderIndex folder, Timestamp modified);
    // The path of an item below the new folder, "/"-separated, for messages.
    QByteArray nativePathBelow(FolderIndex parent, const QByteArray& name) const;

    // Removes what was made, the newest first; an item that is no longer the one made, or a
    // folder that holds something else now, stays. True when nothing made is left.
    bool removeAll();

private:
    struct MadeItem
    {
        FolderIndex parent;
        QByteArray name;
        ItemIdentity identity;
        bool folder;
    };

    int handleOf(FolderIndex folder);
    void record(FolderIndex parent, const QByteArray& name, const ItemStatus& status, bool folder);

    NodePointer m_place;
    std::vector<NodePointer> m_folders;
    std::vector<MadeItem> m_made; // the new folder first
    bool m_ignoresCase = false;
};
