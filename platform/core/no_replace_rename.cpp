// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_replace_rename.h"

#include "copy_up.h"
#include "file_system_error.h"
#include "rename_calls.h"
#include "rename_ways.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file system answers for a call, or a flag of it, that it does not offer.
bool isUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// The error of the call that just failed, as the result of a way.
int failed()
{
    return errno != 0 ? errno : EIO;
}

// The first way, where the file system has it: it checks and renames in one step, so no other
// item can slip in between, and it leaves nothing open.
int renameAtomically(int dirFd, const char* from, const char* to, const ItemIdentity& identity,
                     ItemStatus& renamed)
{
    if (renameCalls().renameWithoutReplacing(dirFd, from, to) != 0)
        return failed();
    // If something else stands under the new name (it was swapped in the instant between the
    // caller's look and the rename), the rename is taken back.
    const auto status = statusIn(dirFd, to);
    if (!status || !isSameItem(identity, *status, dirFd)) {
        renameCalls().renameWithoutReplacing(dirFd, to, from);
        return FileSystemError::changedMeanwhile;
    }
    renamed = *status;
    return 0;
}

struct SecondWay
{
    int dirFd;
    quint64 device;
    RenameWays& ways;

    int rename(const char* from, const char* to, const ItemIdentity& identity, ItemKind kind,
               ItemStatus& renamed, bool takeBack = true);
    // Nothing when the file system has no hard links for this file.
    std::optional<int> renameByLink(const char* from, const char* to, const ItemIdentity& identity,
                                    ItemStatus& renamed);
    int renameByReservation(const char* from, const char* to, const ItemIdentity& identity,
                            ItemKind kind, ItemStatus& renamed, bool takeBack);
    void removeReservation(const char* name, const ItemIdentity& reservation) const;
};

int SecondWay::rename(const char* from, const char* to, const ItemIdentity& identity,
                      ItemKind kind, ItemStatus& renamed, bool takeBack)
{
    // Only a plain file: folders have no hard links, and a hard link to a symbolic link is not
    // made alike everywhere (some systems' link() follows it).
    if (kind == ItemKind::File && !(ways.refused(device) & RenameWays::HardLinks)) {
        if (const auto result = renameByLink(from, to, identity, renamed))
            return *result;
    }
    return renameByReservation(from, to, identity, kind, renamed, takeBack);
}

// The file gets its new name as a second hard link, which the system makes only while the name
// is free, in one step as the atomic rename does; then the old name goes. What this cannot rule
// out: that in the instant between the look that finds the file still under its old name and the
// removal of that name, someone puts another item under the old name, whose name would then be
// removed instead. No call removes a name only while it holds a given item, so the instant of one
// call is the least this leaves open; nothing is ever replaced.
std::optional<int> SecondWay::renameByLink(const char* from, const char* to,
                                           const ItemIdentity& identity, ItemStatus& renamed)
{
    if (renameCalls().link(dirFd, from, to) != 0) {
        const int error = failed();
        // FAT and exFAT answer EPERM: they have no hard links. (So does Linux for a file of
        // another owner where hard links are protected; that file system then goes the other way
        // for the rest of the run, which costs a call more an item, and is just as safe.)
        if (error == EPERM || isUnsupported(error)) {
            ways.learnRefusal(device, RenameWays::HardLinks);
            return std::nullopt;
        }
        if (error == EMLINK) // this file has all the links it may have
            return std::nullopt;
        return error;
    }
    const auto linked = statusIn(dirFd, to);
    if (!linked || !isSameItem(identity, *linked, dirFd)) {
        const auto old = statusIn(dirFd, from);
        if (linked && old && ItemIdentity::of(*old).matches(*linked)) {
            // Something else stood under the old name at the link (it was swapped in the instant
            // after the caller's look): it keeps that name, and loses the second one.
            unlinkat(dirFd, to, 0);
        } else {
            // Someone took the new name from the link at once, or the file system does not tell
            // two links of a file to be the same item. Neither name is then certain to be the
            // file's: both are left, and the rest of the run goes the other way.
            ways.learnRefusal(device, RenameWays::HardLinks);
        }
        return FileSystemError::changedMeanwhile;
    }
    // Both names the same item, the old one is removed. If someone took the old name from the
    // file meanwhile, the file has its new name only, and what holds the old one is not touched.
    if (const auto old = statusIn(dirFd, from); old && isSameItem(identity, *old, dirFd)) {
        if (unlinkat(dirFd, from, 0) != 0) {
            const int error = failed();
            // The file keeps its old name; the second one, still the file's, goes again.
            if (const auto again = statusIn(dirFd, to); again && isSameItem(identity, *again, dirFd))
                unlinkat(dirFd, to, 0);
            return error;
        }
    }
    // Looked at again: the unlink changed the file's change time, which is its witness where
    // the file system keeps no birth.
    const auto after = statusIn(dirFd, to);
    renamed = after && isSameItem(identity, *after, dirFd) ? *after : *linked;
    return 0;
}

// The new name is first taken by an item of the run's own, made only while the name is free (an
// exclusive create, in one step), and the item is renamed onto that reservation. What this cannot
// rule out: that in the instant between making the reservation and the rename, someone removes it
// and puts an item of their own under the name, which the rename then replaces. A folder can only
// replace an empty folder (the system refuses to rename one onto a file or onto a folder that
// holds anything), so there at worst an empty folder made in that instant goes. Where the file
// system has neither the atomic form nor hard links, no call renames onto a name only while it
// holds a given item: the instant of two calls is the least that can be left open.
int SecondWay::renameByReservation(const char* from, const char* to, const ItemIdentity& identity,
                                   ItemKind kind, ItemStatus& renamed, bool takeBack)
{
    std::optional<ItemStatus> made;
    if (kind == ItemKind::Directory) {
        if (mkdirat(dirFd, to, 0700) != 0)
            return failed();
        made = statusIn(dirFd, to);
        if (!made || made->kind != ItemKind::Directory) {
            // Taken from the run at once: whatever holds the name now is not the run's.
            return FileSystemError::changedMeanwhile;
        }
    } else {
        const int fd = openat(dirFd, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return failed();
        made = statusOfOpenFile(fd);
        const int error = made ? 0 : failed();
        close(fd);
        if (!made)
            return error;
    }
    const ItemIdentity reservation = ItemIdentity::of(*made);
    if (renameCalls().renameReplacing(dirFd, from, to) != 0) {
        const int error = failed();
        removeReservation(to, reservation);
        return error;
    }
    const auto status = statusIn(dirFd, to);
    if (!status || !isSameItem(identity, *status, dirFd)) {
        // Something else stood under the old name at the rename (it was swapped in the instant
        // after the caller's look): it gets its old name back, the same way.
        if (takeBack && status) {
            ItemStatus ignored;
            rename(to, from, ItemIdentity::of(*status), status->kind, ignored, false);
        }
        return FileSystemError::changedMeanwhile;
    }
    renamed = *status;
    return 0;
}

// Only while the name still holds the reservation, and a folder only while it is empty. Between
// the look and the removal the same instant is open as in renameByLink.
void SecondWay::removeReservation(const char* name, const ItemIdentity& reservation) const
{
    const auto status = statusIn(dirFd, name);
    if (status && reservation.matches(*status))
        unlinkat(dirFd, name, reservation.kind == ItemKind::Directory ? AT_REMOVEDIR : 0);
}

} // namespace

int renameWithoutReplacing(int dirFd, quint64 device, const char* from, const char* to,
                           const ItemIdentity& identity, ItemKind kind, ItemStatus& renamed)
{
    RenameWays alone;
    RenameWays& ways = RenameWaysScope::current() ? *RenameWaysScope::current() : alone;
    SecondWay second{dirFd, device, ways};
    if (ways.refused(device) & RenameWays::AtomicRename)
        return second.rename(from, to, identity, kind, renamed);
    const int atomic = renameAtomically(dirFd, from, to, identity, renamed);
    if (!isUnsupported(atomic))
        return atomic;
    // EINVAL also stands for a name the file system does not take (FAT refuses "?" and ":"): only
    // when the second way takes the name was it the atomic form that was refused.
    const int result = second.rename(from, to, identity, kind, renamed);
    if (!isUnsupported(result))
        ways.learnRefusal(device, RenameWays::AtomicRename);
    return result;
}
