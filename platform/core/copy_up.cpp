// SPDX-License-Identifier: GPL-3.0-or-later
#include "copy_up.h"

#if defined(__linux__)
#include <sys/vfs.h>
#endif

namespace {

bool copiesUpOnChange(int fd)
{
#if defined(__linux__)
    constexpr long overlayMagic = 0x794c7630; // OVERLAYFS_SUPER_MAGIC
    struct statfs fs;
    return fstatfs(fd, &fs) == 0 && static_cast<long>(fs.f_type) == overlayMagic;
#else
    static_cast<void>(fd);
    return false;
#endif
}

} // namespace

bool isSameItem(const ItemIdentity& identity, const ItemStatus& status, int fd)
{
    if (identity.matches(status))
        return true;
    // Only where the birth alone differs is the file system asked.
    const bool sameButBirth = status.device == identity.device && status.inode == identity.inode &&
                              (identity.kind == ItemKind::Unknown || status.kind == identity.kind);
    return sameButBirth && copiesUpOnChange(fd);
}
