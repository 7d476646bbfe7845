#pragma once

#include "correction_state.h"

#include <QList>

// Decides for every row whether its present name or its repair is the more plausible file name,
// and sets the row's looksCorrect, partlyRepaired and judgementReason. Each row is judged on its
// own names; what the other rows show only settles the rows that their own names leave open.
void judgeRows(QList<CorrectionRow>& rows);
