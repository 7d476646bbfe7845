// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_reader.h"

#include "archive_library.h"
#include "unpack_error.h"

#include <langinfo.h>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr size_t readBlockSize = 256 * 1024;

struct ArchiveFree
{
    void operator()(archive* a) const { archiveLibrary().archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveFree>;

[[noreturn]] void failWith(archive* a)
{
    const ArchiveLibrary& lib = archiveLibrary();
    const char* message = a ? lib.archive_error_string(a) : nullptr;
    throw UnpackError(UnpackFailure::NotReadable,
                      message ? QString::fromLocal8Bit(message) : QString());
}

// A zip read by its central directory, so that headers come without reading the data. With
// namesAsLatin1, the names the zip does not mark as UTF-8 come converted as ISO-8859-1; otherwise
// they come as stored.
Archive openZip(const QByteArray& zipPath, bool namesAsLatin1)
{
    const ArchiveLibrary& lib = archiveLibrary();
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        throw UnpackError(UnpackFailure::NotReadable,
                          QStringLiteral("no UTF-8 locale to read the names in"));
    Archive zip(lib.archive_read_new());
    if (!zip || lib.archive_read_support_format_zip_seekable(zip.get()) != ARCHIVE_OK)
        failWith(zip.get());
    if (namesAsLatin1 && lib.archive_read_set_format_option(zip.get(), "zip", "hdrcharset",
                                                            "ISO-8859-1") != ARCHIVE_OK)
        failWith(zip.get());
    if (lib.archive_read_open_filename(zip.get(), zipPath.constData(), readBlockSize) != ARCHIVE_OK)
        failWith(zip.get());
    return zip;
}

ItemKind kindOf(archive_entry* entry)
{
    const ArchiveLibrary& lib = archiveLibrary();
    if (lib.archive_entry_hardlink(entry) || lib.archive_entry_symlink(entry))
        return ItemKind::Link;
    switch (lib.archive_entry_filetype(entry)) {
    case AE_IFREG:
        return ItemKind::File;
    case AE_IFDIR:
        return ItemKind::Directory;
    case AE_IFLNK:
        return ItemKind::Link;
    default:
        return ItemKind::Other;
    }
}

bool hasHighByte(QByteArrayView bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return quint8(c) >= 0x80; });
}

} // namespace

Utf8LocaleOnThisThread::Utf8LocaleOnThisThread()
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    for (const char* name : {"C.UTF-8", "UTF-8", "en_US.UTF-8"}) {
        m_utf8 = newlocale(LC_CTYPE_MASK, name, nullptr);
        if (m_utf8) {
            m_previous = uselocale(m_utf8);
            return;
        }
    }
}

Utf8LocaleOnThisThread::~Utf8LocaleOnThisThread()
{
    if (!m_utf8)
        return;
    uselocale(m_previous);
    freelocale(m_utf8);
}

std::vector<ZipEntryHeader> readZipHeaders(const QByteArray& zipPath)
{
    const ArchiveLibrary& lib = archiveLibrary();
    const Utf8LocaleOnThisThread utf8;
    // libarchive does not tell whether an entry marks its name as UTF-8, but it converts only the
    // names that are not marked when told the zip's code page. So the zip is read twice side by
    // side, once as stored and once with the others taken as ISO-8859-1: a name with a byte
    // above 0x7F that comes out the same both times is marked UTF-8; one that is not comes out
    // different, since ISO-8859-1 gives each such byte two bytes of UTF-8.
    const Archive stored = openZip(zipPath, false);
    const Archive asLatin1 = openZip(zipPath, true);
    std::vector<ZipEntryHeader> headers;
    for (;;) {
        archive_entry* entry = nullptr;
        archive_entry* latin1Entry = nullptr;
        const int read = lib.archive_read_next_header(stored.get(), &entry);
        const int latin1Read = lib.archive_read_next_header(asLatin1.get(), &latin1Entry);
        if (read == ARCHIVE_EOF && latin1Read == ARCHIVE_EOF)
            return headers;
        if (read < ARCHIVE_WARN || read == ARCHIVE_EOF)
            failWith(stored.get());
        if (latin1Read < ARCHIVE_WARN || latin1Read == ARCHIVE_EOF)
            failWith(asLatin1.get());
        ZipEntryHeader header;
        const char* name = lib.archive_entry_pathname(entry);
        const char* latin1Name = lib.archive_entry_pathname(latin1Entry);
        header.nameBytes = QByteArray(name ? name : "");
        header.saysUtf8 = !hasHighByte(header.nameBytes) ||
                          (latin1Name && header.nameBytes == QByteArrayView(latin1Name));
        // A name marked UTF-8 that is not comes with a warning, in '?'s.
        header.nameUnreadable = header.saysUtf8 && (read == ARCHIVE_WARN || !name);
        header.kind = kindOf(entry);
        header.size = lib.archive_entry_size_is_set(entry) ? lib.archive_entry_size(entry) : 0;
        if (lib.archive_entry_mtime_is_set(entry))
            header.modified =
                Timestamp{lib.archive_entry_mtime(entry), lib.archive_entry_mtime_nsec(entry)};
        headers.push_back(std::move(header));
    }
}

ZipDataReader::ZipDataReader(const QByteArray& zipPath)
    : m_archive(openZip(zipPath, false).release())
{
}

ZipDataReader::~ZipDataReader()
{
    archiveLibrary().archive_read_free(m_archive);
}

bool ZipDataReader::nextEntry()
{
    const ArchiveLibrary& lib = archiveLibrary();
    archive_entry* entry = nullptr;
    const int read = lib.archive_read_next_header(m_archive, &entry);
    if (read == ARCHIVE_EOF)
        return false;
    if (read < ARCHIVE_WARN)
        failWith(m_archive);
    m_offset = 0;
    return true;
}

QByteArrayView ZipDataReader::nextBlock()
{
    const ArchiveLibrary& lib = archiveLibrary();
    const void* data = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    int read = ARCHIVE_OK;
    do
        read = lib.archive_read_data_block(m_archive, &data, &size, &offset);
    while (read == ARCHIVE_OK && size == 0);
    if (read == ARCHIVE_EOF)
        return {};
    if (read < ARCHIVE_OK)
        failWith(m_archive);
    // A zip's data comes in one piece after another, never with holes.
    if (offset != m_offset)
        throw UnpackError(UnpackFailure::NotReadable, QStringLiteral("data out of order"));
    m_offset += qint64(size);
    return QByteArrayView(static_cast<const char*>(data), qsizetype(size));
}
