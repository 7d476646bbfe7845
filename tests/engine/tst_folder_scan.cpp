// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/folder_scanner.h"
#include "engine/name_repair.h"
#include "engine/parallel_work.h"
#include "engine/row_order.h"
#include "platform/core/file_system_error.h"

#include "support/birth_times.h"
#include "support/tree_fixture.h"

#include <QCollator>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <numeric>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

CorrectionState scan(const TreeFixture& tree)
{
    return scanFolder(FolderItem::fromPath(tree.root()));
}

QStringList rowNames(const CorrectionState& state)
{
    QStringList names;
    for (const CorrectionRow& row : state.rows)
        names << row.name + u" -> "_s + row.repairedName;
    return names;
}

QStringList rowPaths(const CorrectionState& state)
{
    QStringList paths;
    for (const CorrectionRow& row : state.rows)
        paths << row.locator.relativePath();
    paths.sort();
    return paths;
}

QStringList rowPathsInOrder(const CorrectionState& state)
{
    QStringList paths;
    for (const CorrectionRow& row : state.rows)
        paths << row.locator.relativePath();
    return paths;
}

// The failure a root scan of root into state stops with; the test fails when it does not stop.
FileSystemError failedScan(CorrectionState& state, const FolderItem& root)
{
    state.Folder = root;
    try {
        FolderScanner(state).AddItem(root, 0);
    } catch (const FileSystemError& error) {
        return error;
    }
    QTest::qFail("the scan went past a folder it cannot read", __FILE__, __LINE__);
    return FileSystemError(QString(), QString());
}

// Every descriptor the process has open, whichever thread opened it.
int openDescriptors()
{
    int open = 0;
    for (int fd = 0; fd < 4096; ++fd)
        open += fcntl(fd, F_GETFD) != -1 ? 1 : 0;
    return open;
}

QStringList emptyImagesPaths(const CorrectionState& state)
{
    QStringList paths;
    for (const FolderItem& folder : state.EmptyImagesFolders)
        paths << folder.relativePath();
    return paths;
}

// Every way the scan's walkers can share a tree.
constexpr std::pair<const char*, ParallelWorkers> workerSettings[] = {
    {"one walker", ParallelWorkers::One},
    {"two walkers", ParallelWorkers::Two},
    {"every subtree on the second", ParallelWorkers::EveryUnitOnSecond},
    {"four walkers", ParallelWorkers::Four},
};

} // namespace

class TestFolderScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { giveUpRoot(); }
    void cleanup() { setParallelWorkers(ParallelWorkers::Ideal); }

    void emptyFolder();
    void plainAsciiNames();
    void sameNameInTwoFolders();
    void correctNameIsListedAndCounted();
    void garbledFolderAndItsContents();
    void hiddenItemsAreLeftOutWithEverythingBelow();
    void collectsEmptyImagesFolders_data();
    void collectsEmptyImagesFolders();
    void rootNamedImagesIsNeverCollected();
    void emptyImagesLabel_data();
    void emptyImagesLabel();
    void rowsAreSortedOnCurrentName();
    void bigListSortsAsOneSortWould_data();
    void bigListSortsAsOneSortWould();
    void rescanStartsAfresh();
    void linksAreListedButNeverEntered();
    void nameThatIsNotTextIsLeftAlone();
    void windows1252BytesAreListedAndEntered();
    void decomposedNamesAreWeighedComposed();
    void veryDeepTree();
    void unreadableFolderStopsTheScan();
    void partsWalkedApartJoinInTheOrderOfTheTree_data();
    void partsWalkedApartJoinInTheOrderOfTheTree();
    void failureInAnyPartKeepsWhatCameBefore_data();
    void failureInAnyPartKeepsWhatCameBefore();
    void folderGoneMeanwhileIsNotEntered_data();
    void folderGoneMeanwhileIsNotEntered();
    void rowLooksCorrectAlready_data();
    void rowLooksCorrectAlready();
    void warningFollowsTheChosenRows_data();
    void warningFollowsTheChosenRows();
};

void TestFolderScan::emptyFolder()
{
    TreeFixture tree;
    const CorrectionState state = scan(tree);
    QVERIFY(state.scanComplete);
    QVERIFY(state.rows.isEmpty());
    QVERIFY(!renameEnabled(state));
    QVERIFY(state.EmptyImagesFolders.isEmpty());
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 0);
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 0);
    QCOMPARE(state.Folder->DisplayName(), QFileInfo(tree.root()).fileName());
}

void TestFolderScan::plainAsciiNames()
{
    TreeFixture tree;
    tree.makeFile("readme.txt");
    tree.makeFile("week 1/plan.docx");
    const CorrectionState state = scan(tree);
    QVERIFY(state.rows.isEmpty());
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 0);
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 0);
}

void TestFolderScan::sameNameInTwoFolders()
{
    TreeFixture tree;
    tree.makeFile("k¯kken.doc");
    tree.makeFile("sub/k¯kken.doc");
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state), QStringList(2, u"k¯kken.doc -> køkken.doc"_s));
    QCOMPARE(rowPaths(state), (QStringList{u"k¯kken.doc"_s, u"sub/k¯kken.doc"_s}));
    QVERIFY(renameEnabled(state));
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 2);
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 0);
    QVERIFY(!looksAlreadyRepaired(state));
}

void TestFolderScan::correctNameIsListedAndCounted()
{
    TreeFixture tree;
    tree.makeFile("køkken.doc");
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state), QStringList{u"køkken.doc -> k¿kken.doc"_s});
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 0);
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 1);
    QVERIFY(looksAlreadyRepaired(state));
}

void TestFolderScan::garbledFolderAndItsContents()
{
    TreeFixture tree;
    tree.makeFile("≈rsplaner/uge 1/Sm¯rrebr¯d.docx");
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state),
             (QStringList{u"Sm¯rrebr¯d.docx -> Smørrebrød.docx"_s, u"≈rsplaner -> Årsplaner"_s}));
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 3);
}

void TestFolderScan::hiddenItemsAreLeftOutWithEverythingBelow()
{
    TreeFixture tree;
    tree.makeFile(".hidden/k¯kken.doc");
    tree.makeFolder(".hidden/images");
    tree.makeFile(".k¯kken");
    tree.makeFile("shown/CafÈ.doc");
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state), QStringList{u"CafÈ.doc -> Café.doc"_s});
    QVERIFY(state.EmptyImagesFolders.isEmpty());
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 1);
}

void TestFolderScan::collectsEmptyImagesFolders_data()
{
    QTest::addColumn<QList<QByteArray>>("folders");
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::addColumn<QStringList>("collected");

    QTest::newRow("empty") << QList<QByteArray>{"images"} << QList<QByteArray>{}
                           << QStringList{u"images"_s};
    QTest::newRow("only a hidden entry")
        << QList<QByteArray>{"images"} << QList<QByteArray>{"images/.DS_Store"} << QStringList{};
    QTest::newRow("only an empty images folder")
        << QList<QByteArray>{"images/images"} << QList<QByteArray>{}
        << QStringList{u"images/images"_s};
    QTest::newRow("a file named images")
        << QList<QByteArray>{} << QList<QByteArray>{"images"} << QStringList{};
    // In folders of their own: APFS and HFS+ take the two names for one.
    QTest::newRow("other letter case")
        << QList<QByteArray>{"a/Images", "b/IMAGES"} << QList<QByteArray>{}
        << QStringList{u"a/Images"_s, u"b/IMAGES"_s};
    QTest::newRow("holds a file") << QList<QByteArray>{} << QList<QByteArray>{"images/a.png"}
                                  << QStringList{};
    QTest::newRow("in walk order")
        << QList<QByteArray>{"b/images", "a/images", "a/c/images"} << QList<QByteArray>{}
        << QStringList{u"a/c/images"_s, u"a/images"_s, u"b/images"_s};
    QTest::newRow("similar names")
        << QList<QByteArray>{"image", "imagesx", "ımages"} << QList<QByteArray>{} << QStringList{};
    // A long s, which Qt's case-insensitive comparison takes for an s.
    QTest::newRow("long s") << QList<QByteArray>{"image\xC5\xBF"} << QList<QByteArray>{}
                            << QStringList{};
}

void TestFolderScan::collectsEmptyImagesFolders()
{
    QFETCH(QList<QByteArray>, folders);
    QFETCH(QList<QByteArray>, files);
    QFETCH(QStringList, collected);
    TreeFixture tree;
    for (const QByteArray& folder : folders)
        tree.makeFolder(folder);
    for (const QByteArray& file : files)
        tree.makeFile(file);
    QCOMPARE(emptyImagesPaths(scan(tree)), collected);
}

void TestFolderScan::rootNamedImagesIsNeverCollected()
{
    TreeFixture tree;
    tree.makeFolder("images");
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.path("images")));
    QVERIFY(state.EmptyImagesFolders.isEmpty());
}

void TestFolderScan::emptyImagesLabel_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << false << u"No empty \u201Cimages\u201C folders"_s;
    QTest::newRow("one") << 1 << true << u"1 empty \u201Cimages\u201C folder"_s;
    QTest::newRow("two") << 2 << true << u"2 empty \u201Cimages\u201C folders"_s;
    QTest::newRow("ten, not 110") << 10 << true << u"10 empty \u201Cimages\u201C folders"_s;
    QTest::newRow("twelve") << 12 << true << u"12 empty \u201Cimages\u201C folders"_s;
}

void TestFolderScan::emptyImagesLabel()
{
    QFETCH(int, folders);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    TreeFixture tree;
    for (int i = 0; i < folders; ++i)
        tree.makeFolder("lesson " + QByteArray::number(i) + "/images");
    const EmptyImagesSection section = emptyImagesSection(scan(tree));
    QCOMPARE(section.labelText, text);
    QCOMPARE(section.labelEnabled, enabled);
    QCOMPARE(section.deleteEnabled, enabled);
}

void TestFolderScan::rowsAreSortedOnCurrentName()
{
    TreeFixture tree;
    // "A¯" and "a¯" in folders of their own, for file systems that ignore letter case.
    for (const QByteArray name : {"b¯", "A¯", "y/a¯", "C¯", "z/a¯", "∆r¯", "00¯"})
        tree.makeFile(name);
    const CorrectionState state = scan(tree);
    QCOMPARE(state.rows.size(), 7);
    const QCollator collator;
    for (qsizetype i = 1; i < state.rows.size(); ++i)
        QVERIFY(collator.compare(state.rows[i - 1].name, state.rows[i].name) <= 0);
}

void TestFolderScan::bigListSortsAsOneSortWould_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << u"C"_s;
    QTest::newRow("Danish") << u"da_DK"_s;
    QTest::newRow("German") << u"de_DE"_s;
}

// Enough different names to be sorted in slices and halves and merged; many equal names, to show
// that the sort is stable; names that differ but that a collation takes as equal (a letter and
// its decomposed form); and characters whose order differs between UTF-8 and UTF-16 (an emoji,
// the Apple logo). The order is the collator's own comparison, which the list's order must agree
// with.
void TestFolderScan::bigListSortsAsOneSortWould()
{
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QStringList pieces{u"a"_s,      u"A"_s,  u"å"_s,  u"Å"_s,      u"æ"_s, u"ø"_s,
                             u"o"_s,      u"aa"_s, u"é"_s,  u"e"_s,      u" "_s, u"😀"_s,
                             u"\uF8FF"_s, u"1"_s,  u"10"_s, u"e\u0301"_s};
    QList<CorrectionRow> rows(20000);
    quint32 seed = 12345;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (int length = 1 + int(i % 5); length > 0; --length) {
            seed = seed * 1103515245u + 12345u;
            rows[i].name += pieces[qsizetype((seed >> 16) % quint32(pieces.size()))];
        }
        rows[i].repairedName = QString::number(i);
    }
    const QCollator collator;
    std::vector<qsizetype> expected(std::size_t(rows.size()));
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(rows[a].name, rows[b].name) < 0;
    });

    sortRowsByName(rows);
    QLocale::setDefault(before);
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].repairedName, QString::number(expected[std::size_t(i)]));
}

void TestFolderScan::rescanStartsAfresh()
{
    TreeFixture tree;
    tree.makeFile("k¯kken.doc");
    tree.makeFolder("images");
    const FolderItem root = FolderItem::fromPath(tree.root());
    CorrectionState state;
    state.Folder = root;
    FolderScanner(state).AddItem(root, 0);
    QCOMPARE(state.rows.size(), 1);

    QVERIFY(std::rename(tree.nativePath("k¯kken.doc").constData(),
                        tree.nativePath("køkken.doc").constData()) == 0);
    tree.makeFile("images/photo.png");
    tree.makeFolder("new/images");
    state.NumberOfCharactersToBeCorrected = 0;
    state.NumberOfCharactersAlreadyCorrected = 0;
    FolderScanner(state).AddItem(FolderItem::fromPath(tree.root()), 0);
    QCOMPARE(rowNames(state), QStringList{u"køkken.doc -> k¿kken.doc"_s});
    QCOMPARE(emptyImagesPaths(state), QStringList{u"new/images"_s});
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 0);
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 1);
}

void TestFolderScan::linksAreListedButNeverEntered()
{
    TreeFixture outside;
    outside.makeFile("k¯kken outside.doc");
    outside.makeFolder("images");
    TreeFixture tree;
    tree.makeFolder("a/b");
    tree.makeLink("a/b/loop", "../..");
    tree.makeLink("outside", QFile::encodeName(outside.root()));
    tree.makeLink("CafÈ link", "a");
    tree.makeFolder("empty");
    tree.makeLink("images", "empty");
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state), QStringList{u"CafÈ link -> Café link"_s});
    QCOMPARE(emptyImagesPaths(state), QStringList{});
}

void TestFolderScan::nameThatIsNotTextIsLeftAlone()
{
    TreeFixture tree;
    NM_SKIP_UNLESS_RAW_NAMES(tree);
    // Not UTF-8, and not Windows-1252 text either: 0x81 is undefined there, 0x01 a control.
    tree.makeFile("bad \x81 name/k\xaf kken.doc");
    tree.makeFolder("bad \x01\xff/images");
    tree.makeFile("zz/CafÈ.doc");
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state), QStringList{u"CafÈ.doc -> Café.doc"_s});
    QVERIFY(state.EmptyImagesFolders.isEmpty());
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 1);
    QCOMPARE(state.notEntered.size(), 2);
    for (const NotEntered& left : state.notEntered)
        QCOMPARE(left.reason, NotEnteredReason::NameNotText);
}

// What Linux's unzippers make of the export: the Windows-1252 bytes themselves.
void TestFolderScan::windows1252BytesAreListedAndEntered()
{
    TreeFixture tree;
    NM_SKIP_UNLESS_RAW_NAMES(tree);
    tree.makeFile("\xc5rsplan 2026/Sm\xf8rrebr\xf8"
                  "d og kultur.pdf");
    tree.makeFolder("\xc5rsplan 2026/images");
    const CorrectionState state = scan(tree);
    QCOMPARE(state.rows.size(), 2);
    QCOMPARE(state.rows[0].name, u"Sm\uFFFDrrebr\uFFFDd og kultur.pdf"_s);
    QCOMPARE(state.rows[0].repairedName, u"Smørrebrød og kultur.pdf"_s);
    QCOMPARE(state.rows[1].repairedName, u"Årsplan 2026"_s);
    for (const CorrectionRow& row : state.rows)
        QCOMPARE(row.damage, NameDamage::Windows1252Bytes);
    QCOMPARE(emptyImagesPaths(state), QStringList{u"\uFFFDrsplan 2026/images"_s});
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 0);
    QCOMPARE(state.NumberOfCharactersToBeCorrected, 3);
}

// Names are weighed in NFC whatever the file system stores.
void TestFolderScan::decomposedNamesAreWeighedComposed()
{
    TreeFixture tree;
    tree.makeFile("A\xcc\x8aland.txt");    // Åland, decomposed: nothing to repair
    tree.makeFile("Go\xcc\x88teborg.txt"); // Göteborg, decomposed: correct already
    const CorrectionState state = scan(tree);
    QCOMPARE(rowNames(state), QStringList{u"Göteborg.txt -> Gšteborg.txt"_s});
    QCOMPARE(state.NumberOfCharactersAlreadyCorrected, 2); // ö, and the Å that stays Å
    QVERIFY(state.rows[0].looksCorrect);
}

// Deeper than any system's PATH_MAX (1,024 bytes on macOS, 4,096 on Linux), in folders as well as
// in bytes: every item is reached through folder handles, never a whole path.
void TestFolderScan::veryDeepTree()
{
    TreeFixture tree;
    QByteArray path = "folder";
    for (int depth = 1; depth < 1000; ++depth)
        path += "/folder";
    QVERIFY(path.size() > 4096);
    tree.makeFile(path + "/k¯kken.doc");
    const CorrectionState state = scan(tree);
    QCOMPARE(state.rows.size(), 1);
    QCOMPARE(state.rows.first().locator.relativePath(), QString::fromUtf8(path + "/k¯kken.doc"));
}

void TestFolderScan::unreadableFolderStopsTheScan()
{
    TreeFixture tree;
    tree.makeFile("a/k¯kken.doc");
    tree.makeFile("b locked/CafÈ.doc");
    tree.makeFile("c/∆r¯.doc");
    tree.lockFolder("b locked");
    CorrectionState state;
    const FileSystemError error = failedScan(state, FolderItem::fromPath(tree.root()));
    QCOMPARE(error.path(), tree.path("b locked"));
    QCOMPARE(error.reason(), u"Permission denied"_s);
    // What was found before the stop stays; the list is not finished.
    QCOMPARE(rowNames(state), QStringList{u"k¯kken.doc -> køkken.doc"_s});
    QVERIFY(!state.scanComplete);
}

void TestFolderScan::partsWalkedApartJoinInTheOrderOfTheTree_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<QByteArray>("below"); // the folder that holds the whole tree, if any
    for (const auto& [name, workers] : workerSettings) {
        QTest::newRow(name) << int(workers) << QByteArray();
        QTest::newRow((QByteArray(name) + ", all in one folder").constData())
            << int(workers) << QByteArray("export/");
    }
}

// With two walkers a scan walks the top of the tree first, and then the subtrees below it on
// either thread; where the top holds few folders, the subtrees begin deeper. Whichever thread
// walks what, the scan finds the same in the order of the tree: rows of equal names in the order
// of their paths, empty "images" folders and what was not entered in the order the walk meets
// them; and no handle stays open.
void TestFolderScan::partsWalkedApartJoinInTheOrderOfTheTree()
{
    QFETCH(int, workers);
    QFETCH(QByteArray, below);
    setParallelWorkers(ParallelWorkers(workers));
    TreeFixture tree;
    QStringList rows;
    QStringList images;
    QStringList links;
    for (int course = 10; course < 30; ++course) {
        const QByteArray top = below + QByteArray::number(course);
        tree.makeFile(top + "/a/k¯kken.doc");
        tree.makeFolder(top + "/b/images");
        tree.makeFile(top + "/b/k¯kken.doc");
        tree.makeFile(top + "/k¯kken.doc");
        tree.makeLink(top + "/link", "a");
        rows << QString::fromLatin1(top) + u"/a/k¯kken.doc"_s
             << QString::fromLatin1(top) + u"/b/k¯kken.doc"_s
             << QString::fromLatin1(top) + u"/k¯kken.doc"_s;
        images << QString::fromLatin1(top) + u"/b/images"_s;
        links << QString::fromLatin1(top) + u"/link"_s;
    }
    // An empty "images" folder may be handed over itself.
    tree.makeFolder(below + "images");
    // A file between two subtrees walked apart.
    tree.makeFile(below + "k¯kken.doc");
    tree.makeFile(below + "zz/k¯kken.doc");
    images << QString::fromLatin1(below) + u"images"_s;
    rows << QString::fromLatin1(below) + u"k¯kken.doc"_s
         << QString::fromLatin1(below) + u"zz/k¯kken.doc"_s;
    const int descriptors = openDescriptors();
    for (int trial = 0; trial < 10; ++trial) {
        const CorrectionState state = scan(tree);
        QCOMPARE(rowPathsInOrder(state), rows);
        QCOMPARE(emptyImagesPaths(state), images);
        QStringList notEntered;
        for (const NotEntered& item : state.notEntered)
            notEntered << item.path;
        QCOMPARE(notEntered, links);
        QCOMPARE(state.NumberOfCharactersToBeCorrected, 62);
        QVERIFY(std::all_of(state.rows.cbegin(), state.rows.cend(),
                            [](const CorrectionRow& row) { return !row.looksCorrect; }));
        QCOMPARE(openDescriptors(), descriptors);
    }
}

void TestFolderScan::failureInAnyPartKeepsWhatCameBefore_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("failing"); // the top folder that holds the unreadable one
    for (const int failing : {20, 29}) {
        const QByteArray where = failing == 29 ? ", in the last subtree" : ", in the middle";
        for (const auto& [name, workers] : workerSettings)
            QTest::newRow((QByteArray(name) + where).constData()) << int(workers) << failing;
    }
}

// A failure stops the scan where the walk in the order of the tree would meet it, whichever
// thread met it: what comes before stays in the state, nothing after it. The scan's own thread
// may walk a later subtree than one the other thread is still walking, and fail in it first.
void TestFolderScan::failureInAnyPartKeepsWhatCameBefore()
{
    QFETCH(int, workers);
    QFETCH(int, failing);
    setParallelWorkers(ParallelWorkers(workers));
    TreeFixture tree;
    QStringList before;
    for (int course = 10; course < 30; ++course) {
        const QByteArray top = QByteArray::number(course);
        tree.makeFile(top + "/k¯kken.doc");
        tree.makeFile(top + "/z/CafÈ.doc");
        if (course <= failing)
            before << QString::fromLatin1(top) + u"/k¯kken.doc"_s;
        if (course < failing)
            before << QString::fromLatin1(top) + u"/z/CafÈ.doc"_s;
    }
    const QByteArray locked = QByteArray::number(failing) + "/m locked";
    tree.makeFile(locked + "/∆r¯.doc");
    tree.lockFolder(locked);
    const FolderItem root = FolderItem::fromPath(tree.root());
    for (int trial = 0; trial < 10; ++trial) {
        CorrectionState state;
        QCOMPARE(failedScan(state, root).path(), tree.path(locked));
        QCOMPARE(rowPathsInOrder(state), before);
        QVERIFY(!state.scanComplete);
    }
}

void TestFolderScan::folderGoneMeanwhileIsNotEntered_data()
{
    QTest::addColumn<QByteArray>("change"); // what takes the place of the folder "zz"
    QTest::addColumn<int>("workers");
    for (const QByteArray change : {"nothing", "a file", "a link", "another folder"}) {
        for (const auto& [name, workers] : workerSettings)
            QTest::newRow((change + ", " + name).constData()) << change << int(workers);
    }
}

// A folder that goes away between the read of its folder and its own (a deletion run beside
// this scan) is left out, said so, and the scan goes on; one put in its place is never entered.
void TestFolderScan::folderGoneMeanwhileIsNotEntered()
{
    QFETCH(QByteArray, change);
    QFETCH(int, workers);
    setParallelWorkers(ParallelWorkers(workers));
    TreeFixture tree;
    // Enough entries for the scan to tell its progress at the first of them.
    for (int file = 0; file < 1100; ++file)
        tree.makeFile("f" + QByteArray::number(file));
    tree.makeFile("a/k¯kken.doc");
    tree.makeFile("zz/CafÈ.doc");
    tree.makeFile("zzz/∆r¯.doc");
    if (change == "another folder")
        SKIP_WITHOUT_BIRTH_TIMES(tree.root());
    bool changed = false;
    const auto progress = [&](qint64) {
        if (std::exchange(changed, true))
            return;
        QVERIFY(QDir(tree.path("zz")).removeRecursively());
        if (change == "a file")
            tree.makeFile("zz");
        else if (change == "a link")
            tree.makeLink("zz", "a");
        else if (change == "another folder")
            tree.makeFile("zz/k¯kken.doc");
    };
    const CorrectionState state = scanFolder(FolderItem::fromPath(tree.root()), progress);
    QVERIFY(changed);
    QVERIFY(state.scanComplete);
    QCOMPARE(rowPaths(state), (QStringList{u"a/k¯kken.doc"_s, u"zzz/∆r¯.doc"_s}));
    QStringList notEntered;
    for (const NotEntered& item : state.notEntered) {
        notEntered << item.path;
        QCOMPARE(int(item.reason), int(NotEnteredReason::WentAway));
    }
    QCOMPARE(notEntered, QStringList{u"zz"_s});
}

void TestFolderScan::rowLooksCorrectAlready_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("flagged");
    QTest::newRow("køkken") << u"k\u00F8kken"_s << true;
    QTest::newRow("k¯kken") << u"k\u00AFkken"_s << false;
    // As many typical characters before as after: nothing to say.
    QTest::newRow("Smørrebrød, garbled half") << u"Sm\u00F8rrebr\u00AFd"_s << false;
    QTest::newRow("no typical character") << u"Caf\u00C8"_s << false;
}

void TestFolderScan::rowLooksCorrectAlready()
{
    QFETCH(QString, name);
    QFETCH(bool, flagged);
    CorrectionRow row;
    row.name = name;
    row.repairedName = RepairName(name);
    QVERIFY(NeedsRepair(row.name, row.repairedName));
    QCOMPARE(looksCorrectAlready(row), flagged);
}

void TestFolderScan::warningFollowsTheChosenRows_data()
{
    QTest::addColumn<QByteArrayList>("leftOut"); // names of rows not chosen
    QTest::addColumn<bool>("warns");
    // Two correct names against one garbled name: all three together look repaired.
    QTest::newRow("all chosen") << QByteArrayList{} << true;
    QTest::newRow("one correct name left out") << QByteArrayList{"k\xC3\xB8kken.doc"} << false;
    QTest::newRow("the garbled name left out") << QByteArrayList{"k\xC2\xAF"
                                                                 "kken.doc"}
                                               << true;
    QTest::newRow("only the garbled name chosen")
        << QByteArrayList{"k\xC3\xB8kken.doc", "\xC3\xB8l.doc"} << false;
    QTest::newRow("none chosen") << QByteArrayList{"k\xC3\xB8kken.doc", "\xC3\xB8l.doc",
                                                   "k\xC2\xAF"
                                                   "kken.doc"}
                                 << false;
}

void TestFolderScan::warningFollowsTheChosenRows()
{
    QFETCH(QByteArrayList, leftOut);
    QFETCH(bool, warns);
    TreeFixture tree;
    tree.makeFile("k\xC3\xB8kken.doc");
    tree.makeFile("\xC3\xB8l.doc");
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    // Not listed, since the repair leaves "Å" alone, but counted alike before and after.
    tree.makeFile("\xC3\x85rsplan.doc");
    const CorrectionState state = scan(tree);
    const auto chosen = [&](qsizetype index) {
        return !leftOut.contains(state.rows.at(index).name.toUtf8());
    };
    QCOMPARE(looksAlreadyRepaired(state, chosen), warns);
    // Every row chosen is the test of the counters themselves.
    QCOMPARE(looksAlreadyRepaired(state, [](qsizetype) { return true; }),
             looksAlreadyRepaired(state));
}

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folder_scan.moc"
