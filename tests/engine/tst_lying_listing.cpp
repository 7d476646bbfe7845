// SPDX-License-Identifier: GPL-3.0-or-later
// A file system whose listing gives the entries' inodes wrong (exfat-fuse): items are known by
// their status, and found again through it. Mounted for real: as root only, and the process keeps
// root for it (the other engine tests give it up).
#include "engine/folder_scanner.h"
#include "engine/rename_report.h"
#include "engine/renaming_run.h"
#include "engine/undo_report.h"

#include "support/loop_volume.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void makeFile(const QString& path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("content") == 7);
}

QStringList entriesBelow(const QString& root)
{
    QStringList entries;
    for (const QFileInfo& top : QDir(root).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        entries << top.fileName();
        if (top.isDir()) {
            for (const QString& inner :
                 QDir(top.filePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                entries << top.fileName() + u'/' + inner;
        }
    }
    entries.sort();
    return entries;
}

} // namespace

class TestLyingListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsAreFoundByTheirStatus_data();
    void itemsAreFoundByTheirStatus();
    void undoFindsAnItemRenamedSinceByItsStatus();
};

void TestLyingListing::itemsAreFoundByTheirStatus_data()
{
    QTest::addColumn<QString>("change"); // made to "≈rsplan/k¯kken.txt" after the scan
    QTest::addColumn<int>("untouched");  // rows whose items are as the scan found them
    QTest::addColumn<int>("renamedSince");
    QTest::addColumn<int>("passedOver");
    QTest::newRow("none") << QString() << 3 << 0 << 0;
    // Found under its new name by its status, and left with it.
    QTest::newRow("renamed by hand") << u"∆r¯.txt"_s << 2 << 1 << 0;
    QTest::newRow("deleted") << u"-"_s << 2 << 0 << 1;
}

// Every item the scan listed is found again: renamed, or refused for what the rename itself
// met (exfat-fuse offers no rename that never replaces), never passed over as if it were gone.
void TestLyingListing::itemsAreFoundByTheirStatus()
{
    QFETCH(QString, change);
    QFETCH(int, untouched);
    QFETCH(int, renamedSince);
    QFETCH(int, passedOver);
    const LoopVolume volume(LoopVolume::Kind::ExfatFuse);
    if (!volume.mounted())
        QSKIP(qPrintable(volume.why()));
    makeFile(volume.root() + u"/CafÈ.doc"_s);
    makeFile(volume.root() + u"/≈rsplan/k¯kken.txt"_s);

    const CorrectionState state = scanFolder(FolderItem::fromPath(volume.root()));
    QCOMPARE(state.rows.size(), 3);
    for (const CorrectionRow& row : state.rows)
        QVERIFY2(row.locator.recordedIdentity(), qPrintable(row.name));
    const QString item = volume.root() + u"/≈rsplan/k¯kken.txt"_s;
    if (change == u"-"_s)
        QVERIFY(QFile::remove(item));
    else if (!change.isEmpty())
        QVERIFY(QFile::rename(item, volume.root() + u"/≈rsplan/"_s + change));

    RenamingRun run(state.rows);
    run.run();
    const RenameRunResult& result = run.result();
    const auto refusedFor = [&result](RenameRefusal reason) {
        return std::count_if(result.refused.cbegin(), result.refused.cend(),
                             [reason](const RefusedRename& left) { return left.reason == reason; });
    };
    QCOMPARE(result.renamed.size() + refusedFor(RenameRefusal::CannotPromise), untouched);
    QCOMPARE(refusedFor(RenameRefusal::RenamedSinceScan), renamedSince);
    QCOMPARE(result.refused.size(), refusedFor(RenameRefusal::CannotPromise) +
                                        refusedFor(RenameRefusal::RenamedSinceScan));
    QCOMPARE(result.passedOver, passedOver);
    if (!result.renamed.isEmpty())
        QVERIFY(entriesBelow(volume.root()).contains(u"Café.doc"_s));
}

// An item renamed by hand after a run is told apart from one that is gone, though the listing
// gives no inode that would point to it: the undo plan looks at the entries themselves.
void TestLyingListing::undoFindsAnItemRenamedSinceByItsStatus()
{
    const LoopVolume volume(LoopVolume::Kind::ExfatFuse);
    if (!volume.mounted())
        QSKIP(qPrintable(volume.why()));
    makeFile(volume.root() + u"/CafÈ.doc"_s);
    const CorrectionState state = scanFolder(FolderItem::fromPath(volume.root()));
    QCOMPARE(state.rows.size(), 1);
    // The report of a run that gave CafÈ.doc its repaired name, written as a run writes it; the
    // item has been renamed by hand since.
    const CorrectionRow& row = state.rows.constFirst();
    const RenamedItem renamed{row.name, row.name, row.repairedName, row.locator,
                              row.name.toUtf8(), row.name.toUtf8(), row.repairedName.toUtf8()};
    const QByteArray lines =
        renameReportHeaderLine(volume.root(), QFile::encodeName(volume.root())) +
        renamedItemLine(renamed);
    QVERIFY(QFile::rename(volume.root() + u"/CafÈ.doc"_s, volume.root() + u"/by hand.doc"_s));

    const auto read = readUndoReport(lines);
    QVERIFY(std::holds_alternative<UndoReport>(read));
    const UndoPlan plan = planUndo(FolderItem::fromPath(volume.root()), std::get<UndoReport>(read));
    QVERIFY(plan.items.isEmpty());
    QCOMPARE(plan.refused.size(), 1);
    QCOMPARE(plan.refused.constFirst().reason, UndoRefusal::RenamedSince);
}

QTEST_GUILESS_MAIN(TestLyingListing)
#include "tst_lying_listing.moc"
