// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_cli.h"
#include "support/tree_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the command line with runCli on small folder trees built by TreeFixture and checks what a
// scan tells its caller: the exit code, the JSON or text on standard output, and the message on
// standard error. Test methods build their own tree, so none depends on what another left behind.
// The two _data methods fill tables that Qt Test feeds row by row to the method of the same name.
// JSON output is parsed before it is compared, while text output is searched for exact lines.
class TestCliScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Root reads a folder whatever its mode, so the rows below that expect "Permission denied"
    // could not hold for a root process.
    void initTestCase() { giveUpRoot(); }

    void scanPrintsJson();
    void bigListPrintsWhole();
    void scanPrintsTextForAPerson();
    void scanChangesNothing();
    void textsFollowTheUsersLanguage();
    void exitStatus_data();
    void exitStatus();
    void errorGivesThePathsBytes_data();
    void errorGivesThePathsBytes();
};

void TestCliScan::scanPrintsJson()
{
    TreeFixture tree;
    tree.makeFile("≈rsplan/k¯kken.doc");
    tree.makeFile("readme.txt");
    tree.makeFolder("week/images");
    tree.makeFolder("week 2/images");
    // The quote, backslash and tab must be escaped in JSON. Parsing the output has to give them
    // back unchanged, which the check of rows[1] proves.
    tree.makeFile("quote \" back\\slash \t tab ¯");

    const CliRun run = runCli({u"scan"_s, u"--json"_s, tree.root()});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject scan = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    // The program reports the folder with links resolved, so the fixture's root has to be made
    // canonical before the two can be equal.
    QCOMPARE(scan[u"folder"_s].toString(), QFileInfo(tree.root()).canonicalFilePath());
    const QJsonArray rows = scan[u"rows"_s].toArray();
    // Two damaged files and one damaged folder give three rows. readme.txt and the week folders
    // have nothing to repair and give none.
    QCOMPARE(rows.size(), 3);
    // The damage is Mac Roman text whose bytes were meant as Windows-1252: ¯ is byte F8 in Mac
    // Roman, and F8 is ø in Windows-1252. The path keeps the folder's damaged name, because that
    // is what is on disk.
    QCOMPARE(rows[0].toObject(), (QJsonObject{{u"name"_s, u"k¯kken.doc"_s},
                                              {u"repaired"_s, u"køkken.doc"_s},
                                              {u"path"_s, u"≈rsplan/k¯kken.doc"_s},
                                              {u"looksCorrect"_s, false},
                                              {u"conflict"_s, false},
                                              {u"damage"_s, u"mac-roman"_s}}));
    QCOMPARE(rows[1].toObject()[u"repaired"_s].toString(), u"quote \" back\\slash \t tab ø"_s);
    // The folder's own row comes after the row of the file inside it.
    QCOMPARE(rows[2].toObject()[u"path"_s].toString(), u"≈rsplan"_s);
    // One character in each damaged name: ≈ in the folder, ¯ in k¯kken.doc and ¯ in the quoted
    // name.
    QCOMPARE(scan[u"charactersToBeCorrected"_s].toInt(), 3);
    QCOMPARE(scan[u"charactersAlreadyCorrected"_s].toInt(), 0);
    QCOMPARE(scan[u"looksAlreadyRepaired"_s].toBool(), false);
    // Paths are ordered folder by folder, "week" before "week 2". Comparing the whole strings byte
    // by byte would turn them round, since a space (0x20) sorts before a slash (0x2F).
    QCOMPARE(scan[u"emptyImagesFolders"_s].toArray(),
             (QJsonArray{u"week/images"_s, u"week 2/images"_s}));
    QCOMPARE(scan[u"label"_s].toString(), u"2 empty \u201Cimages\u201C folders"_s);
}

// A big list is written in pieces, every other one by a second thread: the pieces join into one
// valid document, every row once, in the list's order.
void TestCliScan::bigListPrintsWhole()
{
    TreeFixture tree;
    const QByteArrayList folders{"a", "b", "c", "d", "e", "f", "g"};
    for (const QByteArray& folder : folders) {
        // Seven folders of 100 files give 700 rows. The numbers are padded to three digits so that
        // their text order is also their numeric order.
        for (int i = 0; i < 100; ++i)
            tree.makeFile(folder + "/k¯kken " + QByteArray::number(i).rightJustified(3, '0') +
                          ".doc");
    }
    QStringList expected;
    // The loops are nested the other way round from those that made the files: rows go by file
    // name first and by folder second, so a/k¯kken 000.doc is followed by b/k¯kken 000.doc, not by
    // a/k¯kken 001.doc.
    for (int i = 0; i < 100; ++i) {
        for (const QByteArray& folder : folders)
            expected << QString::fromLatin1(folder) + u"/k¯kken "_s +
                            QString::number(i).rightJustified(3, u'0') + u".doc"_s;
    }

    const CliRun run = runCli({u"scan"_s, u"--json"_s, tree.root()});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject scan = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList paths;
    for (const QJsonValue& row : scan[u"rows"_s].toArray())
        paths << row.toObject()[u"path"_s].toString();
    // Comparing the complete lists catches a lost, doubled or misplaced row at any joint between
    // pieces.
    QCOMPARE(paths, expected);
}

void TestCliScan::scanPrintsTextForAPerson()
{
    TreeFixture tree;
    // This name is correct already. Repairing it as if it were damaged would spoil it: ø is byte
    // BF in Mac Roman, and BF is ¿ in Windows-1252.
    tree.makeFile("sub/køkken.doc");
    const CliRun run = runCli({u"scan"_s, tree.root()});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    // A flagged row says why a rename leaves it, and the count tells what a rename would do.
    QVERIFY2(text.contains(u"sub/køkken.doc → k¿kken.doc  [¿ stands where a letter belongs in the new name]\n"_s),
             run.out);
    QVERIFY2(text.contains(u"\n0 to rename, 1 flagged and left as they are\n"_s), run.out);
    QVERIFY2(text.contains(u"Rename?"_s), run.out); // the names look repaired already
    QVERIFY2(text.contains(u"No empty \u201Cimages\u201C folders"_s), run.out);

    // With one damaged name beside the correct one, the same scan now counts 1 to rename and still
    // 1 flagged. The damaged row carries no remark after its new name.
    tree.makeFile("Fors¯g.doc");
    const QString both = QString::fromUtf8(runCli({u"scan"_s, tree.root()}).out);
    QVERIFY2(both.contains(u"  Fors¯g.doc → Forsøg.doc\n"_s), qPrintable(both));
    QVERIFY2(both.contains(u"\n1 to rename, 1 flagged and left as they are\n"_s), qPrintable(both));
}

void TestCliScan::scanChangesNothing()
{
    TreeFixture tree;
    tree.makeFile("k¯kken.doc");
    tree.makeFolder("images");
    // The tree holds both things a scan reports on, a damaged name and an empty images folder, so
    // either would show an unwanted change.
    QCOMPARE(runCli({u"scan"_s, tree.root()}).exitCode, 0);
    QVERIFY(tree.exists("k¯kken.doc"));
    QVERIFY(tree.exists("images"));
}

void TestCliScan::textsFollowTheUsersLanguage()
{
    TreeFixture tree;
    // The tree is empty, so the label is the text for no folders found. With the Danish locale it
    // comes out in Danish, quotation marks included, even in JSON.
    const CliRun run = runCli({u"scan"_s, u"--json"_s, tree.root()}, u"da_DK.UTF-8"_s);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.json()[u"label"_s].toString(), u"Ingen tomme »images«-mapper"_s);
}

void TestCliScan::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // A piece of text that standard error must contain, not the whole message.
    QTest::addColumn<QString>("message");

    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << QString();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0 << QString();
    QTest::newRow("missing folder")
        << QStringList{u"scan"_s, u"@/missing"_s} << 1 << u"No such file or directory"_s;
    QTest::newRow("a file") << QStringList{u"scan"_s, u"@/file.txt"_s} << 1 << u"Not a folder"_s;
    QTest::newRow("unreadable root")
        << QStringList{u"scan"_s, u"@/locked"_s} << 1 << u"Permission denied"_s;
    // One folder that cannot be read fails the scan of the whole tree, and the message names that
    // folder rather than the root.
    QTest::newRow("unreadable subfolder")
        << QStringList{u"scan"_s, u"@"_s} << 1 << u"locked: Permission denied"_s;
    // From here on the command line itself is wrong, which gives 2. Failures met while reading a
    // folder give 1.
    QTest::newRow("no command") << QStringList{} << 2 << u"No command"_s;
    QTest::newRow("unknown command") << QStringList{u"fix"_s, u"@"_s} << 2 << u"fix"_s;
    QTest::newRow("no folder") << QStringList{u"scan"_s} << 2 << u"one folder"_s;
    QTest::newRow("two folders") << QStringList{u"scan"_s, u"@"_s, u"@"_s} << 2 << u"one folder"_s;
    QTest::newRow("unknown option") << QStringList{u"scan"_s, u"--jsn"_s, u"@"_s} << 2 << u"jsn"_s;
}

// "@" in an argument stands for the fixture's folder.
void TestCliScan::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    TreeFixture tree;
    tree.makeFile("file.txt");
    // The folder is filled before it is locked, since a folder that denies access may not take new
    // files.
    tree.makeFile("locked/CafÈ.doc");
    tree.lockFolder("locked");
    for (QString& argument : arguments)
        argument.replace(u"@"_s, tree.root());

    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    if (exitCode == 0)
        QVERIFY(!run.out.isEmpty());
}

void TestCliScan::errorGivesThePathsBytes_data()
{
    QTest::addColumn<QByteArray>("name"); // of the folder that cannot be read
    QTest::addColumn<bool>("bytesGiven");
    QTest::newRow("UTF-8") << QByteArray("locked \xC3\xB8") << false;
    // A lone F8 is not valid UTF-8, so the decoded path cannot be turned back into the byte on
    // disk and the error has to carry pathBytes as well.
    QTest::newRow("Windows-1252 bytes") << QByteArray("locked \xF8") << true;
    // The text as read is decomposed too, and gives its bytes back.
    QTest::newRow("decomposed") << QByteArray("locked o\xCC\x88") << false;
}

// A script gets the bytes of the path a failure names wherever its text does not give them back.
void TestCliScan::errorGivesThePathsBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, bytesGiven);
    TreeFixture tree;
    tree.makeFile(name + "/CafÈ.doc");
    tree.lockFolder(name);

    const CliRun run = runCli({u"scan"_s, u"--json"_s, tree.root()});
    QCOMPARE(run.exitCode, 1);
    const QJsonObject error = QJsonDocument::fromJson(run.out).object()[u"error"_s].toObject();
    QCOMPARE(error[u"reason"_s].toString(), u"Permission denied"_s);
    QCOMPARE(error.contains(u"pathBytes"_s), bytesGiven);
    // pathBytes is percent-encoded, so %F8 stands for the single byte F8. Without it the text
    // path, encoded as UTF-8, must already equal the path on disk.
    const QByteArray bytes =
        bytesGiven ? QByteArray::fromPercentEncoding(error[u"pathBytes"_s].toString().toLatin1())
                   : error[u"path"_s].toString().toUtf8();
    QCOMPARE(bytes, tree.nativePath(name));
}

QTEST_GUILESS_MAIN(TestCliScan)
#include "tst_cli_scan.moc"
