// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/item_identity.h"

#include <QByteArray>

#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include <optional>
#include <vector>

struct archive;

// libarchive converts the names marked UTF-8 into the character set of the locale, and those of
// any other locale into question marks. Qt gives our programs a UTF-8 locale on Linux, but macOS
// starts an application from the Finder in the C locale: while this lives, this thread has a
// UTF-8 locale of its own where the process has none.
class Utf8LocaleOnThisThread
{
public:
    Utf8LocaleOnThisThread();
    ~Utf8LocaleOnThisThread();
    Utf8LocaleOnThisThread(const Utf8LocaleOnThisThread&) = delete;
    Utf8LocaleOnThisThread& operator=(const Utf8LocaleOnThisThread&) = delete;

private:
    locale_t m_utf8 = nullptr;
    locale_t m_previous = nullptr;
};

// What a zip's header says of one entry, as libarchive reads it.
struct ZipEntryHeader
{
    QByteArray nameBytes; // as stored in the zip, not converted
    // The entry says its name is UTF-8 (its flag, or Info-ZIP's Unicode path field); otherwise
    // its name is in whatever code page the zip was made with.
    bool saysUtf8 = false;
    // The entry says it is UTF-8 but its name could not be read as such.
    bool nameUnreadable = false;
    ItemKind kind = ItemKind::Other; // a hard link is a Link too
    qint64 size = 0;
    std::optional<Timestamp> modified;
};

// Every entry's header, in the zip's order, without reading the entries' data. Throws
// UnpackError when the file is no zip or a damaged one.
std::vector<ZipEntryHeader> readZipHeaders(const QByteArray& zipPath);

// The entries of a zip with their data, one after the other, in the order readZipHeaders gives.
class ZipDataReader
{
public:
    // Throws UnpackError.
    explicit ZipDataReader(const QByteArray& zipPath);
    ~ZipDataReader();
    ZipDataReader(const ZipDataReader&) = delete;
    ZipDataReader& operator=(const ZipDataReader&) = delete;

    // Moves to the next entry; false at the end. Throws UnpackError.
    bool nextEntry();
    // The next piece of the present entry's data, empty at its end. Valid until the next call.
    // Throws UnpackError when the data is damaged.
    QByteArrayView nextBlock();

private:
    Utf8LocaleOnThisThread m_utf8; // made before the archive, which reads names in it
    archive* m_archive = nullptr;
    qint64 m_offset = 0;
};
