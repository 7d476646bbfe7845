// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <mutex>
#include <vector>

// What a run has learnt of each file system (by device) it renames on: whether it refused the
// atomic no-replace rename, and whether it refused hard links. The first refusal decides for the
// rest of the run, so that a file system without the atomic form costs one failed call a run, not
// one an item. Only for one run: a device number may stand for another file system later (a
// stick unplugged, another plugged in). The threads of a run share it.
class RenameWays
{
public:
    enum Refusal : unsigned { AtomicRename = 1, HardLinks = 2 };

    // The refusals learnt for device, or-ed together.
    unsigned refused(quint64 device) const;
    void learnRefusal(quint64 device, Refusal refusal);

private:
    struct Device
    {
        quint64 device;
        unsigned refused;
    };
    mutable std::mutex m_mutex;
    std::vector<Device> m_devices; // a run meets one or two
};

// While it lives, the renames of this thread learn into ways and go by what it has learnt;
// without one, each rename starts knowing nothing. Scopes nest.
class RenameWaysScope
{
public:
    explicit RenameWaysScope(RenameWays& ways);
    ~RenameWaysScope();
    RenameWaysScope(const RenameWaysScope&) = delete;
    RenameWaysScope& operator=(const RenameWaysScope&) = delete;

    // The ways of this thread's innermost scope; nothing without one.
    static RenameWays* current();

private:
    RenameWays* m_previous;
};
