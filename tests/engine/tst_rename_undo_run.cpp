// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/folder_scanner.h"
#include "engine/parallel_work.h"
#include "engine/rename_report.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"
#include "engine/undo_report.h"

#include "platform/core/lost_replies.h"

#include "support/tree_fixture.h"

#include <QDirIterator>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Renames every row, those named first first.
RenameRunResult renameAll(const TreeFixture& tree, const QStringList& first = {})
{
    QList<CorrectionRow> rows = scanFolder(FolderItem::fromPath(tree.root())).rows;
    std::stable_partition(rows.begin(), rows.end(),
                          [&](const CorrectionRow& row) { return first.contains(row.name); });
    RenamingRun run(rows);
    run.run();
    return run.result();
}

UndoRunResult undo(const RenameRunResult& result)
{
    RenameUndoRun run(result.renamed);
    run.run();
    return run.result();
}

} // namespace

class TestRenameUndoRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { giveUpRoot(); }
    void cleanup()
    {
        setRenameRepliesLost(false);
        setParallelWorkers(ParallelWorkers::Ideal);
    }

    void restoresEveryNameIncludingBelowRenamedFolders();
    void whatCannotBeTakenBackIsReported_data();
    void whatCannotBeTakenBackIsReported();
    void lineReportCutAnywhereTakesBackWhatItNames();
    void renameWhoseReplyIsLostCounts_data();
    void renameWhoseReplyIsLostCounts();
    void planOfItemsRenamedSinceStopsWhenAsked();
};

void TestRenameUndoRun::restoresEveryNameIncludingBelowRenamedFolders()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/∆r¯/Sm¯rrebr¯d.docx", "1");
    tree.makeFile("≈rsplan/∆r¯/k¯kken/CafÈ.doc", "2");
    tree.makeFile("≈rsplan/plain.txt", "3");
    // The run frees "ø" and then gives it to "¯": taken back in the run's order, "¿" could not
    // get "ø" again.
    tree.makeFile("ø", "was ø");
    tree.makeFile("¯", "was ¯");
    const QStringList before = tree.contents();

    const RenameRunResult renamed = renameAll(tree, {u"ø"_s});
    QCOMPARE(renamed.renamed.size(), 7);
    QVERIFY(tree.contents() != before);

    const UndoRunResult result = undo(renamed);
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(result.restored.size(), 7);
    QCOMPARE(tree.contents(), before);
}

void TestRenameUndoRun::renameWhoseReplyIsLostCounts_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one thread") << int(ParallelWorkers::One);
    QTest::newRow("two threads") << int(ParallelWorkers::Two);
    QTest::newRow("four threads") << int(ParallelWorkers::Four);
}

// A rename that reports an error and happened all the same (its reply lost, as on a network file
// system) counts as done once the very item is found under exactly the new name: the run reports
// it, and the undo takes it back; neither refuses it as renamed by someone else.
void TestRenameUndoRun::renameWhoseReplyIsLostCounts()
{
    QFETCH(int, workers);
    setParallelWorkers(ParallelWorkers(workers));
    TreeFixture tree;
    tree.makeFile("≈rsplan/∆r¯/Sm¯rrebr¯d.docx", "1");
    tree.makeFile("≈rsplan/k¯kken/CafÈ.doc", "2");
    tree.makeFile("≈rsplan/plain.txt", "3");
    tree.makeFile("∆r¯/CafÈ.doc", "4");
    const QStringList before = tree.contents();

    setRenameRepliesLost(true);
    RenamingRun run(scanFolder(FolderItem::fromPath(tree.root())).rows);
    run.runOnWorkerThreads();
    const RenameRunResult renamed = run.result();
    QVERIFY(renamed.refused.isEmpty());
    QCOMPARE(renamed.passedOver, 0);
    QCOMPARE(renamed.renamed.size(), 7);
    QVERIFY(tree.contents().contains(u"Årsplan/Ærø/Smørrebrød.docx: 1"_s));

    const UndoRunResult result = undo(renamed);
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(result.restored.size(), 7);
    QCOMPARE(tree.contents(), before);
}

// Items renamed by hand since the run are each looked for in their folder, which is read once for
// all of them; the plan tells its progress before each entry and stops when told, before anything
// is renamed.
void TestRenameUndoRun::planOfItemsRenamedSinceStopsWhenAsked()
{
    TreeFixture tree;
    for (int i = 0; i < 6; ++i)
        tree.makeFile("≈rsplan/k¯kken " + QByteArray::number(i) + ".doc");
    QByteArray lines = renameReportHeaderLine(tree.root(), tree.nativePath());
    RenamingRun renaming(scanFolder(FolderItem::fromPath(tree.root())).rows);
    renaming.setWhenRenamed(
        [&lines](const RenamedItem& item, bool done) { lines += renamedItemLine(item, done); });
    renaming.run();
    QCOMPARE(renaming.result().renamed.size(), 7);
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Årsplan/køkken " + QByteArray::number(i) + ".doc";
        QVERIFY(std::rename(
                    tree.nativePath(name).constData(),
                    tree.nativePath("Årsplan/by hand " + QByteArray::number(i)).constData()) == 0);
    }
    const auto read = readUndoReport(lines);
    QVERIFY(std::holds_alternative<UndoReport>(read));
    const UndoReport& report = std::get<UndoReport>(read);
    const FolderItem root = FolderItem::fromPath(tree.root());

    QList<qsizetype> told;
    const UndoPlan whole = planUndo(root, report, [&told](qsizetype done, qsizetype total) {
        told << done;
        return total == 7;
    });
    QVERIFY(!whole.stopped);
    QCOMPARE(told, (QList<qsizetype>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(whole.items.size(), 1); // the folder
    QCOMPARE(whole.refused.size(), 6);
    for (const RefusedUndo& left : whole.refused)
        QCOMPARE(left.reason, UndoRefusal::RenamedSince);

    const UndoPlan stopped =
        planUndo(root, report, [](qsizetype done, qsizetype) { return done < 3; });
    QVERIFY(stopped.stopped);
    QCOMPARE(stopped.items.size() + stopped.refused.size(), 3);
}

enum class Change { Deleted, NameTaken, RenamedSince, Locked };

void TestRenameUndoRun::whatCannotBeTakenBackIsReported_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<UndoRefusal>("reason");
    QTest::newRow("item deleted since") << Change::Deleted << UndoRefusal::Gone;
    QTest::newRow("previous name taken since") << Change::NameTaken << UndoRefusal::NameTaken;
    QTest::newRow("renamed again since") << Change::RenamedSince << UndoRefusal::RenamedSince;
    QTest::newRow("folder made read-only") << Change::Locked << UndoRefusal::NoPermission;
}

void TestRenameUndoRun::whatCannotBeTakenBackIsReported()
{
    QFETCH(Change, change);
    QFETCH(UndoRefusal, reason);
    TreeFixture tree;
    tree.makeFile("in/k¯kken.doc", "kitchen");
    tree.makeFile("CafÈ.doc", "cafe");
    const RenameRunResult renamed = renameAll(tree);
    QCOMPARE(renamed.renamed.size(), 2);

    switch (change) {
    case Change::Deleted:
        QVERIFY(QFile::remove(tree.path("in/køkken.doc")));
        break;
    case Change::NameTaken:
        tree.makeFile("in/k¯kken.doc", "newcomer");
        break;
    case Change::RenamedSince:
        QVERIFY(QFile::rename(tree.path("in/køkken.doc"), tree.path("in/kitchen.doc")));
        break;
    case Change::Locked:
        QVERIFY(chmod(tree.nativePath("in").constData(), 0555) == 0);
        break;
    }
    const UndoRunResult result = undo(renamed);
    chmod(tree.nativePath("in").constData(), 0755);

    QCOMPARE(result.refused.size(), 1);
    QCOMPARE(result.refused[0].reason, reason);
    QCOMPARE(result.refused[0].item.previousName, u"k¯kken.doc"_s);
    QVERIFY(!refusalText(reason).isEmpty());
    // The rest is taken back all the same, and nothing is replaced.
    QCOMPARE(result.restored.size(), 1);
    QStringList expected{u"CafÈ.doc: cafe"_s, u"in"_s};
    switch (change) {
    case Change::Deleted:
        break;
    case Change::NameTaken:
        expected << u"in/k¯kken.doc: newcomer"_s << u"in/køkken.doc: kitchen"_s;
        break;
    case Change::RenamedSince:
        expected << u"in/kitchen.doc: kitchen"_s;
        break;
    case Change::Locked:
        expected << u"in/køkken.doc: kitchen"_s;
        break;
    }
    expected.sort();
    QCOMPARE(tree.contents(), expected);
}

// The report of a killed run ends wherever the kill came: every cut of it is a report of the items
// whose lines are whole, and an undo of it takes back those and nothing else.
void TestRenameUndoRun::lineReportCutAnywhereTakesBackWhatItNames()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/k¯kken.doc", "1");
    tree.makeFile("≈rsplan/CafÈ.doc", "2");
    tree.makeFile("Sm¯rrebr¯d.doc", "3");
    tree.makeFile("Cafe\xcc\x81 \xc3\x88.doc", "4"); // decomposed: its line carries the bytes
    // As a run writes it, in the order it renames.
    QByteArray lines = renameReportHeaderLine(tree.root(), tree.nativePath());
    RenamingRun renaming(scanFolder(FolderItem::fromPath(tree.root())).rows);
    renaming.setWhenRenamed(
        [&lines](const RenamedItem& item, bool done) { lines += renamedItemLine(item, done); });
    renaming.run();
    QCOMPARE(renaming.result().renamed.size(), 5);
    QCOMPARE(lines.count('\n'), 11); // each item before and after its rename
    const auto whole = readUndoReport(lines);
    QVERIFY(std::holds_alternative<UndoReport>(whole));
    const QList<UndoReportEntry> all = std::get<UndoReport>(whole).entries;
    QCOMPARE(all.size(), 5);

    for (qsizetype cut = 0; cut <= lines.size(); ++cut) {
        const QByteArray part = lines.first(cut);
        const auto read = readUndoReport(part);
        const auto* got = std::get_if<UndoReport>(&read);
        if (!got)
            QFAIL(qPrintable(u"cut at %1: %2"_s.arg(cut).arg(std::get<QString>(read))));
        // The lines whole up to the cut, the one it ends right before its line end among them.
        QByteArrayList wholeLines = part.split('\n');
        if (cut == lines.size() || lines.at(cut) != '\n')
            wholeLines.removeLast();
        qsizetype pending = 0;
        qsizetype done = 0;
        for (qsizetype i = 1; i < wholeLines.size(); ++i)
            (wholeLines.at(i).contains("\"pending\":true") ? pending : done) += 1;
        QCOMPARE(got->folder.isEmpty(), wholeLines.isEmpty());
        QCOMPARE(got->entries.size(), pending);
        for (qsizetype i = 0; i < got->entries.size(); ++i) {
            QCOMPARE(got->entries.at(i).pathAfterRun, all.at(i).pathAfterRun);
            QCOMPARE(got->entries.at(i).unconfirmed, i >= done);
        }
    }

    // Cut in the line that says the fourth item was renamed, as a kill right after its rename
    // leaves it: the first three and the fourth are taken back, the rest stay.
    qsizetype at = 0;
    for (int line = 0; line < 8; ++line)
        at = lines.indexOf('\n', at) + 1;
    const auto cut = readUndoReport(lines.first(at + 10));
    QCOMPARE(std::get<UndoReport>(cut).entries.size(), 4);
    const UndoPlan plan = planUndo(FolderItem::fromPath(tree.root()), std::get<UndoReport>(cut));
    QCOMPARE(plan.items.size(), 4);
    QCOMPARE(plan.refused.size(), 0);
    RenameUndoRun run(plan.items);
    run.run();
    const QList<RenamedItem>& restored = run.result().restored;
    QCOMPARE(restored.size(), 4);
    for (qsizetype i = 0; i < 4; ++i) // in the reverse order of the run
        QCOMPARE(restored.at(i).previousNativeName, all.at(3 - i).previousName);
    QCOMPARE(run.result().refused.size(), 0);
}

QTEST_GUILESS_MAIN(TestRenameUndoRun)
#include "tst_rename_undo_run.moc"
