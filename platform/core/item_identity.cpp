#include "item_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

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

#if defined(__linux__)
std::optional<ItemStatus> statusFromStatx(int dirFd, const char* path, int flags)
{
    struct statx sx;
    if (statx(dirFd, path, flags, STATX_TYPE | STATX_INO | STATX_BTIME, &sx) != 0)
        return std::nullopt;
    ItemStatus status;
    status.identity.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    status.identity.inode = sx.stx_ino;
    if (sx.stx_mask & STATX_BTIME) {
        status.identity.hasBirthTime = true;
        status.identity.birthSeconds = sx.stx_btime.tv_sec;
        status.identity.birthNanoseconds = sx.stx_btime.tv_nsec;
    }
    status.kind = kindOfMode(sx.stx_mode);
    return status;
}
#else
ItemStatus statusFromStat(const struct stat& st)
{
    ItemStatus status;
    status.identity.device = quint64(st.st_dev);
    status.identity.inode = quint64(st.st_ino);
#if defined(__APPLE__)
    status.identity.hasBirthTime = true;
    status.identity.birthSeconds = st.st_birthtimespec.tv_sec;
    status.identity.birthNanoseconds = st.st_birthtimespec.tv_nsec;
    status.hiddenFlag = (st.st_flags & UF_HIDDEN) != 0;
#endif
    status.kind = kindOfMode(st.st_mode);
    return status;
}
#endif

} // namespace

std::optional<ItemStatus> statusAt(const QByteArray& nativePath)
{
#if defined(__linux__)
    return statusFromStatx(AT_FDCWD, nativePath.constData(), AT_SYMLINK_NOFOLLOW);
#else
    struct stat st;
    if (lstat(nativePath.constData(), &st) != 0)
        return std::nullopt;
    return statusFromStat(st);
#endif
}

std::optional<ItemStatus> statusOfOpenFile(int fd)
{
#if defined(__linux__)
    return statusFromStatx(fd, "", AT_EMPTY_PATH);
#else
    struct stat st;
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    return statusFromStat(st);
#endif
}
