// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item_identity.h"

#include <QByteArray>

#include <optional>

struct ItemNode;

// Open folder handles, so that every item is reached relative to its folder's handle and no
// operation resolves a whole path: a folder swapped for a link is never followed, and a tree of
// any depth works.
//
// While a scope lives, the handles opened under it stay open for the next operation, up to a
// small fixed budget (the least recently used goes first); when the outermost scope ends, every
// handle is closed, so nothing keeps a USB stick from being ejected. Every operation on items
// opens a scope of its own, so that without one of the caller's each operation walks afresh.
// Handles belong to the thread that opened them.
class FolderHandleScope
{
public:
    FolderHandleScope();
    ~FolderHandleScope();
    FolderHandleScope(const FolderHandleScope&) = delete;
    FolderHandleScope& operator=(const FolderHandleScope&) = delete;
};

// A handle on the folder of node, reached from the nearest held folder above it (or from the root
// of the scan) one name at a time, never through a link, each folder on the way checked against
// the identity its node recorded. A folder renamed within its own folder is found by its identity
// and its node takes the new name. A node without an identity records the one found.
//
// -1 with errno set when the folder cannot be reached: ENOENT when it, or a folder on the way, is
// gone or is no longer the one recorded. Call only under a scope; the handle stays valid until
// the next call of this function. When opened is given, it gets the folder's status as read on
// the handle just opened, or nothing when the handle was held already.
int folderHandle(ItemNode& node, std::optional<ItemStatus>* opened = nullptr);

// For a walk below node on another thread: a handle of its own on node's folder, reached as
// folderHandle reaches it; -1 with errno set when the folder cannot be reached. Call only under a
// scope; the caller owns the handle.
int duplicateFolderHandle(ItemNode& node);
// Under a scope of this thread, holds fd (taken over, from duplicateFolderHandle) as the handle on
// node's folder until the scope ends, however many other handles come and go: walks below node
// then never look above it. One at a time per scope; node's identity must be recorded.
void adoptFolderHandle(const ItemNode& node, int fd);

// Tells the outermost scopes of this thread apart (a scan's, a run's): what was learnt of a file
// system under one may be kept for as long as it lasts, not after, since a device's number may
// stand for another disk later.
quint64 outermostFolderHandleScope();

// How many threads at most hold handles at once (a scan's walkers, a run's lanes).
constexpr int kMostThreadsHoldingHandles = 4;
// How many handles a scope may keep open at most, on each thread: so few that the threads of a
// scan, all of them together, stay well under the soft limit.
int folderHandleBudget();
// How many handles are open now (for tests).
int openFolderHandleCount();

// A handle on the chosen folder at canonicalPath (absolute, every link in it resolved), reached
// from "/" one name at a time with no link followed, when it is the folder of identity (any
// folder, without one); status gets its status. -1 with errno set otherwise: ENOENT when a
// folder has taken its place, ENOTDIR when it is no folder. The caller owns the handle.
int openChosenFolder(const QByteArray& canonicalPath, const ItemIdentity* identity,
                     ItemStatus* status);

// The name of the entry of the open folder dirFd whose status matches identity, if any.
struct ItemIdentity;
bool findEntryByIdentity(int dirFd, const ItemIdentity& identity, QByteArray& name);
