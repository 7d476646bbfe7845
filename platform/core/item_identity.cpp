// SPDX-License-Identifier: GPL-3.0-or-later
#include "item_identity.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "file_system_calls.h"

#if NM_USE_STATX
#include <sys/sysmacros.h> // makedev: Linux's C library only
#endif

ItemIdentity ItemIdentity::of(const ItemStatus& status)
{
    ItemIdentity identity;
    identity.device = status.device;
    identity.inode = status.inode;
    identity.kind = status.kind;
    if (status.birth) {
        identity.birthKind = Birth::Exact;
        identity.birthSeconds = status.birth->seconds;
        identity.birthNanoseconds = qint32(status.birth->nanoseconds);
    }
    return identity;
}

ItemIdentity ItemIdentity::bornBefore(quint64 device, quint64 inode, Timestamp moment,
                                      ItemKind kind)
{
    return {device, inode, moment.seconds, qint32(moment.nanoseconds), Birth::Before, kind};
}

bool ItemIdentity::matches(const ItemStatus& candidate) const
{
    if (candidate.device != device || candidate.inode != inode)
        return false;
    if (kind != ItemKind::Unknown && candidate.kind != kind)
        return false;
    switch (birthKind) {
    case Birth::Unrecorded:
        return !candidate.birth;
    case Birth::Exact:
        return candidate.birth && *candidate.birth == birth();
    case Birth::Before:
        return candidate.birth && *candidate.birth < birth();
    case Birth::ChangedAt:
        return !candidate.birth && candidate.changed && *candidate.changed == birth();
    }
    return false;
}

ItemIdentity ItemIdentity::withoutWitness() const
{
    if (birthKind != Birth::ChangedAt)
        return *this;
    return {device, inode, 0, 0, Birth::Unrecorded, kind};
}

ItemIdentity ItemIdentity::afterRename(const ItemStatus& status) const
{
    if (status.birth)
        return birthKind == Birth::Exact && matches(status) ? *this : of(status);
    if (status.kind == ItemKind::Directory || !status.changed)
        return *this;
    ItemIdentity witnessed = *this;
    witnessed.birthKind = Birth::ChangedAt;
    witnessed.birthSeconds = status.changed->seconds;
    witnessed.birthNanoseconds = qint32(status.changed->nanoseconds);
    return witnessed;
}

namespace {

#if NM_USE_STATX
std::optional<ItemStatus> statusFromStatx(int dirFd, const char* path, int flags)
{
    struct statx sx;
    // AT_NO_AUTOMOUNT: a look at an automount point does not mount it.
    if (statx(dirFd, path, flags | AT_NO_AUTOMOUNT,
              STATX_TYPE | STATX_INO | STATX_BTIME | STATX_CTIME | STATX_MNT_ID, &sx) != 0)
        return std::nullopt;
    ItemStatus status;
    status.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    status.inode = sx.stx_ino;
    if (sx.stx_mask & STATX_BTIME)
        status.birth = Timestamp{sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
    if (sx.stx_mask & STATX_CTIME)
        status.changed = Timestamp{sx.stx_ctime.tv_sec, sx.stx_ctime.tv_nsec};
    status.kind = kindOfMode(sx.stx_mode);
    if (sx.stx_mask & STATX_MNT_ID)
        status.mountId = sx.stx_mnt_id;
    status.mountRoot = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                       (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return status;
}
#else
#if defined(__APPLE__)
// What macOS reports where the file system keeps no birth: 0 (stat(2): "set to 0", also what HFS+
// makes of a creation date never set), or Windows' FILETIME 0, 1601-01-01, from SMB servers that
// send none. Taken as exact, either would let a new item on a reused inode pass for the old one.
bool isRecordedBirth(const timespec& birth)
{
    constexpr time_t windowsEpoch = -11'644'473'600; // 1601-01-01 00:00:00 UTC
    return birth.tv_nsec != 0 || (birth.tv_sec != 0 && birth.tv_sec != windowsEpoch);
}
#endif

// The portable calls on Linux: its stat has no birth, which macOS's has. One statx for the birth
// alone gives what macOS's stat would, so that the identity code macOS runs is tested here. Taken
// only while the item is still the one stat looked at. An empty path stands for dirFd itself.
void addLinuxBirth(ItemStatus& status, int dirFd, const char* path)
{
#if defined(__linux__)
    struct statx sx;
    const int flags = (*path ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH) | AT_NO_AUTOMOUNT;
    if (statx(dirFd, path, flags, STATX_INO | STATX_BTIME, &sx) != 0)
        return;
    if ((sx.stx_mask & STATX_BTIME) && sx.stx_ino == status.inode)
        status.birth = Timestamp{sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
#else
    Q_UNUSED(status);
    Q_UNUSED(dirFd);
    Q_UNUSED(path);
#endif
}

ItemStatus statusFromStat(const struct stat& st, int dirFd, const char* path)
{
    ItemStatus status;
    status.device = quint64(st.st_dev);
    status.inode = quint64(st.st_ino);
#if defined(__APPLE__)
    if (isRecordedBirth(st.st_birthtimespec))
        status.birth = Timestamp{st.st_birthtimespec.tv_sec, st.st_birthtimespec.tv_nsec};
    status.changed = Timestamp{st.st_ctimespec.tv_sec, st.st_ctimespec.tv_nsec};
    // chflags hidden; HFS+ and APFS also report the Finder-info invisible bit as UF_HIDDEN, and
    // FAT its hidden attribute.
    status.hiddenFlag = (st.st_flags & UF_HIDDEN) != 0;
#else
    status.changed = Timestamp{st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
#endif
    addLinuxBirth(status, dirFd, path);
    status.kind = kindOfMode(st.st_mode);
    return status;
}
#endif

} // namespace

std::optional<ItemStatus> statusAt(const QByteArray& nativePath)
{
#if NM_USE_STATX
    return statusFromStatx(AT_FDCWD, nativePath.constData(), AT_SYMLINK_NOFOLLOW);
#else
    struct stat st;
    if (lstat(nativePath.constData(), &st) != 0)
        return std::nullopt;
    return statusFromStat(st, AT_FDCWD, nativePath.constData());
#endif
}

std::optional<ItemStatus> statusOfOpenFile(int fd)
{
#if NM_USE_STATX
    return statusFromStatx(fd, "", AT_EMPTY_PATH);
#else
    struct stat st;
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    return statusFromStat(st, fd, "");
#endif
}

std::optional<ItemStatus> statusIn(int dirFd, const char* name)
{
#if NM_USE_STATX
    return statusFromStatx(dirFd, name, AT_SYMLINK_NOFOLLOW);
#else
    struct stat st;
    if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return statusFromStat(st, dirFd, name);
#endif
}

ItemKind kindOfMode(unsigned mode)
{
    if (S_ISDIR(mode))
        return ItemKind::Directory;
    if (S_ISLNK(mode))
        return ItemKind::Link;
    if (S_ISREG(mode))
        return ItemKind::File;
    return ItemKind::Other;
}

Timestamp fileSystemClockNow()
{
    timespec now{};
#if defined(CLOCK_REALTIME_COARSE)
    // Linux stamps new inodes from the coarse clock, or finer, never earlier than it.
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
    clock_gettime(CLOCK_REALTIME, &now);
#endif
    return {now.tv_sec, now.tv_nsec};
}
