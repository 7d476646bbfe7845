// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "item_identity.h"

// Whether status is the item known by identity, fd being a handle on that file system. An overlay
// (Linux's overlayfs) copies an item of its lower layer up on its first change (a rename of it, or
// for a folder a change of an entry in it), with a new birth time and the same device, inode and
// kind: there, those three tell it.
bool isSameItem(const ItemIdentity& identity, const ItemStatus& status, int fd);
