// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_cli.h"
#include "support/zip_fixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the unpack command on zip files made in a temporary folder and checks what lands on disk
// and what is reported. zipIn builds the archive that two of the tests share; it holds a file, an
// empty folder and an entry that points outside. The third test uses a file that is no archive.
// The folders are removed together with their QTemporaryDir, so a test must keep that object alive
// while it looks at the results.
class TestCliUnpack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unpacksThenPrintsTheScan();
    void unpacksIntoTheFolderGiven();
    void failureWritesNothing();

private:
    QString zipIn(const QTemporaryDir& dir)
    {
        // Canonical, because the test compares the reported folder, built from the same canonical
        // path, as an exact string.
        const QString zip = QFileInfo(dir.path()).canonicalFilePath() + u"/Årsplan.zip"_s;
        {
            // The block ends the fixture's life before the file is marked below, so the two do not
            // work on the archive at the same time.
            ZipFixture fixture(QFile::encodeName(zip));
            // The names are raw Windows-1252 bytes, F8 for ø. The literals are split because a
            // following d would be read as part of the hex escape.
            fixture.addFile("F\xf8"
                            "dselsdag/Sm\xf8rrebr\xf8"
                            "d.pdf",
                            "pdf");
            fixture.addFolder("F\xf8"
                              "dselsdag/images/");
            fixture.addFile("../outside.txt", "evil");
        }
        ZipFixture::markMadeOnWindows(QFile::encodeName(zip));
        return zip;
    }
};

void TestCliUnpack::unpacksThenPrintsTheScan()
{
    const QTemporaryDir dir;
    const QString zip = zipIn(dir);
    const CliRun run = runCli({u"unpack"_s, u"--json"_s, zip});
    // One refused entry does not stop the others: they are unpacked, and the exit code is 4.
    QCOMPARE(run.exitCode, 4); // an entry was refused
    const QJsonObject json = run.json();
    const QString folder = QFileInfo(dir.path()).canonicalFilePath() + u"/Årsplan"_s;
    QCOMPARE(json["folder"_L1].toString(), folder);
    QCOMPARE(json["files"_L1].toInt(), 1);
    // Fødselsdag and the images folder in it; the folder named after the zip is not counted.
    QCOMPARE(json["folders"_L1].toInt(), 2);
    const QJsonArray refused = json["refused"_L1].toArray();
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused[0]["path"_L1].toString(), u"../outside.txt"_s);
    QVERIFY(!refused[0]["reason"_L1].toString().isEmpty());
    QVERIFY(QFileInfo::exists(folder + u"/Fødselsdag/Smørrebrød.pdf"_s));
    const QJsonObject after = json["after"_L1].toObject();
    QCOMPARE(after["folder"_L1].toString(), folder);
    QCOMPARE(after["emptyImagesFolders"_L1].toArray(), QJsonArray{u"Fødselsdag/images"_s});
    QVERIFY(!QFileInfo::exists(dir.path() + u"/outside.txt"_s));
}

void TestCliUnpack::unpacksIntoTheFolderGiven()
{
    const QTemporaryDir dir;
    const QString zip = zipIn(dir);
    const QString elsewhere = dir.path() + u"/elsewhere"_s;
    QVERIFY(QDir().mkpath(elsewhere));
    const CliRun run = runCli({u"unpack"_s, zip, elsewhere});
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.out.contains("(files: 1, folders: 2)"), run.out.constData());
    QVERIFY(run.out.contains("../outside.txt"));
    // The folder given is not filled directly: a folder named after the zip is made inside it.
    QVERIFY(QFileInfo::exists(elsewhere + u"/Årsplan/Fødselsdag/Smørrebrød.pdf"_s));
}

void TestCliUnpack::failureWritesNothing()
{
    const QTemporaryDir dir;
    const QString zip = dir.path() + u"/Export.zip"_s;
    ZipFixture::write(QFile::encodeName(zip), "not a zip at all");
    const CliRun run = runCli({u"unpack"_s, u"--json"_s, zip});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.json()["error"_L1].toObject()["reason"_L1].toString().contains("not a zip"_L1));
    // The zip is the sole entry left, so the failure left behind neither an Export folder nor a
    // temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"Export.zip"_s});
}

QTEST_GUILESS_MAIN(TestCliUnpack)
#include "tst_cli_unpack.moc"
