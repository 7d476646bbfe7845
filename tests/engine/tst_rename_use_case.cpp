// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rename_use_case.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows written one letter each: c looks correct (flagged), p partly repaired (flagged), u too
// weak to tell (flagged), g plainly garbled, o weak but not flagged. An upper-case letter is a
// row the user chose.
QList<CorrectionRow> rowsOf(QStringView letters)
{
    QList<CorrectionRow> rows;
    for (const QChar letter : letters) {
        CorrectionRow row;
        row.name = letter;
        switch (letter.toLower().unicode()) {
        case 'c':
            row.judgement.verdict = NameVerdict::LooksCorrect;
            row.looksCorrect = true;
            break;
        case 'p':
            row.judgement.verdict = NameVerdict::PartlyRepaired;
            row.partlyRepaired = true;
            break;
        case 'u':
            row.looksCorrect = true;
            row.flagGround = FlagGround::Uncertain;
            break;
        case 'g':
            row.judgement.verdict = NameVerdict::Repair;
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(RenameDoubt)

class TestRenameUseCase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionBeforeRenaming_data();
    void questionBeforeRenaming();
};

// The window chooses the ticked rows, the command line the rows renamed by default or, with
// --include-correct, all of them; both ask (or decline) by this one decision.
void TestRenameUseCase::questionBeforeRenaming_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("byDefault"); // the rows renamed by default, whatever the case says
    QTest::addColumn<RenameDoubt>("doubt");
    QTest::addColumn<QList<qsizetype>>("askedAbout");

    using D = RenameDoubt;
    QTest::newRow("garbled rows chosen") << u"GGoc"_s << false << D::None << QList<qsizetype>{};
    QTest::newRow("a default run of an export")
        << u"gocpu"_s << true << D::None << QList<qsizetype>{};
    QTest::newRow("a chosen row looks correct")
        << u"gCG"_s << false << D::ChosenLookCorrect << QList<qsizetype>{1};
    QTest::newRow("partly repaired and uncertain ones too")
        << u"PGUc"_s << false << D::ChosenLookCorrect << QList<qsizetype>{0, 2};
    // Seven plainly correct rows against one garbled: the folder's look decides, on the rows
    // chosen, whether the user or the default chose them.
    QTest::newRow("a repaired folder")
        << u"cccccccG"_s << false << D::FolderLooksRepaired << QList<qsizetype>{7};
    QTest::newRow("a default run in a repaired folder")
        << u"cccccccgo"_s << true << D::FolderLooksRepaired << QList<qsizetype>{7, 8};
    QTest::newRow("one correct row short of it")
        << u"ccccccG"_s << false << D::None << QList<qsizetype>{};
    // What looks correct is named first: the user chose those rows in particular.
    QTest::newRow("correct rows chosen in a repaired folder")
        << u"CcccccccG"_s << false << D::ChosenLookCorrect << QList<qsizetype>{0};
    QTest::newRow("a default run where every row looks correct")
        << u"cpu"_s << true << D::AllLookCorrect << QList<qsizetype>{};
    QTest::newRow("nothing chosen, though rows look garbled")
        << u"cccccccg"_s << false << D::None << QList<qsizetype>{};
    QTest::newRow("nothing listed") << QString() << true << D::None << QList<qsizetype>{};
}

void TestRenameUseCase::questionBeforeRenaming()
{
    QFETCH(QString, rows);
    QFETCH(bool, byDefault);
    QFETCH(RenameDoubt, doubt);
    QFETCH(QList<qsizetype>, askedAbout);

    const QList<CorrectionRow> listed = rowsOf(rows);
    const RenameQuestion question = ::questionBeforeRenaming(listed, [&](qsizetype index) {
        return byDefault ? renamedByDefault(listed.at(index)) : rows.at(index).isUpper();
    });
    QCOMPARE(question.doubt, doubt);
    QCOMPARE(question.asks(), doubt != RenameDoubt::None);
    QCOMPARE(question.rows, askedAbout);
}

QTEST_GUILESS_MAIN(TestRenameUseCase)
#include "tst_rename_use_case.moc"
