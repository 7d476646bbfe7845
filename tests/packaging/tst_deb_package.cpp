// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The .deb that CPack made of this build (the deb_package test), unpacked as dpkg would.
class TestDebPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlFields_data();
    void controlFields();
    void installsEveryFile_data();
    void installsEveryFile();
    void installsUnderUsrOnly();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void manPagesNameTheirProgram_data();
    void manPagesNameTheirProgram();
    void copyrightNamesTheLicence();
    void unpackedToolRepairsAFolder();

private:
    QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr);
    QString unpacked(const QString& path) const { return m_root.filePath(path); }

    QTemporaryDir m_root;
};

QString TestDebPackage::run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        qWarning() << program << "did not finish";
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QByteArray errors = process.readAllStandardError();
    if (!errors.isEmpty())
        qInfo().noquote() << program << QString::fromUtf8(errors);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestDebPackage::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(NM_DEB_FILE)), NM_DEB_FILE);
    QVERIFY(m_root.isValid());
    int exitCode = 0;
    run(u"dpkg-deb"_s, {u"-x"_s, QStringLiteral(NM_DEB_FILE), m_root.path()}, &exitCode);
    QCOMPARE(exitCode, 0);
}

void TestDebPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("name") << u"Package"_s << u"^namemender$"_s;
    QTest::newRow("version") << u"Version"_s
                             << u"^%1$"_s.arg(
                                    QRegularExpression::escape(QStringLiteral(NAMEMENDER_VERSION)));
    QTest::newRow("architecture") << u"Architecture"_s
                                  << u"^%1$"_s.arg(QStringLiteral(NM_DEB_ARCH));
    // Computed by dpkg-shlibdeps from the executables, with the versions they need.
    QTest::newRow("depends on Qt Widgets")
        << u"Depends"_s << u"(^|, )libqt6widgets6 \\(>= [0-9.]+\\)(,|$)"_s;
    QTest::newRow("depends on libarchive")
        << u"Depends"_s << u"(^|, )libarchive13[^,]* \\(>= [0-9.]+\\)(,|$)"_s;
    QTest::newRow("depends on the C library")
        << u"Depends"_s << u"(^|, )libc6 \\(>= [0-9.]+\\)(,|$)"_s;
    QTest::newRow("section") << u"Section"_s << u"^utils$"_s;
    QTest::newRow("synopsis") << u"Description"_s << u"^repair garbled file names"_s;
}

void TestDebPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const QString value = run(u"dpkg-deb"_s, {u"--field"_s, QStringLiteral(NM_DEB_FILE), field});
    const QString firstLine = value.section(u'\n', 0, 0);
    QVERIFY2(QRegularExpression(pattern).match(firstLine).hasMatch(), qPrintable(firstLine));
}

void TestDebPackage::installsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("window") << u"usr/bin/namemender"_s << true;
    QTest::newRow("command line") << u"usr/bin/namemender-cli"_s << true;
    QTest::newRow("desktop entry") << u"usr/share/applications/namemender.desktop"_s << false;
    QTest::newRow("metainfo") << u"usr/share/metainfo/org.namemender.NameMender.metainfo.xml"_s
                              << false;
    QTest::newRow("scalable icon")
        << u"usr/share/icons/hicolor/scalable/apps/namemender.svg"_s << false;
    QTest::newRow("copyright") << u"usr/share/doc/namemender/copyright"_s << false;
    QTest::newRow("changelog") << u"usr/share/doc/namemender/changelog.gz"_s << false;
}

void TestDebPackage::installsEveryFile()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(unpacked(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QCOMPARE(file.isExecutable(), executable);
}

void TestDebPackage::installsUnderUsrOnly()
{
    // Nothing of the macOS bundle's layout, no /usr/local, nothing at the top.
    const QStringList top = QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(top, QStringList{u"usr"_s});
    const QStringList usr =
        QDir(unpacked(u"usr"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(usr, (QStringList{u"bin"_s, u"share"_s}));
}

void TestDebPackage::iconsHaveTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestDebPackage::iconsHaveTheirSizes()
{
    QFETCH(int, size);
    const QString path = unpacked(u"usr/share/icons/hicolor/%1x%1/apps/namemender.png"_s.arg(size));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    // Rendered from the SVG, with its transparent corners.
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
}

void TestDebPackage::manPagesNameTheirProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("window") << u"namemender"_s;
    QTest::newRow("command line") << u"namemender-cli"_s;
}

void TestDebPackage::manPagesNameTheirProgram()
{
    QFETCH(QString, program);
    int exitCode = 0;
    const QString page = run(
        u"gzip"_s, {u"-dc"_s, unpacked(u"usr/share/man/man1/%1.1.gz"_s.arg(program))}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY2(page.contains(u".TH "_s + program.toUpper()), qPrintable(page.left(200)));
    QVERIFY2(page.contains(u".SH NAME\n"_s + program + u" \\- "_s), qPrintable(page.left(400)));
    // Made from the built program's --help, the page must not show where it was built.
    QVERIFY(!page.contains(QStringLiteral(NM_BUILD_DIR)));
    QVERIFY(page.contains(u"GNU General Public License, version 3 or later"_s));
}

void TestDebPackage::copyrightNamesTheLicence()
{
    QFile file(unpacked(u"usr/share/doc/namemender/copyright"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString copyright = QString::fromUtf8(file.readAll());
    QVERIFY(copyright.startsWith(
        u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"_s));
    QVERIFY(copyright.contains(u"\nLicense: GPL-3+\n"_s));
    QVERIFY(copyright.contains(u"/usr/share/common-licenses/GPL-3"_s));
}

void TestDebPackage::unpackedToolRepairsAFolder()
{
    // The stripped executable of the package, against the system's Qt.
    const QString cli = unpacked(u"usr/bin/namemender-cli"_s);
    QCOMPARE(run(cli, {u"--version"_s}).trimmed(),
             u"namemender-cli "_s + QStringLiteral(NAMEMENDER_VERSION));

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"≈rsplan"_s));
    int exitCode = 0;
    const QString scan = run(cli, {u"scan"_s, folder.path()}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY2(scan.contains(u"Årsplan"_s), qPrintable(scan));
}

QTEST_GUILESS_MAIN(TestDebPackage)
#include "tst_deb_package.moc"
