// SPDX-License-Identifier: GPL-3.0-or-later
// Undo on a file system without birth times, which hands a deleted item's inode to the next one
// made: the item is known by the change time it had just after the run renamed it. Mounted for
// real: as root only, and the process keeps root for it (the other engine tests give it up).
#include "engine/folder_scanner.h"
#include "engine/rename_report.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"
#include "engine/undo_report.h"

#include "support/loop_volume.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& content, QIODevice::OpenMode mode)
{
    QFile file(path);
    QVERIFY(file.open(mode));
    QVERIFY(file.write(content) == content.size());
}

quint64 inodeOf(const QString& path)
{
    struct stat st = {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

} // namespace

class TestUndoWithoutBirth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoKnowsTheItemByItsWitness_data();
    void undoKnowsTheItemByItsWitness();
};

void TestUndoWithoutBirth::undoKnowsTheItemByItsWitness_data()
{
    QTest::addColumn<bool>("fromReport"); // the window's Undo, or an undo of the report
    QTest::addColumn<QString>("change");  // made to "køkken.txt" after the run
    QTest::addColumn<bool>("restored");
    for (const bool fromReport : {false, true}) {
        const char* way = fromReport ? "report" : "window";
        QTest::addRow("%s, untouched", way) << fromReport << QString() << true;
        QTest::addRow("%s, another file on its inode", way) << fromReport << u"replaced"_s << false;
        QTest::addRow("%s, written to", way) << fromReport << u"written"_s << false;
    }
}

void TestUndoWithoutBirth::undoKnowsTheItemByItsWitness()
{
    QFETCH(bool, fromReport);
    QFETCH(QString, change);
    QFETCH(bool, restored);
    const LoopVolume volume(LoopVolume::Kind::Ext4WithoutBirth);
    if (!volume.mounted())
        QSKIP(qPrintable(volume.why()));
    const QString garbled = volume.root() + u"/k¯kken.txt"_s;
    const QString repaired = volume.root() + u"/køkken.txt"_s;
    writeFile(garbled, "first", QIODevice::WriteOnly);

    QByteArray lines = renameReportHeaderLine(volume.root(), QFile::encodeName(volume.root()));
    RenamingRun run(scanFolder(FolderItem::fromPath(volume.root())).rows);
    run.setWhenRenamed(
        [&lines](const RenamedItem& item, bool done) { lines += renamedItemLine(item, done); });
    run.run();
    const RenameRunResult renamed = run.result();
    QCOMPARE(renamed.renamed.size(), 1);
    const auto identity = renamed.renamed[0].locator.recordedIdentity();
    QVERIFY(identity && !identity->birth && identity->changed);
    QVERIFY(lines.contains("\"changed\":"));

    if (!change.isEmpty()) {
        // The witness tells items apart to the file system's clock, here whole seconds.
        while (fileSystemClockNow().seconds <= identity->changed->seconds)
            QThread::msleep(20);
        const quint64 inode = inodeOf(repaired);
        if (change == u"replaced"_s) {
            QVERIFY(QFile::remove(repaired));
            writeFile(repaired, "second", QIODevice::WriteOnly);
            if (inodeOf(repaired) != inode)
                QSKIP("the file system did not hand the inode on");
        } else {
            writeFile(repaired, " and more", QIODevice::Append);
        }
    }

    qsizetype restoredCount = 0;
    QList<UndoRefusal> refused;
    if (fromReport) {
        const auto report = readUndoReport(lines);
        QVERIFY(std::holds_alternative<UndoReport>(report));
        const UndoPlan plan =
            planUndo(FolderItem::fromPath(volume.root()), std::get<UndoReport>(report));
        for (const RefusedUndo& left : plan.refused)
            refused << left.reason;
        RenameUndoRun undo(plan.items);
        undo.run();
        restoredCount = undo.result().restored.size();
        for (const RefusedUndo& left : undo.result().refused)
            refused << left.reason;
    } else {
        RenameUndoRun undo(renamed.renamed);
        undo.run();
        restoredCount = undo.result().restored.size();
        for (const RefusedUndo& left : undo.result().refused)
            refused << left.reason;
    }
    QCOMPARE(restoredCount, restored ? 1 : 0);
    QCOMPARE(QFile::exists(garbled), restored);
    QCOMPARE(QFile::exists(repaired), !restored);
    if (!restored)
        QCOMPARE(refused, QList<UndoRefusal>{UndoRefusal::ChangedSince});
}

QTEST_GUILESS_MAIN(TestUndoWithoutBirth)
#include "tst_undo_without_birth.moc"
