// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_cli.h"
#include "support/tree_fixture.h"

#include <QJsonArray>
#include <QTest>

#include <csignal>
#include <dirent.h>

using namespace Qt::StringLiterals;

namespace {

// Every item below path as its exact bytes, links as "-> target", files with their content.
void listNative(const QByteArray& root, const QByteArray& relative, QByteArrayList& entries)
{
    // root and relative stay apart so that entries hold paths below root only. Snapshots of a tree
    // taken before and after it moved can then be compared.
    const QByteArray path = relative.isEmpty() ? root : root + '/' + relative;
    DIR* dir = opendir(path.constData());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        // The name is kept as raw bytes and not decoded, so a composed and a decomposed ö, or a
        // lone byte E9, remain different in the comparison.
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray below = relative.isEmpty() ? name : relative + '/' + name;
        const QByteArray full = root + '/' + below;
        struct stat st;
        // lstat describes a link itself and not its target, so the listing does not follow links
        // out of the tree or round in a loop. An entry that cannot be examined is left out.
        if (lstat(full.constData(), &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlink adds no terminating NUL and returns -1 on failure, hence the explicit
            // length and the clamp to 0. A target longer than the buffer is cut at 4096 bytes.
            const ssize_t size = readlink(full.constData(), target, sizeof target);
            entries << below + " -> " + QByteArray(target, qMax<ssize_t>(size, 0));
        } else if (S_ISDIR(st.st_mode)) {
            entries << below + '/';
            // The folder's own entry is added first, so an empty or unreadable folder still shows
            // in the snapshot.
            listNative(root, below, entries);
        } else {
            QFile file(QFile::decodeName(full));
            entries << below + ": " + (file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
    }
    closedir(dir);
}

// Takes the snapshot that the tests compare before and after a run. It covers names, contents and
// link targets, but not modes or times.
QByteArrayList nativeContents(const QByteArray& root)
{
    QByteArrayList entries;
    listNative(root, {}, entries);
    // readdir promises no order, and renaming can change the one it gives. Sorting makes equal
    // trees give equal lists.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Saves a run's JSON output as a file that undo can read and returns its native path. The tests
// put it beside the folder they take snapshots of, so it does not show up in the comparison. A
// failed write ends the test program, because the checks after it would mean nothing.
QByteArray writeReport(const TreeFixture& tree, const QByteArray& name, const QByteArray& json)
{
    const QByteArray path = tree.nativePath(name);
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        qFatal("cannot write the report");
    return path;
}

} // namespace

// Checks that undo takes back what rename did and nothing else. The usual path is to build a tree,
// take a snapshot with nativeContents, run rename, hand its report to undo, and compare a second
// snapshot with the first. The remaining tests disturb one link of that chain: the tree changes in
// between, the run is stopped part way, or the report is one that rename did not write.
class TestCliUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { giveUpRoot(); }

    void renameThenUndoRestoresTheTree_data();
    void renameThenUndoRestoresTheTree();
    void undoLeavesWhatChangedSince();
    void interruptedRunReportsWhatItDidAndUndoes_data();
    void interruptedRunReportsWhatItDidAndUndoes();
    void killedRunIsTakenBackFromItsReportFile_data();
    void killedRunIsTakenBackFromItsReportFile();
    void outcomesAreOneObject_data();
    void outcomesAreOneObject();
    void hostileReportsChangeNothingOutside_data();
    void hostileReportsChangeNothingOutside();
    void reportBeyondTheSizeLimitIsNotRead();
};

void TestCliUndo::renameThenUndoRestoresTheTree_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<bool>("includeCorrect");

    // Folders renamed above the items, below and between them: whatever the order of the rows.
    QTest::newRow("mac-roman, nested")
        << QByteArrayList{"≈rsplan 2026/Uge 2 - ÿvelser/ÿvelse med Êbler.docx",
                          "≈rsplan 2026/Uge 2 - ÿvelser/images/GÂrdbutik.jpg",
                          "≈rsplan 2026/Reading list.pdf",
                          "Tysk/Straﬂe und CafÈ.pptx",
                          "Aÿ/bÿ/cÿ/dÿ.txt",
                          "zÿ/yÿ/x.txt"}
        << false;
    // The literals are split because a hex escape takes in every hex digit that follows: "\xF8d"
    // would be read as one escape F8D. Ending the literal after \xF8 keeps the d as a letter.
    QTest::newRow("raw windows-1252 bytes") << QByteArrayList{"\xC5rsplan/Sm\xF8rrebr\xF8"
                                                              "d.pdf",
                                                              "\xC5rsplan/Uge \xD8/\xE6"
                                                              "bler",
                                                              "plain/caf\xE9"}
                                            << false;
    // Names taken back to exactly the bytes they had: decomposed, flagged and renamed anyway.
    QTest::newRow("decomposed, flagged, --include-correct")
        << QByteArrayList{"Go\xCC\x88teborg/Malmo\xCC\x88.txt", "k\xC2\xAF"
                                                                "kken"}
        << true;
}

// Goes there and back twice: rename, undo, undo of the undo, and undo with the first report again.
// The snapshots compare exact bytes, so a name that only looks the same fails.
void TestCliUndo::renameThenUndoRestoresTheTree()
{
    QFETCH(QByteArrayList, files);
    QFETCH(bool, includeCorrect);
    TreeFixture tree;
    tree.makeFolder("tree");
    // The content is the file's original name, so two files that swapped names would show up even
    // though the set of names is right.
    for (const QByteArray& file : files)
        tree.makeFile("tree/" + file, "content of " + file);
    const QByteArrayList before = nativeContents(tree.nativePath("tree"));

    QStringList arguments{u"rename"_s, u"--json"_s, tree.path("tree")};
    // Index 1 puts the option right after the command and before the folder.
    if (includeCorrect)
        arguments.insert(1, u"--include-correct"_s);
    const CliRun rename = runCli(arguments);
    QCOMPARE(rename.exitCode, 0);
    // These two checks make sure that the rename did something. If it had changed nothing, the
    // comparison after the undo would hold without proving anything.
    QVERIFY(!rename.json()[u"renamed"_s].toArray().isEmpty());
    QVERIFY(nativeContents(tree.nativePath("tree")) != before);
    const QByteArray report = writeReport(tree, "report.json", rename.out);

    const CliRun undo = runCli({u"undo"_s, u"--json"_s, QFile::decodeName(report)});
    QCOMPARE(undo.exitCode, 0);
    QCOMPARE(nativeContents(tree.nativePath("tree")), before);
    QCOMPARE(undo.json()[u"renamed"_s].toArray().size(),
             rename.json()[u"renamed"_s].toArray().size());
    QCOMPARE(undo.json()[u"refused"_s].toArray(), QJsonArray{});

    // The undo's report has the rename's shape: taking it back renames again, the same way.
    const QByteArray undoReport = writeReport(tree, "undo.json", undo.out);
    QCOMPARE(runCli({u"undo"_s, QFile::decodeName(undoReport)}).exitCode, 0);
    // The first report works a second time because undoing the undo put the repaired names back in
    // place.
    const CliRun again = runCli({u"undo"_s, QFile::decodeName(report)});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(nativeContents(tree.nativePath("tree")), before);
}

// Four renamed files meet different fates before the undo. The two that still match the report get
// their old names back; the other two are refused and stay as the user left them.
void TestCliUndo::undoLeavesWhatChangedSince()
{
    TreeFixture tree;
    tree.makeFolder("tree");
    tree.makeFile("tree/k¯kken.doc", "kitchen");
    tree.makeFile("tree/CafÈ.doc", "cafe");
    tree.makeFile("tree/Sm¯r.doc", "butter");
    tree.makeFile("tree/ÿl.doc", "beer");
    const CliRun rename = runCli({u"rename"_s, u"--json"_s, tree.path("tree")});
    QCOMPARE(rename.exitCode, 0);
    // The user mends one by hand, deletes one, and puts a newcomer where another was.
    QVERIFY(QFile::rename(tree.path("tree/køkken.doc"), tree.path("tree/Kitchen.doc")));
    QVERIFY(QFile::remove(tree.path("tree/Café.doc")));
    // The name matches the report but the file is a new one. The undo must not give it the old
    // name, and it reports the original as gone.
    tree.makeFile("tree/Café.doc", "newcomer");
    // The folder moved since: FOLDER says where it is now.
    QVERIFY(QFile::rename(tree.path("tree"), tree.path("moved")));
    const QByteArray report = writeReport(tree, "report.json", rename.out);

    const CliRun undo =
        runCli({u"undo"_s, u"--json"_s, QFile::decodeName(report), tree.path("moved")});
    // Exit code 4 says that the undo ran but refused some items.
    QCOMPARE(undo.exitCode, 4);
    QCOMPARE(nativeContents(tree.nativePath("moved")),
             (QByteArrayList{"Café.doc: newcomer", "Kitchen.doc: kitchen", "Sm¯r.doc: butter",
                             "ÿl.doc: beer"}));
    QStringList refused;
    for (const QJsonValue& item : undo.json()[u"refused"_s].toArray())
        refused << item[u"path"_s].toString() + u": "_s + item[u"reason"_s].toString();
    // Sorted so that the test does not depend on the order in which items are refused.
    refused.sort();
    QCOMPARE(refused, (QStringList{u"Café.doc: It is no longer there."_s,
                                   u"køkken.doc: It has been renamed again since; that name is "
                                   u"kept."_s}));
    // The folder in the new report is the one given on the command line, not the one the rename's
    // report recorded.
    QCOMPARE(undo.json()[u"folder"_s].toString(),
             QFileInfo(tree.path("moved")).canonicalFilePath());
}

void TestCliUndo::interruptedRunReportsWhatItDidAndUndoes_data()
{
    QTest::addColumn<int>("signal"); // 0: none, the run runs out of memory part way
    QTest::addColumn<QString>("reason");
    QTest::newRow("SIGINT") << int(SIGINT) << u"interrupted"_s;
    QTest::newRow("SIGTERM") << int(SIGTERM) << u"interrupted"_s;
    QTest::newRow("SIGHUP") << int(SIGHUP) << u"interrupted"_s;
    QTest::newRow("SIGQUIT") << int(SIGQUIT) << u"interrupted"_s;
    QTest::newRow("out of memory") << 0 << u"out of memory"_s;
}

// A run that is stopped part way must still print a complete report of what it did, and that
// report must be enough to undo it.
void TestCliUndo::interruptedRunReportsWhatItDidAndUndoes()
{
    QFETCH(int, signal);
    QFETCH(QString, reason);
    TreeFixture tree;
    tree.makeFolder("tree");
    // 40 folders with one file each make 80 names to repair, enough for the run to be caught in
    // the middle.
    for (int i = 0; i < 40; ++i)
        tree.makeFile("tree/ÿvelse " + QByteArray::number(i) + "/k¯kken.doc", "kitchen");
    const QByteArrayList before = nativeContents(tree.nativePath("tree"));

    // Started directly and not through runCli, because the test has to look at the tree and send a
    // signal while the program is still running.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Slows the run down so that the test can see the first renamed folder and act before the last
    // one is done.
    environment.insert(u"NAMEMENDER_TEST_STEP_DELAY_MS"_s, u"20"_s);
    if (signal == 0)
        environment.insert(u"NAMEMENDER_TEST_OUT_OF_MEMORY_AT_STEP"_s, u"30"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NAMEMENDER_CLI), {u"rename"_s, u"--json"_s, tree.path("tree")});
    QVERIFY(process.waitForStarted());
    // Interrupted once it has renamed some and before it is done.
    QTRY_VERIFY_WITH_TIMEOUT(tree.exists("tree/Øvelse 0"), 20000);
    if (signal != 0)
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(20000));
    // A signal's default action would end the process and give CrashExit. NormalExit shows that
    // the program handled the signal and left by itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray out = process.readAllStandardOutput();
    const QJsonObject report = QJsonDocument::fromJson(out).object();
    // The whole object is compared, so the error holds the reason and no path: no single item is
    // to blame.
    QCOMPARE(report[u"error"_s].toObject(), (QJsonObject{{u"reason"_s, reason}}));
    // A rename that runs to its end has an "after" member; a stopped one leaves it out.
    QVERIFY(!report.contains(u"after"_s));
    const qsizetype renamed = report[u"renamed"_s].toArray().size();
    // The bounds show that the run really stopped in the middle: more than nothing, and fewer than
    // the 80 names there were.
    QVERIFY2(renamed > 0 && renamed < 80, out);
    QVERIFY(tree.exists("tree/ÿvelse 39/k¯kken.doc") || tree.exists("tree/ÿvelse 39"));

    const QByteArray file = writeReport(tree, "report.json", out);
    const CliRun undo = runCli({u"undo"_s, QFile::decodeName(file)});
    QCOMPARE(undo.exitCode, 0);
    // The full original tree is back, so the report left out nothing that had been renamed before
    // the stop.
    QCOMPARE(nativeContents(tree.nativePath("tree")), before);
}

void TestCliUndo::killedRunIsTakenBackFromItsReportFile_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("killed part way") << true;
    // The counterpart to the killed run: a report file written to its end must be just as good for
    // an undo.
    QTest::newRow("to its end") << false;
}

// Nothing a killed run did is lost: its report file tells it, and undo takes it back exactly.
void TestCliUndo::killedRunIsTakenBackFromItsReportFile()
{
    QFETCH(bool, killed);
    TreeFixture tree;
    tree.makeFolder("tree");
    for (int i = 0; i < 40; ++i)
        tree.makeFile("tree/ÿvelse " + QByteArray::number(i) + "/k¯kken.doc", "kitchen");
    tree.makeFile("tree/Cafe\xcc\x81 \xc3\x88.doc"); // decomposed: its line carries the bytes
    const QByteArrayList before = nativeContents(tree.nativePath("tree"));
    // Kept outside "tree", so the report is neither scanned by the rename nor listed in the
    // snapshots.
    const QString report = tree.path("report.lines");

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the run that is to be killed needs slowing down; the other one goes at full speed.
    if (killed)
        environment.insert(u"NAMEMENDER_TEST_STEP_DELAY_MS"_s, u"20"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NAMEMENDER_CLI),
                  {u"rename"_s, u"--report"_s, report, tree.path("tree")});
    QVERIFY(process.waitForStarted());
    if (killed) {
        QTRY_VERIFY_WITH_TIMEOUT(tree.exists("tree/Øvelse 3"), 20000);
        // On Unix this sends SIGKILL, which a process cannot catch. It gets no chance to finish
        // its report, so whatever undo needs must be in the file already.
        process.kill();
    }
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);
    // Something must have been renamed, or the undo would have nothing to prove.
    QVERIFY(nativeContents(tree.nativePath("tree")) != before);

    // No folder is given, so undo has to learn it from the report file, even from one that breaks
    // off.
    const CliRun undo = runCli({u"undo"_s, u"--json"_s, report});
    QVERIFY2(undo.exitCode == 0, undo.err);
    // An empty list means that the report and the tree agree right up to the moment of the kill.
    QCOMPARE(undo.json()[u"refused"_s].toArray(), QJsonArray{});
    QCOMPARE(nativeContents(tree.nativePath("tree")), before);
}

void TestCliUndo::outcomesAreOneObject_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // The exact set of top-level keys. One too many fails as much as one missing.
    QTest::addColumn<QStringList>("members");

    QTest::newRow("renamed") << QStringList{u"rename"_s, u"@/mixed"_s} << 0
                             << QStringList{u"folder"_s, u"renamed"_s, u"refused"_s, u"skipped"_s,
                                            u"after"_s};
    // The folder holds only a name that looks correct, so without --include-correct there is
    // nothing to do. That has its own exit code, 3.
    QTest::newRow("declined") << QStringList{u"rename"_s, u"@/correct"_s} << 3
                              << QStringList{u"folder"_s, u"declined"_s, u"after"_s};
    QTest::newRow("no folder") << QStringList{u"rename"_s, u"@/missing"_s} << 1
                               << QStringList{u"error"_s};
    QTest::newRow("scan of no folder")
        << QStringList{u"scan"_s, u"@/missing"_s} << 1 << QStringList{u"error"_s};
    QTest::newRow("unreadable report")
        << QStringList{u"undo"_s, u"@/missing.json"_s} << 1 << QStringList{u"error"_s};
    QTest::newRow("malformed report")
        << QStringList{u"undo"_s, u"@/mixed/plain.txt"_s} << 1 << QStringList{u"error"_s};
    // An empty report is a success with the full set of members. The folder on the command line
    // replaces the report's /nowhere, which does not exist.
    QTest::newRow("undo") << QStringList{u"undo"_s, u"@/empty.json"_s, u"@/mixed"_s} << 0
                          << QStringList{u"folder"_s, u"renamed"_s, u"refused"_s, u"skipped"_s,
                                         u"after"_s};
}

// "@" stands for the fixture's folder.
void TestCliUndo::outcomesAreOneObject()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, members);
    TreeFixture tree;
    tree.makeFile("mixed/k¯kken.doc");
    tree.makeFile("mixed/bør.doc");
    tree.makeFile("mixed/plain.txt", "not { json");
    tree.makeFile("correct/Smørrebrød.doc");
    writeReport(tree, "empty.json", R"({"folder": "/nowhere", "renamed": []})");
    for (QString& argument : arguments)
        argument.replace(u"@"_s, tree.root());
    // Added here and not in the table, because it belongs to every row. Index 1 is right after the
    // command.
    arguments.insert(1, u"--json"_s);

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    // The parser rejects anything that follows the document, so this also shows that no stray text
    // is mixed into standard output.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    QStringList keys = document.object().keys();
    keys.sort();
    // The keys are compared as a set; the table lists them in a readable order, not a sorted one.
    members.sort();
    QCOMPARE(keys, members);
    if (exitCode == 1) {
        QVERIFY(!document[u"error"_s][u"reason"_s].toString().isEmpty());
        QVERIFY(!run.err.isEmpty()); // the message for a person stays
    }
    if (qstrcmp(QTest::currentDataTag(), "renamed") == 0) {
        // bør.doc is correct and would turn into b¿r.doc, so it is skipped and listed with that
        // name. plain.txt has nothing to repair and is not mentioned.
        QCOMPARE(document[u"skipped"_s].toArray(),
                 (QJsonArray{QJsonObject{{u"path"_s, u"bør.doc"_s},
                                         {u"name"_s, u"bør.doc"_s},
                                         {u"repaired"_s, u"b¿r.doc"_s}}}));
        QVERIFY2(run.err.contains("1 name looks correct already and was left alone; "
                                  "--include-correct renames it"),
                 run.err);
        const QJsonObject renamed = document[u"renamed"_s][0].toObject();
        QCOMPARE(renamed[u"previousName"_s].toString(), u"k¯kken.doc"_s);
        // The id carries the file's inode as a JSON number, not as text. The reports with bad
        // entries below include one where it is text.
        QVERIFY(renamed[u"id"_s][u"ino"_s].toInteger() > 0);
    }
}

void TestCliUndo::hostileReportsChangeNothingOutside_data()
{
    QTest::addColumn<QByteArray>("renamed");
    QTest::addColumn<int>("exitCode");

    // Wraps the members as a list with one object. A row can still hold two entries by closing the
    // first object and opening a second inside its text.
    const auto entry = [](const char* members) { return QByteArray("[{") + members + "}]"; };
    // Undo renames "name" back to "previousName" in the folder that "path" leads to. Here that
    // would turn outside/x into outside/victim. Exit code 1 means that the report is refused as a
    // whole.
    QTest::newRow("../")
        << entry(R"("path": "../outside/victim", "previousName": "victim", "name": "x")") << 1;
    QTest::newRow("absolute path")
        << entry(R"("path": "/@/outside/victim", "previousName": "victim", "name": "x")") << 1;
    QTest::newRow("name with /")
        << entry(R"("path": "y", "previousName": "y", "name": "../outside/x")") << 1;
    QTest::newRow("previous name with /")
        << entry(R"("path": "../outside/victim", "previousName": "../outside/victim", "name": "y")")
        << 1;
    // The plain name is harmless, but the percent-encoded bytes decode to ../outside/x. The check
    // has to look at the decoded name.
    QTest::newRow("encoded slash")
        << entry(
               R"("path": "y", "previousName": "y", "name": "x", "nameBytes": "..%2Foutside%2Fx")")
        << 1;
    // %00 decodes to a zero byte, at which system calls would end the name, so the file they act
    // on would not be the one the report names.
    QTest::newRow("NUL") << entry(R"("path": "y", "previousName": "y", "nameBytes": "x%00")") << 1;
    QTest::newRow("dot") << entry(R"("path": "./y", "previousName": "y", "name": "x")") << 1;
    QTest::newRow("not a list") << QByteArray(R"({"path": "y"})") << 1;
    QTest::newRow("inode not a number")
        << entry(R"("path": "y", "previousName": "y", "name": "x", "id": {"ino": "1"})") << 1;
    // Well formed, but the way leads through a link out of the folder.
    QTest::newRow("link in place of a folder")
        << entry(R"("path": "link/victim", "previousName": "victim", "name": "x")") << 4;
    // The second entry asks for link2 to become link, the very name the first entry has to pass
    // through. Whatever order the entries are taken in, neither may be carried out.
    QTest::newRow("link given back a name")
        << entry(R"("path": "link/victim", "previousName": "victim", "name": "x"},
                 {"path": "link", "previousName": "link", "name": "link2")")
        << 4;
}

void TestCliUndo::hostileReportsChangeNothingOutside()
{
    QFETCH(QByteArray, renamed);
    QFETCH(int, exitCode);
    TreeFixture tree;
    // outside/x and folder/y are real files, so the entries above name something that could be
    // renamed. Without them an undo would change nothing for lack of a source.
    tree.makeFile("outside/x", "outside");
    tree.makeFile("outside/y", "outside");
    tree.makeFile("folder/y", "inside");
    tree.makeLink("folder/link", tree.nativePath("outside"));
    tree.makeLink("folder/link2", tree.nativePath("outside"));
    const QByteArrayList outside = nativeContents(tree.nativePath("outside"));
    const QByteArrayList inside = nativeContents(tree.nativePath("folder"));
    // Turns the "/@" of the absolute-path row into the fixture's real root, so that the path leads
    // to an existing folder. The other rows do not contain it.
    renamed.replace("/@", tree.nativePath());
    const QByteArray report = writeReport(tree, "report.json",
                                          R"({"folder": ")" + tree.nativePath("folder") +
                                              R"(", "renamed": )" + renamed + "}");

    const CliRun run = runCli({u"undo"_s, u"--json"_s, QFile::decodeName(report)});
    QCOMPARE(run.exitCode, exitCode);
    // A report refused as a whole gives an "error"; a well-formed one whose items are turned down
    // gives a list of "refused".
    QVERIFY(run.json().contains(exitCode == 1 ? u"error"_s : u"refused"_s));
    QCOMPARE(nativeContents(tree.nativePath("outside")), outside);
    // The folder itself must be unchanged too. Its snapshot lists the links with their targets, so
    // a renamed or replaced link would show.
    QCOMPARE(nativeContents(tree.nativePath("folder")), inside);
}

// A file far bigger than any report is not read, and says why.
void TestCliUndo::reportBeyondTheSizeLimitIsNotRead()
{
    // The report starts with an entry that fits the tree: read and obeyed, it would rename
    // køkken.doc back to k¯kken.doc. The unchanged name at the end therefore shows that it was not
    // carried out.
    TreeFixture tree;
    tree.makeFile("tree/køkken.doc");
    const QByteArray report = writeReport(
        tree, "huge.json",
        R"({"folder": "", "renamed": [{"path": "k¯kken.doc", "previousName": "k¯kken.doc", )"
        R"("name": "køkken.doc"}]})");
    QFile file(QFile::decodeName(report));
    // 257 << 20 is 269,484,032 bytes, which is 257 MiB and so one MiB beyond the limit named in
    // the message.
    QVERIFY(file.resize(qint64(257) << 20)); // sparse: padded with zero bytes
    const CliRun run = runCli({u"undo"_s, QFile::decodeName(report), tree.path("tree")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Larger than 256 MiB"), run.err);
    QVERIFY(tree.exists("tree/køkken.doc"));
}

QTEST_GUILESS_MAIN(TestCliUndo)
#include "tst_cli_undo.moc"
