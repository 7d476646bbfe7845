// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_handles.h"

#include "copy_up.h"
#include "entries_by_inode.h"
#include "file_system_error.h"
#include "item_identity.h"
#include "item_node.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int preferredBudget = 64;
constexpr int leastBudget = 4; // a folder and the one above it are needed at once

struct HeldHandle
{
    // The node is told by its address and its identity together: a node let go of during the
    // scope may leave its address to another node, which is only the same folder if it has the
    // same identity.
    const ItemNode* node = nullptr;
    ItemIdentity identity;
    int fd = -1;
    quint64 lastUse = 0;
    bool pinned = false; // taken over from another thread: kept until the scope ends
};

struct HandlePool
{
    int scopes = 0;
    quint64 outermostScopes = 0;
    quint64 clock = 0;
    std::vector<HeldHandle> held;

    ~HandlePool() { closeAll(); }

    void closeAll()
    {
        for (const HeldHandle& handle : held)
            close(handle.fd);
        held.clear();
    }

    int find(const ItemNode& node)
    {
        if (!node.identity)
            return -1;
        for (HeldHandle& handle : held) {
            if (handle.node == &node && handle.identity == *node.identity) {
                handle.lastUse = ++clock;
                return handle.fd;
            }
        }
        return -1;
    }

    // Only for a node whose identity is recorded, as it is once its folder was opened.
    void hold(const ItemNode& node, int fd, bool pinned = false)
    {
        const HeldHandle handle{&node, *node.identity, fd, ++clock, pinned};
        if (int(held.size()) >= folderHandleBudget()) {
            // The least recently used goes first; a pinned handle never does, and there is only
            // ever one, so another is always there to go.
            const auto oldest = std::min_element(
                held.begin(), held.end(), [](const HeldHandle& a, const HeldHandle& b) {
                    return !a.pinned && (b.pinned || a.lastUse < b.lastUse);
                });
            close(oldest->fd);
            *oldest = handle;
            return;
        }
        held.push_back(handle);
    }
};

thread_local HandlePool pool;

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens name in the folder dirFd when it is the folder of identity now; -1 otherwise.
int openIfItIs(int dirFd, const char* name, const ItemIdentity* identity, ItemStatus* status)
{
    const int fd = openat(dirFd, name, folderFlags);
    if (fd < 0)
        return -1;
    const auto found = statusOfOpenFile(fd);
    if (found && (!identity || isSameItem(*identity, *found, fd))) {
        if (status)
            *status = *found;
        return fd;
    }
    close(fd);
    errno = ENOENT;
    return -1;
}

void recordIdentity(ItemNode& node, const ItemStatus& status)
{
    if (!node.identity)
        node.identity = ItemIdentity::of(status);
    // Written only when it is news: threads that each walk from the same root only read it.
    if (node.kind != ItemKind::Directory)
        node.kind = ItemKind::Directory;
}

// The chosen folder is the start of every walk. No handle is kept between scans and runs (an
// open handle keeps a USB stick from being ejected), so each walk opens it again, by the
// canonical path that FolderItem::fromNativePath resolved, checked against the identity recorded
// when the user chose it: a folder moved, or a link put above it, ends the walk.
int openRoot(ItemNode& root, ItemStatus& status)
{
    const int fd =
        openChosenFolder(root.nativeName(), root.identity ? &*root.identity : nullptr, &status);
    if (fd >= 0)
        recordIdentity(root, status);
    return fd;
}

int openChild(int parentFd, ItemNode& node, ItemStatus& status)
{
    const ItemIdentity* identity = node.identity ? &*node.identity : nullptr;
    int fd = openIfItIs(parentFd, node.nativeName().constData(), identity, &status);
    if (fd >= 0) {
        recordIdentity(node, status);
        return fd;
    }
    if (!identity || !FileSystemError::isNotThere(errno))
        return -1;
    // Renamed within its folder since it was recorded?
    QByteArray newName;
    if (!findEntryByIdentity(parentFd, *identity, newName)) {
        errno = ENOENT;
        return -1;
    }
    fd = openIfItIs(parentFd, newName.constData(), identity, &status);
    if (fd < 0)
        return -1;
    node.setNativeName(newName);
    return fd;
}

} // namespace

FolderHandleScope::FolderHandleScope()
{
    if (pool.scopes++ == 0)
        ++pool.outermostScopes;
}

FolderHandleScope::~FolderHandleScope()
{
    if (--pool.scopes == 0)
        pool.closeAll();
}

int folderHandleBudget()
{
    static const int budget = [] {
        // Well under the soft limit: macOS gives applications started from the Finder 256.
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            return preferredBudget;
        // Half the limit for the threads' handles together. Clamped before it is narrowed: a
        // limit above 2^34 would turn negative as an int.
        return int(std::clamp<rlim_t>(limit.rlim_cur / (2 * kMostThreadsHoldingHandles),
                                      leastBudget, preferredBudget));
    }();
    return budget;
}

int duplicateFolderHandle(ItemNode& node)
{
    const int fd = folderHandle(node);
    return fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

void adoptFolderHandle(const ItemNode& node, int fd)
{
    pool.hold(node, fd, true);
}

quint64 outermostFolderHandleScope()
{
    return pool.outermostScopes;
}

int openFolderHandleCount()
{
    return int(pool.held.size());
}

int folderHandle(ItemNode& node, std::optional<ItemStatus>* opened)
{
    if (opened)
        opened->reset();
    if (const int fd = pool.find(node); fd >= 0)
        return fd;
    // The folders from the nearest held one (or the root) down to node, opened in that order:
    // one at a time, and without recursion, since a tree may be thousands of folders deep.
    std::vector<ItemNode*> chain;
    int above = -1;
    for (ItemNode* n = &node;;) {
        chain.push_back(n);
        if (!n->parent)
            break;
        above = pool.find(*n->parent);
        if (above >= 0)
            break;
        n = n->parent.data();
    }
    ItemStatus status;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ItemNode& folder = **it;
        const int fd = folder.parent ? openChild(above, folder, status) : openRoot(folder, status);
        if (fd < 0)
            return -1;
        pool.hold(folder, fd);
        above = fd;
    }
    if (opened)
        *opened = status;
    return above;
}

// The folders above the chosen one are only passed through: where the system can open a folder
// for that alone, one that may be passed but not read is no obstacle.
#if defined(O_PATH)
constexpr int passingFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#elif defined(O_SEARCH)
constexpr int passingFlags = O_SEARCH | O_NOFOLLOW | O_CLOEXEC;
#else
constexpr int passingFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
#endif

int openChosenFolder(const QByteArray& canonicalPath, const ItemIdentity* identity,
                     ItemStatus* status)
{
    if (!canonicalPath.startsWith('/')) {
        errno = EINVAL;
        return -1;
    }
    const QList<QByteArray> names = canonicalPath.split('/');
    qsizetype last = names.size() - 1;
    while (last >= 0 && names.at(last).isEmpty())
        --last;
    if (last < 0) // the root folder itself, which no link can stand in for
        return openIfItIs(AT_FDCWD, "/", identity, status);
    int above = open("/", passingFlags);
    for (qsizetype i = 1; i < last && above >= 0; ++i) {
        if (names.at(i).isEmpty())
            continue;
        const int next = openat(above, names.at(i).constData(), passingFlags);
        // A link or a file where a folder was: the chosen folder is no longer there.
        const int error = errno == ELOOP || errno == ENOTDIR ? ENOENT : errno;
        close(above);
        errno = error;
        above = next;
    }
    // Without an open for passing alone (neither O_PATH nor O_SEARCH), a folder above that may
    // be passed but not read stops the walk with EACCES: the whole path is never opened, since
    // a link put into it would be followed.
    if (above < 0)
        return -1;
    const int fd = openIfItIs(above, names.at(last).constData(), identity, status);
    const int error = errno;
    close(above);
    errno = error;
    return fd;
}

bool findEntryByIdentity(int dirFd, const ItemIdentity& identity, QByteArray& name)
{
    for (const QByteArray& candidate : EntriesByInode(dirFd).namesThatMayHold(identity.inode)) {
        const auto status = statusIn(dirFd, candidate.constData());
        if (status && identity.matches(*status)) {
            name = candidate;
            return true;
        }
    }
    return false;
}
