// SPDX-License-Identifier: GPL-3.0-or-later
// The export's zip unpacked onto disks that take names differing only in case as one, as the
// USB sticks a school hands out do: of two entries so named, the first is kept and the second
// listed, whether the disk says it ignores case or (through FUSE) hides it. Each disk is skipped,
// with the reason, where the machine cannot make it.
#include "engine/export_unpacking.h"

#include "support/scratch_disk.h"
#include "support/zip_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ScratchDisk::Kind)

class TestUnpackingOnDisks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheFirstOfNamesEqualInCase_data();
    void keepsTheFirstOfNamesEqualInCase();
};

void TestUnpackingOnDisks::keepsTheFirstOfNamesEqualInCase_data()
{
    QTest::addColumn<ScratchDisk::Kind>("kind");
    using Kind = ScratchDisk::Kind;
    QTest::newRow("vfat") << Kind::Vfat;
    QTest::newRow("exfat") << Kind::Exfat;
    QTest::newRow("exfat-fuse") << Kind::ExfatFuse;
    QTest::newRow("ext4 casefold folder") << Kind::Ext4Casefold;
}

void TestUnpackingOnDisks::keepsTheFirstOfNamesEqualInCase()
{
    QFETCH(ScratchDisk::Kind, kind);
    if (const QString why = ScratchDisk::unavailable(kind); !why.isEmpty())
        QSKIP(qPrintable(ScratchDisk::name(kind) + u": "_s + why));
    const ScratchDisk disk(kind);
    QVERIFY2(disk.isMounted(), qPrintable(disk.error()));
    const QTemporaryDir dir;
    const QByteArray zip = QFile::encodeName(dir.path() + u"/Export.zip"_s);
    {
        ZipFixture fixture(zip);
        fixture.addFile("\xc5rsplan/Noter.txt", "first");
        fixture.addFile("\xe5rsplan/noter.txt", "second, in a folder of another case");
        fixture.addFile("\xc5rsplan/NOTER.TXT", "third");
        fixture.addFile("\xc5rsplan/Opgaver.txt", "kept");
    }
    ZipFixture::markMadeOnWindows(zip);

    const UnpackResult result = unpackExport(zip, QFile::encodeName(disk.root()));
    QStringList refused;
    for (const RefusedEntry& entry : result.refused) {
        QCOMPARE(entry.reason, UnpackRefusal::SameNameAsEarlier);
        refused.push_back(entry.path);
    }
    // Where the disk hides that it ignores case, the folder of another case is refused as the
    // folder it is, and its file with it.
    const QStringList expected =
        kind == ScratchDisk::Kind::ExfatFuse
            ? QStringList{u"årsplan"_s, u"årsplan/noter.txt"_s, u"Årsplan/NOTER.TXT"_s}
            : QStringList{u"årsplan/noter.txt"_s, u"Årsplan/NOTER.TXT"_s};
    QCOMPARE(refused, expected);
    const QString folder = QString::fromUtf8(result.folder);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"Årsplan"_s});
    QCOMPARE(QDir(folder + u"/Årsplan"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{u"Noter.txt"_s, u"Opgaver.txt"_s}));
    QCOMPARE(ZipFixture::read(QFile::encodeName(folder + u"/Årsplan/Noter.txt"_s)),
             QByteArray("first"));
}

QTEST_GUILESS_MAIN(TestUnpackingOnDisks)
#include "tst_unpacking_on_disks.moc"
