// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGINT and SIGTERM ask a run to stop: it finishes the item at hand and reports what it did. A
// second signal ends the program at once, as it would without this.
void watchForInterruption();
bool interruptionAsked();

// Test hook: NAMEMENDER_TEST_STEP_DELAY_MS, when set, makes every step of a run wait that many
// milliseconds, so that a test can interrupt a run part way on a small tree. Never set otherwise.
void waitForTestHook();
