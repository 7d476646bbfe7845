// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/zip_reader.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>

#include <ctime>

// A zip made by the test, entry by entry, with libarchive's writer: names marked as UTF-8, or
// stored as raw bytes without the mark, as Windows programs write the export.
class ZipFixture
{
public:
    enum class Names {
        Utf8,     // each name is UTF-8 text, and its entry says so
        RawBytes, // each name is stored as its bytes, and its entry says nothing
    };
    enum class Data { Deflated, Stored };

    explicit ZipFixture(const QByteArray& path, Names names = Names::RawBytes,
                        Data data = Data::Deflated)
        : m_zip(archive_write_new()), m_names(names)
    {
        archive_write_set_format_zip(m_zip);
        // The writer marks a name UTF-8 when the locale is; told that the names are ISO-8859-1,
        // it stores each character below U+0100 as its byte and leaves the mark out.
        archive_write_set_format_option(m_zip, "zip", "hdrcharset",
                                        names == Names::Utf8 ? "UTF-8" : "ISO-8859-1");
        if (data == Data::Stored)
            archive_write_set_format_option(m_zip, "zip", "compression", "store");
        QVERIFY(archive_write_open_filename(m_zip, path.constData()) == ARCHIVE_OK);
    }
    ~ZipFixture() { finish(); }

    void addFile(const QByteArray& name, const QByteArray& data, std::time_t modified = 0,
                 unsigned mode = 0644)
    {
        archive_entry* entry = start(name, AE_IFREG, mode, modified);
        archive_entry_set_size(entry, data.size());
        QVERIFY2(archive_write_header(m_zip, entry) == ARCHIVE_OK, archive_error_string(m_zip));
        QCOMPARE(archive_write_data(m_zip, data.constData(), size_t(data.size())),
                 la_ssize_t(data.size()));
        archive_entry_free(entry);
    }
    // A file of size zero bytes, written in pieces, for a zip that packs a lot into little.
    void addZeros(const QByteArray& name, qint64 size)
    {
        archive_entry* entry = start(name, AE_IFREG, 0644, 0);
        archive_entry_set_size(entry, size);
        QVERIFY2(archive_write_header(m_zip, entry) == ARCHIVE_OK, archive_error_string(m_zip));
        const QByteArray zeros(1 << 20, '\0');
        for (qint64 left = size; left > 0; left -= zeros.size())
            archive_write_data(m_zip, zeros.constData(), size_t(qMin<qint64>(left, zeros.size())));
        archive_entry_free(entry);
    }
    void addFolder(const QByteArray& name, std::time_t modified = 0)
    {
        archive_entry* entry = start(name, AE_IFDIR, 0755, modified);
        QVERIFY2(archive_write_header(m_zip, entry) == ARCHIVE_OK, archive_error_string(m_zip));
        archive_entry_free(entry);
    }
    void addLink(const QByteArray& name, const QByteArray& target)
    {
        archive_entry* entry = start(name, AE_IFLNK, 0777, 0);
        archive_entry_set_symlink(entry, target.constData());
        QVERIFY2(archive_write_header(m_zip, entry) == ARCHIVE_OK, archive_error_string(m_zip));
        archive_entry_free(entry);
    }

    void finish()
    {
        if (!m_zip)
            return;
        archive_write_close(m_zip);
        archive_write_free(m_zip);
        m_zip = nullptr;
    }

    // Gives every entry of the finished zip the host of a Windows (FAT) program, as the export's
    // are: "version made by" in each central directory header.
    static void markMadeOnWindows(const QByteArray& path)
    {
        QByteArray zip = read(path);
        for (qsizetype at = zip.indexOf("PK\1\2"); at >= 0; at = zip.indexOf("PK\1\2", at + 4))
            zip[at + 5] = 0;
        write(path, zip);
    }
    // Makes every header of the finished zip say the entries hold bytes fewer than they do:
    // the uncompressed size of each local and central directory header.
    static void understateSizes(const QByteArray& path, quint32 bytes)
    {
        QByteArray zip = read(path);
        const auto patch = [&zip, bytes](const char* signature, qsizetype offset) {
            for (qsizetype at = zip.indexOf(signature); at >= 0;
                 at = zip.indexOf(signature, at + 4)) {
                for (int i = 0; i < 4; ++i)
                    zip[at + offset + i] = char((bytes >> (8 * i)) & 0xFF);
            }
        };
        patch("PK\3\4", 22);
        patch("PK\1\2", 24);
        write(path, zip);
    }
    static QByteArray read(const QByteArray& path)
    {
        QFile file(QString::fromUtf8(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QByteArray& path, const QByteArray& content)
    {
        QFile file(QString::fromUtf8(path));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

private:
    archive_entry* start(const QByteArray& name, unsigned type, unsigned mode, std::time_t modified)
    {
        const QByteArray stored =
            m_names == Names::Utf8 ? name : QString::fromLatin1(name).toUtf8();
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, stored.constData());
        archive_entry_set_filetype(entry, type);
        archive_entry_set_perm(entry, mode);
        archive_entry_set_mtime(entry, modified, 0);
        return entry;
    }

    // The writer converts names from the locale's character set, which must be UTF-8 for both
    // kinds of names; macOS may have no C.UTF-8 for the tests' LANG.
    Utf8LocaleOnThisThread m_utf8;
    archive* m_zip = nullptr;
    Names m_names;
};
