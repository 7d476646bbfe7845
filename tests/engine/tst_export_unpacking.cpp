// SPDX-License-Identifier: GPL-3.0-or-later
// The export's zip unpacked into a new folder: names read as the zip says they were made, and
// nothing from an untrusted zip written anywhere but below the new folder. Every zip is made here.
#include "support/zip_fixture.h"

#include "engine/export_unpacking.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <sys/stat.h>

namespace {

using Names = ZipFixture::Names;

// Every item below folder, "/"-separated, folders with a "/" at the end, sorted.
QStringList treeOf(const QString& folder)
{
    QStringList items;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        items.append(QDir(folder).relativeFilePath(info.filePath()) +
                     (info.isDir() && !info.isSymLink() ? QStringLiteral("/") : QString()));
    }
    items.sort();
    return items;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A place to unpack into, inside a folder of its own, so that a test sees anything written
// beside or above the place too.
struct Place
{
    QTemporaryDir top;
    QString place;
    QByteArray zip;

    Place()
    {
        place = QFileInfo(top.path()).canonicalFilePath() + QStringLiteral("/place");
        QDir().mkpath(place);
        zip = QFile::encodeName(place + QStringLiteral("/Export.zip"));
    }
    QString unpacked() const { return place + QStringLiteral("/Export"); }
    // Only the zip and, when something was unpacked, its folder: nothing beside or above them.
    void checkNothingElseWritten(bool unpacked) const
    {
        QCOMPARE(QDir(top.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("place")});
        QStringList expected{QStringLiteral("Export.zip")};
        if (unpacked)
            expected.prepend(QStringLiteral("Export"));
        QCOMPARE(QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 expected);
    }
};

} // namespace

class TestExportUnpacking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsNamesAsTheZipMadeThem_data();
    void readsNamesAsTheZipMadeThem();
    void readsNamesWhateverTheLocale();
    void refusesEntriesThatWouldLeaveTheFolder_data();
    void refusesEntriesThatWouldLeaveTheFolder();
    void keepsTheFirstOfEqualNames();
    void caseTwinsFollowTheDisk();
    void refusesWholeZipsBeforeWriting_data();
    void refusesWholeZipsBeforeWriting();
    void cancelRemovesOnlyWhatItMade();
    void givesUsersPermissionsAndTheZipsTimes();
};

void TestExportUnpacking::readsNamesAsTheZipMadeThem_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("saysUtf8");
    QTest::addColumn<bool>("madeOnWindows");
    QTest::addColumn<QStringList>("tree");

    QTest::newRow("Windows-1252 from a Windows program")
        << QByteArray("Stra\xdf"
                      "e/\xd8re.txt")
        << false << true << QStringList{u"Straße/"_qs, u"Straße/Øre.txt"_qs};
    QTest::newRow("Windows-1252 from a Unix program")
        << QByteArray("\xc6lg \x80 \x93x\x94.txt") << false << false
        << QStringList{u"Ælg € “x”.txt"_qs};
    // Bytes that are UTF-8 too: without the mark they are Windows-1252 all the same.
    QTest::newRow("Windows-1252 that is valid UTF-8")
        << QByteArray("\xc3\xa9.txt") << false << true << QStringList{u"Ã©.txt"_qs};
    QTest::newRow("UTF-8 marked") << QByteArray("\xc3\x86lg/\xc3\xbc.txt") << true << false
                                  << QStringList{u"Ælg/"_qs, u"Ælg/ü.txt"_qs};
    QTest::newRow("UTF-8 decomposed, as a Mac writes it")
        << QByteArray("e\xcc\x81t\xc3\xa9.txt") << true << false
        << QStringList{QStringLiteral("\u00e9t\u00e9.txt")};
    QTest::newRow("Windows' backslashes")
        << QByteArray("Mappe\\Undermappe\\fil.txt") << false << true
        << QStringList{u"Mappe/"_qs, u"Mappe/Undermappe/"_qs, u"Mappe/Undermappe/fil.txt"_qs};
    QTest::newRow("dots and empty parts") << QByteArray("./a//b/./c.txt") << false << false
                                          << QStringList{u"a/"_qs, u"a/b/"_qs, u"a/b/c.txt"_qs};
}

void TestExportUnpacking::readsNamesAsTheZipMadeThem()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, saysUtf8);
    QFETCH(bool, madeOnWindows);
    QFETCH(QStringList, tree);
    const Place place;
    {
        ZipFixture zip(place.zip, saysUtf8 ? Names::Utf8 : Names::RawBytes);
        zip.addFile(name, "content");
    }
    if (madeOnWindows)
        ZipFixture::markMadeOnWindows(place.zip);

    const UnpackResult result = unpackExport(place.zip);
    QCOMPARE(QString::fromUtf8(result.folder), place.unpacked());
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(treeOf(place.unpacked()), tree);
    QCOMPARE(contentOf(place.unpacked() + u'/' + tree.last()), QByteArray("content"));
    place.checkNothingElseWritten(true);
}

// macOS starts an application from the Finder in the C locale, where libarchive would turn the
// names marked UTF-8 into question marks.
void TestExportUnpacking::readsNamesWhateverTheLocale()
{
    const Place place;
    {
        ZipFixture zip(place.zip, Names::Utf8);
        zip.addFile("\xc3\x86lg/\xc3\xbc.txt", "content");
    }
    struct InTheCLocale
    {
        const QByteArray before = setlocale(LC_CTYPE, nullptr);
        InTheCLocale() { setlocale(LC_CTYPE, "C"); }
        ~InTheCLocale() { setlocale(LC_CTYPE, before.constData()); }
    };
    UnpackResult result;
    {
        const InTheCLocale cLocale;
        result = unpackExport(place.zip);
    }
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(treeOf(place.unpacked()), (QStringList{u"Ælg/"_qs, u"Ælg/ü.txt"_qs}));
}

void TestExportUnpacking::refusesEntriesThatWouldLeaveTheFolder_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<UnpackRefusal>("reason");

    QTest::newRow("up") << QByteArray("../evil.txt") << false << u"../evil.txt"_qs
                        << UnpackRefusal::LeadsOutside;
    QTest::newRow("up from below") << QByteArray("a/../../evil.txt") << false
                                   << u"a/../../evil.txt"_qs << UnpackRefusal::LeadsOutside;
    QTest::newRow("up with backslashes")
        << QByteArray("..\\evil.txt") << false << u"../evil.txt"_qs << UnpackRefusal::LeadsOutside;
    QTest::newRow("absolute") << QByteArray("/tmp/evil.txt") << false << u"/tmp/evil.txt"_qs
                              << UnpackRefusal::AbsolutePath;
    QTest::newRow("drive") << QByteArray("C:\\evil.txt") << false << u"C:/evil.txt"_qs
                           << UnpackRefusal::DriveLetter;
    QTest::newRow("link out") << QByteArray("link") << true << u"link"_qs << UnpackRefusal::Link;
    QTest::newRow("undefined byte") << QByteArray("bad\x81.txt") << false
                                    << QStringLiteral("bad\ufffd.txt") << UnpackRefusal::NotText;
    QTest::newRow("control character") << QByteArray("bad\x01.txt") << false
                                       << QStringLiteral("bad\u0001.txt") << UnpackRefusal::NotText;
}

void TestExportUnpacking::refusesEntriesThatWouldLeaveTheFolder()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, link);
    QFETCH(QString, shown);
    QFETCH(UnpackRefusal, reason);
    const Place place;
    {
        ZipFixture zip(place.zip);
        zip.addFile("before.txt", "1");
        if (link)
            zip.addLink(name, "/etc");
        else
            zip.addFile(name, "evil");
        zip.addFile("after.txt", "2");
    }
    // Made on Windows, as the export is; a link only a Unix zip can tell (on Windows it is a file).
    if (!link)
        ZipFixture::markMadeOnWindows(place.zip);

    const UnpackResult result = unpackExport(place.zip);
    QCOMPARE(result.refused.size(), 1);
    QCOMPARE(result.refused.front().path, shown);
    QCOMPARE(result.refused.front().reason, reason);
    QCOMPARE(treeOf(place.unpacked()), (QStringList{u"after.txt"_qs, u"before.txt"_qs}));
    place.checkNothingElseWritten(true);
}

void TestExportUnpacking::keepsTheFirstOfEqualNames()
{
    const Place place;
    {
        ZipFixture zip(place.zip, Names::Utf8);
        zip.addFile("\xc3\xa9.txt", "composed");
        zip.addFile("e\xcc\x81.txt", "decomposed");
        zip.addFile("report", "a file");
        zip.addFile("report/inside.txt", "below a file");
        zip.addFile("d/x.txt", "in an implied folder");
        zip.addFolder("d/"); // the folder listed after its entries: still one folder
        zip.addFolder("d");  // and once more without the slash
    }
    const UnpackResult result = unpackExport(place.zip);
    QCOMPARE(treeOf(place.unpacked()),
             (QStringList{u"d/"_qs, u"d/x.txt"_qs, u"report"_qs, QStringLiteral("\u00e9.txt")}));
    QCOMPARE(contentOf(place.unpacked() + QStringLiteral("/\u00e9.txt")), QByteArray("composed"));
    QCOMPARE(result.refused.size(), 2);
    QCOMPARE(result.refused.at(0).path, QStringLiteral("\u00e9.txt"));
    QCOMPARE(result.refused.at(0).reason, UnpackRefusal::SameNameAsEarlier);
    QCOMPARE(result.refused.at(1).path, u"report/inside.txt"_qs);
    QCOMPARE(result.refused.at(1).reason, UnpackRefusal::InsideFile);
    QCOMPARE(result.files, 3);
    QCOMPARE(result.folders, 1);
}

// On a disk that ignores case (APFS and HFS+ as macOS formats them), two names that differ only in
// case are one: the first is kept. Elsewhere both are written.
void TestExportUnpacking::caseTwinsFollowTheDisk()
{
    const Place place;
    {
        ZipFixture zip(place.zip);
        zip.addFile("Noter.txt", "first");
        zip.addFile("NOTER.txt", "second");
    }
    const QString probe = place.place + u"/case probe"_qs;
    QVERIFY(QDir().mkdir(probe));
    const bool ignoresCase = QFileInfo::exists(probe.toUpper());
    QVERIFY(QDir().rmdir(probe));

    const UnpackResult result = unpackExport(place.zip);
    if (ignoresCase) {
        QCOMPARE(treeOf(place.unpacked()), QStringList{u"Noter.txt"_qs});
        QCOMPARE(result.refused.size(), 1);
        QCOMPARE(result.refused.front().path, u"NOTER.txt"_qs);
        QCOMPARE(result.refused.front().reason, UnpackRefusal::SameNameAsEarlier);
    } else {
        QCOMPARE(treeOf(place.unpacked()), (QStringList{u"NOTER.txt"_qs, u"Noter.txt"_qs}));
        QVERIFY(result.refused.isEmpty());
    }
    QCOMPARE(contentOf(place.unpacked() + u"/Noter.txt"_qs), QByteArray("first"));
}

void TestExportUnpacking::refusesWholeZipsBeforeWriting_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<UnpackFailure>("failure");
    QTest::newRow("truncated") << u"truncated"_qs << UnpackFailure::NotReadable;
    QTest::newRow("not a zip") << u"not a zip"_qs << UnpackFailure::NotReadable;
    QTest::newRow("sizes understated") << u"understated"_qs << UnpackFailure::NotReadable;
    QTest::newRow("bomb") << u"bomb"_qs << UnpackFailure::ExpandsTooFar;
}

void TestExportUnpacking::refusesWholeZipsBeforeWriting()
{
    QFETCH(QString, damage);
    QFETCH(UnpackFailure, failure);
    const Place place;
    {
        ZipFixture zip(place.zip, Names::RawBytes,
                       damage == u"understated" ? ZipFixture::Data::Stored
                                                : ZipFixture::Data::Deflated);
        if (damage == u"bomb") {
            zip.addZeros("zeros", qint64(20) << 20);
        } else {
            for (int i = 0; i < 20; ++i)
                zip.addFile("file " + QByteArray::number(i) + ".txt", QByteArray(1000, 'x'));
        }
    }
    const QByteArray whole = ZipFixture::read(place.zip);
    if (damage == u"truncated")
        ZipFixture::write(place.zip, whole.first(whole.size() / 2));
    else if (damage == u"not a zip")
        ZipFixture::write(place.zip, "just text");
    else if (damage == u"understated")
        ZipFixture::understateSizes(place.zip, 10);

    // A bound well below the default, for the same rule: beyond 100 times the zip and this.
    const UnpackLimits limits{100, qint64(1) << 20};
    try {
        unpackExport(place.zip, {}, {}, limits);
        QFAIL("unpacked");
    } catch (const UnpackError& error) {
        QCOMPARE(error.failure(), failure);
    }
    place.checkNothingElseWritten(false);
}

void TestExportUnpacking::cancelRemovesOnlyWhatItMade()
{
    const Place place;
    {
        ZipFixture zip(place.zip);
        for (int i = 0; i < 10; ++i)
            zip.addFile("folder " + QByteArray::number(i) + "/file.txt", QByteArray(1000, 'x'));
    }
    // The zip's name is taken by the user's own folder, which the unpack leaves alone.
    QVERIFY(QDir().mkpath(place.unpacked() + QStringLiteral("/mine")));
    const UnpackResult first = unpackExport(place.zip);
    QCOMPARE(QString::fromUtf8(first.folder), place.place + QStringLiteral("/Export (2)"));

    int calls = 0;
    try {
        unpackExport(place.zip, {}, [&calls](qint64 done, qint64 total) {
            Q_ASSERT(done <= total);
            return ++calls < 5;
        });
        QFAIL("not cancelled");
    } catch (const UnpackError& error) {
        QCOMPARE(error.failure(), UnpackFailure::Cancelled);
    }
    QCOMPARE(calls, 5);
    QVERIFY(!QFileInfo::exists(place.place + QStringLiteral("/Export (3)")));
    QCOMPARE(treeOf(place.unpacked()), QStringList{u"mine/"_qs});
    QCOMPARE(treeOf(QString::fromUtf8(first.folder)).size(), 20);
}

void TestExportUnpacking::givesUsersPermissionsAndTheZipsTimes()
{
    const Place place;
    const std::time_t fileTime = 1577934245; // 2020-01-02 03:04:05 UTC
    const std::time_t folderTime = 1262401445;
    {
        ZipFixture zip(place.zip);
        zip.addFolder("folder/", folderTime);
        zip.addFile("folder/program", "#!/bin/sh\n", fileTime, 06777);
    }
    unpackExport(place.zip);
    struct stat file = {};
    struct stat folder = {};
    QCOMPARE(stat(QFile::encodeName(place.unpacked() + u"/folder/program"_qs).constData(), &file),
             0);
    QCOMPARE(stat(QFile::encodeName(place.unpacked() + u"/folder"_qs).constData(), &folder), 0);
    QCOMPARE(file.st_mode & 07777, mode_t(0600));
    QCOMPARE(folder.st_mode & 07777, mode_t(0700));
    QCOMPARE(file.st_mtime, fileTime);
    QCOMPARE(folder.st_mtime, folderTime);
}

QTEST_GUILESS_MAIN(TestExportUnpacking)
#include "tst_export_unpacking.moc"
