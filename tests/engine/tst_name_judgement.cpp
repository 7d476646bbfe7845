// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_judgement.h"
#include "engine/name_repair.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the export makes of a correct name: its Windows-1252 bytes read as Mac OS Roman.
QString garble(const QString& name)
{
    QStringEncoder toWindows("windows-1252");
    const QByteArray bytes = toWindows(name);
    return toWindows.hasError() ? QString() : QStringDecoder("macintosh")(bytes);
}

CorrectionRow rowFor(const QString& name)
{
    CorrectionRow row;
    row.name = name;
    row.repairedName = RepairName(name);
    return row;
}

// A folder of one row: nothing but the row's own names to go by.
CorrectionRow judgedAlone(const QString& name)
{
    QList<CorrectionRow> rows{rowFor(name)};
    judgeRows(rows);
    return rows.first();
}

} // namespace

class TestNameJudgement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void correctNamesAndTheirGarbledForms_data();
    void correctNamesAndTheirGarbledForms();
    void exportNamesAreRepaired_data();
    void exportNamesAreRepaired();
    void mixedNameIsPartlyRepaired();
    void reasonNamesTheCharacter();
    void folderBreaksOnlyTies();
    void rawBytesReadings_data();
    void rawBytesReadings();
};

void TestNameJudgement::correctNamesAndTheirGarbledForms_data()
{
    // Correct names whose repair would garble them; the garbled form of each (where Windows-1252
    // can hold the name) must be judged worth repairing.
    QTest::addColumn<QString>("name");
    const QStringList names{
        // Danish, Norwegian
        u"køkken"_s, u"Smørrebrød og kultur.pdf"_s, u"Årsplan 2026"_s, u"Ærø"_s, u"ØSTERGADE 12"_s,
        u"Blåbærgrød.docx"_s, u"Uge 1 – Introduktion"_s, u"Ålesund – fjorder"_s,
        u"Bøker på norsk.txt"_s, u"HØSTFERIE"_s, u"æble"_s, u"Gårdbutik"_s,
        // Swedish
        u"Göteborg"_s, u"Malmö"_s, u"Västerås"_s, u"ÅÄÖ övningar"_s, u"Läxa 3 – Ränta.pdf"_s,
        u"äta"_s, u"SJÖSÄTTNING"_s, u"Öland och Gotland"_s,
        // German
        u"Düsseldorf"_s, u"Straße.txt"_s, u"ÜBERSICHT"_s, u"Äpfel und Birnen"_s, u"groß 18"_s,
        u"Übungen 4 – Lösungen.pdf"_s, u"„Faust“ Übersicht"_s, u"Größe"_s,
        // French
        u"Café.doc"_s, u"naïve"_s, u"École élémentaire"_s, u"l’été à Noël"_s, u"Coûtant"_s,
        u"« Les Misérables »"_s, u"ÉTÉ 2025"_s, u"maître"_s,
        // Spanish
        u"canción"_s, u"Ñandú"_s, u"año 2024"_s, u"¿Qué pasa?"_s, u"Información.pdf"_s, u"día"_s,
        u"ÓRBITA"_s,
        // Portuguese
        u"informações"_s, u"Português.docx"_s, u"CRISTIANIZAÇÕES"_s, u"Chã"_s, u"você"_s,
        // Polish (only ó is a Mac OS Roman letter)
        u"Łódź"_s, u"Kraków 2023"_s, u"góra"_s,
        // Italian, Dutch
        u"città"_s, u"perché"_s, u"così"_s, u"aprì.pptx"_s, u"dell’arte"_s, u"één"_s, u"Curaçao"_s,
        u"ruïne"_s,
        // Punctuation and symbols
        u"Teacher’s notes"_s, u"Pris 5 €"_s, u"§ 12 Lov"_s, u"“Quoted” words"_s,
        u"Part 1 — Basics"_s, u"1920×1080"_s, u"Temperatur 20°"_s, u"Brand™ guide"_s, u"m² areal"_s,
        u"¡Hola!"_s, u"Preis 10 ¥"_s};
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestNameJudgement::correctNamesAndTheirGarbledForms()
{
    QFETCH(QString, name);
    const QString repaired = RepairName(name);
    if (NeedsRepair(name, repaired)) {
        const CorrectionRow row = judgedAlone(name);
        QVERIFY2(row.looksCorrect || row.partlyRepaired, qPrintable(repaired));
        QVERIFY(!judgementReason(row).isEmpty());
    }
    const QString garbled = garble(name);
    if (garbled.isEmpty() || RepairName(garbled) != name)
        return;
    const CorrectionRow row = judgedAlone(garbled);
    QVERIFY2(!row.flagged(), qPrintable(garbled + u" → "_s + judgementReason(row)));
    QVERIFY(judgementReason(row).isEmpty());
}

void TestNameJudgement::exportNamesAreRepaired_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("repaired");
    QTest::newRow("ø") << u"Sm¯rrebr¯d og kultur.pdf"_s << u"Smørrebrød og kultur.pdf"_s;
    QTest::newRow("Å") << u"≈rsplan 2026"_s << u"Årsplan 2026"_s;
    QTest::newRow("é") << u"CafÈ.doc"_s << u"Café.doc"_s;
    QTest::newRow("ß") << u"Stra\uFB02e.txt"_s << u"Straße.txt"_s;
    QTest::newRow("Æ ø") << u"∆r¯"_s << u"Ærø"_s;
    QTest::newRow("k¯kken") << u"k¯kken"_s << u"køkken"_s;
    QTest::newRow("’") << u"Teacherís notes"_s << u"Teacher’s notes"_s;
    QTest::newRow("–") << u"Uge 1 ñ Introduktion"_s << u"Uge 1 – Introduktion"_s;
    QTest::newRow("€") << u"Pris 5 Ä"_s << u"Pris 5 €"_s;
    QTest::newRow("§") << u"ß 12 Lov"_s << u"§ 12 Lov"_s;
    QTest::newRow("å in a word") << u"GÂrdbutik"_s << u"Gårdbutik"_s;
    QTest::newRow("Apple logo") << u"Logo \uF8FF"_s << u"Logo ð"_s;
}

void TestNameJudgement::exportNamesAreRepaired()
{
    QFETCH(QString, name);
    QFETCH(QString, repaired);
    QCOMPARE(RepairName(name), repaired);
    const CorrectionRow row = judgedAlone(name);
    QVERIFY2(!row.flagged(), qPrintable(judgementReason(row)));
}

void TestNameJudgement::mixedNameIsPartlyRepaired()
{
    const CorrectionRow row = judgedAlone(u"Smørrebr¯d"_s);
    QVERIFY(row.partlyRepaired);
    QVERIFY(!row.looksCorrect);
    QVERIFY(judgementReason(row).contains(u"ø"_s));
    QVERIFY(judgementReason(row).contains(u"¯"_s));
}

void TestNameJudgement::reasonNamesTheCharacter()
{
    QCOMPARE(judgementReason(judgedAlone(u"køkken"_s)),
             u"¿ stands where a letter belongs in the new name"_s);
    QVERIFY(judgementReason(judgedAlone(u"Düsseldorf"_s)).contains(u"Ÿ"_s));
}

void TestNameJudgement::folderBreaksOnlyTies()
{
    // „apa against Ñapa: an unpaired quote before a word against a letter that seldom begins one.
    const QString open = u"Ñapa"_s;
    QCOMPARE(judgeName(open, RepairName(open)).verdict, NameVerdict::Open);
    QList<CorrectionRow> garbledFolder{rowFor(open), rowFor(u"k¯kken"_s), rowFor(u"CafÈ"_s),
                                       rowFor(u"køkken"_s)};
    judgeRows(garbledFolder);
    QVERIFY(!garbledFolder[0].flagged());
    QVERIFY(garbledFolder[3].looksCorrect); // its own names decide, whatever the folder shows
    QList<CorrectionRow> correctFolder{rowFor(open), rowFor(u"køkken"_s), rowFor(u"k¯kken"_s)};
    judgeRows(correctFolder);
    QVERIFY(correctFolder[0].looksCorrect);
    QVERIFY(!correctFolder[2].flagged());
}

void TestNameJudgement::rawBytesReadings_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("plausible");
    QTest::newRow("Smørrebrød") << u"Smørrebrød"_s << true;
    QTest::newRow("Pris 5 €") << u"Pris 5 €"_s << true;
    QTest::newRow("CP437 read as Latin-1") << u"Sm°rrebr°d"_s << false;
    QTest::newRow("unzip's + for Å") << u"+rsplan ©"_s << false;
}

void TestNameJudgement::rawBytesReadings()
{
    QFETCH(QString, reading);
    QFETCH(bool, plausible);
    QList<CorrectionRow> rows(1);
    rows[0].name = QString(reading.size(), QChar::ReplacementCharacter);
    rows[0].repairedName = reading;
    rows[0].damage = NameDamage::Windows1252Bytes;
    judgeRows(rows);
    QCOMPARE(!rows[0].flagged(), plausible);
    QCOMPARE(judgementReason(rows[0]).isEmpty(), plausible);
}

QTEST_GUILESS_MAIN(TestNameJudgement)
#include "tst_name_judgement.moc"
