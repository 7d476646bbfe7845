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

std::size_t runEach(std::size_t count, const std::function<void(std::size_t unit)>& work,
                    std::exception_ptr& failure, const std::function<void()>& whileWaiting)
{
    std::atomic<std::size_t> nextUnit = 0;
    std::mutex lock; // guards failedUnit, failure and secondDone
    std::size_t failedUnit = count;
    std::atomic<bool> anyFailed = false;
    std::atomic<bool> stopped = false; // whileWaiting failed: nothing more is begun
    const auto takeUnits = [&] {
        for (std::size_t unit = nextUnit++; unit < count; unit = nextUnit++) {
            // Units are taken in their order, so every unit before a failed one is begun already.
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
                    failure = std::current_exception();
                }
                anyFailed = true;
            }
        }
    };

    std::condition_variable changed;
    bool secondDone = false;
    std::thread second;
    if (count > 1 || parallelWorkers() == ParallelWorkers::EveryUnitOnSecond) {
        try {
            if (parallelWorkerCount() > 1) {
                second = std::thread([&] {
                    takeUnits();
                    const std::lock_guard guard(lock);
                    secondDone = true;
                    changed.notify_all();
                });
            }
        } catch (const std::system_error&) {
            // No second thread to be had: this one takes every unit.
        }
    }
    if (!second.joinable() || parallelWorkers() != ParallelWorkers::EveryUnitOnSecond)
        takeUnits();
    std::exception_ptr waitingFailed;
    if (second.joinable()) {
        std::unique_lock guard(lock);
        while (!changed.wait_for(guard, waitingInterval, [&] { return secondDone; })) {
            if (whileWaiting && !waitingFailed) {
                guard.unlock();
                try {
                    whileWaiting();
                } catch (...) {
                    waitingFailed = std::current_exception();
                    stopped = true;
                }
                guard.lock();
            }
        }
        guard.unlock();
        second.join();
    }
    // Only once the other thread is done with everything its units use.
    if (waitingFailed)
        std::rethrow_exception(waitingFailed);
    return failedUnit;
}

} // namespace parallel_work_detail
