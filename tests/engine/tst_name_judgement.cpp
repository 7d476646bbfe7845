// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_judgement.h"
#include "engine/name_repair.h"
#include "engine/text_model.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

#include "engine/text_model_table.inc"

// What the export makes of a correct name: its Windows-1252 bytes read as Mac OS Roman.
QString garble(const QString& name)
{
    QStringEncoder toWindows("windows-1252");
    const QByteArray bytes = toWindows(name);
    return toWindows.hasError() ? QString() : QStringDecoder("macintosh")(bytes);
}

// The table's languages, in the order of scripts/text_corpus.py's LANGUAGES.
constexpr std::string_view kTableLanguages[] = {
    "da", "nb", "nn", "sv", "is", "fo", "de", "nl", "af", "fr", "es", "ca", "gl", "eu", "pt", "it",
    "ga", "fi", "et", "en", "cy", "hu", "cs", "sk", "pl", "sl", "hr", "lt", "lv", "ro", "tr"};
static_assert(std::size(kTableLanguages) == kLanguageCount);

// Where a language stands in the table's order.
int languageIndex(std::string_view code)
{
    return int(std::find(std::begin(kTableLanguages), std::end(kTableLanguages), code) -
               std::begin(kTableLanguages));
}

CorrectionRow rowFor(const QString& name)
{
    CorrectionRow row;
    row.name = name.normalized(QString::NormalizationForm_C);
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

// Names the export garbled, whose own letters leave no doubt.
const QStringList kPlainlyGarbled{u"k¯kken"_s, u"CafÈ.doc"_s, u"≈rsplan 2026"_s,
                                  u"Fors¯g med Ê.pdf"_s, u"Sm¯rrebr¯d.docx"_s,
                                  u"Uge 1 ñ Introduktion"_s, u"GÂrdbutik"_s, u"L¯sninger.pdf"_s};

// A row among names the export plainly garbled, as in an export's folder.
CorrectionRow judgedInExport(const QString& name)
{
    QList<CorrectionRow> rows{rowFor(name)};
    for (const QString& garbled : kPlainlyGarbled)
        rows.append(rowFor(garbled));
    judgeRows(rows);
    return rows.first();
}

// What a default rename does with a row: it renames only the rows that are not flagged.
bool renamedByDefault(const CorrectionRow& row)
{
    return NeedsRepair(row.name, row.repairedName) && !row.flagged();
}

// Correct names as teachers write them, a few per language that the repair would change.
const QList<std::pair<const char*, QStringList>> correctNamesByLanguage{
    {"da", {u"Årsplan for 3. klasse.docx"_s, u"Forældremøde i efteråret.pdf"_s,
            u"Øvelser til næste uge.docx"_s, u"Ny mappe …"_s, u"Åbn med ….doc"_s,
            u"Uge 3 – noter ….docx"_s, u"Hvad er økonomi?.docx"_s}},
    {"nb", {u"Søknad om permisjon.docx"_s, u"Ukeplan for åttende trinn.pdf"_s,
            u"Læringsmål i norsk.docx"_s}},
    {"nn", {u"Vekeplan for åttande steg.docx"_s, u"Eit dikt om våren.pdf"_s,
            u"Høgtlesing i klassen.pdf"_s}},
    {"sv", {u"Läxa till måndag.docx"_s, u"Övningar i matematik.pdf"_s,
            u"Föräldramöte i höst.docx"_s, u"15 Örebro.docx"_s, u"15_Örebro.docx"_s}},
    {"is", {u"Íslenska fyrir byrjendur.pdf"_s, u"Heimavinna í stærðfræði.docx"_s}},
    {"fo", {u"Føroyskt mál.docx"_s, u"Søgur úr Føroyum.docx"_s}},
    {"de", {u"Übungen zur Bruchrechnung.pdf"_s, u"Elternbrief für die 4. Klasse.docx"_s,
            u"Größen und Maße.pdf"_s, u"kein »"_s, u"07 Ärzte.docx"_s, u"03_Ökologie.docx"_s}},
    {"nl", {u"Financiële opvoeding.pdf"_s, u"Ideeën voor het project.docx"_s,
            u"Italië en België.docx"_s}},
    {"af", {u"Môre se huiswerk.docx"_s, u"Sê dit hardop.pdf"_s}},
    {"fr", {u"Exercices de grammaire – été.pdf"_s, u"Le Moyen Âge.docx"_s,
            u"Réunion des parents d’élèves.docx"_s, u"Êtes-vous prêts.pdf"_s}},
    {"es", {u"Ejercicios de matemáticas.pdf"_s, u"Los días de la semana.docx"_s,
            u"Canción de otoño.docx"_s, u"Mi país.docx"_s, u"Partíamos.docx"_s,
            u"12 ímpetu.pdf"_s, u"Formato DICOM».pdf"_s}},
    {"ca", {u"Exercicis de matemàtiques.pdf"_s, u"La tardor és aquí.docx"_s}},
    {"gl", {u"A canción do mariñeiro.docx"_s, u"Matemáticas para o verán.pdf"_s}},
    {"eu", {u"Euskara – ariketak.pdf"_s}},
    {"pt", {u"Exercícios de matemática.pdf"_s, u"Lições de português.docx"_s,
            u"Avaliação do período.pdf"_s, u"A partir daí, o texto.docx"_s}},
    {"it", {u"Esercizi di matematica – unità 3.pdf"_s, u"La città ideale.docx"_s,
            u"Perché studiare la storia.pdf"_s, u"Compiti per martedì.docx"_s}},
    {"ga", {u"Scéalta agus dánta.docx"_s, u"Fáilte ar ais ar scoil.pdf"_s}},
    {"fi", {u"Äidinkielen tehtävät.pdf"_s, u"Kotitehtävät maanantaiksi.docx"_s,
            u"Syksyn retkipäivä.pdf"_s}},
    {"et", {u"Eesti keele ülesanded.pdf"_s, u"Õppekava 5. klassile.docx"_s,
            u"ei õnnestu"_s}},
    {"en", {u"Teacher’s notes – week 3.docx"_s, u"“Macbeth” essay plan.docx"_s}},
    {"cy", {u"Gwaith cartref – dydd Llun.docx"_s, u"Dŵr a thywydd.docx"_s,
            u"Methu â gosod"_s, u"Môr y Caribî.pdf"_s}},
    {"hu", {u"Matematika feladatok – ötödik osztály.pdf"_s, u"Szülői értekezlet.docx"_s}},
    {"cs", {u"Úkoly z matematiky.pdf"_s, u"Čtení pro třetí třídu.docx"_s,
            u"Písemná práce.pdf"_s}},
    {"sk", {u"Úlohy z matematiky.pdf"_s, u"Písomná práca.pdf"_s}},
    {"pl", {u"Ćwiczenia z matematyki.pdf"_s, u"Kraków – wycieczka.pdf"_s}},
    {"sl", {u"Domača naloga.docx"_s, u"Pokaži gumb.pptx"_s}},
    {"hr", {u"Domaća zadaća.docx"_s, u"Priča o šumi.docx"_s}},
    {"lt", {u"Lietuvių kalbos užduotys.pdf"_s, u"Šiauliai – ekskursija.pdf"_s}},
    {"lv", {u"Mājasdarbs latviešu valodā.docx"_s, u"Matemātikas uzdevumi.pdf"_s}},
    {"ro", {u"Exerciții de matematică.pdf"_s, u"Se împarte … în"_s, u"În pădure.docx"_s}},
    {"tr", {u"Kırmızı.txt"_s, u"Türkçe ödevi.docx"_s, u"Matematik sınavı.pdf"_s,
            u"Okuma kitabı.docx"_s}},
};

} // namespace

class TestNameJudgement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void correctNamesAndTheirGarbledForms_data();
    void correctNamesAndTheirGarbledForms();
    void correctFolderRenamesNothing_data();
    void correctFolderRenamesNothing();
    void weakCorrectNameAmongGarbled_data();
    void weakCorrectNameAmongGarbled();
    void exportNamesAreRepaired_data();
    void exportNamesAreRepaired();
    void hardEvidenceComesFirst_data();
    void hardEvidenceComesFirst();
    void priorSettlesOnlyWeakRows();
    void treeLanguagesWeighRowsAgain_data();
    void treeLanguagesWeighRowsAgain();
    void treeLanguagesReadAccentedLetters();
    void treeJudgedRepairedAlready_data();
    void treeJudgedRepairedAlready();
    void reasonNamesTheEvidence_data();
    void reasonNamesTheEvidence();
    void rawBytesReadings_data();
    void rawBytesReadings();
    void modelReadsAsItsScript();
};

void TestNameJudgement::correctNamesAndTheirGarbledForms_data()
{
    // Correct names whose repair would garble them; the garbled form of each (where
    // Windows-1252 can hold the name) must be repaired.
    QTest::addColumn<QString>("name");
    QStringList names{
        u"køkken"_s, u"Smørrebrød og kultur.pdf"_s, u"Årsplan 2026"_s, u"Ærø"_s,
        u"ØSTERGADE 12"_s, u"Blåbærgrød.docx"_s, u"Uge 1 – Introduktion"_s, u"HØSTFERIE"_s,
        u"Göteborg"_s, u"Malmö"_s, u"Västerås"_s, u"Läxa 3 – Ränta.pdf"_s, u"SJÖSÄTTNING"_s,
        u"Düsseldorf"_s, u"Straße.txt"_s, u"ÜBERSICHT"_s, u"Äpfel und Birnen"_s,
        u"„Faust“ Übersicht"_s, u"Café.doc"_s, u"naïve"_s, u"École élémentaire"_s,
        u"l’été à Noël"_s, u"« Les Misérables »"_s, u"ÉTÉ 2025"_s, u"canción"_s, u"año 2024"_s,
        u"¿Qué pasa?"_s, u"Información.pdf"_s, u"informações"_s, u"Português.docx"_s,
        u"città"_s, u"perché"_s, u"dell’arte"_s, u"één"_s, u"Curaçao"_s, u"Teacher’s notes"_s,
        u"Pris 5 €"_s, u"“Quoted” words"_s, u"Part 1 — Basics"_s, u"Temperatur 20°"_s,
        u"¡Hola!"_s, u"n°"_s, u"l’école"_s, u"d’Artagnan"_s, u"Guide for Unix™ users"_s};
    for (const auto& [language, phrases] : correctNamesByLanguage)
        names += phrases;
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestNameJudgement::correctNamesAndTheirGarbledForms()
{
    QFETCH(QString, name);
    const CorrectionRow row = judgedAlone(name);
    QVERIFY2(!renamedByDefault(row), qPrintable(row.repairedName));
    if (NeedsRepair(row.name, row.repairedName))
        QVERIFY(!judgementReason(row).isEmpty());
    const QString garbled = garble(name);
    if (garbled.isEmpty() || RepairName(garbled) != row.name)
        return;
    // Names as hard to tell from their garbled forms as these are left to the user.
    QEXPECT_FAIL("Sê dit hardop.pdf", "SÍ reads as Spanish sí", Abort);
    const CorrectionRow garbledRow = judgedInExport(garbled);
    QVERIFY2(renamedByDefault(garbledRow),
             qPrintable(garbled + u" → "_s + judgementReason(garbledRow)));
    QVERIFY(judgementReason(garbledRow).isEmpty());
}

void TestNameJudgement::correctFolderRenamesNothing_data()
{
    QTest::addColumn<QStringList>("names");
    for (const auto& [language, phrases] : correctNamesByLanguage)
        QTest::newRow(language) << phrases;
}

void TestNameJudgement::correctFolderRenamesNothing()
{
    // One folder of a language's correct names, and the same folder beside the garbled export
    // names of a mostly garbled tree: neither renames a correct name by default.
    QFETCH(QStringList, names);
    QList<CorrectionRow> alone;
    QList<CorrectionRow> besideGarbled;
    for (const QString& name : names) {
        alone.append(rowFor(name));
        besideGarbled.append(rowFor(name));
    }
    for (const QString& garbled : kPlainlyGarbled)
        besideGarbled.append(rowFor(garbled));
    judgeRows(alone);
    judgeRows(besideGarbled);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(!renamedByDefault(alone.at(i)), qPrintable(alone.at(i).repairedName));
        QVERIFY2(!renamedByDefault(besideGarbled.at(i)),
                 qPrintable(besideGarbled.at(i).repairedName));
    }
}

void TestNameJudgement::weakCorrectNameAmongGarbled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("garbled"); // correct names, garbled in the folder
    QTest::addColumn<QStringList>("correct"); // correct names beside them
    const QStringList swedish{
        u"Läxa till måndag.docx"_s, u"Övningar i matematik.pdf"_s, u"Föräldramöte i höst.docx"_s,
        u"Skönlitteratur.pdf"_s, u"Åtgärder för läsning.docx"_s, u"Sjöar och älvar.pdf"_s,
        u"Räkna med bråk.docx"_s, u"Språkets början.pdf"_s, u"Höstlov och påsklov.docx"_s,
        u"Väder och årstider.pdf"_s, u"Läsförståelse åk 4.docx"_s, u"Sånger för små barn.pdf"_s,
        u"Fjärilar och blommor.docx"_s, u"Kärlek och vänskap.pdf"_s};
    const QStringList swedishBeside{u"Vår i skogen.pdf"_s, u"Tärningsspel.docx"_s,
                                    u"Ängel.pdf"_s, u"Ölands historia.docx"_s,
                                    u"Rörelse och hälsa.pdf"_s, u"Kemi för åk 8.docx"_s};
    const QStringList spanish{
        u"Ejercicios de matemáticas.pdf"_s, u"Canción de otoño.docx"_s,
        u"Lección 3 – verbos.docx"_s, u"Exámenes del año.pdf"_s, u"Música y poesía.pdf"_s,
        u"Información para familias.docx"_s, u"Días festivos.pdf"_s,
        u"Geografía de España.docx"_s, u"Biología celular.pdf"_s, u"Educación física.docx"_s,
        u"Práctica de lectura.pdf"_s, u"Cómo escribir un cuento.docx"_s,
        u"Revisión del trimestre.pdf"_s, u"Química básica.docx"_s};
    const QStringList spanishBeside{u"Reunión de padres.docx"_s, u"Árboles del parque.pdf"_s,
                                    u"Número de teléfono.txt"_s, u"Mañana de excursión.docx"_s,
                                    u"Poemas de invierno – selección.pdf"_s,
                                    u"Inglés para niños.pdf"_s};
    const QStringList catalan{
        u"Exercicis de matemàtiques.pdf"_s, u"La tardor és aquí.docx"_s,
        u"Lliçó 3 – verbs.docx"_s, u"Música i poesia.pdf"_s,
        u"Informació per a famílies.docx"_s, u"Geografia de Catalunya però.pdf"_s,
        u"Educació física.docx"_s, u"Pràctica de lectura.pdf"_s,
        u"Com escriure un conte però.docx"_s, u"Revisió del trimestre.pdf"_s,
        u"Química bàsica.docx"_s, u"Història moderna.pdf"_s,
        u"Llengua catalana – dictats.docx"_s, u"Sortida a la platja però.pdf"_s};
    const QStringList catalanBeside{u"Reunió de pares.docx"_s, u"Arbres del parc però.pdf"_s,
                                    u"Número de telèfon.txt"_s, u"Poemes d’hivern.pdf"_s,
                                    u"Matí d’excursió.docx"_s, u"Anglès per a nens.pdf"_s};
    QTest::newRow("sv skötrum") << u"skötrum.pdf"_s << swedish << swedishBeside;
    QTest::newRow("es banderín") << u"banderín.jpg"_s << spanish << spanishBeside;
    QTest::newRow("ca banderí") << u"banderí.pptx"_s << catalan << catalanBeside;
}

void TestNameJudgement::weakCorrectNameAmongGarbled()
{
    // A correct name whose own letters lean a little toward the repair (skštrum, bander’n), in
    // a folder of 70% garbled names of its language: the folder's languages, told by its
    // accented letters too, and its prior, which tips no row before the folder is two-thirds
    // garbled, leave it unchanged, and every garbled name beside it is repaired.
    QFETCH(QString, name);
    QFETCH(QStringList, garbled);
    QFETCH(QStringList, correct);
    const NameJudgement own = judgeName(name, RepairName(name));
    QCOMPARE(own.verdict, NameVerdict::Open);
    QVERIFY(own.evidence > 0);
    QList<CorrectionRow> rows{rowFor(name)};
    for (const QString& original : std::as_const(garbled))
        rows.append(rowFor(garble(original)));
    for (const QString& beside : std::as_const(correct))
        rows.append(rowFor(beside));
    judgeRows(rows);
    QVERIFY2(!renamedByDefault(rows.constFirst()), qPrintable(rows.constFirst().repairedName));
    for (qsizetype i = 1; i <= garbled.size(); ++i) {
        QCOMPARE(rows.at(i).repairedName, garbled.at(i - 1));
        QVERIFY2(renamedByDefault(rows.at(i)), qPrintable(judgementReason(rows.at(i))));
    }
    for (qsizetype i = garbled.size() + 1; i < rows.size(); ++i)
        QVERIFY2(!renamedByDefault(rows.at(i)), qPrintable(rows.at(i).repairedName));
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
    // ’s follows any word, whatever letters end it; í after those letters is no likelier.
    QTest::newRow("’s after Otto") << u"Ottoís Hausaufgaben.pdf"_s << u"Otto’s Hausaufgaben.pdf"_s;
    QTest::newRow("’s after Norden") << u"Nordenís historie.pdf"_s << u"Norden’s historie.pdf"_s;
    QTest::newRow("’s after Pablo") << u"Pabloís fotos.jpg"_s << u"Pablo’s fotos.jpg"_s;
    // ” opens a Swedish quotation, which closes again; Icelandic and Faroese Ó- begins words.
    QTest::newRow("Ó, not an unclosed ”") << u"\u201Dvissa.pdf"_s << u"Óvissa.pdf"_s;
    QTest::newRow("–") << u"Uge 1 ñ Introduktion"_s << u"Uge 1 – Introduktion"_s;
    QTest::newRow("€") << u"Pris 5 Ä.pdf"_s << u"Pris 5 €.pdf"_s;
    QTest::newRow("§") << u"ß 12 Lov om folkeskolen.pdf"_s << u"§ 12 Lov om folkeskolen.pdf"_s;
    QTest::newRow("å in a word") << u"GÂrdbutik"_s << u"Gårdbutik"_s;
    QTest::newRow("Apple logo") << u"Logo \uF8FF"_s << u"Logo ð"_s;
    QTest::newRow("… after a word") << u"Omd¯b Ö.pptx"_s << u"Omdøb ….pptx"_s;
    QTest::newRow("– and …") << u"Uge 3 ñ noter Ö.docx"_s << u"Uge 3 – noter ….docx"_s;
    QTest::newRow("ê") << u"Le verbe Ítre.pdf"_s << u"Le verbe être.pdf"_s;
    QTest::newRow("ê é é") << u"peut-Ítre rÈvoquÈe.docx"_s << u"peut-être révoquée.docx"_s;
    QTest::newRow("ž") << u"Pokaûi gumb.pptx"_s << u"Pokaži gumb.pptx"_s;
    QTest::newRow("Š") << u"äiauliai.pdf"_s << u"Šiauliai.pdf"_s;
    QTest::newRow("š á") << u"Inötal·cia"_s << u"Inštalácia"_s;
    QTest::newRow("î") << u"Ónainte"_s << u"înainte"_s;
}

void TestNameJudgement::exportNamesAreRepaired()
{
    QFETCH(QString, name);
    QFETCH(QString, repaired);
    QCOMPARE(RepairName(name), repaired);
    const CorrectionRow row = judgedAlone(name);
    QVERIFY2(renamedByDefault(row), qPrintable(judgementReason(row)));
}

void TestNameJudgement::hardEvidenceComesFirst_data()
{
    // Characters the misreading cannot write: outside Mac OS Roman, or Å ç è ê ù, whose Mac OS
    // Roman bytes Windows-1252 leaves undefined.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("partlyRepaired");
    QTest::addColumn<QString>("evidence");
    QTest::newRow("ş") << u"Şişli ödevi.docx"_s << false << u"Ş"_s;
    QTest::newRow("ł") << u"Łódź – wycieczka.pdf"_s << false << u"Ł"_s;
    QTest::newRow("è") << u"Bèlgica – França.docx"_s << false << u"è"_s;
    QTest::newRow("ê beside a garbled ø") << u"prêt k¯kken"_s << true << u"ê"_s;
}

void TestNameJudgement::hardEvidenceComesFirst()
{
    QFETCH(QString, name);
    QFETCH(bool, partlyRepaired);
    QFETCH(QString, evidence);
    const CorrectionRow row = judgedAlone(name);
    QVERIFY(NeedsRepair(row.name, row.repairedName));
    QVERIFY(!renamedByDefault(row));
    QCOMPARE(row.partlyRepaired, partlyRepaired);
    QVERIFY2(judgementReason(row).contains(evidence), qPrintable(judgementReason(row)));
}

void TestNameJudgement::priorSettlesOnlyWeakRows()
{
    // A row whose own evidence is weak: the tree decides, within bounds, and alone it is
    // flagged as one NameMender cannot judge.
    const QString weak = u"Janís bog"_s; // Jan’s bog, or a name Janís
    const NameJudgement own = judgeName(weak, RepairName(weak));
    QCOMPARE(own.verdict, NameVerdict::Open);

    QList<CorrectionRow> correctFolder{rowFor(weak)};
    for (const QString& name : {u"køkken"_s, u"Café"_s, u"Göteborg"_s, u"Düsseldorf"_s})
        correctFolder.append(rowFor(name));
    judgeRows(correctFolder);
    QVERIFY(correctFolder[0].flagged());
    QCOMPARE(judgementReason(correctFolder[0]),
             u"NameMender cannot tell whether this name is garbled."_s);

    QList<CorrectionRow> garbledFolder{rowFor(weak), rowFor(u"Italië en België.docx"_s)};
    for (const QString& name : kPlainlyGarbled)
        garbledFolder.append(rowFor(name));
    judgeRows(garbledFolder);
    QVERIFY(!garbledFolder[0].flagged());
    QVERIFY(garbledFolder[1].flagged()); // its own names are clear, whatever the tree shows
    // Below a clear verdict's 4 bits, however lopsided the tree.
    QVERIFY(std::abs(treePrior({100000, 0})) < 4.0);
    QVERIFY(std::abs(treePrior({0, 100000})) < 4.0);
}

void TestNameJudgement::treeLanguagesWeighRowsAgain_data()
{
    QTest::addColumn<QString>("name");       // not overwhelming alone
    QTest::addColumn<bool>("garbled");       // whether it is
    QTest::addColumn<QStringList>("folder"); // correct names, garbled in the folder
    QTest::addColumn<int>("language");       // theirs, in the table's order
    QTest::newRow("Portuguese é") << u"È usado.docx"_s << true
                                  << QStringList{u"Exercícios de matemática.docx"_s,
                                                 u"Lição 3.pdf"_s, u"Avaliação final"_s,
                                                 u"Redação.docx"_s, u"Química orgânica.pptx"_s,
                                                 u"História do Brasil.pdf"_s, u"Geografia física"_s}
                                  << languageIndex("pt");
    QTest::newRow("Finnish ä") << u"ät-merkki.txt"_s << false
                               << QStringList{u"Äidinkieli ja kirjallisuus.docx"_s,
                                              u"Kevään koe.pdf"_s, u"Kotitehtävät viikko 3"_s,
                                              u"Yhteiskuntaoppi – esitelmä.pptx"_s,
                                              u"Biologian työkirja.pdf"_s, u"Lähteet.docx"_s,
                                              u"Ympäristöoppi.pdf"_s}
                               << languageIndex("fi");
    // Clear alone (6 bits for ’), and weighed again all the same.
    QTest::newRow("Catalan í") << u"Agalline antídots.pptx"_s << false
                               << QStringList{u"Exercicis de matemàtiques.docx"_s,
                                              u"Llengua catalana – dictat.pdf"_s,
                                              u"Ciències naturals.pptx"_s, u"Educació física"_s,
                                              u"Història de Catalunya.pdf"_s,
                                              u"Música i dansa.docx"_s,
                                              u"Qüestionari final.pdf"_s,
                                              u"Biologia cel·lular.pdf"_s,
                                              u"Tecnologia i informàtica.pptx"_s,
                                              u"Geografia – els rius i les muntanyes.pdf"_s}
                               << languageIndex("ca");
}

// The languages of a tree are told by its names, garbled or not, and a name reads more clearly
// in them than by its own few letters: judgeRows weighs every row again with them whose own
// evidence is not overwhelming.
void TestNameJudgement::treeLanguagesWeighRowsAgain()
{
    QFETCH(QString, name);
    QFETCH(bool, garbled);
    QFETCH(QStringList, folder);
    QFETCH(int, language);
    QVERIFY(language < kLanguageCount);
    TextModel::TreeLanguages tree;
    for (const QString& correct : std::as_const(folder)) {
        const QString asExported = garble(correct);
        QCOMPARE(RepairName(asExported), correct);
        tree.add(asExported, correct);
    }
    tree.estimate();
    for (int l = 0; l < kLanguageCount; ++l) {
        if (l != language)
            QVERIFY2(tree.prior(l) < tree.prior(language), qPrintable(QString::number(l)));
    }
    const QString repaired = RepairName(name);
    const double alone = TextModel::compare(name, repaired).bits();
    const double inTree = TextModel::compare(name, repaired, &tree).bits();
    QVERIFY2((garbled ? inTree - alone : alone - inTree) > 0.5,
             qPrintable(QString::number(alone) + u" → "_s + QString::number(inTree)));

    // judgeRows weighs the row again so, among the folder's rows.
    QList<CorrectionRow> rows{rowFor(name)};
    for (const QString& correct : std::as_const(folder))
        rows.append(rowFor(garble(correct)));
    judgeRows(rows);
    const NameJudgement& judged = rows.constFirst().judgement;
    const qint8 own = judgeName(name, repaired).evidence;
    QVERIFY2(garbled ? judged.evidence > own : judged.evidence < own,
             qPrintable(QString::number(own) + u" → "_s + QString::number(judged.evidence)));
}

void TestNameJudgement::treeLanguagesReadAccentedLetters()
{
    // A Swedish folder read as its names stand: their å, ä and ö tell Swedish from Danish,
    // Norwegian and Hungarian far better than their ASCII letters alone.
    const QStringList names{u"Läxa till måndag.docx"_s, u"Övningar.pdf"_s, u"Räkna med bråk"_s,
                            u"Sjöar och älvar.pdf"_s, u"Höstlov"_s, u"Sånger för små barn"_s};
    TextModel::TreeLanguages read;
    TextModel::TreeLanguages asciiOnly;
    for (const QString& name : names) {
        read.add(name, name);
        asciiOnly.add(name, RepairName(name)); // every accented letter differs in the repair
    }
    read.estimate();
    asciiOnly.estimate();
    const int swedish = languageIndex("sv");
    const auto runnerUp = [&](const TextModel::TreeLanguages& tree) {
        double best = 0;
        for (int l = 0; l < kLanguageCount; ++l) {
            if (l != swedish)
                best = std::max(best, tree.prior(l));
        }
        return best;
    };
    QVERIFY(read.prior(swedish) > asciiOnly.prior(swedish));
    // Slovak and Faroese, second and third by the ASCII letters, fall to the share that names
    // at large leave every language.
    QVERIFY2(runnerUp(read) < runnerUp(asciiOnly) / 4,
             qPrintable(QString::number(runnerUp(read)) + u" against "_s +
                        QString::number(runnerUp(asciiOnly))));
}

void TestNameJudgement::treeJudgedRepairedAlready_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("repaired");
    QStringList repairedExport;
    for (const QString& name : kPlainlyGarbled)
        repairedExport.append(RepairName(name));
    QTest::newRow("an export") << kPlainlyGarbled + QStringList{u"Mi país.docx"_s} << false;
    QTest::newRow("half repaired") << kPlainlyGarbled.mid(0, 4) + repairedExport.mid(4) << false;
    // One garbled name among eight repaired ones: most likely a correct one that reads so.
    QTest::newRow("repaired, one garbled left")
        << repairedExport + QStringList{u"L¯rdag.txt"_s} << true;
    QTest::newRow("nothing listed") << QStringList{} << false;
}

void TestNameJudgement::treeJudgedRepairedAlready()
{
    QFETCH(QStringList, names);
    QFETCH(bool, repaired);
    QList<CorrectionRow> rows;
    for (const QString& name : names)
        rows.append(rowFor(name));
    judgeRows(rows);
    QCOMPARE(judgedRepairedAlready(rows), repaired);
}

void TestNameJudgement::reasonNamesTheEvidence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("symbol") << u"køkken"_s << u"¿ stands where a letter belongs in the new name"_s;
    // The model reads a numbered name from after its number; the reason names its own place.
    QTest::newRow("after a number")
        << u"07 Ärzte.docx"_s << u"€ stands where a letter belongs in the new name"_s;
    QTest::newRow("outside the export") << u"Şişli ödevi.docx"_s
                                        << u"This name holds Ş, which the export cannot have "
                                           u"garbled."_s;
    QTest::newRow("fits") << u"Kırmızı.txt"_s << u"ı fits here; õ does not."_s;
    QTest::newRow("partly") << u"Smørrebr¯d"_s
                            << u"Partly repaired: ø is right already, while ¯ still needs "
                               u"repair. Renaming would garble the part that is right."_s;
}

void TestNameJudgement::reasonNamesTheEvidence()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QCOMPARE(judgementReason(judgedAlone(name)), reason);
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

void TestNameJudgement::modelReadsAsItsScript()
{
    // The script that trains the model wrote what it makes of a few names beside the table; the
    // engine must read them the same, or the model it was measured as is not the one it runs.
    for (const TextModelCheck& check : kTextModelChecks) {
        const QString present = QString::fromUtf16(check.present);
        const QString repaired = QString::fromUtf16(check.repaired);
        QCOMPARE(RepairName(present), repaired);
        const double bits = TextModel::compare(present, repaired).bits();
        QVERIFY2(std::abs(bits - check.bits) < 0.01,
                 qPrintable(u"%1: %2 against %3"_s.arg(present).arg(bits).arg(check.bits)));
    }
}

QTEST_GUILESS_MAIN(TestNameJudgement)
#include "tst_name_judgement.moc"
