// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/app.h"

#include <QTest>

// A test of the shell runs inside the application object, as the application itself does.
#define NM_APP_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        App app(argc, argv);                                                                       \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
