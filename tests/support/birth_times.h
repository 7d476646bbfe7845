// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/item_identity.h"

#include <QFile>
#include <QTest>

// Whether items of the folder at path record their birth. Without it (the portable calls on
// Linux, some file systems) an item made in a deleted one's place with the same inode cannot be
// told from it, and tests of that skip.
inline bool birthTimesRecorded(const QString& path)
{
    const auto status = statusAt(QFile::encodeName(path));
    return status && status->birth.has_value();
}

#define SKIP_WITHOUT_BIRTH_TIMES(path)                                                             \
    do {                                                                                           \
        if (!birthTimesRecorded(path))                                                             \
            QSKIP("Items here record no birth, so a replacement with the same inode cannot be "    \
                  "told apart from the item itself.");                                             \
    } while (false)
