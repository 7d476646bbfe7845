#include "support/run_cli.h"
#include "support/tree_fixture.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList entriesOf(const TreeFixture& tree, const QByteArray& relative = {})
{
    QStringList names =
        QDir(tree.path(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

class TestCliRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
};

void TestCliRuns::renamePrintsJson()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/k¯kken.doc", "kitchen");
    tree.makeFile("readme.txt");
    const CliRun run = runCli({u"rename"_s, u"--json"_s, tree.root()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = run.json();

    // In list order, each where it was before the run.
    QCOMPARE(
        report[u"renamed"_s].toArray(),
        (QJsonArray{QJsonObject{{u"path"_s, u"≈rsplan/k¯kken.doc"_s}, {u"name"_s, u"køkken.doc"_s}},
                    QJsonObject{{u"path"_s, u"≈rsplan"_s}, {u"name"_s, u"Årsplan"_s}}}));
    QCOMPARE(report[u"refused"_s].toArray(), QJsonArray{});
    const QJsonObject after = report[u"after"_s].toObject();
    QCOMPARE(after[u"rows"_s].toArray().size(), 1);
    QCOMPARE(after[u"rows"_s].toArray()[0].toObject()[u"path"_s].toString(),
             u"Årsplan/køkken.doc"_s);
    QCOMPARE(after[u"looksAlreadyRepaired"_s].toBool(), true);
    QCOMPARE(entriesOf(tree, "Årsplan"), QStringList{u"køkken.doc"_s});
}

void TestCliRuns::renameReportsRefusals()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan", "garbled");
    tree.makeFile("Årsplan", "taken"); // the repair leaves "Å" alone, so this is not renamed
    tree.makeFile(QByteArray("Ä").repeated(100), "long"); // its hundred "Ä" make it look repaired
    tree.makeFile("CafÈ.doc");
    const CliRun run = runCli({u"rename"_s, u"--json"_s, u"--force"_s, tree.root()});
    QCOMPARE(run.exitCode, 4);
    const QJsonObject report = run.json();
    QCOMPARE(report[u"renamed"_s].toArray().size(), 1);
    const QJsonArray refused = report[u"refused"_s].toArray();
    QCOMPARE(refused.size(), 2);
    QStringList lines;
    for (const QJsonValue& entry : refused)
        lines << entry[u"path"_s].toString().left(8) + u": "_s + entry[u"reason"_s].toString();
    lines.sort();
    QCOMPARE(lines,
             (QStringList{u"ÄÄÄÄÄÄÄÄ: The new name would be longer than the file system allows."_s,
                          u"≈rsplan: Another item in its folder already has the new name."_s}));
    QVERIFY(report.contains(u"after"_s));
    QCOMPARE(entriesOf(tree).size(), 4);
}

void TestCliRuns::renamePrintsTextForAPerson()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan");
    tree.makeFile("Årsplan");
    tree.makeFile("sub/k¯kken.doc");
    const CliRun run = runCli({u"rename"_s, tree.root()});
    QCOMPARE(run.exitCode, 4);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(u"Renamed 1 item:\n  sub/k¯kken.doc → køkken.doc\n"_s), run.out);
    QVERIFY2(text.contains(u"Could not rename 1 item:\n  ≈rsplan → Årsplan: Another item"_s),
             run.out);
    QVERIFY2(text.contains(u"sub/køkken.doc → k¿kken.doc"_s), run.out); // the scan after the run
}

void TestCliRuns::renameDeclinesWhenNamesLookRepaired_data()
{
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("exitCode");

    // Typical characters in the repaired names against those in the present names.
    const QByteArrayList threeAndThree{"k¯kken", "Sm¯rrebr¯d", "bør", "sø", "ø"};
    QTest::newRow("3 and 3: no warning") << threeAndThree << false << 0;
    QTest::newRow("3 and 4: declined") << threeAndThree + QByteArrayList{"øl"} << false << 3;
    QTest::newRow("3 and 4 with --force") << threeAndThree + QByteArrayList{"øl"} << true << 0;
    QTest::newRow("nothing to rename") << QByteArrayList{"plain"} << false << 0;
}

void TestCliRuns::renameDeclinesWhenNamesLookRepaired()
{
    QFETCH(QByteArrayList, names);
    QFETCH(bool, force);
    QFETCH(int, exitCode);
    TreeFixture tree;
    for (const QByteArray& name : names)
        tree.makeFile(name);
    QStringList arguments{u"rename"_s, tree.root()};
    if (force)
        arguments.insert(1, u"--force"_s);

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    const QStringList after = entriesOf(tree);
    if (exitCode == 3) {
        QVERIFY2(run.err.contains("Rename? It looks as if the file names are already corrected."),
                 run.err);
        QVERIFY(run.out.isEmpty());
        QStringList before;
        for (const QByteArray& name : names)
            before << QString::fromUtf8(name);
        before.sort();
        QCOMPARE(after, before);
    } else if (names.size() > 1) {
        QVERIFY2(after.contains(u"køkken"_s) && after.contains(u"s¿"_s),
                 qPrintable(after.join(u' ')));
    }
}

void TestCliRuns::deleteImagesPrintsJson()
{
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
    QVERIFY(tree.exists("week"));
    QVERIFY(tree.exists("full/images/photo.png"));
}

void TestCliRuns::deleteImagesReportsRefusals()
{
    TreeFixture tree;
    tree.makeFolder("locked/images");
    tree.makeFolder("open/images");
    QVERIFY(chmod(tree.nativePath("locked").constData(), 0555) == 0);
    const CliRun run = runCli({u"delete-images"_s, tree.root()});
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
    for (QString& argument : arguments)
        argument.replace(u"@"_s, tree.root());

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    QVERIFY(tree.exists("k¯kken.doc"));
    QVERIFY(tree.exists("images"));
}

QTEST_GUILESS_MAIN(TestCliRuns)
#include "tst_cli_runs.moc"
