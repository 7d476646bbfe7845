// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a file system that lacks the atomic no-replace rename, made so through the seam of the
// file-system layer: the second way is tested on every machine.
#include "engine/folder_scanner.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"
#include "platform/core/rename_calls.h"

#include "support/garbled_export.h"
#include "support/tree_fixture.h"

#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

enum class Way { Link, Reservation };

int atomicCalls = 0;
int linkCalls = 0;

int refuseAtomicForm(int, const char*, const char*)
{
    ++atomicCalls;
    errno = EINVAL; // as NFS, SMB and FUSE file systems answer
    return -1;
}

int refuseLink(int, const char*, const char*)
{
    ++linkCalls;
    errno = EPERM; // as FAT and exFAT answer
    return -1;
}

int refuseRename(int, const char*, const char*)
{
    errno = EACCES;
    return -1;
}

// Before the call that moves the item, once, someone moves the item away and puts a file of
// their own under its name.
bool swapped = false;
void swapOnce(int dirFd, const char* from)
{
    if (swapped)
        return;
    swapped = true;
    QVERIFY(renameat(dirFd, from, dirFd, "moved away") == 0);
    const int fd = openat(dirFd, from, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, "intruder", 8), 8);
    close(fd);
}

int swapThenLink(int dirFd, const char* from, const char* to)
{
    swapOnce(dirFd, from);
    return systemRenameCalls().link(dirFd, from, to);
}

int swapThenRename(int dirFd, const char* from, const char* to)
{
    swapOnce(dirFd, from);
    return systemRenameCalls().renameReplacing(dirFd, from, to);
}

RenameCalls callsWithout(Way way)
{
    RenameCalls calls = systemRenameCalls();
    calls.renameWithoutReplacing = refuseAtomicForm;
    if (way == Way::Reservation)
        calls.link = refuseLink;
    return calls;
}

} // namespace

class TestRenamingSecondWay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        atomicCalls = 0;
        linkCalls = 0;
        swapped = false;
    }

    void repairsEverythingReplacesNothingAndUndoes_data();
    void repairsEverythingReplacesNothingAndUndoes();
    void refusedRenameGivesItsReservationUp_data();
    void refusedRenameGivesItsReservationUp();
    void itemSwappedInMeanwhileKeepsItsName_data();
    void itemSwappedInMeanwhileKeepsItsName();
};

void TestRenamingSecondWay::repairsEverythingReplacesNothingAndUndoes_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("twoThreads");
    QTest::newRow("hard links") << Way::Link << false;
    QTest::newRow("reservations") << Way::Reservation << false;
    QTest::newRow("reservations, two threads") << Way::Reservation << true;
}

void TestRenamingSecondWay::repairsEverythingReplacesNothingAndUndoes()
{
    QFETCH(Way, way);
    QFETCH(bool, twoThreads);
    TreeFixture tree;
    GarbledExport::make(tree.root(), true);
    const QStringList before = GarbledExport::listing(tree.root());
    const RenameCallsOverride calls(callsWithout(way));

    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    RenamingRun run(state.rows, [](qsizetype, const CorrectionRow& row) { return !row.flagged(); });
    twoThreads ? run.runOnWorkerThreads() : run.run();
    QCOMPARE(GarbledExport::listing(tree.root()), GarbledExport::repaired(true, false));
    QCOMPARE(GarbledExport::refusals(run.result()), GarbledExport::expectedRefusals(false));
    // The first refusal decides for the file system: one probe a run (two threads may each meet
    // the file system before either has learnt).
    QVERIFY2(atomicCalls >= 1 && atomicCalls <= (twoThreads ? 2 : 1),
             qPrintable(QString::number(atomicCalls)));
    if (way == Way::Reservation)
        QVERIFY2(linkCalls >= 1 && linkCalls <= (twoThreads ? 2 : 1),
                 qPrintable(QString::number(linkCalls)));

    atomicCalls = 0;
    const UndoRunResult undone = GarbledExport::undo(run.result());
    QVERIFY(undone.refused.isEmpty());
    QCOMPARE(GarbledExport::listing(tree.root()), before);
    QCOMPARE(atomicCalls, 1);
}

void TestRenamingSecondWay::refusedRenameGivesItsReservationUp_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("file") << "CafÈ.doc"_ba;
    QTest::newRow("folder") << "≈rsplan"_ba;
}

// Where the rename onto the reservation is refused, the item keeps its name, the reservation
// goes, and the refusal tells the system's reason.
void TestRenamingSecondWay::refusedRenameGivesItsReservationUp()
{
    QFETCH(QByteArray, item);
    TreeFixture tree;
    if (item.endsWith(".doc"))
        tree.makeFile(item, "mine");
    else
        tree.makeFolder(item);
    RenameCalls calls = callsWithout(Way::Reservation);
    calls.renameReplacing = refuseRename;
    const RenameCallsOverride override(calls);

    const RenameRunResult result = GarbledExport::renameUnflagged(
        scanFolder(FolderItem::fromPath(tree.root())));
    QVERIFY(result.renamed.isEmpty());
    QCOMPARE(GarbledExport::refusals(result),
             QStringList{QString::fromUtf8(item) + u": "_s +
                         refusalText(RenameRefusal::NoPermission)});
    QCOMPARE(GarbledExport::listing(tree.root()),
             QStringList{QString::fromUtf8(item) + (item.endsWith(".doc") ? u": mine"_s : u"/"_s)});
}

void TestRenamingSecondWay::itemSwappedInMeanwhileKeepsItsName_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("hard links") << Way::Link;
    QTest::newRow("reservations") << Way::Reservation;
}

// Something put under the item's name in the instant after the run's look is not renamed: it
// keeps the name, nothing is left under the new one, and the item is refused.
void TestRenamingSecondWay::itemSwappedInMeanwhileKeepsItsName()
{
    QFETCH(Way, way);
    TreeFixture tree;
    tree.makeFile("CafÈ.doc", "mine");
    RenameCalls calls = callsWithout(way);
    if (way == Way::Link)
        calls.link = swapThenLink;
    else
        calls.renameReplacing = swapThenRename;
    const RenameCallsOverride override(calls);

    const RenameRunResult result = GarbledExport::renameUnflagged(
        scanFolder(FolderItem::fromPath(tree.root())));
    QVERIFY(swapped);
    QVERIFY(result.renamed.isEmpty());
    QCOMPARE(GarbledExport::refusals(result),
             QStringList{u"CafÈ.doc: "_s + refusalText(RenameRefusal::ChangedMeanwhile)});
    QCOMPARE(GarbledExport::listing(tree.root()),
             (QStringList{u"CafÈ.doc: intruder"_s, u"moved away: mine"_s}));
}

QTEST_GUILESS_MAIN(TestRenamingSecondWay)
#include "tst_renaming_second_way.moc"
