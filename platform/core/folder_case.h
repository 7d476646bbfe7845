// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Whether the file system takes names that differ only in letter case as one name in the open
// folder fd, on device: APFS and HFS+ unless made case-sensitive (macOS asks the volume); on Linux
// FAT and exFAT, and ext4 and f2fs folders with the casefold flag (chattr +F). False where it
// cannot tell. Call under a folder handle scope.
bool folderIgnoresCase(int fd, quint64 device);
