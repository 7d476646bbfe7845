// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <exception>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// How many threads the engine's parallel work takes: one setting for all of it, so that a test
// can have each way of sharing the work for sure rather than as the machine happens to allow.
enum class ParallelWorkers {
    Ideal,             // one for each core of the machine, up to kMostParallelWorkers
    One,               // everything on the calling thread
    Two,               // the calling thread and a second one
    EveryUnitOnSecond, // two, the second taking every unit while the calling thread waits
    Four,              // the calling thread and three others, however many cores there are
};

// On eight cores, bench/scan.sh's scan took 185 ms on two threads, 141 on three and 125 on four;
// each thread more holds its own heap, about 150 KiB of the scan's peak, which the scan's budget
// of memory leaves room for once. bench/rename_benchmark.sh's rename went from 1.43 times its
// floor's time on two threads to 0.94 on three.
constexpr int kMostParallelWorkers = 3;

void setParallelWorkers(ParallelWorkers workers);
ParallelWorkers parallelWorkers();
// 1 to kMostParallelWorkers, as the setting gives it; the system may still refuse a thread.
int parallelWorkerCount();

// The one way the engine works on more than one thread. Runs work(unit) for the units 0 to
// count - 1 on the workers the setting gives, the calling thread among them (except where every
// unit goes to the second), each unit on one thread from its start to its end. The units must
// be independent: what one returns is a value that no other touches. take(value) is called on
// the calling thread with each unit's value, in the order of the units, as soon as that unit and
// all before it are done, so that what they found can be let go of as it comes.
//
// After a unit fails, no unit after it is begun, none after it is taken, and its exception is
// thrown once every thread is done. whileWaiting, when given, is called on the calling thread
// between units and about every 50 ms while it waits for the other threads (to tell a progress
// that only the calling thread may tell). What take or whileWaiting throws is thrown the same
// way, and nothing more is begun or taken after it.
//
// untakenAtMost, when not 0, keeps the other threads from running far ahead of the taking: each
// begins a unit only while fewer than that many units before it are untaken, so that the values
// waiting to be taken stay few however many units there are.
template <typename Work, typename Take>
void forEachUnit(std::size_t count, Work&& work, Take&& take,
                 const std::function<void()>& whileWaiting = {}, std::size_t untakenAtMost = 0);

// The values of all units, in their order, as forEachUnit() runs them; or the first failure.
template <typename Work, typename Value = std::invoke_result_t<Work&, std::size_t>>
std::vector<Value> runUnits(std::size_t count, Work&& work)
{
    std::vector<Value> values;
    values.reserve(count);
    forEachUnit(count, work, [&values](auto&& value) { values.push_back(std::move(value)); });
    return values;
}

namespace parallel_work_detail {
// Runs work(unit) for each unit as forEachUnit() says; calls onCallingThread where it says
// whileWaiting is called, and also each time another thread has finished a unit. taken is how
// many units onCallingThread has taken, for untakenAtMost. Gives what onCallingThread threw, else
// the exception of the first unit that failed, else nothing.
std::exception_ptr runEach(std::size_t count, const std::function<void(std::size_t unit)>& work,
                           const std::function<void()>& onCallingThread,
                           std::size_t untakenAtMost, const std::atomic<std::size_t>& taken);
} // namespace parallel_work_detail

template <typename Work, typename Take>
void forEachUnit(std::size_t count, Work&& work, Take&& take,
                 const std::function<void()>& whileWaiting, std::size_t untakenAtMost)
{
    using Value = std::invoke_result_t<Work&, std::size_t>;
    // Each unit's slot is written by the thread that runs it and read here once it is done.
    std::vector<std::optional<Value>> slots(count);
    std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[count]{});
    std::atomic<std::size_t> taken = 0; // written here only, read by the other threads
    bool takeFailed = false;
    const auto takeDone = [&] {
        for (std::size_t next = taken.load(std::memory_order_relaxed);
             next < count && done[next].load(std::memory_order_acquire); ++next) {
            Value value = std::move(*slots[next]);
            slots[next].reset();
            taken.store(next + 1, std::memory_order_release);
            try {
                take(std::move(value));
            } catch (...) {
                takeFailed = true;
                throw;
            }
        }
    };
    const std::exception_ptr failure = parallel_work_detail::runEach(
        count,
        [&](std::size_t unit) {
            slots[unit].emplace(work(unit));
            done[unit].store(true, std::memory_order_release);
        },
        [&] {
            takeDone();
            if (whileWaiting)
                whileWaiting();
        },
        untakenAtMost, taken);
    if (failure && takeFailed)
        std::rethrow_exception(failure);
    // Every unit before a failed one is done by now.
    takeDone();
    if (failure)
        std::rethrow_exception(failure);
}
