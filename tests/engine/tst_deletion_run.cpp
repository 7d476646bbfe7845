// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"

#include "support/birth_times.h"
#include "support/tree_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CorrectionState scan(const TreeFixture& tree)
{
    return scanFolder(FolderItem::fromPath(tree.root()));
}

DeletionRunResult deleteAll(const CorrectionState& state)
{
    DeletionRun run(state.EmptyImagesFolders);
    run.run();
    return run.result();
}

} // namespace

class TestDeletionRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { giveUpRoot(); }

    void deletesAndTheRescanShowsWhatRemains();
    void nestedImagesFoldersGoInTwoRuns();
    void folderChangedSinceTheScan_data();
    void folderChangedSinceTheScan();
    void refusedWithoutPermission();
};

void TestDeletionRun::deletesAndTheRescanShowsWhatRemains()
{
    TreeFixture tree;
    tree.makeFolder("week 1/images");
    tree.makeFolder("week 2/Images");
    tree.makeFile("week 3/images/photo.png");
    CorrectionState state = scan(tree);
    QCOMPARE(state.EmptyImagesFolders.size(), 2);

    const DeletionRunResult result = deleteAll(state);
    QCOMPARE(result.deleted, (QStringList{u"week 1/images"_s, u"week 2/Images"_s}));
    QVERIFY(result.refused.isEmpty());
    QVERIFY(!tree.exists("week 1/images"));
    QVERIFY(!tree.exists("week 2/Images"));
    QVERIFY(tree.exists("week 1"));
    QVERIFY(tree.exists("week 3/images/photo.png"));

    state = scanFolder(*state.Folder);
    const EmptyImagesSection section = emptyImagesSection(state);
    QCOMPARE(section.labelText, u"No empty \u201Cimages\u201C folders"_s);
    QVERIFY(!section.labelEnabled);
    QVERIFY(!section.deleteEnabled);
}

void TestDeletionRun::nestedImagesFoldersGoInTwoRuns()
{
    TreeFixture tree;
    tree.makeFolder("images/images");
    CorrectionState state = scan(tree);
    QCOMPARE(deleteAll(state).deleted, QStringList{u"images/images"_s});
    QVERIFY(tree.exists("images"));

    state = scanFolder(*state.Folder);
    QCOMPARE(emptyImagesSection(state).labelText, u"1 empty \u201Cimages\u201C folder"_s);
    QCOMPARE(deleteAll(state).deleted, QStringList{u"images"_s});
    QVERIFY(!tree.exists("images"));
}

enum class Change {
    GotAFile,
    GotAHiddenFile,
    RemovedBySomeoneElse,
    Renamed,
    ReplacedByFile,
    ReplacedByLink,
    ReplacedByAnotherEmptyFolder
};

void TestDeletionRun::folderChangedSinceTheScan_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("remains");

    QTest::newRow("got a file") << Change::GotAFile << QByteArray("a/images/photo.png");
    QTest::newRow("got a hidden file")
        << Change::GotAHiddenFile << QByteArray("a/images/.DS_Store");
    QTest::newRow("removed by someone else") << Change::RemovedBySomeoneElse << QByteArray();
    QTest::newRow("renamed") << Change::Renamed << QByteArray("a/pictures");
    QTest::newRow("replaced by a file") << Change::ReplacedByFile << QByteArray("a/images");
    // The link is never deleted, nor the empty folder it points to.
    QTest::newRow("replaced by a link to an empty folder")
        << Change::ReplacedByLink << QByteArray("a/images");
    QTest::newRow("replaced by another empty folder")
        << Change::ReplacedByAnotherEmptyFolder << QByteArray("a/images");
}

// A changed folder is passed over without a word; the other folders are deleted all the same.
void TestDeletionRun::folderChangedSinceTheScan()
{
    QFETCH(Change, change);
    QFETCH(QByteArray, remains);
    TreeFixture outside;
    outside.makeFolder("images");
    TreeFixture tree;
    tree.makeFolder("a/images");
    tree.makeFolder("b/images");
    const CorrectionState state = scan(tree);
    QCOMPARE(state.EmptyImagesFolders.size(), 2);

    const QByteArray folder = tree.nativePath("a/images");
    switch (change) {
    case Change::GotAFile:
    case Change::GotAHiddenFile:
        tree.makeFile(remains);
        break;
    case Change::RemovedBySomeoneElse:
        QVERIFY(rmdir(folder.constData()) == 0);
        break;
    case Change::Renamed:
        QVERIFY(std::rename(folder.constData(), tree.nativePath(remains).constData()) == 0);
        break;
    case Change::ReplacedByFile:
        QVERIFY(rmdir(folder.constData()) == 0);
        tree.makeFile("a/images");
        break;
    case Change::ReplacedByLink:
        QVERIFY(rmdir(folder.constData()) == 0);
        tree.makeLink("a/images", outside.nativePath("images"));
        break;
    case Change::ReplacedByAnotherEmptyFolder:
        SKIP_WITHOUT_BIRTH_TIMES(tree.root());
        QVERIFY(rmdir(folder.constData()) == 0);
        tree.makeFolder("a/images");
        break;
    }

    const DeletionRunResult result = deleteAll(state);
    QCOMPARE(result.deleted, QStringList{u"b/images"_s});
    QCOMPARE(result.passedOver, 1);
    QVERIFY(result.refused.isEmpty());
    if (!remains.isEmpty())
        QVERIFY(tree.exists(remains));
    QVERIFY(outside.exists("images"));
}

void TestDeletionRun::refusedWithoutPermission()
{
    TreeFixture tree;
    tree.makeFolder("locked/images");
    tree.makeFolder("open/images");
    const CorrectionState state = scan(tree);
    QVERIFY(chmod(tree.nativePath("locked").constData(), 0555) == 0);
    const DeletionRunResult result = deleteAll(state);
    chmod(tree.nativePath("locked").constData(), 0755);

    QCOMPARE(result.deleted, QStringList{u"open/images"_s});
    QCOMPARE(result.refused.size(), 1);
    QCOMPARE(result.refused.first().path, u"locked/images"_s);
    QCOMPARE(result.refused.first().reason, DeletionRefusal::NoPermission);
    QVERIFY(!refusalText(DeletionRefusal::NoPermission).isEmpty());
    QVERIFY(tree.exists("locked/images"));
}

QTEST_GUILESS_MAIN(TestDeletionRun)
#include "tst_deletion_run.moc"
