// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parallel_work.h"

#include <QTest>

#include <algorithm>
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
    void workersRunTheirUnitsAtOnce_data();
    void workersRunTheirUnitsAtOnce();
    void firstFailedUnitEndsTheWork_data();
    void firstFailedUnitEndsTheWork();
    void callingThreadTakesAndIsToldWhileItWaits();
    void secondThreadKeepsCloseToTheTaking_data();
    void secondThreadKeepsCloseToTheTaking();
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
    QTest::newRow("four") << int(ParallelWorkers::Four) << false << false;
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
    ;
    QCOMPARE(ran.size(), 1000u);
    for (std::size_t unit = 0; unit < ran.size(); ++unit) {
        QCOMPARE(ran[unit].unit, unit);
        if (onCallingThread)
            QVERIFY(ran[unit].on == caller);
        if (onSecondThread)
            QVERIFY(ran[unit].on != caller);
    }
    QVERIFY(runUnits(0, [](std::size_t) { return 0; }).empty());
}

void TestParallelWork::workersRunTheirUnitsAtOnce_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("units");
    QTest::newRow("two") << int(ParallelWorkers::Two) << 2;
    QTest::newRow("four") << int(ParallelWorkers::Four) << 4;
}

void TestParallelWork::workersRunTheirUnitsAtOnce()
{
    // No unit ends before every unit has begun: they cannot, unless each runs on a thread of its
    // own.
    QFETCH(int, workers);
    QFETCH(int, units);
    setParallelWorkers(ParallelWorkers(workers));
    std::atomic<int> begun = 0;
    std::atomic<bool> allBegun = false;
    const auto met = runUnits(std::size_t(units), [&](std::size_t) {
        if (++begun == units)
            allBegun = true;
        return waitFor(allBegun);
    });
    for (const bool unitMet : met)
        QVERIFY(unitMet);
}

void TestParallelWork::firstFailedUnitEndsTheWork_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("untakenAtMost");
    QTest::newRow("one") << int(ParallelWorkers::One) << 0;
    QTest::newRow("two") << int(ParallelWorkers::Two) << 0;
    QTest::newRow("every unit on the second") << int(ParallelWorkers::EveryUnitOnSecond) << 0;
    QTest::newRow("four") << int(ParallelWorkers::Four) << 0;
    // The second thread may be waiting for a taking that will never come.
    QTest::newRow("two, kept close") << int(ParallelWorkers::Two) << 2;
    QTest::newRow("every unit on the second, kept close")
        << int(ParallelWorkers::EveryUnitOnSecond) << 2;
    QTest::newRow("four, kept close") << int(ParallelWorkers::Four) << 2;
}

void TestParallelWork::firstFailedUnitEndsTheWork()
{
    QFETCH(int, workers);
    QFETCH(int, untakenAtMost);
    setParallelWorkers(ParallelWorkers(workers));
    // What a unit sees cannot tell when the work learnt of a failure: a flag set before the throw
    // leaves the unwinding between, in which any thread may begin units. Two moments can be
    // seen: a thread's own unit has failed (it must begin nothing after), and the calling
    // thread is told between units after one of its own failed (each other thread may then
    // still begin the one unit it had taken already; no more).
    static thread_local bool failedHere;
    failedHere = false;
    std::atomic<bool> toldOnCallingThread = false;
    std::atomic<std::size_t> begunAfterOwnFailure = 0;
    std::atomic<std::size_t> begunAfterTold = 0;
    std::vector<std::size_t> taken;
    // Units 3 and 5 fail; 5 may fail first on another thread, but 3 is the one told.
    try {
        forEachUnit(
            200,
            [&](std::size_t unit) {
                if (failedHere)
                    ++begunAfterOwnFailure;
                if (toldOnCallingThread && unit > 5)
                    ++begunAfterTold;
                if (unit == 3 || unit == 5) {
                    failedHere = true;
                    throw std::runtime_error(std::to_string(unit));
                }
                return unit;
            },
            [&taken](std::size_t value) { taken.push_back(value); },
            [&] {
                if (failedHere)
                    toldOnCallingThread = true;
            },
            std::size_t(untakenAtMost));
        QFAIL("no failure told");
    } catch (const std::runtime_error& error) {
        QCOMPARE(error.what(), "3");
    }
    QCOMPARE(taken, (std::vector<std::size_t>{0, 1, 2}));
    QCOMPARE(begunAfterOwnFailure.load(), 0u);
    QVERIFY2(begunAfterTold <= std::size_t(parallelWorkerCount() - 1),
             QByteArray::number(qulonglong(begunAfterTold)));
}

void TestParallelWork::callingThreadTakesAndIsToldWhileItWaits()
{
    setParallelWorkers(ParallelWorkers::EveryUnitOnSecond);
    const auto caller = std::this_thread::get_id();
    // Each value is taken while the other thread is still at work: unit 1 waits until unit 0's
    // value was taken, which only the calling thread does.
    std::atomic<bool> firstTaken = false;
    std::atomic<bool> told = false;
    bool onCaller = true;
    std::vector<bool> values;
    forEachUnit(
        2,
        [&](std::size_t unit) { return unit == 0 || (waitFor(firstTaken) && waitFor(told)); },
        [&](bool value) {
            onCaller = onCaller && std::this_thread::get_id() == caller;
            values.push_back(value);
            firstTaken = true;
        },
        [&] {
            onCaller = onCaller && std::this_thread::get_id() == caller;
            told = true;
        });
    QCOMPARE(values, (std::vector<bool>{true, true}));
    QVERIFY(onCaller);

    // What the telling throws comes out, and only once the other thread is done with its unit.
    std::atomic<bool> threw = false;
    std::atomic<bool> unitDone = false;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, forEachUnit(
                                                   1,
                                                   [&](std::size_t) {
                                                       waitFor(threw);
                                                       unitDone = true;
                                                       return 0;
                                                   },
                                                   [](int) {},
                                                   [&] {
                                                       threw = true;
                                                       throw std::logic_error("told");
                                                   }));
    QVERIFY(unitDone);
}

void TestParallelWork::secondThreadKeepsCloseToTheTaking_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("allOnSecond"); // then at most 2 units are begun and not yet taken
    QTest::newRow("every unit on the second") << int(ParallelWorkers::EveryUnitOnSecond) << true;
    // The calling thread's own units are not held back: it takes them as soon as it can.
    QTest::newRow("two") << int(ParallelWorkers::Two) << false;
    QTest::newRow("four") << int(ParallelWorkers::Four) << false;
}

void TestParallelWork::secondThreadKeepsCloseToTheTaking()
{
    QFETCH(int, workers);
    QFETCH(bool, allOnSecond);
    setParallelWorkers(ParallelWorkers(workers));
    constexpr std::size_t count = 40;
    std::atomic<std::size_t> begun = 0;
    std::size_t mostSeen = 0;
    std::vector<std::size_t> taken;
    forEachUnit(
        count,
        [&](std::size_t unit) {
            ++begun;
            return unit;
        },
        [&](std::size_t unit) {
            taken.push_back(unit);
            // A slow taking: unbounded, the other thread would have begun every unit by now.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            mostSeen = std::max(mostSeen, begun - taken.size());
        },
        {}, 2);
    QCOMPARE(taken.size(), count);
    for (std::size_t unit = 0; unit < count; ++unit)
        QCOMPARE(taken[unit], unit);
    if (allOnSecond)
        QVERIFY2(mostSeen <= 2, QByteArray::number(qulonglong(mostSeen)));
}

QTEST_GUILESS_MAIN(TestParallelWork)
#include "tst_parallel_work.moc"
