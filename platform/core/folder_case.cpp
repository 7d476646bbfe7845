// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_case.h"

#include <unistd.h>

#if defined(__linux__)
#include "folder_handles.h"

#include <linux/fs.h> // FS_IOC_GETFLAGS, FS_CASEFOLD_FL
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

namespace {

#if defined(__linux__)
// The kind of file system on device, asked once for each device while the scope lasts: a scan
// reads thousands of folders, nearly all on one disk.
long fileSystemType(int fd, quint64 device)
{
    struct Known
    {
        quint64 scope = 0;
        quint64 device = 0;
        long type = 0;
    };
    static thread_local Known known;
    const quint64 scope = outermostFolderHandleScope();
    if (known.scope == scope && known.device == device && known.type != 0)
        return known.type;
    struct statfs fileSystem;
    if (fstatfs(fd, &fileSystem) != 0)
        return 0;
    known = {scope, device, long(fileSystem.f_type)};
    return known.type;
}

// A kernel that cannot fold case mounts no file system that does (the feature refuses the mount),
// so its folders need not be asked one by one.
bool kernelFoldsCase(const char* feature)
{
    return access(feature, F_OK) == 0;
}
#endif

} // namespace

bool folderIgnoresCase(int fd, quint64 device)
{
#if defined(_PC_CASE_SENSITIVE)
    Q_UNUSED(device);
    return fpathconf(fd, _PC_CASE_SENSITIVE) == 0;
#elif defined(__linux__)
    static const bool ext4FoldsCase = kernelFoldsCase("/sys/fs/ext4/features/casefold");
    static const bool f2fsFoldsCase = kernelFoldsCase("/sys/fs/f2fs/features/casefold");
    const long type = fileSystemType(fd, device);
    if (type == MSDOS_SUPER_MAGIC || type == EXFAT_SUPER_MAGIC) // vfat and msdos; exfat
        return true;
    if ((type == EXT4_SUPER_MAGIC && ext4FoldsCase) || (type == F2FS_SUPER_MAGIC && f2fsFoldsCase)) {
        // Set folder by folder there. Asked only of these two: elsewhere the call may go to a
        // FUSE server or over the network for every folder.
        int flags = 0;
        return ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
    }
    return false;
#else
    Q_UNUSED(fd);
    Q_UNUSED(device);
    return false;
#endif
}
