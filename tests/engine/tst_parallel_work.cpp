// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parallel_work.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

struct Ran
{
    std::size_t unit;
    std::thread::id on;
};

// Spins until flag is set or a few seconds have passed; true when it was set.
bool waitFor(const std::atomic<bool>& flag)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flag && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    return flag;
}

} // namespace

class TestParallelWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setParallelWorkers(ParallelWorkers::Ideal); }

    void valuesComeInTheOrderOfTheUnits_data();
    void valuesComeInTheOrderOfTheUnits();
    void twoWorkersRunTwoUnitsAtOnce();
    void firstFailedUnitEndsTheWork_data();
    void firstFailedUnitEndsTheWork();
    void callingThreadIsToldWhileItWaits();
};

void TestParallelWork::valuesComeInTheOrderOfTheUnits_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("onCallingThread"); // where every unit must run, if anywhere
    QTest::addColumn<bool>("onSecondThread");
    QTest::newRow("one") << int(ParallelWorkers::One) << true << false;
    QTest::newRow("two") << int(ParallelWorkers::Two) << false << false;
    QTest::newRow("every unit on the second") << int(ParallelWorkers::EveryUnitOnSecond) << false
                                              << true;
}

void TestParallelWork::valuesComeInTheOrderOfTheUnits()
{
    QFETCH(int, workers);
    QFETCH(bool, onCallingThread);
    QFETCH(bool, onSecondThread);
    setParallelWorkers(ParallelWorkers(workers));
    const auto caller = std::this_thread::get_id();
    const std::vector<Ran> ran =
        runUnits(1000, [](std::size_t unit) { return Ran{unit, std::this_thread::get_id()}; })
            .take();
    QCOMPARE(ran.size(), 1000u);
    for (std::size_t unit = 0; unit < ran.size(); ++unit) {
        QCOMPARE(ran[unit].unit, unit);
        if (onCallingThread)
            QVERIFY(ran[unit].on == caller);
        if (onSecondThread)
            QVERIFY(ran[unit].on != caller);
    }
    QVERIFY(runUnits(0, [](std::size_t) { return 0; }).take().empty());
}

void TestParallelWork::twoWorkersRunTwoUnitsAtOnce()
{
    // The first unit ends only once the second has begun: it cannot, unless another thread runs it.
    setParallelWorkers(ParallelWorkers::Two);
    std::atomic<bool> secondBegun = false;
    const auto met = runUnits(2, [&](std::size_t unit) {
                         if (unit == 1) {
                             secondBegun = true;
                             return true;
                         }
                         return waitFor(secondBegun);
                     }).take();
    QVERIFY(met[0]);
}

void TestParallelWork::firstFailedUnitEndsTheWork_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one") << int(ParallelWorkers::One);
    QTest::newRow("two") << int(ParallelWorkers::Two);
    QTest::newRow("every unit on the second") << int(ParallelWorkers::EveryUnitOnSecond);
}

void TestParallelWork::firstFailedUnitEndsTheWork()
{
    QFETCH(int, workers);
    setParallelWorkers(ParallelWorkers(workers));
    std::atomic<std::size_t> begunAfterFailure = 0;
    std::atomic<bool> failed = false;
    // Units 3 and 5 fail; 5 may fail first on another thread, but 3 is the one told.
    auto done = runUnits(200, [&](std::size_t unit) {
        if (failed && unit > 5)
            ++begunAfterFailure;
        if (unit == 3 || unit == 5) {
            failed = true;
            throw std::runtime_error(std::to_string(unit));
        }
        return unit;
    });
    QCOMPARE(done.values, (std::vector<std::size_t>{0, 1, 2}));
    try {
        std::rethrow_exception(done.failure);
    } catch (const std::runtime_error& error) {
        QCOMPARE(error.what(), "3");
    }
    // A unit taken by the other thread just as the failure came may still begin; no more.
    QVERIFY(begunAfterFailure <= 1);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, std::move(done).take());
}

void TestParallelWork::callingThreadIsToldWhileItWaits()
{
    setParallelWorkers(ParallelWorkers::EveryUnitOnSecond);
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> told = false;
    std::atomic<bool> toldOnCaller = true;
    const auto sawTelling =
        runUnits(
            1, [&](std::size_t) { return waitFor(told); },
            [&] {
                toldOnCaller = toldOnCaller && std::this_thread::get_id() == caller;
                told = true;
            })
            .take();
    QVERIFY(sawTelling[0]);
    QVERIFY(toldOnCaller);

    // What the telling throws comes out, and only once the other thread is done with its unit.
    std::atomic<bool> threw = false;
    std::atomic<bool> unitDone = false;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, runUnits(
                                                   1,
                                                   [&](std::size_t) {
                                                       waitFor(threw);
                                                       unitDone = true;
                                                       return 0;
                                                   },
                                                   [&] {
                                                       threw = true;
                                                       throw std::logic_error("told");
                                                   }));
    QVERIFY(unitDone);
}

QTEST_GUILESS_MAIN(TestParallelWork)
#include "tst_parallel_work.moc"
