// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "name_verdict.h"

#include <QList>
#include <QString>

// Weighs a present name (NFC) against its repair, which differs from it in single UTF-16 units,
// place by place where they differ. Allocates nothing.
NameJudgement judgeName(QStringView present, QStringView repaired);

// Weighs a repair read from a name's raw Windows-1252 bytes: a verdict of LooksCorrect means that
// the reading is no plausible name either (Sm°rrebr°d), so that renaming would not mend it.
NameJudgement judgeRawBytesReading(QStringView repaired);

// Decides for every row whether its present name or its repair is the more plausible file name,
// and sets the row's looksCorrect, partlyRepaired and judgementReason. Each row is judged on its
// own names; what the other rows show only settles the rows that their own names leave open, and
// a row still open counts as looking correct.
void judgeRows(QList<CorrectionRow>& rows);

// judgeRows in two steps, for rows judged one by one as a scan finds them, on any thread: each
// row on its own names first, then the flags of the whole list from what all the rows showed.
struct JudgementTally
{
    qsizetype garbled = 0; // rows whose own names call for the repair
    qsizetype correct = 0; // rows whose own names look right, in part or in full

    JudgementTally& operator+=(const JudgementTally& other);
};
class RowJudge
{
public:
    RowJudge();
    // Sets row.judgement, and counts it in tally.
    void judge(CorrectionRow& row, JudgementTally& tally) const;

private:
    QString m_typicalCharacters;
};
// Sets every row's flags from its judgement and the tally of all of them.
void flagJudgedRows(QList<CorrectionRow>& rows, const JudgementTally& tally);

// Why the row is flagged, in the user's language; empty when it is not, or when nothing but its
// flag is known.
QString judgementReason(const CorrectionRow& row);
