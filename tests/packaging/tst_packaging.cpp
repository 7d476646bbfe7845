// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QVariant>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// A property list as Qt values: dict as QVariantMap, array as QVariantList, string, true/false.
QVariant readValue(QXmlStreamReader& xml)
{
    const QStringView kind = xml.name();
    if (kind == u"string")
        return xml.readElementText();
    if (kind == u"true" || kind == u"false") {
        const bool value = kind == u"true";
        xml.skipCurrentElement();
        return value;
    }
    if (kind == u"array") {
        QVariantList list;
        while (xml.readNextStartElement())
            list.push_back(readValue(xml));
        return list;
    }
    if (kind == u"dict") {
        QVariantMap map;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"key") {
                xml.raiseError(u"a dict holds a key before each value"_s);
                return {};
            }
            const QString key = xml.readElementText();
            if (!xml.readNextStartElement()) {
                xml.raiseError(u"a key without a value"_s);
                return {};
            }
            map.insert(key, readValue(xml));
        }
        return map;
    }
    xml.raiseError(u"unexpected element "_s + kind.toString());
    return {};
}

QVariantMap readPropertyList(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QVariantMap top;
    if (xml.readNextStartElement() && xml.name() == u"plist" && xml.readNextStartElement())
        top = readValue(xml).toMap();
    else
        xml.raiseError(u"not a property list"_s);
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        *error = u"line %1: %2"_s.arg(xml.lineNumber()).arg(xml.errorString());
    return top;
}

QMultiMap<QString, QString> readDesktopEntry(const QString& path)
{
    QMultiMap<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]"_s;
        else if (inEntry && line.contains(u'='))
            entry.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return entry;
}

// An element's text wherever it is in an XML file, with its attributes; the first one only.
struct XmlElement
{
    QString text;
    QXmlStreamAttributes attributes;
};

XmlElement firstElement(const QString& path, QStringView name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name) {
            XmlElement element{{}, xml.attributes()};
            element.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            return element;
        }
    }
    return {};
}

// The pixel size an .icns entry type holds, 0 for the masks and the table of contents.
int icnsEntrySize(const QByteArray& type)
{
    static const QHash<QByteArray, int> sizes{
        {"is32", 16},  {"icp4", 16},  {"ic04", 16},  {"il32", 32},  {"icp5", 32},  {"ic05", 32},
        {"ic11", 32},  {"ih32", 48},  {"icp6", 64},  {"ic12", 64},  {"it32", 128}, {"ic07", 128},
        {"ic08", 256}, {"ic13", 256}, {"ic09", 512}, {"ic14", 512}, {"ic10", 1024}};
    return sizes.value(type);
}

// The width of an entry's image where it is a PNG or a JPEG 2000 stream, -1 for raw pixels.
int encodedWidth(const QByteArray& data)
{
    if (data.startsWith("\x89PNG")) {
        const QImage image = QImage::fromData(data, "PNG");
        return image.width() == image.height() ? image.width() : 0;
    }
    if (data.startsWith(QByteArray("\0\0\0\x0cjP  ", 8))) {
        // The image header box: height, then width, big-endian.
        const qsizetype header = data.indexOf("ihdr");
        if (header < 0 || header + 12 > data.size())
            return 0;
        const auto word = [&](qsizetype at) {
            return (uchar(data[at]) << 24) | (uchar(data[at + 1]) << 16) |
                   (uchar(data[at + 2]) << 8) | uchar(data[at + 3]);
        };
        return word(header + 4) == word(header + 8) ? word(header + 8) : 0;
    }
    return -1;
}

} // namespace

class TestPackaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void infoPlistDeclaresFolders();
    void infoPlistGivesTheReasonsForGuardedPlaces_data();
    void infoPlistGivesTheReasonsForGuardedPlaces();
    void desktopEntryOpensFolders();
    void bundleIconHoldsEverySize();
    void metainfoDescribesTheInstalledApplication();
    void releaseNotesNameThisVersion_data();
    void releaseNotesNameThisVersion();
};

void TestPackaging::infoPlistDeclaresFolders()
{
    // The template as CMake fills it in for the bundle.
    QString error;
    const QVariantMap plist = readPropertyList(QStringLiteral(NM_INFO_PLIST), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(plist.value(u"CFBundleExecutable"_s).toString(), u"namemender"_s);
    QCOMPARE(plist.value(u"CFBundlePackageType"_s).toString(), u"APPL"_s);
    QVERIFY(!plist.value(u"CFBundleIdentifier"_s).toString().isEmpty());
    for (auto it = plist.cbegin(); it != plist.cend(); ++it)
        QVERIFY2(!it.value().toString().contains(u"${"_s), qPrintable(it.key()));

    const QVariantList types = plist.value(u"CFBundleDocumentTypes"_s).toList();
    QCOMPARE(types.size(), 2);
    const QVariantMap folder = types.constFirst().toMap();
    QCOMPARE(folder.value(u"LSItemContentTypes"_s).toList(), QVariantList{u"public.folder"_s});
    QCOMPARE(folder.value(u"CFBundleTypeRole"_s).toString(), u"Viewer"_s);
    QCOMPARE(folder.value(u"LSHandlerRank"_s).toString(), u"Alternate"_s);
    QCOMPARE(folder.value(u"CFBundleTypeOSTypes"_s).toList(), QVariantList{u"fold"_s});
    // The export's zip too, dropped on the icon or opened with NameMender, never by default.
    const QVariantMap zip = types.at(1).toMap();
    QCOMPARE(zip.value(u"LSItemContentTypes"_s).toList(), QVariantList{u"public.zip-archive"_s});
    QCOMPARE(zip.value(u"CFBundleTypeRole"_s).toString(), u"Viewer"_s);
    QCOMPARE(zip.value(u"LSHandlerRank"_s).toString(), u"Alternate"_s);

    // The file that packaging/ makes and the bundle's Resources hold.
    QCOMPARE(plist.value(u"CFBundleIconFile"_s).toString(), u"namemender.icns"_s);
    QVERIFY(plist.value(u"NSHumanReadableCopyright"_s)
                .toString()
                .contains(u"GNU GPL, version 3 or later"_s));
}

void TestPackaging::infoPlistGivesTheReasonsForGuardedPlaces_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"da", "nb", "sv", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Without a reason in the Info.plist, macOS's prompt for Documents, the Desktop, Downloads and
// removable or network volumes says nothing of why; each language has the reasons translated.
void TestPackaging::infoPlistGivesTheReasonsForGuardedPlaces()
{
    QFETCH(QString, language);
    QString error;
    const QVariantMap plist = readPropertyList(QStringLiteral(NM_INFO_PLIST), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(plist.value(u"LSMinimumSystemVersion"_s).toString(), QStringLiteral(NM_MACOS_MINIMUM));

    QFile file(QStringLiteral(NM_BUNDLE_TEXTS_DIR "/%1.lproj/InfoPlist.strings").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QHash<QString, QString> translated;
    static const QRegularExpression line(uR"re(^"(\w+)" = "((?:[^"\\]|\\.)*)";$)re"_s);
    for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const auto match = line.match(text); match.hasMatch())
            translated.insert(match.captured(1), match.captured(2));
    }
    for (const char* key :
         {"NSDocumentsFolderUsageDescription", "NSDesktopFolderUsageDescription",
          "NSDownloadsFolderUsageDescription", "NSRemovableVolumesUsageDescription",
          "NSNetworkVolumesUsageDescription"}) {
        const QString english = plist.value(QLatin1String(key)).toString();
        QVERIFY2(english.startsWith(u"NameMender "_s), key);
        QVERIFY2(!translated.value(QLatin1String(key)).isEmpty(), key);
        QVERIFY2(translated.value(QLatin1String(key)) != english, key);
    }
}

void TestPackaging::desktopEntryOpensFolders()
{
    const QMultiMap<QString, QString> entry = readDesktopEntry(QStringLiteral(NM_DESKTOP_FILE));
    QCOMPARE(entry.value(u"Type"_s), u"Application"_s);
    QCOMPARE(entry.value(u"Name"_s), u"NameMender"_s);
    // One process gets every folder chosen, each its own window.
    QCOMPARE(entry.value(u"Exec"_s), u"namemender %F"_s);
    QCOMPARE(entry.value(u"MimeType"_s), u"inode/directory;application/zip;"_s);
    QCOMPARE(entry.value(u"Icon"_s), u"namemender"_s);
    QVERIFY(QFile::exists(QStringLiteral(NM_ICONS_DIR "/namemender.svg")));
    QVERIFY(QFile::exists(QStringLiteral(NM_ICONS_DIR "/namemender-256.png")));
}

void TestPackaging::bundleIconHoldsEverySize()
{
    const QString path = QStringLiteral(NM_ICNS_FILE);
    if (path.isEmpty())
        QSKIP("No .icns was made: rsvg-convert, or iconutil (macOS) or png2icns, not found");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray icns = file.readAll();
    const auto word = [&](qsizetype at) {
        return qsizetype((uchar(icns[at]) << 24) | (uchar(icns[at + 1]) << 16) |
                         (uchar(icns[at + 2]) << 8) | uchar(icns[at + 3]));
    };
    QVERIFY(icns.startsWith("icns"));
    QCOMPARE(word(4), icns.size());

    // Entries of type and length back to back up to the end, each image as large as its type.
    QSet<int> sizes;
    qsizetype at = 8;
    while (at < icns.size()) {
        QVERIFY2(at + 8 <= icns.size(), "an entry's header runs past the end");
        const QByteArray type = icns.mid(at, 4);
        const qsizetype length = word(at + 4);
        QVERIFY2(length >= 8 && at + length <= icns.size(), type.constData());
        const int size = icnsEntrySize(type);
        const int width = encodedWidth(icns.mid(at + 8, length - 8));
        if (size > 0 && width >= 0)
            QVERIFY2(width == size, type.constData());
        if (size > 0)
            sizes.insert(size);
        at += length;
    }
    for (const int size : {16, 32, 128, 256, 512})
        QVERIFY2(sizes.contains(size), qPrintable(QString::number(size)));
}

void TestPackaging::metainfoDescribesTheInstalledApplication()
{
    const QString metainfo = QStringLiteral(NM_METAINFO_FILE);
    const QMultiMap<QString, QString> entry = readDesktopEntry(QStringLiteral(NM_DESKTOP_FILE));
    // Software centres find the application through its desktop entry and its icon.
    QCOMPARE(firstElement(metainfo, u"launchable").text, u"namemender.desktop"_s);
    QCOMPARE(firstElement(metainfo, u"icon").text, entry.value(u"Icon"_s));
    QCOMPARE(firstElement(metainfo, u"name").text, entry.value(u"Name"_s));
    QCOMPARE(firstElement(metainfo, u"project_license").text, u"GPL-3.0-or-later"_s);
    QVERIFY(firstElement(metainfo, u"image").text.startsWith(u"https://"_s));
}

void TestPackaging::releaseNotesNameThisVersion_data()
{
    QTest::addColumn<QString>("version");
    const XmlElement release = firstElement(QStringLiteral(NM_METAINFO_FILE), u"release");
    QTest::newRow("metainfo") << release.attributes.value(u"version"_s).toString();

    QFile changelog(QStringLiteral(NM_CHANGELOG_FILE));
    QVERIFY(changelog.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch top = QRegularExpression(u"^namemender \\(([^)]+)\\) "_s)
                                            .match(QString::fromUtf8(changelog.readLine()));
    QTest::newRow("Debian changelog") << top.captured(1);
}

void TestPackaging::releaseNotesNameThisVersion()
{
    // The newest entry of each is the version being built.
    QFETCH(QString, version);
    QCOMPARE(version, QStringLiteral(NAMEMENDER_VERSION));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
