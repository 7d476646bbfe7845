// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which calls reach the file system. Linux has faster calls of its own (statx, getdents64); every
// other system, and Linux when built with NAMEMENDER_PORTABLE_POSIX, takes the POSIX forms
// (fstatat, readdir), which is how macOS runs. The suite runs both on Linux, so the portable
// branch is never untested code.
#if defined(__linux__) && !defined(NAMEMENDER_PORTABLE_POSIX)
#define NM_USE_STATX 1
#define NM_USE_GETDENTS64 1
#else
#define NM_USE_STATX 0
#define NM_USE_GETDENTS64 0
#endif
