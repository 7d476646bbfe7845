// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel_work.h"

#include "platform/core/folder_handles.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Each worker may hold its own folder handles.
static_assert(kMostParallelWorkers <= kMostThreadsHoldingHandles);

namespace {
std::atomic<ParallelWorkers> setting = ParallelWorkers::Ideal;

constexpr auto waitingInterval = std::chrono::milliseconds(50);
} // namespace

void setParallelWorkers(ParallelWorkers workers)
{
    setting.store(workers, std::memory_order_relaxed);
}

ParallelWorkers parallelWorkers()
{
    return setting.load(std::memory_order_relaxed);
}

int parallelWorkerCount()
{
    switch (parallelWorkers()) {
    case ParallelWorkers::One:
        return 1;
    case ParallelWorkers::Two:
    case ParallelWorkers::EveryUnitOnSecond:
        return 2;
    case ParallelWorkers::Four:
        return 4;
    case ParallelWorkers::Ideal:
        break;
    }
    return std::clamp(QThread::idealThreadCount(), 1, kMostParallelWorkers);
}

namespace parallel_work_detail {

std::exception_ptr runEach(std::size_t count, const std::function<void(std::size_t unit)>& work,
                           const std::function<void()>& onCallingThread,
                           std::size_t untakenAtMost, const std::atomic<std::size_t>& taken)
{
    std::atomic<std::size_t> nextUnit = 0;
    std::mutex lock; // guards what follows, up to the atomics
    std::size_t failedUnit = count;
    std::exception_ptr unitFailure;
    std::size_t finishedByOthers = 0;
    std::size_t othersRunning = 0;
    std::condition_variable changed;
    std::atomic<bool> anyFailed = false;
    std::atomic<bool> stopped = false; // onCallingThread failed: nothing more is begun
    std::exception_ptr callingThreadFailure;

    const auto tellCallingThread = [&] {
        if (!callingThreadFailure) {
            try {
                onCallingThread();
            } catch (...) {
                callingThreadFailure = std::current_exception();
                stopped = true;
            }
        }
        if (untakenAtMost) { // another thread may be waiting for what was taken
            { const std::lock_guard guard(lock); }
            changed.notify_all();
        }
    };
    // On another thread: whether the taking has come close enough to unit to begin it, or nothing
    // more will be taken.
    const auto mayBegin = [&](std::size_t unit) {
        return unit < taken.load(std::memory_order_acquire) + untakenAtMost ||
               stopped.load(std::memory_order_relaxed) || anyFailed.load(std::memory_order_relaxed);
    };
    const auto takeUnits = [&](bool onOther) {
        for (std::size_t unit = nextUnit++; unit < count; unit = nextUnit++) {
            // Units are taken in their order, so every unit before a failed one is begun already.
            if (stopped.load(std::memory_order_relaxed))
                return;
            if (onOther && untakenAtMost && !mayBegin(unit)) {
                std::unique_lock guard(lock);
                changed.wait(guard, [&] { return mayBegin(unit); });
            }
            if (stopped.load(std::memory_order_relaxed))
                return;
            if (anyFailed.load(std::memory_order_relaxed)) {
                const std::lock_guard guard(lock);
                if (unit > failedUnit)
                    return;
            }
            try {
                work(unit);
            } catch (...) {
                const std::lock_guard guard(lock);
                if (unit < failedUnit) {
                    failedUnit = unit;
                    unitFailure = std::current_exception();
                }
                anyFailed = true;
            }
            if (onOther) {
                const std::lock_guard guard(lock);
                ++finishedByOthers;
                changed.notify_all();
            } else {
                tellCallingThread();
            }
        }
    };

    const bool everyUnitOnSecond = parallelWorkers() == ParallelWorkers::EveryUnitOnSecond;
    // No more threads than units, the calling thread among them.
    const std::size_t others =
        everyUnitOnSecond ? 1
        : count > 1       ? std::min<std::size_t>(count, std::size_t(parallelWorkerCount())) - 1
                          : 0;
    std::vector<std::thread> threads;
    threads.reserve(others);
    for (std::size_t started = 0; started < others; ++started) {
        try {
            {
                const std::lock_guard guard(lock);
                ++othersRunning;
            }
            threads.emplace_back([&] {
                takeUnits(true);
                const std::lock_guard guard(lock);
                --othersRunning;
                changed.notify_all();
            });
        } catch (const std::system_error&) {
            // No more threads to be had: those there are take the units.
            const std::lock_guard guard(lock);
            --othersRunning;
            break;
        }
    }
    if (threads.empty() || !everyUnitOnSecond)
        takeUnits(false);
    if (!threads.empty()) {
        std::unique_lock guard(lock);
        std::size_t seen = 0;
        while (othersRunning > 0) {
            changed.wait_for(guard, waitingInterval,
                             [&] { return othersRunning == 0 || finishedByOthers != seen; });
            seen = finishedByOthers;
            guard.unlock();
            tellCallingThread();
            guard.lock();
        }
        guard.unlock();
        for (std::thread& thread : threads)
            thread.join();
    }
    // Only once the other threads are done with everything their units use.
    return callingThreadFailure ? callingThreadFailure : unitFailure;
}

} // namespace parallel_work_detail
