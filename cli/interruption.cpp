// SPDX-License-Identifier: GPL-3.0-or-later
#include "interruption.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <csignal>
#include <new>
#include <thread>

namespace {

volatile std::sig_atomic_t stopAsked = 0;

extern "C" void askToStop(int)
{
    stopAsked = 1;
}

} // namespace

void watchForInterruption()
{
    struct sigaction action = {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    // The first signal only asks; the handler then gives way to the default for the next.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaction(signal, &action, nullptr);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool interruptionAsked()
{
    return stopAsked != 0;
}

void runTestHooks()
{
    static const int delay = qEnvironmentVariableIntValue("NAMEMENDER_TEST_STEP_DELAY_MS");
    static const int outOfMemoryAt =
        qEnvironmentVariableIntValue("NAMEMENDER_TEST_OUT_OF_MEMORY_AT_STEP");
    static std::atomic<int> steps = 0;
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (outOfMemoryAt > 0 && ++steps == outOfMemoryAt)
        throw std::bad_alloc();
}
