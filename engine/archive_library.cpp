// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_library.h"

#include "unpack_error.h"

#if !defined(__APPLE__)
#include <QLibrary>
#endif

#include <optional>

namespace {

#if defined(__APPLE__)

std::optional<ArchiveLibrary> loadArchiveLibrary(QString&)
{
    ArchiveLibrary library;
#define NAMEMENDER_ARCHIVE_LINKED(name) library.name = &::name;
    NAMEMENDER_ARCHIVE_FUNCTIONS(NAMEMENDER_ARCHIVE_LINKED)
#undef NAMEMENDER_ARCHIVE_LINKED
    return library;
}

#else

// libarchive's soname has been libarchive.so.13 since its version 3.0.
constexpr int archiveSonameVersion = 13;

std::optional<ArchiveLibrary> loadArchiveLibrary(QString& failure)
{
    // Never unloaded: the functions stay valid for as long as the program runs.
    QLibrary loaded(QStringLiteral("archive"), archiveSonameVersion);
    if (!loaded.load()) {
        failure = loaded.errorString();
        return std::nullopt;
    }
    ArchiveLibrary library;
#define NAMEMENDER_ARCHIVE_RESOLVED(name)                                                          \
    library.name = reinterpret_cast<decltype(&::name)>(loaded.resolve(#name));                     \
    if (!library.name) {                                                                           \
        failure = loaded.errorString();                                                            \
        return std::nullopt;                                                                       \
    }
    NAMEMENDER_ARCHIVE_FUNCTIONS(NAMEMENDER_ARCHIVE_RESOLVED)
#undef NAMEMENDER_ARCHIVE_RESOLVED
    return library;
}

#endif

} // namespace

const ArchiveLibrary& archiveLibrary()
{
    static QString failure;
    static const std::optional<ArchiveLibrary> library = loadArchiveLibrary(failure);
    if (!library)
        throw UnpackError(UnpackFailure::NotReadable,
                          QStringLiteral("libarchive could not be loaded: ") + failure);
    return *library;
}
