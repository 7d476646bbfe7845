// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_case.h"

#include <QtGlobal>

#include <unistd.h>

#if defined(__linux__)
#include <linux/fs.h> // FS_IOC_GETFLAGS, FS_CASEFOLD_FL
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

bool folderIgnoresCase(int fd)
{
#if defined(_PC_CASE_SENSITIVE)
    return fpathconf(fd, _PC_CASE_SENSITIVE) == 0;
#elif defined(__linux__)
    struct statfs fileSystem;
    if (fstatfs(fd, &fileSystem) != 0)
        return false;
    switch (fileSystem.f_type) {
    case MSDOS_SUPER_MAGIC: // vfat and msdos
    case EXFAT_SUPER_MAGIC:
        return true;
    case EXT4_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC: {
        // Case folding is set folder by folder there. Asked only of these two: elsewhere the
        // call may go to a FUSE server or over the network for every folder.
        int flags = 0;
        return ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
    }
    default:
        return false;
    }
#else
    Q_UNUSED(fd);
    return false;
#endif
}
