// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/file_locator.h"
#include "platform/core/file_system_error.h"
#include "platform/core/folder_item.h"
#include "platform/core/item_node.h"

#include "support/birth_times.h"
#include "support/tree_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A locator is made by walking to the item the way a scan does.
static FolderItem findBelow(const FolderItem& folder, const QList<QByteArray>& names)
{
    FolderItem item = folder;
    for (const QByteArray& name : names) {
        std::optional<FolderItem> found;
        for (int i = 1; i <= item.Count() && !found; ++i) {
            if (item.Item(i).Name() == QString::fromUtf8(name))
                found = item.Item(i);
        }
        if (!found)
            qFatal("no item %s", name.constData());
        item = *found;
    }
    return item;
}

static void renameItem(const TreeFixture& tree, const QByteArray& from, const QByteArray& to)
{
    QVERIFY(std::rename(tree.nativePath(from).constData(), tree.nativePath(to).constData()) == 0);
}

class TestFileLocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsItemWhereItWas();
    void findsItemAfterFolderAboveWasRenamed();
    void findsItemRenamedWithinItsFolder();
    void findsNothingWhenItemIsGone();
    void neverFindsAReplacement_data();
    void neverFindsAReplacement();
    void identifiesEntriesOfAQuietFolderWithoutLookingAtEach();
    void findsEntriesOfAFolderWhoseTimesWereRestored();
    void neverTakesOnAReplacementMadeAfterTheListing();
    void neverReadsAFolderThatTookAnothersPlace();
    void neverReachesTheChosenFolderThroughALink();
    void recordsPathBelowRoot();
    void setNameNeverReplaces_data();
    void setNameNeverReplaces();
    void setNameTellsTheLocatorsBelowAtOnce();
};

void TestFileLocator::findsItemWhereItWas()
{
    TreeFixture tree;
    tree.makeFile("a/b/file.txt");
    const FileLocator locator =
        findBelow(FolderItem::fromPath(tree.root()), {"a", "b", "file.txt"}).GetSaveInfo();
    const auto item = GetFolderItem(locator);
    QVERIFY(item);
    QCOMPARE(item->path(), tree.path("a/b/file.txt"));
    QVERIFY(!item->Directory());
}

void TestFileLocator::findsItemAfterFolderAboveWasRenamed()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/uge 1/k¯kken.doc");
    tree.makeFile("≈rsplan/uge 1/other.doc");
    const FolderItem root = FolderItem::fromPath(tree.root());
    const FileLocator first = findBelow(root, {"≈rsplan", "uge 1", "k¯kken.doc"}).GetSaveInfo();
    const FileLocator second = findBelow(root, {"≈rsplan", "uge 1", "other.doc"}).GetSaveInfo();

    renameItem(tree, "≈rsplan", "Årsplan");
    renameItem(tree, "Årsplan/uge 1", "Årsplan/Uge 1");

    const auto item = GetFolderItem(first);
    QVERIFY(item);
    QCOMPARE(item->path(), tree.path("Årsplan/Uge 1/k¯kken.doc"));
    QCOMPARE(GetFolderItem(second)->path(), tree.path("Årsplan/Uge 1/other.doc"));
}

void TestFileLocator::findsItemRenamedWithinItsFolder()
{
    TreeFixture tree;
    tree.makeFile("folder/k¯kken.doc");
    tree.makeFile("folder/neighbour.doc");
    const FileLocator locator =
        findBelow(FolderItem::fromPath(tree.root()), {"folder", "k¯kken.doc"}).GetSaveInfo();

    renameItem(tree, "folder/k¯kken.doc", "folder/køkken.doc");

    const auto item = GetFolderItem(locator);
    QVERIFY(item);
    QCOMPARE(item->Name(), u"køkken.doc"_s);
    QCOMPARE(item->path(), tree.path("folder/køkken.doc"));
}

void TestFileLocator::findsNothingWhenItemIsGone()
{
    TreeFixture tree;
    tree.makeFile("folder/file.txt");
    const FileLocator locator =
        findBelow(FolderItem::fromPath(tree.root()), {"folder", "file.txt"}).GetSaveInfo();
    QVERIFY(std::remove(tree.nativePath("folder/file.txt").constData()) == 0);
    QVERIFY(!GetFolderItem(locator));
}

void TestFileLocator::neverFindsAReplacement_data()
{
    QTest::addColumn<bool>("originalIsFolder");
    QTest::addColumn<bool>("replacementIsFolder");
    QTest::newRow("file by file") << false << false;
    QTest::newRow("file by folder") << false << true;
    QTest::newRow("folder by file") << true << false;
    QTest::newRow("folder by folder") << true << true;
}

// The file system may give the replacement the very inode the original had.
void TestFileLocator::neverFindsAReplacement()
{
    QFETCH(bool, originalIsFolder);
    QFETCH(bool, replacementIsFolder);
    TreeFixture tree;
    if (originalIsFolder)
        tree.makeFolder("folder/item");
    else
        tree.makeFile("folder/item");
    const FileLocator locator =
        findBelow(FolderItem::fromPath(tree.root()), {"folder", "item"}).GetSaveInfo();

    QVERIFY(std::remove(tree.nativePath("folder/item").constData()) == 0);
    SKIP_WITHOUT_BIRTH_TIMES(tree.root());
    if (replacementIsFolder)
        tree.makeFolder("folder/item");
    else
        tree.makeFile("folder/item", "another file");

    QVERIFY(!GetFolderItem(locator));
}

// A folder left alone a while before the scan is read without a status call per entry; its
// entries must still be told apart from items that took their place.
void TestFileLocator::identifiesEntriesOfAQuietFolderWithoutLookingAtEach()
{
    TreeFixture tree;
    tree.makeFile("folder/kept.txt");
    tree.makeFile("folder/renamed.txt");
    tree.makeFile("folder/replaced.txt");
    SKIP_WITHOUT_BIRTH_TIMES(tree.root());
    const auto nanoseconds = [](Timestamp t) { return t.seconds * 1'000'000'000 + t.nanoseconds; };
    const qint64 lastChange = nanoseconds(*statusAt(tree.nativePath("folder"))->changed);
    QTRY_VERIFY(nanoseconds(fileSystemClockNow()) > lastChange + 300'000'000);
    const NodePointer folderNode(new ItemNode);
    folderNode->setRootPath(tree.nativePath("folder"));
#if defined(__APPLE__)
    // macOS looks at every entry anyway, for the hidden flag: the identities come from that.
    QVERIFY(!readDirectory(*folderNode).entriesBornBefore);
#else
    QVERIFY(readDirectory(*folderNode).entriesBornBefore);
#endif

    const FolderItem root = FolderItem::fromPath(tree.root());
    const FileLocator kept = findBelow(root, {"folder", "kept.txt"}).GetSaveInfo();
    const FileLocator renamed = findBelow(root, {"folder", "renamed.txt"}).GetSaveInfo();
    const FileLocator replaced = findBelow(root, {"folder", "replaced.txt"}).GetSaveInfo();

    renameItem(tree, "folder/renamed.txt", "folder/now renamed.txt");
    QVERIFY(std::remove(tree.nativePath("folder/replaced.txt").constData()) == 0);
    tree.makeFile("folder/replaced.txt", "another file");

    QCOMPARE(GetFolderItem(kept)->path(), tree.path("folder/kept.txt"));
    QCOMPARE(GetFolderItem(renamed)->path(), tree.path("folder/now renamed.txt"));
    QVERIFY(!GetFolderItem(replaced));
}

// Unpacking an archive, cp -a and rsync give folders back their old modification times right
// after making their entries: that must not pass for a folder left alone.
void TestFileLocator::findsEntriesOfAFolderWhoseTimesWereRestored()
{
    TreeFixture tree;
    tree.makeFile("folder/k¯kken.doc");
    const timespec longAgo[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    QVERIFY(utimensat(AT_FDCWD, tree.nativePath("folder").constData(), longAgo, 0) == 0);
    const FileLocator locator =
        findBelow(FolderItem::fromPath(tree.root()), {"folder", "k¯kken.doc"}).GetSaveInfo();
    QVERIFY(GetFolderItem(locator));
}

// Between the read of a folder and the moment a scan comes to an entry, the entry may be replaced,
// and the replacement may get the very inode the entry had.
void TestFileLocator::neverTakesOnAReplacementMadeAfterTheListing()
{
    TreeFixture tree;
    tree.makeFile("folder/k¯kken.doc");
    const FolderItem folder = findBelow(FolderItem::fromPath(tree.root()), {"folder"});
    QCOMPARE(folder.Count(), 1);
    QVERIFY(std::remove(tree.nativePath("folder/k¯kken.doc").constData()) == 0);
    SKIP_WITHOUT_BIRTH_TIMES(tree.root());
    tree.makeFile("folder/k¯kken.doc", "another file");

    const FolderItem listed = folder.Item(1);
    QCOMPARE(listed.Name(), u"k¯kken.doc"_s);
    QVERIFY(!GetFolderItem(listed.GetSaveInfo()));
}

// A folder found again and then swapped for another of the same name is not read as itself: the
// deletion run would otherwise take the newcomer for the folder it checked. The folder itself is
// still found, under its new name.
void TestFileLocator::neverReadsAFolderThatTookAnothersPlace()
{
    TreeFixture tree;
    tree.makeFolder("a/images");
    const FileLocator locator =
        findBelow(FolderItem::fromPath(tree.root()), {"a", "images"}).GetSaveInfo();
    const auto found = GetFolderItem(locator);
    QVERIFY(found);

    renameItem(tree, "a/images", "a/moved");
    tree.makeFile("a/images/newcomer.txt");

    QCOMPARE(found->Count(), 0);
    QCOMPARE(GetFolderItem(locator)->path(), tree.path("a/moved"));
}

void TestFileLocator::neverReachesTheChosenFolderThroughALink()
{
    // A link put above the chosen folder, in place of the folder it leads to: the chosen folder
    // behind it is the very same, yet no walk goes through the link.
    TreeFixture tree;
    tree.makeFile("above/chosen/a.txt");
    const FolderItem chosen = FolderItem::fromPath(tree.path("above/chosen"));
    QCOMPARE(chosen.Count(), 1);

    renameItem(tree, "above", "moved");
    QVERIFY(symlink("moved", tree.nativePath("above").constData()) == 0);
    try {
        (void)chosen.fresh().Count();
        QFAIL("the chosen folder was reached through a link");
    } catch (const FileSystemError& error) {
        QCOMPARE(error.errorNumber(), ENOENT);
    }
}

void TestFileLocator::recordsPathBelowRoot()
{
    TreeFixture tree;
    tree.makeFile("a/b/c.txt");
    const FolderItem item = findBelow(FolderItem::fromPath(tree.root()), {"a", "b", "c.txt"});
    QCOMPARE(item.relativePath(), u"a/b/c.txt"_s);
    QCOMPARE(item.GetSaveInfo().relativePath(), u"a/b/c.txt"_s);
}

void TestFileLocator::setNameNeverReplaces_data()
{
    QTest::addColumn<bool>("itemIsFolder");
    QTest::addColumn<bool>("takenByFolder");
    QTest::newRow("file onto a file") << false << false;
    QTest::newRow("file onto an empty folder") << false << true;
    QTest::newRow("folder onto a file") << true << false;
    QTest::newRow("folder onto an empty folder") << true << true;
}

void TestFileLocator::setNameNeverReplaces()
{
    QFETCH(bool, itemIsFolder);
    QFETCH(bool, takenByFolder);
    TreeFixture tree;
    if (itemIsFolder)
        tree.makeFile("folder/item/inside.txt", "inside");
    else
        tree.makeFile("folder/item", "item");
    if (takenByFolder)
        tree.makeFolder("folder/taken");
    else
        tree.makeFile("folder/taken", "taken");
    const FolderItem item = findBelow(FolderItem::fromPath(tree.root()), {"folder", "item"});

    try {
        item.setName(u"taken"_s);
        QFAIL("an existing item was replaced");
    } catch (const FileSystemError& error) {
        QVERIFY2(error.errorNumber() == EEXIST || error.errorNumber() == ENOTEMPTY,
                 qPrintable(error.reason()));
    }
    QCOMPARE(item.Name(), u"item"_s);
    QVERIFY(tree.exists(itemIsFolder ? "folder/item/inside.txt" : "folder/item"));
    QVERIFY(takenByFolder ? QFileInfo(tree.path("folder/taken")).isDir()
                          : QFileInfo(tree.path("folder/taken")).size() == 5);

    item.setName(u"free"_s);
    QCOMPARE(item.Name(), u"free"_s);
    QVERIFY(tree.exists("folder/free"));
    QVERIFY(!tree.exists("folder/item"));
}

void TestFileLocator::setNameTellsTheLocatorsBelowAtOnce()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/k¯kken.doc");
    const FolderItem root = FolderItem::fromPath(tree.root());
    const FolderItem folder = findBelow(root, {"≈rsplan"});
    const FileLocator below = findBelow(folder, {"k¯kken.doc"}).GetSaveInfo();

    folder.setName(u"Årsplan"_s);
    QCOMPARE(folder.relativePath(), u"Årsplan"_s);
    QCOMPARE(below.path(), tree.path("Årsplan/k¯kken.doc"));
    QCOMPARE(GetFolderItem(below)->path(), tree.path("Årsplan/k¯kken.doc"));
    QCOMPARE(GetFolderItem(folder.GetSaveInfo())->Name(), u"Årsplan"_s);

    for (const QString& bad : {u""_s, u"."_s, u".."_s, u"a/b"_s}) {
        try {
            folder.setName(bad);
            QFAIL(qPrintable(u"took the name \"%1\""_s.arg(bad)));
        } catch (const FileSystemError&) {
        }
    }
    try {
        root.setName(u"other"_s);
        QFAIL("renamed the chosen folder itself");
    } catch (const FileSystemError&) {
    }
    QVERIFY(tree.exists("Årsplan/k¯kken.doc"));
}

QTEST_GUILESS_MAIN(TestFileLocator)
#include "tst_file_locator.moc"
