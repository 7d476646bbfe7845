// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_cli.h"
#include "support/tree_fixture.h"

#include <QJsonArray>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Lists the names directly inside a folder of the fixture, hidden ones included but not those
// deeper down. An empty relative path means the fixture's own folder.
QStringList entriesOf(const TreeFixture& tree, const QByteArray& relative = {})
{
    QStringList names =
        QDir(tree.path(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Sorts again by code unit, since QDir's own order ignores case. Expected lists must follow
    // it: capitals come before small letters, and "b¿r" before "bør".
    names.sort();
    return names;
}

// How standard output fails to take what is written to it.
enum class BrokenOutput { Full, ClosedPipe, Closed };

} // namespace

// Lets the enum be a column of test data. The macro has to stand at global scope, so it comes
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(BrokenOutput)

class TestCliRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. Root passes over permission bits, so the locked folders below
    // would refuse nothing if the process kept it.
    void initTestCase() { giveUpRoot(); }

    void renamePrintsJson();
    void renameReportsRefusals();
    void renamePrintsTextForAPerson();
    void renameDeclinesWhenNamesLookRepaired_data();
    void renameDeclinesWhenNamesLookRepaired();
    void deleteImagesPrintsJson();
    void deleteImagesReportsRefusals();
    void exitStatus_data();
    void exitStatus();
    void outputThatCannotBeWrittenIsAFailure_data();
    void outputThatCannotBeWrittenIsAFailure();
};

void TestCliRuns::renamePrintsJson()
{
    // Nests one garbled name in another, so the run has to rename both a file and the folder that
    // holds it. readme.txt needs no repair and must not turn up in the report.
    TreeFixture tree;
    tree.makeFile("≈rsplan/k¯kken.doc", "kitchen");
    tree.makeFile("readme.txt");
    const CliRun run = runCli({u"rename"_s, u"--json"_s, tree.root()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = run.json();

    // In list order, each where it was before the run, with what an undo needs.
    QCOMPARE(report[u"folder"_s].toString(), QFileInfo(tree.root()).canonicalFilePath());
    QStringList renamed;
    for (const QJsonValue& item : report[u"renamed"_s].toArray()) {
        renamed << item[u"path"_s].toString() + u" | "_s + item[u"previousName"_s].toString() +
                       u" | "_s + item[u"name"_s].toString();
        QVERIFY(item[u"id"_s][u"ino"_s].toInteger() > 0);
    }
    // The file comes before its folder, and its path still has the folder's old name.
    QCOMPARE(renamed, (QStringList{u"≈rsplan/k¯kken.doc | k¯kken.doc | køkken.doc"_s,
                                   u"≈rsplan | ≈rsplan | Årsplan"_s}));
    QCOMPARE(report[u"refused"_s].toArray(), QJsonArray{});
    const QJsonObject after = report[u"after"_s].toObject();
    // The repaired file is still a row, because repairing "køkken.doc" once more would change it
    // to "k¿kken.doc". "Årsplan" gives no row, as the repair leaves "Å" alone.
    QCOMPARE(after[u"rows"_s].toArray().size(), 1);
    QCOMPARE(after[u"rows"_s].toArray()[0].toObject()[u"path"_s].toString(),
             u"Årsplan/køkken.doc"_s);
    QCOMPARE(after[u"looksAlreadyRepaired"_s].toBool(), true);
    QCOMPARE(entriesOf(tree, "Årsplan"), QStringList{u"køkken.doc"_s});
}

void TestCliRuns::renameReportsRefusals()
{
    // Four files for three outcomes: "≈rsplan" meets a taken name, the long name outgrows the
    // limit, "CafÈ.doc" is renamed, and "Årsplan" is only there to be in the way. A hundred "Ä"
    // are 200 bytes in UTF-8, which still fits the usual limit of 255, so the file can be created
    // and only its new name is too long.
    TreeFixture tree;
    tree.makeFile("≈rsplan", "garbled");
    tree.makeFile("Årsplan", "taken"); // the repair leaves "Å" alone, so this is not renamed
    tree.makeFile(QByteArray("Ä").repeated(100), "long"); // its hundred "Ä" make it look repaired
    tree.makeFile("CafÈ.doc");
    // Without --include-correct the long name would be skipped as looking correct, and its refusal
    // would never be reached.
    const CliRun run = runCli({u"rename"_s, u"--json"_s, u"--include-correct"_s, tree.root()});
    // Status 4 means that the run was carried out but had to leave at least one item as it was;
    // the report is printed all the same.
    QCOMPARE(run.exitCode, 4);
    const QJsonObject report = run.json();
    QCOMPARE(report[u"renamed"_s].toArray().size(), 1);
    const QJsonArray refused = report[u"refused"_s].toArray();
    QCOMPARE(refused.size(), 2);
    QStringList lines;
    for (const QJsonValue& entry : refused)
        lines << entry[u"path"_s].toString().left(8) + u": "_s + entry[u"reason"_s].toString();
    // Makes the comparison independent of the order in which refusals are reported. "Ä" has a
    // lower code than "≈", so the long name comes first.
    lines.sort();
    QCOMPARE(lines,
             (QStringList{u"ÄÄÄÄÄÄÄÄ: The new name would be longer than the file system allows."_s,
                          u"≈rsplan: Another item in its folder already has the new name."_s}));
    QVERIFY(report.contains(u"after"_s));
    // A refusal must neither overwrite the file that has the name nor lose the one that wanted it,
    // so all four entries are still there.
    QCOMPARE(entriesOf(tree).size(), 4);
}

void TestCliRuns::renamePrintsTextForAPerson()
{
    // "≈rsplan" is refused because "Årsplan" exists, which leaves two renames and one refusal for
    // the counts in the text. The name with a line break checks that it is printed as a backslash
    // and an "n".
    TreeFixture tree;
    tree.makeFile("≈rsplan");
    tree.makeFile("Årsplan");
    tree.makeFile("sub/k¯kken.doc");
    tree.makeFile("two\nlines ¯");
    const CliRun run = runCli({u"rename"_s, tree.root()});
    QCOMPARE(run.exitCode, 4);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(u"Renamed 2 items:\n  sub/k¯kken.doc → køkken.doc\n"_s), run.out);
    // Every item on a line of its own, whatever its name holds.
    QVERIFY2(text.contains(u"\n  two\\nlines ¯ → two\\nlines ø\n"_s), run.out);
    QVERIFY2(text.contains(u"Could not rename 1 item:\n  ≈rsplan → Årsplan: Another item"_s),
             run.out);
    QVERIFY2(text.contains(u"sub/køkken.doc → k¿kken.doc"_s), run.out); // the scan after the run
}

void TestCliRuns::renameDeclinesWhenNamesLookRepaired_data()
{
    // The exit codes used here are 0 for a run carried out and 3 for one declined because the
    // names look repaired. The last column holds the folder's entries afterwards, in the order
    // entriesOf gives.
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("after");

    // Rows that look correct are left alone; a folder of nothing else looks repaired already.
    const QByteArrayList mixed{"k¯kken", "Sm¯rrebr¯d", "bør", "sø"};
    // Skipping "bør" and "sø" is no refusal, so the status is 0 and not 4.
    QTest::newRow("mixed: correct names skipped")
        << mixed << QStringList{} << 0
        << QStringList{u"Smørrebrød"_s, u"bør"_s, u"køkken"_s, u"sø"_s};
    // The option repairs names that are right already and so garbles them: "bør" becomes "b¿r".
    QTest::newRow("mixed, --include-correct")
        << mixed << QStringList{u"--include-correct"_s} << 0
        << QStringList{u"Smørrebrød"_s, u"b¿r"_s, u"køkken"_s, u"s¿"_s};
    const QByteArrayList correct{"bør", "sø"};
    QTest::newRow("all correct: declined")
        << correct << QStringList{} << 3 << QStringList{u"bør"_s, u"sø"_s};
    // --force only answers the question whether to run; it does not widen what is renamed. The run
    // therefore goes ahead and changes nothing.
    QTest::newRow("all correct, --force: still skipped")
        << correct << QStringList{u"--force"_s} << 0 << QStringList{u"bør"_s, u"sø"_s};
    // --include-correct is enough by itself here: the run is not declined, even without --force.
    QTest::newRow("all correct, --include-correct")
        << correct << QStringList{u"--include-correct"_s} << 0 << QStringList{u"b¿r"_s, u"s¿"_s};
    // A folder whose rows the judgement calls repaired: the one name that reads as garbled is
    // renamed only when --force answers the question.
    const QByteArrayList repaired{"bør", "sø", "grød", "hår", "mølle", "Café", "Göteborg",
                                  "Düsseldorf", "k¯kken"};
    QStringList repairedAfter{u"Café"_s, u"Düsseldorf"_s, u"Göteborg"_s, u"bør"_s, u"grød"_s,
                              u"hår"_s, u"k¯kken"_s, u"mølle"_s, u"sø"_s};
    QTest::newRow("judged repaired: declined") << repaired << QStringList{} << 3 << repairedAfter;
    // Index 6 is "k¯kken", the one garbled name of the nine. Sorting afterwards keeps the list in
    // entriesOf's order if the names are ever changed.
    repairedAfter[6] = u"køkken"_s;
    std::sort(repairedAfter.begin(), repairedAfter.end());
    QTest::newRow("judged repaired, --force")
        << repaired << QStringList{u"--force"_s} << 0 << repairedAfter;
    // With no rows at all there is nothing to judge as repaired, so the run ends with 0 instead of
    // being declined.
    QTest::newRow("nothing to rename")
        << QByteArrayList{"plain"} << QStringList{} << 0 << QStringList{u"plain"_s};
}

void TestCliRuns::renameDeclinesWhenNamesLookRepaired()
{
    QFETCH(QByteArrayList, names);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QStringList, after);
    TreeFixture tree;
    for (const QByteArray& name : names)
        tree.makeFile(name);

    const CliRun run = runCli(QStringList{u"rename"_s} + options + QStringList{tree.root()});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(entriesOf(tree), after);
    if (exitCode == 3) {
        QVERIFY2(run.err.contains("Rename? It looks as if the file names are already corrected."),
                 run.err);
        // A declined run explains itself on standard error only, so a reader of standard output
        // gets no half report.
        QVERIFY(run.out.isEmpty());
    }
    // contains() compares whole names, and each set of data with correct-looking names includes
    // "bør", so that name stands for them all. A set added without it would break this check. The
    // note about skipped names is expected only with status 0, not when the run is declined.
    const bool skipped = !options.contains(u"--include-correct"_s) && names.contains("bør");
    QCOMPARE(run.err.contains("look correct already and were left alone"),
             skipped && exitCode == 0);
}

void TestCliRuns::deleteImagesPrintsJson()
{
    // Three cases: an empty "images" folder, one whose only content is another empty "images", and
    // one with a file in it, which must stay.
    TreeFixture tree;
    tree.makeFolder("week/images");
    tree.makeFolder("images/images");
    tree.makeFile("full/images/photo.png");
    const CliRun run = runCli({u"delete-images"_s, u"--json"_s, tree.root()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = run.json();
    QCOMPARE(report[u"deleted"_s].toArray(), (QJsonArray{u"images/images"_s, u"week/images"_s}));
    QCOMPARE(report[u"refused"_s].toArray(), QJsonArray{});
    // The outer folder is empty only now: the next run deletes it.
    QCOMPARE(report[u"after"_s][u"emptyImagesFolders"_s].toArray(), QJsonArray{u"images"_s});
    QCOMPARE(report[u"after"_s][u"label"_s].toString(), u"1 empty \u201Cimages\u201C folder"_s);
    // Deleting "week/images" leaves "week" empty, but a folder of another name is not removed.
    QVERIFY(tree.exists("week"));
    QVERIFY(tree.exists("full/images/photo.png"));
}

void TestCliRuns::deleteImagesReportsRefusals()
{
    TreeFixture tree;
    tree.makeFolder("locked/images");
    tree.makeFolder("open/images");
    // Mode 0555 still lets the scan list the folder and find "images" in it, but removing an entry
    // needs write permission on the parent. The failure thus comes in the run and not in the scan.
    QVERIFY(chmod(tree.nativePath("locked").constData(), 0555) == 0);
    const CliRun run = runCli({u"delete-images"_s, tree.root()});
    // Restored before the first check, because a failing QCOMPARE returns at once and would leave
    // the folder write-protected.
    chmod(tree.nativePath("locked").constData(), 0755);
    QCOMPARE(run.exitCode, 4);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(u"Deleted 1 folder:\n  open/images\n"_s), run.out);
    QVERIFY2(
        text.contains(u"Could not delete 1 folder:\n  locked/images: You do not have permission"_s),
        run.out);
    QVERIFY(tree.exists("locked/images"));
}

void TestCliRuns::exitStatus_data()
{
    // Status 1 stands for a run that failed and 2 for a command line that is wrong. The message is
    // a part of what standard error must contain, not the whole of it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("rename, missing folder")
        << QStringList{u"rename"_s, u"@/missing"_s} << 1 << u"No such file or directory"_s;
    QTest::newRow("rename, a file")
        << QStringList{u"rename"_s, u"@/file.txt"_s} << 1 << u"Not a folder"_s;
    // The scan before the run cannot read a folder: nothing is renamed at all.
    QTest::newRow("rename, unreadable subfolder")
        << QStringList{u"rename"_s, u"@"_s} << 1 << u"locked: Permission denied"_s;
    QTest::newRow("delete-images, unreadable subfolder")
        << QStringList{u"delete-images"_s, u"@"_s} << 1 << u"locked: Permission denied"_s;
    QTest::newRow("rename, no folder") << QStringList{u"rename"_s} << 2 << u"one folder"_s;
    QTest::newRow("delete-images, two folders")
        << QStringList{u"delete-images"_s, u"@"_s, u"@"_s} << 2 << u"one folder"_s;
    QTest::newRow("--force with scan")
        << QStringList{u"scan"_s, u"--force"_s, u"@"_s} << 2 << u"--force"_s;
    QTest::newRow("--include-correct with scan")
        << QStringList{u"scan"_s, u"--include-correct"_s, u"@"_s} << 2 << u"--include-correct"_s;
    QTest::newRow("--include-correct with undo")
        << QStringList{u"undo"_s, u"--include-correct"_s, u"@/file.txt"_s} << 2
        << u"--include-correct"_s;
    QTest::newRow("undo, no report") << QStringList{u"undo"_s} << 2 << u"one report"_s;
    // The report file is begun before anything is renamed.
    QTest::newRow("rename, report to a full disk")
        << QStringList{u"rename"_s, u"--report"_s, u"/dev/full"_s, u"@/open"_s} << 1
        << u"/dev/full: No space left on device"_s;
    // Gives the file in the joined form, --report=FILE, where the row before passes it as a
    // separate argument.
    QTest::newRow("rename, report where it cannot be made")
        << QStringList{u"rename"_s, u"--report=@/missing/report"_s, u"@/open"_s} << 1
        << u"missing/report: No such file or directory"_s;
    QTest::newRow("--report with scan")
        << QStringList{u"scan"_s, u"--report"_s, u"@/r"_s, u"@"_s} << 2 << u"--report"_s;
    // The option comes last, so no argument is left to be its value.
    QTest::newRow("--report without a file")
        << QStringList{u"rename"_s, u"@"_s, u"--report"_s} << 2 << u"--report"_s;
    QTest::newRow("--force with delete-images")
        << QStringList{u"delete-images"_s, u"--force"_s, u"@"_s} << 2 << u"--force"_s;
}

// "@" in an argument stands for the fixture's folder.
void TestCliRuns::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    TreeFixture tree;
    tree.makeFile("file.txt");
    tree.makeFile("k¯kken.doc");
    tree.makeFolder("images");
    tree.makeFile("locked/CafÈ.doc");
    tree.lockFolder("locked");
    tree.makeFile("open/k¯kken.doc");
    // Changes this row's fetched copy in place. The "@" may stand anywhere in an argument, as in
    // "--report=@/missing/report".
    for (QString& argument : arguments)
        argument.replace(u"@"_s, tree.root());

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    // No row may change the tree, whether it fails on its arguments, in the scan or at the report
    // file.
    QVERIFY(tree.exists("k¯kken.doc"));
    QVERIFY(tree.exists("images"));
    QVERIFY(tree.exists("open/k¯kken.doc"));
}

// Standard output is where the report goes: one that takes it not, or not whole, is never taken
// for a success, however the run went.
void TestCliRuns::outputThatCannotBeWrittenIsAFailure_data()
{
    // The "renames" column tells whether the files have new names afterwards. With a full disk or
    // a closed pipe the failure shows only on writing, after the renames are done; a scan renames
    // nothing in any case.
    QTest::addColumn<QString>("command");
    QTest::addColumn<BrokenOutput>("output");
    QTest::addColumn<bool>("renames");
    QTest::newRow("rename, full disk") << u"rename"_s << BrokenOutput::Full << true;
    QTest::newRow("rename, pipe closed") << u"rename"_s << BrokenOutput::ClosedPipe << true;
    // Known before the run: nothing is renamed, since nothing could be undone.
    QTest::newRow("rename, closed") << u"rename"_s << BrokenOutput::Closed << false;
    QTest::newRow("scan, full disk") << u"scan"_s << BrokenOutput::Full << false;
    QTest::newRow("scan, closed") << u"scan"_s << BrokenOutput::Closed << false;
}

void TestCliRuns::outputThatCannotBeWrittenIsAFailure()
{
    QFETCH(QString, command);
    QFETCH(BrokenOutput, output);
    QFETCH(bool, renames);
    TreeFixture tree;
    // A report bigger than any buffer on the way.
    for (int i = 0; i < 300; ++i)
        tree.makeFile("k¯kken " + QByteArray::number(i) + ".doc");

    // Starts the program directly instead of through runCli, since its standard output has to be
    // broken before it begins.
    QProcess process;
    if (output == BrokenOutput::Full)
        process.setStandardOutputFile(u"/dev/full"_s);
    // Runs in the child process just before the program is started, after QProcess has set up the
    // standard streams, so it can replace them. Only calls that are allowed after a fork belong
    // here, such as close, pipe and dup2.
    process.setChildProcessModifier([output] {
        if (output == BrokenOutput::Closed) {
            close(STDOUT_FILENO);
        } else if (output == BrokenOutput::ClosedPipe) {
            // Makes a pipe that nobody reads. dup2 puts its write end in place of standard output,
            // and both original descriptors are then closed; were the read end left open, writes
            // would succeed until the pipe was full and then block.
            int ends[2];
            if (pipe(ends) == 0) {
                dup2(ends[1], STDOUT_FILENO);
                close(ends[0]);
                close(ends[1]);
            }
        }
    });
    process.start(QStringLiteral(NAMEMENDER_CLI), {command, u"--json"_s, tree.root()});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit); // not SIGPIPE's end
    // The status is 1 even where all the renames succeeded, because the report of them was lost.
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("standard output"), err);
    // One file stands for all 300, as none of them has a reason to be refused.
    QCOMPARE(tree.exists("køkken 0.doc"), renames);
}

QTEST_GUILESS_MAIN(TestCliRuns)
#include "tst_cli_runs.moc"
