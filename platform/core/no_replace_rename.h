// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item_identity.h"

// Renames the entry from of the open folder dirFd, on the file system device, to the name to,
// never replacing an existing item: the atomic no-replace rename where the file system offers it,
// else a second way that still never replaces what it did not make itself (no_replace_rename.cpp
// tells what each way leaves open). from must be the item of identity, whose status it had at the
// caller's look just before, of kind kind. Afterwards the new name is looked at on the same handle.
//
// 0 on success, with renamed set to the status of the item under its new name. Else the error
// number: EEXIST (or ENOTEMPTY) when the name is taken; FileSystemError::changedMeanwhile when
// something else took the item's place or its new name in the same instant, the rename then taken
// back where that is safe; EINVAL, ENOTSUP and the like when no way of this file system can
// rename it without the risk of replacing an item.
int renameWithoutReplacing(int dirFd, quint64 device, const char* from, const char* to,
                           const ItemIdentity& identity, ItemKind kind, ItemStatus& renamed);
