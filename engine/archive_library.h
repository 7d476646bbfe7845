// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <archive.h>
#include <archive_entry.h>

// The libarchive functions that reading a zip calls, as one list.
#define NAMEMENDER_ARCHIVE_FUNCTIONS(FUNCTION)                                                     \
    FUNCTION(archive_read_new)                                                                     \
    FUNCTION(archive_read_free)                                                                    \
    FUNCTION(archive_read_support_format_zip_seekable)                                             \
    FUNCTION(archive_read_set_format_option)                                                       \
    FUNCTION(archive_read_open_filename)                                                           \
    FUNCTION(archive_read_next_header)                                                             \
    FUNCTION(archive_read_data_block)                                                              \
    FUNCTION(archive_error_string)                                                                 \
    FUNCTION(archive_entry_pathname)                                                               \
    FUNCTION(archive_entry_hardlink)                                                               \
    FUNCTION(archive_entry_symlink)                                                                \
    FUNCTION(archive_entry_filetype)                                                               \
    FUNCTION(archive_entry_size_is_set)                                                            \
    FUNCTION(archive_entry_size)                                                                   \
    FUNCTION(archive_entry_mtime_is_set)                                                           \
    FUNCTION(archive_entry_mtime)                                                                  \
    FUNCTION(archive_entry_mtime_nsec)

// libarchive, for unpacking an export. On Linux it is loaded the first time a zip is read, not
// when the program starts: a scan, which never needs it, would otherwise carry it and the
// libraries it loads (about 1 MiB of memory). The package depends on it all the same. On macOS
// it stays linked, so that the bundle copies it in.
struct ArchiveLibrary
{
#define NAMEMENDER_ARCHIVE_MEMBER(name) decltype(&::name) name = nullptr;
    NAMEMENDER_ARCHIVE_FUNCTIONS(NAMEMENDER_ARCHIVE_MEMBER)
#undef NAMEMENDER_ARCHIVE_MEMBER
};

// Loaded once, on any thread. Throws UnpackError (NotReadable) where libarchive cannot be loaded.
const ArchiveLibrary& archiveLibrary();
