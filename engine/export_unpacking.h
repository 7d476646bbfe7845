// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unpack_error.h"
#include "unpack_refusal.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// How far a zip may expand: entries beyond both bounds together are refused before anything is
// written. A zip bomb packs gigabytes into kilobytes; the export packs its documents at a ratio
// of a few at most.
struct UnpackLimits
{
    qint64 ratio = 100;                     // times the zip's own size
    qint64 alwaysAllowed = qint64(1) << 30; // bytes any zip may expand to
};

struct RefusedEntry
{
    QString path; // the entry's path as read, "/"-separated
    UnpackRefusal reason;
};

struct UnpackResult
{
    QByteArray folder; // the new folder's absolute path
    qsizetype files = 0;
    qsizetype folders = 0;       // below the new folder
    QList<RefusedEntry> refused; // in the zip's order
};

// The name of the folder a zip unpacks into: the zip's name without ".zip".
QString unpackFolderName(const QByteArray& zipPath);

// Unpacks the export's zip into a new folder in place (beside the zip when place is empty), named
// as unpackFolderName says, or with " (2)" and so on where that is taken. Each entry's name is
// read as UTF-8 where the entry says so and as Windows-1252 otherwise, in NFC. Entries that would
// leave the new folder, links, names that are not text and names an earlier entry has already are
// refused and listed; everything else is written through folder handles below the new folder,
// each item made new. progress is told the bytes written of all there are to write, and stops the
// unpack by returning false. A failure or a stop removes what the unpack made, and only that.
// Throws UnpackError, or FileSystemError when the disk fails.
using UnpackProgress = std::function<bool(qint64 bytesDone, qint64 bytesTotal)>;
UnpackResult unpackExport(const QByteArray& zipPath, const QByteArray& place = {},
                          const UnpackProgress& progress = {}, const UnpackLimits& limits = {});
