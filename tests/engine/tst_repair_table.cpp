// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_repair.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <optional>

#ifdef NM_HAVE_ICONV
#include <iconv.h>
#endif

using namespace Qt::StringLiterals;

// The repair table is read from the mapping files in the repository. These tests hold it against
// every other source of the two code pages on the machine: the system's iconv and, where Qt was
// built with ICU, Qt's converters. The engine itself uses neither, so the repair works the same on
// a Qt without them.

namespace {

enum class Source { Iconv, Qt };

struct CodePage
{
    const char* label;
    QByteArrayList iconvNames; // the first one this iconv knows is used
    QByteArray qtName;
};

const CodePage kMacRoman{"Mac OS Roman", {"MACINTOSH", "MAC", "MACROMAN"}, "macintosh"};
const CodePage kWindows1252{"Windows-1252", {"CP1252", "WINDOWS-1252"}, "windows-1252"};

#ifdef NM_HAVE_ICONV
// Converts input from one code to the other; nothing when a byte or character has no counterpart.
std::optional<QByteArray> iconvConvert(const QByteArray& to, const QByteArray& from,
                                       QByteArray input)
{
    const iconv_t cd = iconv_open(to.constData(), from.constData());
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray output(input.size() * 4 + 8, Qt::Uninitialized);
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = std::size_t(input.size());
    std::size_t outLeft = std::size_t(output.size());
    const bool ok = iconv(cd, &in, &inLeft, &out, &outLeft) != std::size_t(-1) && inLeft == 0 &&
                    iconv(cd, nullptr, nullptr, &out, &outLeft) != std::size_t(-1);
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    output.truncate(output.size() - qsizetype(outLeft));
    return output;
}
#endif

// The name by which the source knows the code page, or nothing when it does not have it.
std::optional<QByteArray> sourceName(Source source, const CodePage& codePage)
{
    if (source == Source::Qt) {
        if (QStringDecoder(codePage.qtName.constData()).isValid())
            return codePage.qtName;
        return std::nullopt;
    }
#ifdef NM_HAVE_ICONV
    for (const QByteArray& name : codePage.iconvNames) {
        const iconv_t cd = iconv_open("UTF-8", name.constData());
        if (cd != iconv_t(-1)) {
            iconv_close(cd);
            return name;
        }
    }
#endif
    return std::nullopt;
}

QString whyMissing(Source source, const CodePage& codePage)
{
    if (source == Source::Qt)
        return u"Qt has no \"%1\" converter (it is built without ICU)"_s.arg(
            QString::fromLatin1(codePage.qtName));
#ifdef NM_HAVE_ICONV
    return u"this system's iconv knows %1 by none of the names %2"_s.arg(
        QString::fromLatin1(codePage.label), QString::fromLatin1(codePage.iconvNames.join(", ")));
#else
    return u"this system has no iconv"_s;
#endif
}

std::optional<QString> decode(Source source, const QByteArray& name, const QByteArray& bytes)
{
    if (source == Source::Qt) {
        QStringDecoder decoder(name.constData());
        const QString text = decoder(bytes);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
#ifdef NM_HAVE_ICONV
    if (const auto utf8 = iconvConvert("UTF-8", name, bytes))
        return QString::fromUtf8(*utf8);
#endif
    return std::nullopt;
}

std::optional<QByteArray> encode(Source source, const QByteArray& name, const QString& text)
{
    if (source == Source::Qt) {
        QStringEncoder encoder(name.constData());
        const QByteArray bytes = encoder(text);
        // Some converters put a substitute in place of what they cannot encode, without an error.
        if (encoder.hasError() || (bytes.contains('?') && !text.contains(u'?')))
            return std::nullopt;
        return bytes;
    }
#ifdef NM_HAVE_ICONV
    return iconvConvert(name, "UTF-8", text.toUtf8());
#else
    return std::nullopt;
#endif
}

QString codePoint(char16_t c)
{
    return c == 0 ? u"undefined"_s : u"U+%1"_s.arg(int(c), 4, 16, QChar(u'0')).toUpper();
}

// Where published tables legitimately disagree, the character another source may give a byte.
struct KnownDifference
{
    const CodePage* codePage;
    int byte;
    char16_t theirs;
    const char* why;
};

const KnownDifference kKnownDifferences[] = {
    {&kMacRoman, 0xDB, 0x00A4, "CURRENCY SIGN before Mac OS 8.5, EURO SIGN since"},
    {&kMacRoman, 0xC6, 0x0394, "glibc has GREEK CAPITAL LETTER DELTA, Apple's table INCREMENT"},
    {&kMacRoman, 0xF0, 0xE01E, "glibc puts the Apple logo at U+E01E, Apple's table at U+F8FF"},
    {&kMacRoman, 0xBD, 0x2126, "OHM SIGN in tables before 1997; its NFC form is U+03A9"},
    {&kWindows1252, 0x81, 0x0081, "ICU, like Windows, gives the C1 control for an undefined byte"},
    {&kWindows1252, 0x8D, 0x008D, "ICU, like Windows, gives the C1 control for an undefined byte"},
    {&kWindows1252, 0x8F, 0x008F, "ICU, like Windows, gives the C1 control for an undefined byte"},
    {&kWindows1252, 0x90, 0x0090, "ICU, like Windows, gives the C1 control for an undefined byte"},
    {&kWindows1252, 0x9D, 0x009D, "ICU, like Windows, gives the C1 control for an undefined byte"},
};

const KnownDifference* knownDifference(const CodePage& codePage, int byte, char16_t theirs)
{
    for (const KnownDifference& difference : kKnownDifferences) {
        if (difference.codePage == &codePage && difference.byte == byte &&
            difference.theirs == theirs)
            return &difference;
    }
    return nullptr;
}

// The Mac OS Roman byte of a character that a source puts elsewhere for a known reason, or 0.
int knownMacRomanByte(char16_t c)
{
    for (const KnownDifference& difference : kKnownDifferences) {
        if (difference.codePage == &kMacRoman && macRomanCharacter(quint8(difference.byte)) == c)
            return difference.byte;
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(const CodePage*)

class TestRepairTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isComplete();
    void agreesWithOtherSources_data();
    void agreesWithOtherSources();
    void agreesWithWholeStringConversion_data();
    void agreesWithWholeStringConversion();
};

void TestRepairTable::isComplete()
{
    QCOMPARE(repairTableProblem(), QString());
    int undefined = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        QVERIFY(macRomanCharacter(quint8(byte)) >= 0x80);
        undefined += windows1252Character(quint8(byte)) == 0 ? 1 : 0;
    }
    QCOMPARE(undefined, 5);
    QCOMPARE(macRomanCharacter('a'), char16_t(0));
}

void TestRepairTable::agreesWithOtherSources_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<const CodePage*>("codePage");

    QTest::newRow("iconv, Mac OS Roman") << Source::Iconv << &kMacRoman;
    QTest::newRow("iconv, Windows-1252") << Source::Iconv << &kWindows1252;
    QTest::newRow("Qt, Mac OS Roman") << Source::Qt << &kMacRoman;
    QTest::newRow("Qt, Windows-1252") << Source::Qt << &kWindows1252;
}

// Byte by byte; a byte where the source differs fails unless the difference is a known one.
void TestRepairTable::agreesWithOtherSources()
{
    QFETCH(Source, source);
    QFETCH(const CodePage*, codePage);
    const std::optional<QByteArray> name = sourceName(source, *codePage);
    if (!name)
        QSKIP(qPrintable(whyMissing(source, *codePage)));

    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t ours = codePage == &kMacRoman ? macRomanCharacter(quint8(byte))
                                                     : windows1252Character(quint8(byte));
        const std::optional<QString> decoded = decode(source, *name, QByteArray(1, char(byte)));
        QVERIFY2(!decoded || decoded->size() == 1,
                 qPrintable(u"byte 0x%1 decodes to \"%2\""_s.arg(byte, 2, 16)
                                .arg(decoded.value_or(QString()))));
        const char16_t theirs = decoded ? decoded->at(0).unicode() : char16_t(0);
        if (theirs == ours)
            continue;
        const KnownDifference* known = knownDifference(*codePage, byte, theirs);
        QVERIFY2(known, qPrintable(u"%1 byte 0x%2: the table has %3, %4 %5 gives %6"_s
                                       .arg(QString::fromLatin1(codePage->label))
                                       .arg(byte, 2, 16)
                                       .arg(codePoint(ours), QString::fromLatin1(*name),
                                            source == Source::Qt ? u"in Qt"_s : u"in iconv"_s,
                                            codePoint(theirs))));
        qInfo("%s byte 0x%X: table %s, %s %s (%s)", codePage->label, unsigned(byte),
              qPrintable(codePoint(ours)), name->constData(), qPrintable(codePoint(theirs)),
              known->why);
    }
}

void TestRepairTable::agreesWithWholeStringConversion_data()
{
    QTest::addColumn<Source>("source");

    QTest::newRow("iconv") << Source::Iconv;
    QTest::newRow("Qt") << Source::Qt;
}

// The repair is "encode as Mac OS Roman, decode as Windows-1252" wherever both code pages define
// the byte, and leaves the character alone where Windows-1252 does not. Shown for every character
// of Mac OS Roman and for the names of the export.
void TestRepairTable::agreesWithWholeStringConversion()
{
    QFETCH(Source, source);
    const std::optional<QByteArray> macRoman = sourceName(source, kMacRoman);
    const std::optional<QByteArray> windows1252 = sourceName(source, kWindows1252);
    if (!macRoman)
        QSKIP(qPrintable(whyMissing(source, kMacRoman)));
    if (!windows1252)
        QSKIP(qPrintable(whyMissing(source, kWindows1252)));

    QStringList names = {u"k¯kken"_s,     u"Sm¯rrebr¯d.docx"_s, u"≈rsplan.pdf"_s,
                         u"Straﬂe.txt"_s, u"CafÈ.doc"_s,        u"∆r¯"_s,
                         u"køkken"_s,     u"Price £5 ©"_s};
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        names.append(QString(QChar(macRomanCharacter(quint8(byte)))));

    for (const QString& name : std::as_const(names)) {
        // The source's own reading of the name's bytes, character by character, so that a byte
        // Windows-1252 leaves undefined keeps its character as the repair does.
        QString expected;
        for (const QChar c : name) {
            std::optional<QByteArray> bytes = encode(source, *macRoman, QString(c));
            if (!bytes && knownMacRomanByte(c.unicode()) != 0)
                bytes = QByteArray(1, char(knownMacRomanByte(c.unicode())));
            QVERIFY2(bytes,
                     qPrintable(u"%1 has no Mac OS Roman byte"_s.arg(codePoint(c.unicode()))));
            const std::optional<QString> decoded = decode(source, *windows1252, *bytes);
            const bool defined = decoded && !(decoded->size() == 1 && decoded->at(0) >= u'\x80' &&
                                              decoded->at(0) <= u'\x9F');
            expected += defined ? *decoded : QString(c);
        }
        QCOMPARE(RepairName(name), expected);
    }
}

QTEST_GUILESS_MAIN(TestRepairTable)
#include "tst_repair_table.moc"
