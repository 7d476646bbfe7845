// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "rename_report.h"
#include "renaming_run.h"

#include <QList>

#include <functional>

// A rename as the window and the command line both do it: which rows it renames unless the user
// chose others, whether it asks first and about which rows, and the report of what it did. How
// each asks, runs and tells is its own.

// Whether a rename renames the row unless the user chose otherwise: not when its name looks
// correct already, since renaming would garble it.
bool renamedByDefault(const CorrectionRow& row);

// Why a rename of the chosen rows asks first.
enum class RenameDoubt : unsigned char {
    None,
    // Chosen rows look correct already: renaming would garble them.
    ChosenLookCorrect,
    // The rows' judgements call the folder repaired already (judgedRepairedAlready): the chosen
    // rows are then most likely correct names that read as garbled.
    FolderLooksRepaired,
    // Nothing is chosen, and every row looks correct already.
    AllLookCorrect,
};

struct RenameQuestion
{
    RenameDoubt doubt = RenameDoubt::None;
    QList<qsizetype> rows; // the chosen rows it is about, in order; none for AllLookCorrect

    bool asks() const { return doubt != RenameDoubt::None; }
};

// Whether a rename of the chosen rows (by index) asks first: chosen rows that look correct
// already come first; only where there are none does the folder's look as a whole decide.
RenameQuestion questionBeforeRenaming(const QList<CorrectionRow>& rows,
                                      const std::function<bool(qsizetype index)>& chosen);

// The report of a rename in folder, before anything is done.
RenameReport startRenameReport(const FolderItem& folder);
// What the run renamed and had to refuse, added to its report.
void collectRenameResult(RenameReport& report, const RenameRunResult& result);
