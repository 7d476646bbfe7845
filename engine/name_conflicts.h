// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"

#include "platform/core/folder_item.h"

#include <QList>
#include <QString>

#include <span>

// Marks the rows of one folder whose repaired name is taken there: by an item of the folder that
// keeps its name, or by another row's repair. Where the file system ignores letter case (as APFS
// and HFS+ do by default) names that differ only in case count as the same; names are always
// compared in one normal form, since a name that differs only in normal form looks the same.
// rowsOfFolder: the rows of the folder's own items that are listed.
// namesInFolder: the names of every item of the folder, listed or not, as text in NFC, as a
// listing gives them.
void markConflicts(std::span<CorrectionRow* const> rowsOfFolder,
                   const QList<QString>& namesInFolder, bool ignoresCase);

// Whether an entry of folder as it is now, other than the one named itemName, has the name
// newName under the same rule: in one normal form, and regardless of case where the folder ignores
// it. A rename that never replaces still makes such a name beside the other where their bytes
// differ: two names no one can tell apart, which clash on a Mac.
bool nameTakenBeside(const FolderItem& folder, QByteArrayView itemName, const QString& newName);
