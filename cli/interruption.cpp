// SPDX-License-Identifier: GPL-3.0-or-later
#include "interruption.h"

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <csignal>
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
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool interruptionAsked()
{
    return stopAsked != 0;
}

void waitForTestHook()
{
    static const int delay = qEnvironmentVariableIntValue("NAMEMENDER_TEST_STEP_DELAY_MS");
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}
