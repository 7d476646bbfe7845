// SPDX-License-Identifier: GPL-3.0-or-later
#include "directory_entries.h"

#include "file_system_calls.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#if NM_USE_GETDENTS64
#include <sys/syscall.h>

#include <array>
#include <cstddef>
#endif

namespace {

// The d_ino that libfuse's high-level interface lists where it has no inode number to give.
constexpr quint64 fuseUnknownInode = 0xffffffff;

quint64 listedInode(quint64 inode)
{
    return inode == fuseUnknownInode ? 0 : inode;
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

#if NM_USE_GETDENTS64

namespace {

// The record getdents64 fills in; the C library declares no type of its own for it everywhere.
struct LinuxDirent64
{
    quint64 d_ino;
    qint64 d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

} // namespace

int readDirectoryEntries(int dirFd, const std::function<void(const RawDirectoryEntry&)>& each,
                         bool openedNow)
{
    // Straight on the handle: no fdopendir, which costs a status call and two fcntl per folder.
    if (!openedNow && lseek(dirFd, 0, SEEK_SET) < 0)
        return errno;
    alignas(8) static thread_local std::array<char, 32 * 1024> buffer;
    for (;;) {
        const long got = syscall(SYS_getdents64, dirFd, buffer.data(), buffer.size());
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        for (long offset = 0; offset < got;) {
            const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer.data() + offset);
            offset += entry->d_reclen;
            if (!isDotOrDotDot(entry->d_name))
                each({entry->d_name, entry->d_type, listedInode(entry->d_ino)});
        }
    }
}

#else

int readDirectoryEntries(int dirFd, const std::function<void(const RawDirectoryEntry&)>& each,
                         bool openedNow)
{
    // fdopendir takes the handle it is given, so it gets a copy; the copy shares the position.
    // The position goes to the start first, since a held handle may have been read before. No
    // rewinddir after: Apple's fdopendir may read the first entries at once, which a rewind would
    // throw away, and a BSD rewinddir goes back to where the handle stood at fdopendir anyway.
    if (!openedNow && lseek(dirFd, 0, SEEK_SET) < 0)
        return errno;
    const int copy = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return errno;
    DIR* dir = fdopendir(copy);
    if (!dir) {
        const int error = errno;
        close(copy);
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry) {
            error = errno;
            break;
        }
        if (!isDotOrDotDot(entry->d_name))
            each({entry->d_name, static_cast<unsigned char>(entry->d_type),
                  listedInode(quint64(entry->d_ino))});
    }
    closedir(dir);
    return error;
}

#endif
