// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_order.h"

#include <QCollator>
#include <QThread>

#include <algorithm>
#include <future>
#include <numeric>
#include <vector>

namespace {

constexpr qsizetype sliceSize = 4096;

// Compares names as the user's collation does. In the C locale a collator compares the UTF-16
// units, which is done here directly, without the collator's own way there, for a third less.
class NameOrder
{
public:
    NameOrder() : m_plain(m_collator.locale().language() == QLocale::C) {}

    bool plain() const { return m_plain; }
    const QCollator& collator() const { return m_collator; }
    int compare(const QString& a, const QString& b) const
    {
        return m_plain ? QtPrivate::compareStrings(a, b, m_collator.caseSensitivity())
                       : m_collator.compare(a, b);
    }

private:
    QCollator m_collator;
    bool m_plain;
};

// Sorts order[begin, end), which holds the indexes begin to end - 1 in their own order, stably on
// the rows' names. Where the collation is a real one, a name is compared faster through its sort
// key; but a key takes more room than its name, and a big list's keys would be the largest thing
// the scan ever held at once. So keys are made for a slice of the rows at a time, each slice is
// sorted on its own keys, and the sorted slices are merged by the comparison itself (ICU and the
// systems' collators order names exactly as their keys do).
void sortRange(const QList<CorrectionRow>& rows, std::vector<qsizetype>& order, qsizetype begin,
               qsizetype end)
{
    const NameOrder names;
    const auto before = [&rows, &names](qsizetype a, qsizetype b) {
        return names.compare(rows.at(a).name, rows.at(b).name) < 0;
    };
    const auto at = [&order](qsizetype index) { return order.begin() + index; };
    if (names.plain()) {
        std::stable_sort(at(begin), at(end), before);
        return;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(std::min(sliceSize, end - begin)));
    for (qsizetype from = begin; from < end; from += sliceSize) {
        const qsizetype to = std::min(end, from + sliceSize);
        keys.clear();
        for (qsizetype index = from; index < to; ++index)
            keys.push_back(names.collator().sortKey(rows.at(index).name));
        std::stable_sort(at(from), at(to), [&keys, from](qsizetype a, qsizetype b) {
            return keys[std::size_t(a - from)].compare(keys[std::size_t(b - from)]) < 0;
        });
    }
    if (end - begin <= sliceSize)
        return;
    keys.clear();
    keys.shrink_to_fit();

    struct Slice
    {
        qsizetype at;
        qsizetype end;
    };
    std::vector<Slice> slices;
    for (qsizetype from = begin; from < end; from += sliceSize)
        slices.push_back({from, std::min(end, from + sliceSize)});
    // The slice whose head comes first is on top; on equal names the earlier slice, which keeps
    // the sort stable.
    const auto later = [&](std::size_t a, std::size_t b) {
        const int compared = names.compare(rows.at(order[std::size_t(slices[a].at)]).name,
                                           rows.at(order[std::size_t(slices[b].at)]).name);
        return compared > 0 || (compared == 0 && a > b);
    };
    std::vector<std::size_t> heap(slices.size());
    std::iota(heap.begin(), heap.end(), std::size_t(0));
    std::make_heap(heap.begin(), heap.end(), later);
    std::vector<qsizetype> merged;
    merged.reserve(std::size_t(end - begin));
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
    std::copy(merged.cbegin(), merged.cend(), at(begin));
}

// The order of a stable sort of the rows on their names with the user's collation. A big list is
// sorted in two halves at once, one on a thread of its own, and the halves are then merged.
std::vector<qsizetype> sortedOrder(const QList<CorrectionRow>& rows)
{
    std::vector<qsizetype> order(std::size_t(rows.size()));
    std::iota(order.begin(), order.end(), 0);
    if (rows.size() < 2 * sliceSize || QThread::idealThreadCount() < 2) {
        sortRange(rows, order, 0, rows.size());
        return order;
    }
    const qsizetype middle = rows.size() / 2;
    auto firstHalf = std::async(std::launch::async, [&] { sortRange(rows, order, 0, middle); });
    sortRange(rows, order, middle, rows.size());
    firstHalf.get();
    const NameOrder names;
    std::vector<qsizetype> merged(order.size());
    // On equal names, std::merge takes the first half's row first: the sort stays stable.
    std::merge(order.cbegin(), order.cbegin() + middle, order.cbegin() + middle, order.cend(),
               merged.begin(), [&rows, &names](qsizetype a, qsizetype b) {
                   return names.compare(rows.at(a).name, rows.at(b).name) < 0;
               });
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
