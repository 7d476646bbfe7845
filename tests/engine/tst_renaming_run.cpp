// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/folder_scanner.h"
#include "engine/parallel_work.h"
#include "engine/renaming_run.h"
#include "platform/core/file_system_error.h"

#include "support/birth_times.h"
#include "support/tree_fixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

QByteArray contentOf(const TreeFixture& tree, const QByteArray& relative)
{
    QFile file(QString::fromUtf8(tree.nativePath(relative)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The names in a folder of the tree, sorted.
QStringList entriesOf(const TreeFixture& tree, const QByteArray& relative = {})
{
    QStringList names =
        QDir(tree.path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QStringList renamedPaths(const RenameRunResult& result)
{
    QStringList paths;
    for (const RenamedItem& item : result.renamed)
        paths << item.pathBefore + u" -> "_s + item.newName;
    paths.sort();
    return paths;
}

QStringList sortedPathsBefore(const RenameRunResult& result)
{
    QStringList paths;
    for (const RenamedItem& item : result.renamed)
        paths << item.pathBefore;
    paths.sort();
    return paths;
}

RenameRunResult renameAll(const CorrectionState& state)
{
    RenamingRun run(state.rows);
    run.run();
    return run.result();
}

// Every item below the tree's root by its path, with a file's content.
QStringList treeListing(const TreeFixture& tree)
{
    QStringList listing;
    QDirIterator it(tree.root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString relative = QDir(tree.root()).relativeFilePath(path);
        listing << (file.open(QIODevice::ReadOnly)
                        ? relative + u": "_s + QString::fromUtf8(file.readAll())
                        : relative + u"/"_s);
    }
    listing.sort();
    return listing;
}

// A run's outcome as a report tells it, in its own order.
QStringList outcome(const RenameRunResult& result)
{
    QStringList lines;
    for (const RenamedItem& item : result.renamed)
        lines << item.pathBefore + u" -> "_s + item.newName;
    for (const RefusedRename& item : result.refused)
        lines << item.path + u" kept: "_s + QString::number(int(item.reason));
    lines << u"passed over: "_s + QString::number(result.passedOver);
    return lines;
}

} // namespace

class TestRenamingRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { giveUpRoot(); }
    void cleanup() { setParallelWorkers(ParallelWorkers::Ideal); }

    void renamesEveryRowAndTheRescanWarns();
    void nestedGarbledFoldersInAnyOrder_data();
    void nestedGarbledFoldersInAnyOrder();
    void partsWalkedApartAreReportedWhereTheyWere();
    void itemChangedSinceTheScan_data();
    void itemChangedSinceTheScan();
    void itemThatCannotBeLookedAtIsRefused();
    void refusalIsReportedAndNothingIsReplaced_data();
    void refusalIsReportedAndNothingIsReplaced();
    void linkIsRenamedNeverItsTarget();
    void onlyTheChosenRows();
    void stopsAfterTheCurrentItem();
    void resultIsInRowOrderAfterEveryStep();
    void twoThreadsRenameAsOneDoes_data();
    void twoThreadsRenameAsOneDoes();
    void twoThreadsStopAfterTheirCurrentItems();
    void renamedItemCanGetItsPreviousNameBack();
};

void TestRenamingRun::renamesEveryRowAndTheRescanWarns()
{
    TreeFixture tree;
    tree.makeFile("k¯kken.doc", "kitchen");
    tree.makeFile("sub/CafÈ.doc", "cafe");
    tree.makeFile("readme.txt", "readme");
    CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    QVERIFY(!looksAlreadyRepaired(state));

    const RenameRunResult result = renameAll(state);
    QCOMPARE(renamedPaths(result),
             (QStringList{u"k¯kken.doc -> køkken.doc"_s, u"sub/CafÈ.doc -> Café.doc"_s}));
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(result.passedOver, 0);
    QCOMPARE(contentOf(tree, "køkken.doc"), "kitchen");
    QCOMPARE(contentOf(tree, "sub/Café.doc"), "cafe");
    QCOMPARE(entriesOf(tree), (QStringList{u"køkken.doc"_s, u"readme.txt"_s, u"sub"_s}));

    // The rescan starts from the window's own folder item, which listed the folder before the run.
    state = scanFolder(*state.Folder);
    QStringList listed;
    for (const CorrectionRow& row : state.rows)
        listed << row.name + u" -> "_s + row.repairedName;
    QCOMPARE(listed, (QStringList{u"Café.doc -> CafŽ.doc"_s, u"køkken.doc -> k¿kken.doc"_s}));
    QVERIFY(looksAlreadyRepaired(state));
}

void TestRenamingRun::nestedGarbledFoldersInAnyOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::newRow("list order") << 0;
    QTest::newRow("reversed") << 1;
    QTest::newRow("folders first, outermost first") << 2;
    QTest::newRow("innermost first") << 3;
    for (int seed = 1; seed <= 4; ++seed)
        QTest::addRow("shuffled, seed %d", seed) << 10 + seed;
}

// A garbled folder, the garbled folders inside it and the files inside those, all in one run.
void TestRenamingRun::nestedGarbledFoldersInAnyOrder()
{
    QFETCH(int, order);
    TreeFixture tree;
    tree.makeFile("≈rsplan/∆r¯/Sm¯rrebr¯d.docx", "1");
    tree.makeFile("≈rsplan/∆r¯/k¯kken/CafÈ.doc", "2");
    tree.makeFile("≈rsplan/CafÈ.doc", "3");
    tree.makeFile("≈rsplan/plain/k¯kken.doc", "4");
    CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    QCOMPARE(state.rows.size(), 7);

    auto depth = [](const CorrectionRow& row) { return row.locator.relativePath().count(u'/'); };
    auto isFolder = [](const CorrectionRow& row) { return !row.name.contains(u'.'); };
    QStringList scannedPaths;
    for (const CorrectionRow& row : state.rows)
        scannedPaths << row.locator.relativePath();
    switch (order) {
    case 0:
        break;
    case 1:
        std::reverse(state.rows.begin(), state.rows.end());
        break;
    case 2:
        std::stable_sort(state.rows.begin(), state.rows.end(), [&](const auto& a, const auto& b) {
            return std::pair(!isFolder(a), depth(a)) < std::pair(!isFolder(b), depth(b));
        });
        break;
    case 3:
        std::stable_sort(state.rows.begin(), state.rows.end(),
                         [&](const auto& a, const auto& b) { return depth(a) > depth(b); });
        break;
    default: {
        QRandomGenerator random{quint32(order)};
        std::shuffle(state.rows.begin(), state.rows.end(), random);
    }
    }

    const RenameRunResult result = renameAll(state);
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(result.passedOver, 0);
    // Each item is reported where it was before the run, whatever was renamed above it first.
    scannedPaths.sort();
    QCOMPARE(sortedPathsBefore(result), scannedPaths);

    QCOMPARE(contentOf(tree, "Årsplan/Ærø/Smørrebrød.docx"), "1");
    QCOMPARE(contentOf(tree, "Årsplan/Ærø/køkken/Café.doc"), "2");
    QCOMPARE(contentOf(tree, "Årsplan/Café.doc"), "3");
    QCOMPARE(contentOf(tree, "Årsplan/plain/køkken.doc"), "4");
    QCOMPARE(entriesOf(tree), QStringList{u"Årsplan"_s});
    QCOMPARE(entriesOf(tree, "Årsplan"), (QStringList{u"Café.doc"_s, u"plain"_s, u"Ærø"_s}));
}

// A scan walks parts of a big tree on a second thread, and the items there reach the folders above
// through copies of their nodes. Renaming those folders first must not change where the items are
// reported to have been, nor keep the items from being found.
void TestRenamingRun::partsWalkedApartAreReportedWhereTheyWere()
{
    for (int trial = 0; trial < 5; ++trial) {
        TreeFixture tree;
        for (int course = 10; course < 30; ++course) {
            const QByteArray top = "≈rsplan " + QByteArray::number(course);
            tree.makeFile(top + "/Uge ¯/CafÈ.doc", top);
            tree.makeFile(top + "/plain/k¯kken.doc", top);
            tree.makeFile(top + "/CafÈ.doc", top);
        }
        CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
        QCOMPARE(state.rows.size(), 20 * 5);
        QStringList scannedPaths;
        for (const CorrectionRow& row : state.rows)
            scannedPaths << row.locator.relativePath();
        // Outermost first: every folder is renamed before the items below it.
        std::stable_sort(state.rows.begin(), state.rows.end(), [](const auto& a, const auto& b) {
            return a.locator.relativePath().count(u'/') < b.locator.relativePath().count(u'/');
        });

        const RenameRunResult result = renameAll(state);
        QVERIFY(result.refused.isEmpty());
        QCOMPARE(result.passedOver, 0);
        scannedPaths.sort();
        QCOMPARE(sortedPathsBefore(result), scannedPaths);
        for (int course = 10; course < 30; ++course) {
            const QByteArray top = "Årsplan " + QByteArray::number(course);
            const QByteArray old = "≈rsplan " + QByteArray::number(course);
            QCOMPARE(contentOf(tree, top + "/Uge ø/Café.doc"), old);
            QCOMPARE(contentOf(tree, top + "/plain/køkken.doc"), old);
            QCOMPARE(contentOf(tree, top + "/Café.doc"), old);
        }
    }
}

enum class Change { Deleted, RenamedGarbled, RenamedAscii, ReplacedByFolder, ReplacedByFile };

void TestRenamingRun::itemChangedSinceTheScan_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("renamed");
    QTest::addColumn<int>("passedOver");
    QTest::addColumn<int>("refused");

    QTest::newRow("deleted") << Change::Deleted << QStringList{u"Café.doc"_s} //
                             << QStringList{u"CafÈ.doc -> Café.doc"_s} << 1 << 0;
    // Never the repair of a name given since the scan: it may be a name mended by hand.
    QTest::newRow("renamed by someone else")
        << Change::RenamedGarbled << QStringList{u"Café.doc"_s, u"∆r¯.doc"_s}
        << QStringList{u"CafÈ.doc -> Café.doc"_s} << 0 << 1;
    QTest::newRow("mended by hand")
        << Change::RenamedAscii << QStringList{u"Café.doc"_s, u"køkken.doc"_s}
        << QStringList{u"CafÈ.doc -> Café.doc"_s} << 0 << 1;
    QTest::newRow("replaced by a folder of the same name")
        << Change::ReplacedByFolder << QStringList{u"Café.doc"_s, u"k¯kken.doc"_s}
        << QStringList{u"CafÈ.doc -> Café.doc"_s} << 1 << 0;
    QTest::newRow("replaced by a file of the same name")
        << Change::ReplacedByFile << QStringList{u"Café.doc"_s, u"k¯kken.doc"_s}
        << QStringList{u"CafÈ.doc -> Café.doc"_s} << 1 << 0;
}

void TestRenamingRun::itemChangedSinceTheScan()
{
    QFETCH(Change, change);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, renamed);
    QFETCH(int, passedOver);
    QFETCH(int, refused);
    TreeFixture tree;
    tree.makeFile("k¯kken.doc", "kitchen");
    tree.makeFile("CafÈ.doc", "cafe");
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));

    const QByteArray item = tree.nativePath("k¯kken.doc");
    switch (change) {
    case Change::Deleted:
        QVERIFY(unlink(item.constData()) == 0);
        break;
    case Change::RenamedGarbled:
        QVERIFY(std::rename(item.constData(), tree.nativePath("∆r¯.doc").constData()) == 0);
        break;
    case Change::RenamedAscii:
        QVERIFY(std::rename(item.constData(), tree.nativePath("køkken.doc").constData()) == 0);
        break;
    case Change::ReplacedByFolder:
        QVERIFY(unlink(item.constData()) == 0);
        tree.makeFolder("k¯kken.doc");
        break;
    case Change::ReplacedByFile:
        SKIP_WITHOUT_BIRTH_TIMES(tree.root());
        QVERIFY(unlink(item.constData()) == 0);
        tree.makeFile("k¯kken.doc", "another");
        break;
    }

    const RenameRunResult result = renameAll(state);
    QCOMPARE(entriesOf(tree), entries);
    QCOMPARE(renamedPaths(result), renamed);
    QCOMPARE(result.passedOver, passedOver);
    QCOMPARE(result.refused.size(), refused);
    for (const RefusedRename& left : result.refused)
        QCOMPARE(left.reason, RenameRefusal::RenamedSinceScan);
    QCOMPARE(contentOf(tree, "Café.doc"), "cafe");
    if (change == Change::ReplacedByFile)
        QCOMPARE(contentOf(tree, "k¯kken.doc"), "another");
}

// A folder whose entries can be listed but not looked at (read, no search permission) gives rows
// whose items nothing tells apart from others: each is refused, never passed over without a word.
void TestRenamingRun::itemThatCannotBeLookedAtIsRefused()
{
    TreeFixture tree;
    tree.makeFile("sealed/k¯kken.doc");
    tree.makeFile("CafÈ.doc");
    tree.lockFolder("sealed", 0444);
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    QCOMPARE(state.rows.size(), 2);

    const RenameRunResult result = renameAll(state);
    QCOMPARE(renamedPaths(result), QStringList{u"CafÈ.doc -> Café.doc"_s});
    QCOMPARE(result.passedOver, 0);
    QCOMPARE(result.refused.size(), 1);
    QCOMPARE(result.refused[0].path, u"sealed/k¯kken.doc"_s);
    // Listed without a look where the folder just changed, or known by the listing where it
    // had been quiet for a while.
    QVERIFY2(result.refused[0].reason == RenameRefusal::NotFoundAgain ||
                 result.refused[0].reason == RenameRefusal::NoPermission,
             qPrintable(refusalText(result.refused[0].reason)));
}

void TestRenamingRun::refusalIsReportedAndNothingIsReplaced_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("blocker");
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::addColumn<bool>("lockFolder");
    QTest::addColumn<RenameRefusal>("reason");

    // "Å" is left alone by the repair, so "Årsplan" is not itself renamed.
    QTest::newRow("name taken by a file") << QByteArray("≈rsplan") << QByteArray("Årsplan") << false
                                          << false << RenameRefusal::NameTaken;
    QTest::newRow("name taken by a folder") << QByteArray("≈rsplan") << QByteArray("Årsplan")
                                            << true << false << RenameRefusal::NameTaken;
    QTest::newRow("folder taken by an empty folder")
        << QByteArray("≈rsplan/") << QByteArray("Årsplan") << true << false
        << RenameRefusal::NameTaken;
    // Beside a name equal to the new one in another normal form, the new name would be a second
    // name that looks the same.
    QTest::newRow("name taken in another normal form")
        << QByteArray("≈rsplan") << QByteArray("A\xcc\x8arsplan") << false << false
        << RenameRefusal::NameTaken;
    QTest::newRow("folder taken in another normal form")
        << QByteArray("≈rsplan/") << QByteArray("A\xcc\x8arsplan") << true << false
        << RenameRefusal::NameTaken;
    QTest::newRow("read-only folder")
        << QByteArray("k¯kken.doc") << QByteArray() << false << true << RenameRefusal::NoPermission;
    // Each "Ä" (two bytes) becomes "€" (three bytes): 204 bytes become 304, over the usual 255.
    QTest::newRow("new name too long") << QByteArray("Ä").repeated(100) + ".txt" << QByteArray()
                                       << false << false << RenameRefusal::NameTooLong;
}

void TestRenamingRun::refusalIsReportedAndNothingIsReplaced()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(bool, lockFolder);
    QFETCH(RenameRefusal, reason);
    TreeFixture tree;
    const bool itemIsFolder = item.endsWith('/');
    item = QByteArray("in/") + item.chopped(itemIsFolder ? 1 : 0);
    if (itemIsFolder)
        tree.makeFile(item + "/inside.txt", "inside");
    else
        tree.makeFile(item, "item");
    if (!blocker.isEmpty()) {
        blocker = "in/" + blocker;
        if (blockerIsFolder)
            tree.makeFolder(blocker);
        else
            tree.makeFile(blocker, "blocker");
    }
    tree.makeFile("CafÈ.doc", "cafe");
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    if (lockFolder)
        QVERIFY(chmod(tree.nativePath("in").constData(), 0555) == 0);

    const RenameRunResult result = renameAll(state);
    chmod(tree.nativePath("in").constData(), 0755);

    // Linux file systems count a name's bytes; one that counts characters takes the long name.
    if (reason == RenameRefusal::NameTooLong && result.refused.isEmpty())
        QSKIP("This file system takes names of 304 bytes.");
    QCOMPARE(result.refused.size(), 1);
    const RefusedRename& refused = result.refused.first();
    QCOMPARE(refused.reason, reason);
    QCOMPARE(refused.path, QString::fromUtf8(item));
    QCOMPARE(refused.name, QString::fromUtf8(item.mid(3)));
    QVERIFY(!refusalText(reason).isEmpty());
    // The item and whatever holds its new name are both still there, untouched; the others are
    // renamed all the same.
    QCOMPARE(contentOf(tree, itemIsFolder ? item + "/inside.txt" : item),
             itemIsFolder ? "inside" : "item");
    if (!blocker.isEmpty() && !blockerIsFolder)
        QCOMPARE(contentOf(tree, blocker), "blocker");
    if (blockerIsFolder)
        QCOMPARE(entriesOf(tree, blocker), QStringList{});
    QCOMPARE(renamedPaths(result), QStringList{u"CafÈ.doc -> Café.doc"_s});
}

void TestRenamingRun::linkIsRenamedNeverItsTarget()
{
    TreeFixture outside;
    outside.makeFile("t¯rget.doc", "target");
    TreeFixture tree;
    const QByteArray target = outside.nativePath("t¯rget.doc");
    tree.makeLink("l¯nk", target);
    const RenameRunResult result = renameAll(scanFolder(FolderItem::fromPath(tree.root())));
    QCOMPARE(renamedPaths(result), QStringList{u"l¯nk -> lønk"_s});
    QCOMPARE(QFile::symLinkTarget(tree.path("lønk")), QString::fromUtf8(target));
    QCOMPARE(entriesOf(outside), QStringList{u"t¯rget.doc"_s});
    QCOMPARE(contentOf(outside, "t¯rget.doc"), "target");
}

void TestRenamingRun::onlyTheChosenRows()
{
    TreeFixture tree;
    for (const char* name : {"a¯", "b¯", "c¯", "d¯"})
        tree.makeFile(name);
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    RenamingRun run(state.rows, [](qsizetype index, const CorrectionRow& row) {
        return index % 2 == 1 || row.name == u"a¯"_s;
    });
    QCOMPARE(run.total(), 3);
    run.run();
    QCOMPARE(entriesOf(tree), (QStringList{u"aø"_s, u"bø"_s, u"c¯"_s, u"dø"_s}));
}

// Cancel in the window: the run stops after the item it is at, and goes no further.
void TestRenamingRun::stopsAfterTheCurrentItem()
{
    TreeFixture tree;
    for (const char* name : {"a¯", "b¯", "c¯"})
        tree.makeFile(name);
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    RenamingRun run(state.rows);
    QList<qsizetype> progress;
    run.run([&progress](qsizetype done, qsizetype total) {
        progress << done << total;
        return false;
    });
    QCOMPARE(progress, (QList<qsizetype>{1, 3}));
    QVERIFY(!run.atEnd());
    QCOMPARE(entriesOf(tree), (QStringList{u"aø"_s, u"b¯"_s, u"c¯"_s}));

    // Step by step from there, as a window that drives the run itself.
    run.step();
    QCOMPARE(run.done(), 2);
    QCOMPARE(entriesOf(tree), (QStringList{u"aø"_s, u"bø"_s, u"c¯"_s}));
    run.step();
    QVERIFY(run.atEnd());
    run.step();
    QStringList renamed;
    for (const RenamedItem& item : run.result().renamed)
        renamed << item.newName;
    QCOMPARE(renamed, (QStringList{u"aø"_s, u"bø"_s, u"cø"_s}));
}

// The run renames the chosen folder's own rows before those below it, whatever the rows' order;
// its result is in the order of the rows all the same, after each step as at the end.
void TestRenamingRun::resultIsInRowOrderAfterEveryStep()
{
    TreeFixture tree;
    tree.makeFile("b¯");
    tree.makeFile("z/a¯");
    tree.makeFile("c¯");
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    RenamingRun run(state.rows);
    const auto renamed = [&run] {
        QStringList names;
        for (const RenamedItem& item : run.result().renamed)
            names << item.pathBefore;
        return names;
    };
    run.step();
    QCOMPARE(renamed(), QStringList{u"b¯"_s});
    run.step();
    QCOMPARE(renamed(), (QStringList{u"b¯"_s, u"c¯"_s}));
    run.step();
    QCOMPARE(renamed(), (QStringList{u"z/a¯"_s, u"b¯"_s, u"c¯"_s}));
}

void TestRenamingRun::twoThreadsRenameAsOneDoes_data()
{
    QTest::addColumn<int>("topFolders");
    QTest::addColumn<bool>("filesOnTop");
    QTest::addColumn<int>("workers");
    const std::pair<const char*, ParallelWorkers> workerSettings[] = {
        {"two threads", ParallelWorkers::Two},
        {"every folder on the second", ParallelWorkers::EveryUnitOnSecond},
        {"four threads", ParallelWorkers::Four},
    };
    for (const auto& [name, workers] : workerSettings) {
        const QByteArray on = QByteArray(", ") + name;
        QTest::newRow("many folders, files beside them" + on) << 24 << true << int(workers);
        QTest::newRow("many folders" + on) << 24 << false << int(workers);
        QTest::newRow("one folder: nothing to share" + on) << 1 << true << int(workers);
        QTest::newRow("no folder" + on) << 0 << true << int(workers);
    }
}

// The same tree renamed on one thread and on two: the same report, row for row, and the same
// tree afterwards. Each folder holds a garbled folder below a garbled folder, plain folders, and
// a name already taken; scanned and renamed on one thread, and on the workers of the test.
void TestRenamingRun::twoThreadsRenameAsOneDoes()
{
    QFETCH(int, topFolders);
    QFETCH(bool, filesOnTop);
    QFETCH(int, workers);
    const auto build = [&](TreeFixture& tree) {
        for (int course = 0; course < topFolders; ++course) {
            const QByteArray top = "≈rsplan " + QByteArray::number(course);
            tree.makeFile(top + "/∆r¯/k¯kken/CafÈ.doc", top);
            tree.makeFile(top + "/∆r¯/Sm¯rrebr¯d.docx", top);
            tree.makeFile(top + "/plain/k¯kken.doc", top);
            tree.makeFile(top + "/b¯r.txt", top);
            tree.makeFile(top + "/bør.txt", "taken");
        }
        if (filesOnTop) {
            tree.makeFile("CafÈ.doc", "cafe");
            tree.makeFile("Café.doc", "taken");
            tree.makeFile("k¯kken.doc", "kitchen");
        }
    };
    TreeFixture one;
    TreeFixture two;
    build(one);
    build(two);
    setParallelWorkers(ParallelWorkers::One);
    const CorrectionState stateOne = scanFolder(FolderItem::fromPath(one.root()));
    setParallelWorkers(ParallelWorkers(workers));
    const CorrectionState stateTwo = scanFolder(FolderItem::fromPath(two.root()));
    QCOMPARE(stateTwo.rows.size(), stateOne.rows.size());

    // The names that look correct already stay: the names taken are then taken for the run.
    const auto garbledOnly = [](qsizetype, const CorrectionRow& row) { return !row.flagged(); };
    setParallelWorkers(ParallelWorkers::One);
    RenamingRun runOne(stateOne.rows, garbledOnly);
    runOne.runOnWorkerThreads();
    setParallelWorkers(ParallelWorkers(workers));
    RenamingRun runTwo(stateTwo.rows, garbledOnly);
    QList<qsizetype> counts;
    runTwo.runOnWorkerThreads([&counts](qsizetype done, qsizetype total) {
        counts << done;
        return total > 0;
    });
    QVERIFY(runTwo.atEnd());
    // Each item counted once, in order, one call at a time.
    QCOMPARE(counts.size(), runTwo.total());
    for (qsizetype i = 0; i < counts.size(); ++i)
        QCOMPARE(counts.at(i), i + 1);

    QCOMPARE(outcome(runTwo.result()), outcome(runOne.result()));
    QCOMPARE(runTwo.result().refused.size(), topFolders + (filesOnTop ? 1 : 0));
    QCOMPARE(treeListing(two), treeListing(one));
    if (topFolders > 0)
        QCOMPARE(contentOf(two, "Årsplan 0/Ærø/køkken/Café.doc"), "≈rsplan 0");
}

// Told to stop, each thread finishes the item at hand and no more; the result tells exactly what
// was renamed, and the run is over.
void TestRenamingRun::twoThreadsStopAfterTheirCurrentItems()
{
    TreeFixture tree;
    for (int course = 0; course < 8; ++course) {
        for (int file = 0; file < 20; ++file)
            tree.makeFile("plain " + QByteArray::number(course) + "/k¯kken " +
                          QByteArray::number(file) + ".doc");
    }
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()));
    QCOMPARE(state.rows.size(), 160);
    setParallelWorkers(ParallelWorkers::Two);
    RenamingRun run(state.rows);
    run.runOnWorkerThreads([](qsizetype done, qsizetype) { return done < 5; });
    QVERIFY(run.atEnd());
    run.step();
    const qsizetype renamed = run.result().renamed.size();
    QVERIFY2(renamed >= 5 && renamed <= 6, qPrintable(QString::number(renamed)));
    QCOMPARE(treeListing(tree).filter(u"køkken"_s).size(), renamed);
}

// What an undo needs: the locator finds the renamed item, and its previous name can be given
// back without ever replacing what has taken that name since.
void TestRenamingRun::renamedItemCanGetItsPreviousNameBack()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/k¯kken.doc", "kitchen");
    tree.makeFile("CafÈ.doc", "cafe");
    const RenameRunResult result = renameAll(scanFolder(FolderItem::fromPath(tree.root())));
    QCOMPARE(result.renamed.size(), 3);

    tree.makeFile("CafÈ.doc", "newcomer");
    QStringList taken;
    for (const RenamedItem& renamed : result.renamed) {
        const auto item = GetFolderItem(renamed.locator);
        QVERIFY(item);
        QCOMPARE(item->Name(), renamed.newName);
        try {
            item->setName(renamed.previousName);
        } catch (const FileSystemError& error) {
            QCOMPARE(error.errorNumber(), EEXIST);
            taken << renamed.previousName;
        }
    }
    QCOMPARE(taken, QStringList{u"CafÈ.doc"_s});
    QCOMPARE(contentOf(tree, "≈rsplan/k¯kken.doc"), "kitchen");
    QCOMPARE(contentOf(tree, "CafÈ.doc"), "newcomer");
    QCOMPARE(contentOf(tree, "Café.doc"), "cafe");
}

QTEST_GUILESS_MAIN(TestRenamingRun)
#include "tst_renaming_run.moc"
