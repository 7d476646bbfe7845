// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// How many threads the engine's parallel work takes: one setting for all of it, so that a test
// can have each way of sharing the work for sure rather than as the machine happens to allow.
enum class ParallelWorkers {
    Ideal,             // two where the machine has more than one core, else one
    One,               // everything on the calling thread
    Two,               // the calling thread and a second one
    EveryUnitOnSecond, // two, the second taking every unit while the calling thread waits
};

void setParallelWorkers(ParallelWorkers workers);
ParallelWorkers parallelWorkers();
// 1 or 2, as the setting gives it; a second thread may still be refused by the system.
int parallelWorkerCount();

// What runUnits() hands back: the value of each unit before the first that failed, in the order
// of the units, and that unit's exception.
template <typename Value> struct UnitValues
{
    std::vector<Value> values;
    std::exception_ptr failure;

    // The values of all units, or the failure thrown.
    std::vector<Value> take() &&
    {
        if (failure)
            std::rethrow_exception(failure);
        return std::move(values);
    }
};

// The one way the engine works on more than one thread. Runs work(unit) for the units 0 to
// count - 1 on the workers the setting gives, the calling thread among them (except where every
// unit goes to the second), each unit on one thread from its start to its end. The units must
// be independent: what one returns is a value that no other touches, and it is handed back
// only once every thread is done. After a unit fails, units after it are not begun.
// whileWaiting, when given, is called on the calling thread about every 50 ms while it waits for
// the other thread (to tell a progress that only the calling thread may tell); what it throws is
// thrown once the other thread is done, and no unit is begun after it.
template <typename Work>
auto runUnits(std::size_t count, Work&& work, const std::function<void()>& whileWaiting = {})
    -> UnitValues<std::invoke_result_t<Work&, std::size_t>>;

namespace parallel_work_detail {
// Runs work(unit) for each unit as runUnits() says; gives the first unit that failed (count when
// none) and its exception.
std::size_t runEach(std::size_t count, const std::function<void(std::size_t unit)>& work,
                    std::exception_ptr& failure, const std::function<void()>& whileWaiting);
} // namespace parallel_work_detail

template <typename Work>
auto runUnits(std::size_t count, Work&& work, const std::function<void()>& whileWaiting)
    -> UnitValues<std::invoke_result_t<Work&, std::size_t>>
{
    using Value = std::invoke_result_t<Work&, std::size_t>;
    // Each unit's slot is written by the thread that runs it and read here after both are done.
    std::vector<std::optional<Value>> slots(count);
    UnitValues<Value> done;
    const std::size_t failed = parallel_work_detail::runEach(
        count, [&](std::size_t unit) { slots[unit].emplace(work(unit)); }, done.failure,
        whileWaiting);
    done.values.reserve(failed);
    for (std::size_t unit = 0; unit < failed; ++unit)
        done.values.push_back(std::move(*slots[unit]));
    return done;
}
