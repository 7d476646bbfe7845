// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_ways.h"

#include <algorithm>

namespace {

thread_local RenameWays* currentWays = nullptr;

} // namespace

unsigned RenameWays::refused(quint64 device) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_devices.cbegin(), m_devices.cend(),
                                    [device](const Device& d) { return d.device == device; });
    return found == m_devices.cend() ? 0 : found->refused;
}

void RenameWays::learnRefusal(quint64 device, Refusal refusal)
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [device](const Device& d) { return d.device == device; });
    if (found == m_devices.end())
        m_devices.push_back({device, unsigned(refusal)});
    else
        found->refused |= refusal;
}

RenameWaysScope::RenameWaysScope(RenameWays& ways) : m_previous(currentWays)
{
    currentWays = &ways;
}

RenameWaysScope::~RenameWaysScope()
{
    currentWays = m_previous;
}

RenameWays* RenameWaysScope::current()
{
    return currentWays;
}
