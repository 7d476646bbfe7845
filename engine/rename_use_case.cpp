// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_use_case.h"

#include "name_judgement.h"

#include <algorithm>

// Settles what a rename should ask before it starts, from the rows' flags and the caller's choice,
// and fills the report's folder before the run and its outcome after.
bool renamedByDefault(const CorrectionRow& row)
{
    return !row.flagged();
}

RenameQuestion questionBeforeRenaming(const QList<CorrectionRow>& rows,
                                      const std::function<bool(qsizetype index)>& chosen)
{
    RenameQuestion question;
    QList<qsizetype> chosenRows;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        if (!chosen(index))
            continue;
        chosenRows.push_back(index);
        if (rows.at(index).flagged())
            question.rows.push_back(index);
    }
    // Flagged rows among the chosen outrank the folder's look: with rows 0 and 1 chosen and only 1
    // flagged, the question lists just row 1.
    if (!question.rows.isEmpty()) {
        question.doubt = RenameDoubt::ChosenLookCorrect;
    } else if (chosenRows.isEmpty()) {
        // all_of is true for an empty list, so without the isEmpty test a folder with no rows
        // would ask too.
        if (!rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(),
                                           [](const CorrectionRow& row) { return row.flagged(); }))
            question.doubt = RenameDoubt::AllLookCorrect;
    } else if (judgedRepairedAlready(rows)) {
        question.doubt = RenameDoubt::FolderLooksRepaired;
        question.rows = std::move(chosenRows);
    }
    return question;
}

RenameReport startRenameReport(const FolderItem& folder)
{
    RenameReport report;
    report.folder = folder.path();
    report.nativeFolder = folder.nativePath();
    return report;
}

// Replaces both lists rather than appending, so a second call keeps only the later result; the
// report's other members stay as they were.
void collectRenameResult(RenameReport& report, const RenameRunResult& result)
{
    report.renamed = result.renamed;
    report.refused = reportedRefusals(result.refused);
}
