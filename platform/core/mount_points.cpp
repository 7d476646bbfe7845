// SPDX-License-Identifier: GPL-3.0-or-later
#include "mount_points.h"

#include <fcntl.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <sys/mount.h>
#include <sys/param.h>
#endif

namespace {

#if defined(__APPLE__)
// statfs names the mount root of the file system a handle is on; a bind-like mount (nullfs,
// bindfs) may keep the device of what it shows.
QByteArray mountedOnOf(int fd)
{
    struct statfs fs;
    if (fstatfs(fd, &fs) != 0)
        return {};
    return QByteArray(fs.f_mntonname);
}
#endif

} // namespace

FolderMount mountOfFolder(int fd, const ItemStatus& status)
{
    FolderMount mount;
    mount.device = status.device;
    mount.mountId = status.mountId;
#if defined(__APPLE__)
    mount.mountedOn = mountedOnOf(fd);
#else
    Q_UNUSED(fd);
#endif
    return mount;
}

bool isOtherMount(const FolderMount& folder, int folderFd, const char* name,
                  const ItemStatus& entry)
{
    if (entry.kind != ItemKind::Directory)
        return false;
    if (entry.device != folder.device || entry.mountRoot)
        return true;
    if (entry.mountId && folder.mountId && *entry.mountId != *folder.mountId)
        return true;
#if defined(__APPLE__)
    if (folder.mountedOn.isEmpty())
        return false;
    const int fd = openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false; // what cannot be opened is not entered either
    const QByteArray mountedOn = mountedOnOf(fd);
    close(fd);
    return !mountedOn.isEmpty() && mountedOn != folder.mountedOn;
#else
    Q_UNUSED(folderFd);
    Q_UNUSED(name);
    return false;
#endif
}
