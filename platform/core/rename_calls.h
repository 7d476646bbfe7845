// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calls by which an item is renamed within its open folder dirFd, each answering as the
// system does: 0, or -1 with errno set. A seam: a test puts calls of its own in place, so that a
// file system that offers every form is taken for one that lacks some.
struct RenameCalls
{
    // Renames without ever replacing: the file system checks and renames in one step.
    int (*renameWithoutReplacing)(int dirFd, const char* from, const char* to);
    // Gives a file a second name, only if that name is free; a link is not followed.
    int (*link)(int dirFd, const char* from, const char* to);
    // Renames, replacing whatever has the new name.
    int (*renameReplacing)(int dirFd, const char* from, const char* to);
};

// The system's own calls.
RenameCalls systemRenameCalls();
// The calls in force.
const RenameCalls& renameCalls();

// Puts calls in force until it goes. For tests, made while no run is going.
class RenameCallsOverride
{
public:
    explicit RenameCallsOverride(const RenameCalls& calls);
    ~RenameCallsOverride();
    RenameCallsOverride(const RenameCallsOverride&) = delete;
    RenameCallsOverride& operator=(const RenameCallsOverride&) = delete;

private:
    RenameCalls m_previous;
};
