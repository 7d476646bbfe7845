// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#if defined(__APPLE__)
#include <sys/stdio.h> // renameatx_np
#endif

namespace {

int renameWithoutReplacingInFolder(int dirFd, const char* from, const char* to)
{
#if defined(__linux__)
    return renameat2(dirFd, from, dirFd, to, RENAME_NOREPLACE);
#elif defined(__APPLE__)
    return renameatx_np(dirFd, from, dirFd, to, RENAME_EXCL);
#else
#error "No rename that refuses to replace an existing item is known on this system."
#endif
}

int linkInFolder(int dirFd, const char* from, const char* to)
{
    return linkat(dirFd, from, dirFd, to, 0);
}

int renameReplacingInFolder(int dirFd, const char* from, const char* to)
{
    return renameat(dirFd, from, dirFd, to);
}

RenameCalls& callsInForce()
{
    static RenameCalls calls = systemRenameCalls();
    return calls;
}

} // namespace

RenameCalls systemRenameCalls()
{
    return {renameWithoutReplacingInFolder, linkInFolder, renameReplacingInFolder};
}

const RenameCalls& renameCalls()
{
    return callsInForce();
}

RenameCallsOverride::RenameCallsOverride(const RenameCalls& calls) : m_previous(callsInForce())
{
    callsInForce() = calls;
}

RenameCallsOverride::~RenameCallsOverride()
{
    callsInForce() = m_previous;
}
