// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on real disks of the kinds a school hands out, where this machine can make them: a FUSE
// mount without the atomic no-replace rename, FAT and exFAT images, and an ext4 folder that folds
// case. Each is skipped, with the reason, where the machine cannot make it.
#include "engine/folder_scanner.h"
#include "engine/renaming_run.h"
#include "platform/core/file_system_calls.h"

#include "support/garbled_export.h"
#include "support/scratch_disk.h"

#include <QTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScratchDisk::Kind)

namespace {

// Whether the disk refuses the atomic no-replace rename, as a run finds out.
bool refusesAtomicRename(const QString& root)
{
    const QByteArray folder = QFile::encodeName(root);
    const QByteArray from = folder + "/.probe", to = folder + "/.probe renamed";
    const int fd = open(from.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    close(fd);
    const bool refused =
        renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0 &&
        errno == EINVAL;
    unlink(from.constData());
    unlink(to.constData());
    return refused;
}

} // namespace

class TestRenamingOnDisks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { enterPrivateMountNamespace(); }

    void repairsEverythingReplacesNothingAndUndoes_data();
    void repairsEverythingReplacesNothingAndUndoes();
};

void TestRenamingOnDisks::repairsEverythingReplacesNothingAndUndoes_data()
{
    QTest::addColumn<ScratchDisk::Kind>("kind");
    QTest::addColumn<bool>("withLink");      // the disk has symbolic links
    QTest::addColumn<bool>("ignoresCase");   // its folders take "a" and "A" as one name
    QTest::addColumn<bool>("marksCase");     // the scan can tell that they do
    QTest::addColumn<bool>("secondWay");     // it refuses the atomic form
    using Kind = ScratchDisk::Kind;
    QTest::newRow("bindfs") << Kind::Bindfs << true << false << false << true;
    QTest::newRow("vfat") << Kind::Vfat << false << true << true << false;
    QTest::newRow("exfat") << Kind::Exfat << false << true << true << false;
    // FUSE hides which file system it serves: the case is not marked, but nothing is replaced.
    QTest::newRow("exfat-fuse") << Kind::ExfatFuse << false << true << false << true;
    QTest::newRow("ext4 casefold folder") << Kind::Ext4Casefold << true << true << true << false;
}

void TestRenamingOnDisks::repairsEverythingReplacesNothingAndUndoes()
{
    QFETCH(ScratchDisk::Kind, kind);
    QFETCH(bool, withLink);
    QFETCH(bool, ignoresCase);
    QFETCH(bool, marksCase);
    QFETCH(bool, secondWay);
    if (const QString why = ScratchDisk::unavailable(kind); !why.isEmpty())
        QSKIP(qPrintable(ScratchDisk::name(kind) + u": "_s + why));
#if !NM_USE_STATX
    // Without birth times undo knows a file by its change time just after the rename. Over FUSE
    // the kernel stamps that change time itself when it links and unlinks, and stat reads that
    // stamp from its attribute cache until the server's own replaces it, some microseconds
    // apart: undo then refuses the files as changed since. Linux's statx asks the server.
    if (kind == ScratchDisk::Kind::Bindfs)
        QSKIP("The portable stat reads FUSE's cached change time, not the server's.");
#endif
    const ScratchDisk disk(kind);
    QVERIFY2(disk.isMounted(), qPrintable(disk.error()));
    QCOMPARE(refusesAtomicRename(disk.root()), secondWay);
    GarbledExport::make(disk.root(), withLink);
    const QStringList before = GarbledExport::listing(disk.root());

    const CorrectionState state = scanFolder(FolderItem::fromPath(disk.root()));
    for (const CorrectionRow& row : state.rows) {
        if (row.locator.relativePath() == u"taken/CafÈ.doc"_s)
            QVERIFY(row.conflict);
        if (row.locator.relativePath() == u"taken/k¯kken.doc"_s)
            QCOMPARE(row.conflict, marksCase);
    }
    const RenameRunResult result = GarbledExport::renameUnflagged(state);
    QCOMPARE(GarbledExport::listing(disk.root()), GarbledExport::repaired(withLink, ignoresCase));
    QCOMPARE(GarbledExport::refusals(result), GarbledExport::expectedRefusals(ignoresCase));

    const UndoRunResult undone = GarbledExport::undo(result);
    QVERIFY(undone.refused.isEmpty());
    QCOMPARE(GarbledExport::listing(disk.root()), before);
}

QTEST_GUILESS_MAIN(TestRenamingOnDisks)
#include "tst_renaming_on_disks.moc"
