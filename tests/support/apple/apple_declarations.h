// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the macOS branches use of Apple's system and glibc lacks, for the Apple compile check
// alone (tests/apple_compile_check.cmake), which compiles them here against glibc's headers.
// Written from Apple's manual pages: stat(2), chflags(2), rename(2), statfs(2), pathconf(2). The
// names and types are Apple's; the values of the constants need not be.

#include <sys/param.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

// stat(2): macOS's struct stat has st_birthtimespec, st_ctimespec and st_flags. glibc's has
// members of the same types under other names; the birth is read from its access time here.
#define st_birthtimespec st_atim
#define st_ctimespec st_ctim
#define st_flags st_mode

// chflags(2)
#define UF_HIDDEN 0x00008000u

// rename(2), declared in <stdio.h> and <sys/stdio.h>
#define RENAME_SWAP 0x00000002u
#define RENAME_EXCL 0x00000004u
int renamex_np(const char* from, const char* to, unsigned int flags);
int renameatx_np(int fromfd, const char* from, int tofd, const char* to, unsigned int flags);

// statfs(2), declared in <sys/mount.h>; glibc's struct statfs has no mount names.
#define MFSTYPENAMELEN 16
#ifndef MAXPATHLEN
#define MAXPATHLEN 1024
#endif
struct statfs
{
    unsigned int f_bsize;
    int f_iosize;
    unsigned long long f_blocks;
    unsigned long long f_bfree;
    unsigned long long f_bavail;
    unsigned long long f_files;
    unsigned long long f_ffree;
    unsigned int f_type;
    unsigned int f_flags;
    char f_fstypename[MFSTYPENAMELEN];
    char f_mntonname[MAXPATHLEN];
    char f_mntfromname[MAXPATHLEN];
};
int statfs(const char* path, struct statfs* buf);
int fstatfs(int fd, struct statfs* buf);

// pathconf(2): whether the file system tells names apart by letter case.
#define _PC_CASE_SENSITIVE 11

#ifdef __cplusplus
}
#endif
