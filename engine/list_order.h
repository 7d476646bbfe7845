// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <cstddef>
#include <utility>
#include <vector>

// Puts list in the given order: the entry at order[i] goes to i. Each entry is moved to its place
// along the cycles of the order, so that a long list (a scan's rows, a run's result) is never
// held twice.
template <typename Entry, typename Index>
void moveIntoOrder(QList<Entry>& list, const std::vector<Index>& order)
{
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        Entry held = std::move(list[qsizetype(start)]);
        for (std::size_t at = start;;) {
            placed[at] = true;
            const auto from = std::size_t(order[at]);
            if (from == start) {
                list[qsizetype(at)] = std::move(held);
                break;
            }
            list[qsizetype(at)] = std::move(list[qsizetype(from)]);
            at = from;
        }
    }
}
