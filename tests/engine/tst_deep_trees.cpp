// SPDX-License-Identifier: GPL-3.0-or-later
// Trees whose paths pass the system's limit on a path (4,096 bytes on Linux, 1,024 on macOS),
// and mount points inside the tree. The fixtures are built one folder at a time relative to the
// folder above, since the system refuses the long paths themselves.

#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"
#include "engine/renaming_run.h"
#include "platform/core/folder_handles.h"
#include "platform/core/rename_calls.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <sys/mount.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A chain of folders, each named name, below root, with a file named file at the bottom.
void makeChain(const QString& root, const QByteArray& name, int depth, const QByteArray& file)
{
    int fd = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    for (int level = 0; level < depth; ++level) {
        QVERIFY2(mkdirat(fd, name.constData(), 0755) == 0, std::strerror(errno));
        const int below = openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        close(fd);
        QVERIFY(below >= 0);
        fd = below;
    }
    const int fileFd = openat(fd, file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fileFd >= 0);
    close(fileFd);
    close(fd);
}

// Takes the chains below root apart from the bottom up, one folder at a time relative to the
// folder above. QDir::removeRecursively goes by whole paths, which the system refuses here.
void removeChains(const QString& root)
{
    int fd = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    QByteArrayList names; // the folder taken at each level
    while (fd >= 0) {
        DIR* dir = fdopendir(dup(fd));
        QByteArray folder;
        while (const dirent* entry = dir ? readdir(dir) : nullptr) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            struct stat st;
            if (fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
                folder = name;
            else
                unlinkat(fd, name.constData(), 0);
        }
        if (dir)
            closedir(dir);
        if (folder.isEmpty())
            break;
        names << folder;
        const int below = openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        close(fd);
        fd = below;
    }
    // Back up through "..", which only a test may do: each folder is empty by now.
    while (fd >= 0 && !names.isEmpty()) {
        const int above = openat(fd, "..", O_RDONLY | O_DIRECTORY);
        close(fd);
        fd = above;
        unlinkat(fd, names.takeLast().constData(), AT_REMOVEDIR);
    }
    if (fd >= 0)
        close(fd);
}

// Removing thousands of folders from a disk takes seconds; from memory, none.
QString scratchFolder()
{
    return QFileInfo(u"/dev/shm"_s).isWritable() ? u"/dev/shm/deep-tree-XXXXXX"_s
                                                 : QDir::tempPath() + u"/deep-tree-XXXXXX"_s;
}

int rowsWithName(const CorrectionState& state, const QString& name)
{
    return int(std::count_if(state.rows.cbegin(), state.rows.cend(),
                             [&name](const CorrectionRow& row) { return row.name == name; }));
}

} // namespace

class TestDeepTrees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deeperThanAPathMayBe();
    void renamesThatCarryTheTreePastThePathLimit();
    void noHandleStaysOpen();
    void mountPointsAreNotEntered();
};

void TestDeepTrees::deeperThanAPathMayBe()
{
    QTemporaryDir dir(scratchFolder());
    const auto remove = qScopeGuard([&dir] { removeChains(dir.path()); });
    constexpr int depth = 5000;
    makeChain(dir.path(), "d", depth, "k\xC2\xAFkken.doc");
    const CorrectionState state = scanFolder(FolderItem::fromPath(dir.path()));
    QCOMPARE(state.rows.size(), 1);
    QVERIFY(state.rows[0].locator.nativeRelativePath().size() > PATH_MAX);

    RenamingRun run(state.rows);
    run.run();
    QCOMPARE(run.result().renamed.size(), 1);
    QVERIFY(run.result().refused.isEmpty());
    const CorrectionState after = scanFolder(FolderItem::fromPath(dir.path()));
    QCOMPARE(rowsWithName(after, u"k\u00F8kken.doc"_s), 1);
}

// "Ä" is two bytes, its repair "€" three: repairing every folder of a chain just under the limit
// carries its paths past it half way through the run.
void TestDeepTrees::renamesThatCarryTheTreePastThePathLimit()
{
    QTemporaryDir dir(scratchFolder());
    const auto remove = qScopeGuard([&dir] { removeChains(dir.path()); });
    const QByteArray name = QString(u"\u00C4"_s.repeated(20)).toUtf8(); // 40 bytes, then 60
    const int depth = PATH_MAX / int(name.size() + 1) - 2;
    makeChain(dir.path(), name, depth, "\xC3\x84.txt");
    const CorrectionState state = scanFolder(FolderItem::fromPath(dir.path()));
    QCOMPARE(state.rows.size(), depth + 1);

    RenamingRun run(state.rows);
    run.run();
    QCOMPARE(run.result().renamed.size(), depth + 1);
    QVERIFY(run.result().refused.isEmpty());
    const CorrectionState after = scanFolder(FolderItem::fromPath(dir.path()));
    const QString repaired = u"\u20AC"_s.repeated(20);
    QCOMPARE(rowsWithName(after, repaired), depth); // and now they are listed again
    QVERIFY(after.rows.last().locator.nativeRelativePath().size() > PATH_MAX);
}

void TestDeepTrees::noHandleStaysOpen()
{
    QTemporaryDir dir(scratchFolder());
    const auto remove = qScopeGuard([&dir] { removeChains(dir.path()); });
    makeChain(dir.path(), "\xE2\x89\x88rsplan", 300, "k\xC2\xAFkken.doc");
    const CorrectionState state = scanFolder(FolderItem::fromPath(dir.path()));
    QCOMPARE(openFolderHandleCount(), 0);
    RenamingRun run(state.rows);
    run.run([](qsizetype, qsizetype) {
        // Never more than the budget, however deep the tree.
        return openFolderHandleCount() <= folderHandleBudget();
    });
    QVERIFY(run.atEnd());
    QCOMPARE(run.result().renamed.size(), 301);
    QCOMPARE(openFolderHandleCount(), 0);
}

// A file system mounted inside the tree is an item of its own: listed when its name is garbled,
// said to be not entered, never entered, collected or deleted; renaming it is refused as in use.
void TestDeepTrees::mountPointsAreNotEntered()
{
#if defined(__linux__)
    if (geteuid() != 0)
        QSKIP("Mounting needs root.");
    QTemporaryDir dir;
    const QString garbled = dir.filePath(u"\u2248mnt"_s);
    const QString images = dir.filePath(u"images"_s);
    QVERIFY(QDir().mkpath(garbled) && QDir().mkpath(images));
    for (const QString& at : {garbled, images}) {
        if (mount("none", QFile::encodeName(at).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP(qPrintable(u"Cannot mount here: "_s + QString::fromLocal8Bit(strerror(errno))));
    }
    auto unmount = qScopeGuard([&] {
        for (const QString& at : {garbled, images})
            umount(QFile::encodeName(at).constData());
    });
    QFile inside(garbled + u"/k\u00AFkken.doc"_s);
    QVERIFY(inside.open(QIODevice::NewOnly));
    inside.close();
    // The parent left alone a while, so that its entries are taken from the listing alone.
    QTest::qWait(300);

    const CorrectionState state = scanFolder(FolderItem::fromPath(dir.path()));
    QCOMPARE(state.rows.size(), 1);
    QCOMPARE(state.rows[0].name, u"\u2248mnt"_s);
    QVERIFY(state.EmptyImagesFolders.isEmpty());
    QCOMPARE(state.notEntered.size(), 2);
    for (const NotEntered& left : state.notEntered)
        QCOMPARE(left.reason, NotEnteredReason::OtherFileSystem);

    // Refused before the system is asked at all: macOS's rename would move the mount point.
    static int renameAttempts = 0;
    RenameCalls counting = systemRenameCalls();
    counting.renameWithoutReplacing = [](int dirFd, const char* from, const char* to) {
        ++renameAttempts;
        return systemRenameCalls().renameWithoutReplacing(dirFd, from, to);
    };
    const RenameCallsOverride override(counting);
    RenamingRun run(state.rows);
    run.run();
    QCOMPARE(run.result().refused.size(), 1);
    QCOMPARE(run.result().refused[0].reason, RenameRefusal::InUse);
    QCOMPARE(renameAttempts, 0);
    QVERIFY(QFileInfo::exists(garbled + u"/k\u00AFkken.doc"_s));
#else
    QSKIP("Mounts are made with Linux's mount call here.");
#endif
}

QTEST_GUILESS_MAIN(TestDeepTrees)
#include "tst_deep_trees.moc"
