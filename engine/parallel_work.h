// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many threads the engine's parallel work takes: one setting for all of it, so that a test
// can have each way of sharing the work for sure rather than as the machine happens to allow.
enum class ParallelWorkers {
    Ideal,             // two where the machine has more than one core, else one
    One,               // everything on the calling thread
    Two,               // the calling thread and a second one
    EveryUnitOnSecond, // two, the second taking every unit that can be handed to it
};

void setParallelWorkers(ParallelWorkers workers);
ParallelWorkers parallelWorkers();
// 1 or 2, as the setting gives it; a second thread may still be refused by the system.
int parallelWorkerCount();
