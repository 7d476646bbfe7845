// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/correction_state.h"
#include "engine/deletion_run.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/progress_reporter.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

// The runs of a correction window, each with its progress dialog, and the messages about what
// they had to leave as it was. The window decides when to run them and rescans after them.
namespace CorrectionRuns {

// An item that a run had to leave as it was, and why.
struct RefusedLine
{
    QString item;
    QString reason;
};

// Where a run shows its progress and its messages.
struct Within
{
    QWidget* window;
    Dialogs& dialogs;
    const ProgressReporter::Clock& clock;
    QString folderName;
};

// How many items a message about refused items names before it only counts the rest; the full
// list is in the message's details.
constexpr qsizetype listedInMessage = 10;

// How far a run that the user can stop went.
struct Extent
{
    qsizetype done = 0;
    qsizetype total = 0;
    bool stopped() const { return done < total; }
};

// The chosen rows given their repaired names, with a bar that fills and a Cancel button; extent,
// where given, tells how far it went.
RenameRunResult rename(const Within& within, const QList<CorrectionRow>& rows,
                       const std::function<bool(qsizetype index)>& chosen,
                       Extent* extent = nullptr);
// The items of a rename run given their previous names back.
UndoRunResult undo(const Within& within, const QList<RenamedItem>& renamed);
// The empty "images" folders deleted, where they are still empty.
DeletionRunResult deleteFolders(const Within& within, const QList<FolderItem>& folders);

// The warning before a rename run that would garble names that look correct already, which it
// names under namesHeading. True when the user chose to rename all the same.
bool confirmRenamingFlagged(const Within& within, const QStringList& flaggedNames,
                            const QString& namesHeading);
// The message after a renaming run or undo that failed, with the system's reason beneath.
void showRenameFailed(const Within& within, const QString& message,
                      const std::exception_ptr& error);
// The message about the items that a run had to leave as they were, when there are any.
void reportRefused(const Within& within, const QString& heading, const QList<RefusedLine>& lines);

// One line per item that a run had to leave as it was, with its reason; the lines of one reason
// are told together in the message (refusalMessage).
QList<RefusedLine> refusedLines(const RenameRunResult& result);
QList<RefusedLine> refusedLines(const UndoRunResult& result);
QList<RefusedLine> refusedLines(const DeletionRunResult& result);
// The message about them: how many items had each reason, and every item with its reason in the
// details. None for none.
std::optional<MessageRequest> refusalMessage(const QString& heading,
                                             const QList<RefusedLine>& lines);

// The line under the list after a scan that left folders out, and the list with the reasons for
// its tooltip; both empty when the scan looked into everything.
QString notEnteredSummary(const QList<NotEntered>& notEntered);
QString notEnteredList(const QList<NotEntered>& notEntered);

// Edit > Undo Rename as the user reads it in the menu: "Edit > Undo Rename"; the same for
// File > Save Undo Report….
QString undoMenuPath();
QString saveUndoReportMenuPath();

// The tooltip of the empty-"images" label: the folders that Delete removes, the first of them
// by name. Empty when there is none.
QString foldersToDelete(const CorrectionState& state);

} // namespace CorrectionRuns
