// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A network file system may do a rename and lose its reply: the caller sees an error for a rename
// that happened. Tests make that happen here: while set, every rename that succeeds reports EIO.
void setRenameRepliesLost(bool lost);
// True, with errno EIO, where the reply of a rename that succeeded is to be lost.
bool renameReplyLost();
