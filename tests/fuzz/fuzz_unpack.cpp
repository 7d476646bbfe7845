// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the export's zip: unpacking them never crashes, and never leaves anything but the
// zip and one new folder in the place unpacked into, nor a link or anything but files and
// folders below that folder; a failed unpack leaves only the zip. Seeds (corpus/unpack/) are small
// zips with Windows-1252 names, and ones with entries that try to leave the folder.
#include "fuzz_support.h"

#include "engine/export_unpacking.h"
#include "platform/core/file_system_error.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool holdsOnlyFilesAndFolders(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item = it.nextFileInfo();
        if (item.isSymLink() || !(item.isFile() || item.isDir()))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // As in every program of ours, which Qt gives a UTF-8 locale.
    std::setlocale(LC_ALL, "C.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir top;
    const QString place = top.path() + QStringLiteral("/place");
    QDir().mkpath(place);
    const QString zip = place + QStringLiteral("/input.zip");
    {
        QFile file(zip);
        require(file.open(QIODevice::WriteOnly), "the input is written");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    bool unpacked = false;
    try {
        // Bounds far below the default, so that no input fills the disk.
        unpackExport(QFile::encodeName(zip), {}, {}, UnpackLimits{100, qint64(1) << 22});
        unpacked = true;
    } catch (const UnpackError&) {
    } catch (const FileSystemError&) {
    }
    require(entriesOf(top.path()) == QStringList{QStringLiteral("place")},
            "nothing is written beside the place");
    const QStringList expected =
        unpacked ? QStringList{QStringLiteral("input"), QStringLiteral("input.zip")}
                 : QStringList{QStringLiteral("input.zip")};
    require(entriesOf(place) == expected,
            "the place holds the zip and, after an unpack, its one new folder");
    require(!unpacked || holdsOnlyFilesAndFolders(place + QStringLiteral("/input")),
            "only files and folders are made");
    return 0;
}
