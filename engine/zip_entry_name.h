// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unpack_refusal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The path of one entry of a zip as the unpack writes it: its names as text in NFC, the folders
// first, or why it cannot be written anywhere below the new folder.
struct ZipEntryName
{
    // Never empty, ".", ".." or holding "/". None when refused, or when the path names the folder
    // unpacked into itself ("./").
    QList<QString> parts;
    QString shown; // the path as read, for the report: "/"-separated
    std::optional<UnpackRefusal> refusal;
};

// Reads an entry's path from its bytes in the zip: as UTF-8 when the entry says its name is UTF-8,
// otherwise as Windows-1252, the code page the export was made with. "/" and "\" both separate
// folders ("\" is what Windows archivers write, and no Windows name holds one); empty parts and
// "." are left out.
ZipEntryName readZipEntryName(QByteArrayView bytes, bool saysUtf8);
