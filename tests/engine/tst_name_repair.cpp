// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_repair.h"
#include "platform/core/interface_texts.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The repair uses no converter of Qt's, so these rows hold on a Qt built without ICU as well;
// tst_repair_table holds the table against the converters where they exist.
class TestNameRepair : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with its _data slot by name alone: it fills the table first, then runs
    // the test once per row. Rename both together, or QFETCH finds no data.
    void repairsExportNames_data();
    void repairsExportNames();
    void typicalCharacters_data();
    void typicalCharacters();
    void keepsCharactersOutsideMacRoman_data();
    void keepsCharactersOutsideMacRoman();
    void decomposedNameRepairsLikeComposed();
    void secondPassGarblesAgain();
    void countsCharactersNotBytes_data();
    void countsCharactersNotBytes();
    void counterCountsAsTheFunction_data();
    void counterCountsAsTheFunction();
};

// The last two columns count typical characters before and after the repair. A rise, as from 0 to
// 2 for Ærø, marks a name that gained by it; a fall marks one that was right before.
void TestNameRepair::repairsExportNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("repaired");
    QTest::addColumn<int>("countInName");
    QTest::addColumn<int>("countInRepaired");

    // Worked through: ¯ is byte 0xF8 in Mac OS Roman, and 0xF8 is ø in Windows-1252.
    QTest::newRow("ø") << u"k¯kken"_s << u"køkken"_s << 0 << 1;
    QTest::newRow("two ø") << u"Sm¯rrebr¯d.docx"_s << u"Smørrebrød.docx"_s << 0 << 2;
    QTest::newRow("Å") << u"≈rsplan.pdf"_s << u"Årsplan.pdf"_s << 0 << 1;
    QTest::newRow("ß from the ligature") << u"Stra\uFB02e.txt"_s << u"Straße.txt"_s << 0 << 1;
    QTest::newRow("é") << u"CafÈ.doc"_s << u"Café.doc"_s << 0 << 1;
    QTest::newRow("Æ and ø") << u"∆r¯"_s << u"Ærø"_s << 0 << 2;
    // The repair can't tell a correct name from a garbled one: ø is 0xBF in Mac OS Roman, which
    // Windows-1252 reads as ¿, so the count drops from 1 to 0.
    QTest::newRow("already correct") << u"køkken"_s << u"k¿kken"_s << 1 << 0;
    QTest::newRow("ascii") << u"readme.txt"_s << u"readme.txt"_s << 0 << 0;
    // £ is 0xA3 and © is 0xA9 in both sets, so they come out unchanged.
    QTest::newRow("same byte in both sets") << u"Price £5 ©"_s << u"Price £5 ©"_s << 0 << 0;
    QTest::newRow("empty") << QString() << QString() << 0 << 0;
}

void TestNameRepair::repairsExportNames()
{
    QFETCH(QString, name);
    QFETCH(QString, repaired);
    QFETCH(int, countInName);
    QFETCH(int, countInRepaired);

    const QString result = RepairName(name);
    QCOMPARE(result, repaired);
    QCOMPARE(RepairName(name), result); // the rename recomputes it and must arrive at the same
    // True for any change, even a harmful one: køkken gives true here too.
    QCOMPARE(NeedsRepair(name, result), name != repaired);
    QCOMPARE(CountTypicalCharacters(name), countInName);
    QCOMPARE(CountTypicalCharacters(result), countInRepaired);
}

// One row for each of the 13 characters counted by default: its garbled form, and what a needless
// repair turns it into.
void TestNameRepair::typicalCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("garbled");
    QTest::addColumn<QString>("afterRepair");

    QTest::newRow("æ") << u"æ"_s << u"\u00CA"_s << u"\u00BE"_s;
    QTest::newRow("ø") << u"ø"_s << u"\u00AF"_s << u"\u00BF"_s;
    QTest::newRow("å") << u"å"_s << u"\u00C2"_s << u"\u0152"_s;
    QTest::newRow("ä") << u"ä"_s << u"\u2030"_s << u"\u0160"_s;
    QTest::newRow("ö") << u"ö"_s << u"\u02C6"_s << u"\u0161"_s;
    QTest::newRow("é") << u"é"_s << u"\u00C8"_s << u"\u017D"_s;
    QTest::newRow("ß") << u"ß"_s << u"\uFB02"_s << u"\u00A7"_s;
    QTest::newRow("Æ") << u"Æ"_s << u"\u2206"_s << u"\u00AE"_s;
    QTest::newRow("Ø") << u"Ø"_s << u"\u00FF"_s << u"\u00AF"_s;
    // Å sits on Mac OS Roman 0x81, which Windows-1252 leaves undefined: it stays Å.
    QTest::newRow("Å") << u"Å"_s << u"\u2248"_s << u"Å"_s;
    QTest::newRow("Ä") << u"Ä"_s << u"\u0192"_s << u"\u20AC"_s;
    QTest::newRow("Ö") << u"Ö"_s << u"\u00F7"_s << u"\u2026"_s;
    QTest::newRow("É") << u"É"_s << u"\u2026"_s << u"\u0192"_s;
}

void TestNameRepair::typicalCharacters()
{
    QFETCH(QString, character);
    QFETCH(QString, garbled);
    QFETCH(QString, afterRepair);

    QCOMPARE(RepairName(garbled), character);
    QCOMPARE(RepairName(character), afterRepair);
    QCOMPARE(CountTypicalCharacters(character), 1);
}

void TestNameRepair::keepsCharactersOutsideMacRoman_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("repaired");

    // The emoji is a surrogate pair in UTF-16, and both halves must come through intact.
    QTest::newRow("Polish, Japanese, emoji") << u"ą日本 k¯kken 😀.txt"_s << u"ą日本 køkken 😀.txt"_s;
    QTest::newRow("nothing garbled") << u"ą日本😀"_s << u"ą日本😀"_s;
    // These four sit on 0x8D, 0x8F, 0x90 and 0x9D in Mac OS Roman, which Windows-1252 leaves
    // undefined.
    QTest::newRow("undefined bytes stay") << u"çèêù"_s << u"çèêù"_s;
}

void TestNameRepair::keepsCharactersOutsideMacRoman()
{
    QFETCH(QString, name);
    QFETCH(QString, repaired);
    QCOMPARE(RepairName(name), repaired);
}

void TestNameRepair::decomposedNameRepairsLikeComposed()
{
    const QString composed = u"CafÈ ∆r¯ ≈rsplan"_s;
    // Only È comes apart here, into E and a combining grave. Looked up one by one, E would stay E
    // and never become é, so the two must count as one character.
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    QVERIFY(decomposed != composed);
    QCOMPARE(RepairName(decomposed), RepairName(composed));
    QCOMPARE(RepairName(decomposed), u"Café Ærø Årsplan"_s);
}

// The repair must be applied once only. Ø becomes ¯, and a second pass would make that ø, losing
// the capital as well.
void TestNameRepair::secondPassGarblesAgain()
{
    QCOMPARE(RepairName(u"¯"_s), u"ø"_s);
    QCOMPARE(RepairName(RepairName(u"¯"_s)), u"¿"_s);
    QCOMPARE(RepairName(u"Ø"_s), u"¯"_s);
}

void TestNameRepair::countsCharactersNotBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << QString() << 0;
    // In UTF-8 this is six bytes, but the count must be 3.
    QTest::newRow("repeated") << u"øøø"_s << 3;
    QTest::newRow("each of the 13 once") << u"æøåäöéßÆØÅÄÖÉ"_s << 13;
    QTest::newRow("case counts apart") << u"Øø"_s << 2;
    QTest::newRow("other accents") << u"àçñ"_s << 0;
}

void TestNameRepair::countsCharactersNotBytes()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(CountTypicalCharacters(text), count);
    // The counter is given the set explicitly, the function uses its default; equal counts tie
    // that default to the same text.
    QCOMPARE(TypicalCharacterCounter(Texts::kCharactersTypicallyNeedingConversion()).count(text),
             count);
}

void TestNameRepair::counterCountsAsTheFunction_data()
{
    QTest::addColumn<QString>("typical");
    QTest::addColumn<QString>("text");

    // All four lie above U+00FF, so a lookup limited to Latin-1 would miss them. Š isn't in the
    // set and must not pass for š.
    QTest::newRow("beyond Latin-1") << u"Œœš€"_s << u"Œuvre œil €5 šŠ"_s;
    // A character listed twice must not be counted twice by one of the two and once by the other.
    QTest::newRow("named twice") << u"øŒøŒ"_s << u"øŒ"_s;
    QTest::newRow("empty set") << QString() << u"øŒ"_s;
}

void TestNameRepair::counterCountsAsTheFunction()
{
    QFETCH(QString, typical);
    QFETCH(QString, text);
    // Only agreement is compared, so the rows carry no expected count.
    QCOMPARE(TypicalCharacterCounter(typical).count(text), CountTypicalCharacters(text, typical));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestNameRepair)
#include "tst_name_repair.moc"
