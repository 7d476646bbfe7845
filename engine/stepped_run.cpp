// SPDX-License-Identifier: GPL-3.0-or-later
#include "stepped_run.h"

#include "platform/core/folder_handles.h"

void SteppedRun::step()
{
    const FolderHandleScope handles;
    settledAfter([this] { takeStep(); });
}

void SteppedRun::run(const Progress& progress)
{
    // The folders' handles stay open from one item to the next for the run's length.
    const FolderHandleScope handles;
    settledAfter([this, &progress] {
        while (!atEnd()) {
            takeStep();
            if (progress && !progress(done(), total()))
                return;
        }
    });
}

void SteppedRun::settledAfter(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (...) {
        settle();
        throw;
    }
    settle();
}

void SteppedRun::takeStep()
{
    if (atEnd())
        return;
    const qsizetype item = m_next++;
    try {
        stepAt(item);
    } catch (...) {
        endHere();
        throw;
    }
}
