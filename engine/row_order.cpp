// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_order.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The order of a stable sort of the rows on their names with the user's collation, in the order
// its comparison gives. Where the collation is a real one, a name is compared faster through its
// sort key; but a key takes more room than its name, and a big list's keys would be the largest
// thing the scan ever held at once. So keys are made for a slice of the rows at a time, each slice
// is sorted on its own keys, and the sorted slices are merged by the comparison itself (ICU and
// the systems' collators order names exactly as their keys do).
std::vector<qsizetype> sortedOrder(const QList<CorrectionRow>& rows)
{
    constexpr qsizetype sliceSize = 4096;
    const QCollator collator;
    std::vector<qsizetype> order(std::size_t(rows.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto before = [&rows, &collator](qsizetype a, qsizetype b) {
        return collator.compare(rows.at(a).name, rows.at(b).name) < 0;
    };
    // The C locale compares the UTF-16 units, for less than it takes to make a key.
    if (collator.locale().language() == QLocale::C) {
        std::stable_sort(order.begin(), order.end(), before);
        return order;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(std::min(sliceSize, rows.size())));
    for (qsizetype begin = 0; begin < rows.size(); begin += sliceSize) {
        const qsizetype end = std::min(rows.size(), begin + sliceSize);
        keys.clear();
        for (qsizetype index = begin; index < end; ++index)
            keys.push_back(collator.sortKey(rows.at(index).name));
        std::stable_sort(
            order.begin() + begin, order.begin() + end, [&keys, begin](qsizetype a, qsizetype b) {
                return keys[std::size_t(a - begin)].compare(keys[std::size_t(b - begin)]) < 0;
            });
    }
    if (rows.size() <= sliceSize)
        return order;
    keys.clear();
    keys.shrink_to_fit();

    struct Slice
    {
        qsizetype at;
        qsizetype end;
    };
    std::vector<Slice> slices;
    for (qsizetype begin = 0; begin < rows.size(); begin += sliceSize)
        slices.push_back({begin, std::min(rows.size(), begin + sliceSize)});
    // The slice whose head comes first is on top; on equal names the earlier slice, which keeps
    // the sort stable.
    const auto later = [&](std::size_t a, std::size_t b) {
        const int compared = collator.compare(rows.at(order[std::size_t(slices[a].at)]).name,
                                              rows.at(order[std::size_t(slices[b].at)]).name);
        return compared > 0 || (compared == 0 && a > b);
    };
    std::vector<std::size_t> heap(slices.size());
    std::iota(heap.begin(), heap.end(), std::size_t(0));
    std::make_heap(heap.begin(), heap.end(), later);
    std::vector<qsizetype> merged;
    merged.reserve(order.size());
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Slice& first = slices[heap.back()];
        merged.push_back(order[std::size_t(first.at)]);
        if (++first.at == first.end) {
            heap.pop_back();
            continue;
        }
        std::push_heap(heap.begin(), heap.end(), later);
    }
    return merged;
}

} // namespace

void sortRowsByName(QList<CorrectionRow>& rows)
{
    const std::vector<qsizetype> order = sortedOrder(rows);
    // Each row is moved to its place along the cycles of the order, so that the list, the
    // biggest thing a scan holds, is never held twice.
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        CorrectionRow held = std::move(rows[qsizetype(start)]);
        for (std::size_t at = start;;) {
            placed[at] = true;
            const auto from = std::size_t(order[at]);
            if (from == start) {
                rows[qsizetype(at)] = std::move(held);
                break;
            }
            rows[qsizetype(at)] = std::move(rows[qsizetype(from)]);
            at = from;
        }
    }
}
