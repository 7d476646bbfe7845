// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel_work.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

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
    case ParallelWorkers::Ideal:
        break;
    }
    // More than two has not paid on the scan or the runs, which are bound by the file system.
    return QThread::idealThreadCount() > 1 ? 2 : 1;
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
    std::size_t finishedBySecond = 0;
    bool secondDone = false;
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
        if (untakenAtMost) { // the other thread may be waiting for what was taken
            { const std::lock_guard guard(lock); }
            changed.notify_all();
        }
    };
    // On the second thread: whether the taking has come close enough to unit to begin it, or
    // nothing more will be taken.
    const auto mayBegin = [&](std::size_t unit) {
        return unit < taken.load(std::memory_order_acquire) + untakenAtMost ||
               stopped.load(std::memory_order_relaxed) || anyFailed.load(std::memory_order_relaxed);
    };
    const auto takeUnits = [&](bool onSecond) {
        for (std::size_t unit = nextUnit++; unit < count; unit = nextUnit++) {
            // Units are taken in their order, so every unit before a failed one is begun already.
            if (stopped.load(std::memory_order_relaxed))
                return;
            if (onSecond && untakenAtMost && !mayBegin(unit)) {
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
            if (onSecond) {
                const std::lock_guard guard(lock);
                ++finishedBySecond;
                changed.notify_all();
            } else {
                tellCallingThread();
            }
        }
    };

    std::thread second;
    const bool everyUnitOnSecond = parallelWorkers() == ParallelWorkers::EveryUnitOnSecond;
    if ((count > 1 || everyUnitOnSecond) && parallelWorkerCount() > 1) {
        try {
            second = std::thread([&] {
                takeUnits(true);
                const std::lock_guard guard(lock);
                secondDone = true;
                changed.notify_all();
            });
        } catch (const std::system_error&) {
            // No second thread to be had: this one takes every unit.
        }
    }
    if (!second.joinable() || !everyUnitOnSecond)
        takeUnits(false);
    if (second.joinable()) {
        std::unique_lock guard(lock);
        std::size_t seen = 0;
        while (!secondDone) {
            changed.wait_for(guard, waitingInterval,
                             [&] { return secondDone || finishedBySecond != seen; });
            seen = finishedBySecond;
            guard.unlock();
            tellCallingThread();
            guard.lock();
        }
        guard.unlock();
        second.join();
    }
    // Only once the other thread is done with everything its units use.
    return callingThreadFailure ? callingThreadFailure : unitFailure;
}

} // namespace parallel_work_detail
