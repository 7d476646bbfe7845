// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_order.h"

#include "list_order.h"
#include "parallel_work.h"

#include <QCollator>
#include <QHash>
#include <QStringView>

#include <algorithm>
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
        return m_plain ? QString::compare(a, b, m_collator.caseSensitivity())
                       : m_collator.compare(a, b);
    }

private:
    QCollator m_collator;
    bool m_plain;
};

// The names to put in order, each once.
using Names = std::vector<const QString*>;

// The indexes begin to end - 1, sorted stably on the names they stand for. Where the collation is a
// real one, a name is compared faster through its sort key; but a key takes more room than its
// name, and a big list's keys would be the largest thing the scan ever held at once. So keys are
// made for a slice of the names at a time, each slice is sorted on its own keys, and the sorted
// slices are merged by the comparison itself (ICU and the systems' collators order names exactly as
// their keys do).
std::vector<qsizetype> sortedRange(const Names& names, qsizetype begin, qsizetype end)
{
    std::vector<qsizetype> order(std::size_t(end - begin));
    std::iota(order.begin(), order.end(), begin);
    const NameOrder collation;
    const auto before = [&names, &collation](qsizetype a, qsizetype b) {
        return collation.compare(*names[std::size_t(a)], *names[std::size_t(b)]) < 0;
    };
    const auto at = [&order, begin](qsizetype index) { return order.begin() + (index - begin); };
    if (collation.plain()) {
        std::stable_sort(order.begin(), order.end(), before);
        return order;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(std::min(sliceSize, end - begin)));
    for (qsizetype from = begin; from < end; from += sliceSize) {
        const qsizetype to = std::min(end, from + sliceSize);
        keys.clear();
        for (qsizetype index = from; index < to; ++index)
            keys.push_back(collation.collator().sortKey(*names[std::size_t(index)]));
        std::stable_sort(at(from), at(to), [&keys, from](qsizetype a, qsizetype b) {
            return keys[std::size_t(a - from)].compare(keys[std::size_t(b - from)]) < 0;
        });
    }
    if (end - begin <= sliceSize)
        return order;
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
        const int compared =
            collation.compare(*names[std::size_t(*at(slices[a].at))],
                              *names[std::size_t(*at(slices[b].at))]);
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
        merged.push_back(*at(first.at));
        if (++first.at == first.end) {
            heap.pop_back();
            continue;
        }
        std::push_heap(heap.begin(), heap.end(), later);
    }
    return merged;
}

// The order of a stable sort of the names with the user's collation. A big list is sorted in two
// halves, which may be sorted at once, and the halves are then merged.
std::vector<qsizetype> sortedNames(const Names& names)
{
    const auto count = qsizetype(names.size());
    if (count < 2 * sliceSize || parallelWorkerCount() < 2)
        return sortedRange(names, 0, count);
    const qsizetype middle = count / 2;
    const auto halves = runUnits(2, [&names, middle, count](std::size_t half) {
                            return half == 0 ? sortedRange(names, 0, middle)
                                             : sortedRange(names, middle, count);
                        });
    const NameOrder collation;
    std::vector<qsizetype> merged(names.size());
    // On equal names, std::merge takes the first half's name first: the sort stays stable.
    std::merge(halves[0].cbegin(), halves[0].cend(), halves[1].cbegin(), halves[1].cend(),
               merged.begin(), [&names, &collation](qsizetype a, qsizetype b) {
                   return collation.compare(*names[std::size_t(a)], *names[std::size_t(b)]) < 0;
               });
    return merged;
}

// The order of a stable sort of the rows on their names. The rows of an export share names (the
// same files in every course), so each name is put in order once, and the rows then take their
// names' places, in their own order where they share one.
std::vector<qint32> sortedOrder(const QList<CorrectionRow>& rows)
{
    // Each name once, in the order it first comes in; beside each row, the number of its name.
    Names names;
    std::vector<qint32> nameOf(std::size_t(rows.size()));
    {
        QHash<QStringView, qint32> numbers; // one more than the number, so that 0 is none
        for (qsizetype row = 0; row < rows.size(); ++row) {
            qint32& number = numbers[QStringView(rows.at(row).name)];
            if (number == 0) {
                names.push_back(&rows.at(row).name);
                number = qint32(names.size());
            }
            nameOf[std::size_t(row)] = number - 1;
        }
    }
    // Names that the collation takes as equal share a place.
    const std::vector<qsizetype> nameOrder = sortedNames(names);
    std::vector<qint32> placeOf(names.size());
    const NameOrder collation;
    qint32 places = 0;
    for (std::size_t at = 0; at < nameOrder.size(); ++at) {
        const auto name = std::size_t(nameOrder[at]);
        if (at > 0 && collation.compare(*names[std::size_t(nameOrder[at - 1])], *names[name]) != 0)
            ++places;
        placeOf[name] = places;
    }
    // The rows counted into their places, each place's rows in their own order.
    std::vector<qint32> firstOfPlace(std::size_t(places) + 2);
    for (const qint32 name : nameOf)
        ++firstOfPlace[std::size_t(placeOf[std::size_t(name)]) + 1];
    std::partial_sum(firstOfPlace.begin(), firstOfPlace.end(), firstOfPlace.begin());
    // In 32 bits, as the names' numbers are: the order is the largest thing a sort holds.
    std::vector<qint32> order(std::size_t(rows.size()));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const auto place = std::size_t(placeOf[std::size_t(nameOf[std::size_t(row)])]);
        order[std::size_t(firstOfPlace[place]++)] = qint32(row);
    }
    return order;
}

} // namespace

void sortRowsByName(QList<CorrectionRow>& rows)
{
    moveIntoOrder(rows, sortedOrder(rows));
}
