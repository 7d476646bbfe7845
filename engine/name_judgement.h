// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "name_verdict.h"
#include "text_model.h"

#include <QList>
#include <QString>

#include <memory>

// Weighs a present name (NFC) against its repair, which differs from it in single UTF-16 units:
// first by what the export's misreading cannot have written, then by how plausible each name is
// as text (TextModel). Allocates nothing.
// tree, where given, tells which languages the other names of the name's tree are in.
NameJudgement judgeName(QStringView present, QStringView repaired,
                        const TextModel::TreeLanguages* tree = nullptr);

// Weighs a repair read from a name's raw Windows-1252 bytes: a verdict of LooksCorrect means that
// the reading is no plausible name either (Sm°rrebr°d), so that renaming would not mend it.
NameJudgement judgeRawBytesReading(QStringView repaired);

// Decides for every row whether its present name or its repair is the more plausible file name,
// and sets the row's flags. Each row is judged on its own names, read in the languages that all
// the rows' names are in; how many rows are plainly garbled or plainly correct only settles the
// rows whose own evidence is weak, and a row it cannot settle is flagged as uncertain.
void judgeRows(QList<CorrectionRow>& rows);

// judgeRows in two steps, for rows judged one by one as a scan finds them, on any thread: each
// row on its own names first, then the flags of the whole list from what all the rows showed.
struct JudgementTally
{
    qsizetype garbled = 0; // rows whose own names clearly call for the repair
    qsizetype correct = 0; // rows whose own names clearly look right, in part or in full

    // Counts a row's own verdict: Open rows count for neither side.
    void count(NameVerdict verdict);
    JudgementTally& operator+=(const JudgementTally& other);
};
// Judges a scan's rows, on any number of threads at once. An export's folders repeat their names
// (images, Opgave 1.docx, Billede 3.jpg): a name met again, on whichever thread, is not weighed
// again.
class RowJudge
{
public:
    RowJudge();
    ~RowJudge();
    RowJudge(const RowJudge&) = delete;
    RowJudge& operator=(const RowJudge&) = delete;

    // Sets row.judgement, and counts it in tally.
    void judge(CorrectionRow& row, JudgementTally& tally) const;

private:
    struct RecentJudgements;
    const std::unique_ptr<RecentJudgements> m_recent;
};
// Sets every row's flags from its judgement and the tally of all of them. A row whose own
// evidence is not overwhelming is weighed again first, in the languages of all the rows' names.
void flagJudgedRows(QList<CorrectionRow>& rows, const JudgementTally& tally);

// The tree's prior for the repair, in bits: how much more often its rows are plainly garbled
// than plainly correct (toward the repair, less a bit of doubt), bounded so that it settles only
// rows whose own evidence is weak.
double treePrior(const JudgementTally& tally);

// Whether the rows' own judgements say the tree is repaired already: its plainly correct rows
// outnumber its plainly garbled ones four to one, or more. A rename then asks
// first, whatever rows are left to rename: in a repaired export those are correct names that
// read as garbled.
bool judgedRepairedAlready(const QList<CorrectionRow>& rows);

// Why the row is flagged, in the user's language; empty when it is not.
QString judgementReason(const CorrectionRow& row);

// The same for many rows on any thread: the texts are looked up once, on the thread that makes
// it, since the texts' cache belongs to the main thread.
class JudgementReasons
{
public:
    JudgementReasons();
    QString operator()(const CorrectionRow& row) const;

private:
    QString m_partlyRepaired, m_outsideExport, m_symbolForLetter, m_caseBreak, m_fits,
        m_rawBytes, m_uncertain;
};
