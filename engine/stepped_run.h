// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// What the renaming, undo and deletion runs share: one item per step(), so that a window can show
// a run's progress and stop it between two items; run() takes all steps at once. Neither
// rescans: the caller does.
class SteppedRun
{
public:
    // Called after each item with the number of items done and their total; returning false
    // stops the run after that item.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    qsizetype total() const { return m_total; }
    qsizetype done() const { return m_next; }
    bool atEnd() const { return m_next >= m_total; }

    // Deals with the next item. A failure that is not a refusal throws FileSystemError and ends
    // the run; what was done before it stays, and the run's result tells it.
    void step();
    // Steps to the end, or until progress says stop. Throws as step() does.
    void run(const Progress& progress = {});

protected:
    SteppedRun() = default;
    ~SteppedRun() = default;

    void setTotal(qsizetype total) { m_total = total; }
    // The next step without settling: for a run that takes its steps its own way.
    void takeStep();
    // Ends the run where it is: the items not done yet never will be.
    void endHere() { m_next = m_total; }

    // Deals with the item at that place in the order of the run.
    virtual void stepAt(qsizetype item) = 0;
    // Called whenever a step or run() is over, however it ended, so that the result is whole
    // and in order when the caller reads it. What it throws (it may run out of memory) is the
    // run's failure.
    virtual void settle() {}
    // Takes steps, then settles, even when a step fails.
    void settledAfter(const std::function<void()>& steps);

private:
    qsizetype m_total = 0;
    qsizetype m_next = 0;
};
