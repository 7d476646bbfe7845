// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel_work.h"

#include <QThread>

#include <atomic>

namespace {
std::atomic<ParallelWorkers> setting = ParallelWorkers::Ideal;
}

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
