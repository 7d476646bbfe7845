#include <QFile>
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

} // namespace

class TestPackaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void infoPlistDeclaresFolders();
    void desktopEntryOpensFolders();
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
    QCOMPARE(types.size(), 1);
    const QVariantMap folder = types.constFirst().toMap();
    QCOMPARE(folder.value(u"LSItemContentTypes"_s).toList(), QVariantList{u"public.folder"_s});
    QCOMPARE(folder.value(u"CFBundleTypeRole"_s).toString(), u"Viewer"_s);
    QCOMPARE(folder.value(u"LSHandlerRank"_s).toString(), u"Alternate"_s);
    QCOMPARE(folder.value(u"CFBundleTypeOSTypes"_s).toList(), QVariantList{u"fold"_s});
}

void TestPackaging::desktopEntryOpensFolders()
{
    const QMultiMap<QString, QString> entry = readDesktopEntry(QStringLiteral(NM_DESKTOP_FILE));
    QCOMPARE(entry.value(u"Type"_s), u"Application"_s);
    QCOMPARE(entry.value(u"Name"_s), u"NameMender"_s);
    // One process gets every folder chosen, each its own window.
    QCOMPARE(entry.value(u"Exec"_s), u"namemender %F"_s);
    QCOMPARE(entry.value(u"MimeType"_s), u"inode/directory;"_s);
    QCOMPARE(entry.value(u"Icon"_s), u"namemender"_s);
    QVERIFY(QFile::exists(QStringLiteral(NM_ICONS_DIR "/namemender.svg")));
    QVERIFY(QFile::exists(QStringLiteral(NM_ICONS_DIR "/namemender-256.png")));
}

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
