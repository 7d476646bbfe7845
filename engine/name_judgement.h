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

// Why the row is flagged, in the user's language; empty when it is not, or when nothing but its
// flag is known.
QString judgementReason(const CorrectionRow& row);
