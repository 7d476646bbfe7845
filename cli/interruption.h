// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGINT, SIGTERM, SIGHUP (a closed terminal, a dropped connection) and SIGQUIT ask a run to
// stop: it finishes the item at hand and reports what it did. A second signal ends the program at
// once, as it would without this. SIGPIPE is ignored: a closed pipe on standard output is a write
// error, told at the end, not the end of a run part way with nothing reported.
void watchForInterruption();
bool interruptionAsked();

// Test hooks, never set otherwise, called at every step of a run:
// NAMEMENDER_TEST_STEP_DELAY_MS makes each step wait that many milliseconds, so that a test can
// interrupt a run part way on a small tree; NAMEMENDER_TEST_OUT_OF_MEMORY_AT_STEP=N makes the
// N-th step run out of memory (std::bad_alloc), on whichever thread takes it.
void runTestHooks();
