// SPDX-License-Identifier: GPL-3.0-or-later
#include "lost_replies.h"

#include <atomic>
#include <cerrno>

namespace {
std::atomic<bool> repliesLost = false;
}

void setRenameRepliesLost(bool lost)
{
    repliesLost.store(lost, std::memory_order_relaxed);
}

bool renameReplyLost()
{
    if (!repliesLost.load(std::memory_order_relaxed))
        return false;
    errno = EIO;
    return true;
}
