// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"

// Stable sort of the rows on their present names with the user's collation, as the list shows
// them.
void sortRowsByName(QList<CorrectionRow>& rows);
