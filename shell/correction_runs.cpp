// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction_runs.h"

#include "shell_texts.h"

#include "platform/core/interface_texts.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/unhandled_errors.h"

#include <QWidget>

namespace CorrectionRuns {

namespace {

using ProgressText = QString (*)(const QString& folderName, qint64 done, qint64 total);

// Runs a renaming, undo or deletion run to its end, or until the user cancels its progress
// dialog; the item at hand is always finished first. The runs know their totals, so the bar fills.
template <typename Run>
void runWithProgress(Run& run, const Within& within, ProgressText text, bool cancellable)
{
    const qint64 total = run.total();
    ProgressReporter progress(
        within.window,
        [&within, text, total](qint64 done) { return text(within.folderName, done, total); },
        ProgressReporter::defaultThresholdMs, within.clock);
    progress.setTotal(total);
    if (cancellable)
        progress.allowCancel(ShellTexts::kProgressCancelCaption());
    run.run([&progress](qsizetype done, qsizetype) { return progress.step(done); });
}

// How many items the tooltip of the line under the list names.
constexpr qsizetype listedInToolTip = 20;

QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

RenameRunResult rename(const Within& within, const QList<CorrectionRow>& rows,
                       const std::function<bool(qsizetype index)>& chosen, Extent* extent)
{
    RenamingRun run(rows,
                    [&chosen](qsizetype index, const CorrectionRow&) { return chosen(index); });
    runWithProgress(run, within, ShellTexts::kRenameProgress, true);
    if (extent)
        *extent = {run.done(), run.total()};
    return run.result();
}

UndoRunResult undo(const Within& within, const QList<RenamedItem>& renamed)
{
    RenameUndoRun run(renamed);
    runWithProgress(run, within, ShellTexts::kUndoProgress, false);
    return run.result();
}

DeletionRunResult deleteFolders(const Within& within, const QList<FolderItem>& folders)
{
    DeletionRun run(folders);
    runWithProgress(run, within, ShellTexts::kDeletionProgress, false);
    return run.result();
}

bool confirmRenamingFlagged(const Within& within, const QStringList& flaggedNames,
                            const QString& namesHeading)
{
    MessageRequest warning;
    warning.icon = MessageRequest::Icon::Caution;
    // The button that Escape and Return choose is the one that cancels.
    warning.actionButtonCaption = Texts::kWindowRenameWarningCancelButtonCaption();
    warning.actionButtonCancels = true;
    warning.alternateButtonCaption = Texts::kWindowRenameWarningRenameButtonCaption();
    warning.message = Texts::kWindowRenameWarningHeading();
    // The explanation in full, and the names it is about: those that look correct already.
    QStringList shown{Texts::kWindowRenameWarningExplanation(), QString(), namesHeading};
    shown += flaggedNames.mid(0, listedInMessage);
    if (flaggedNames.size() > listedInMessage) {
        shown.push_back(
            ShellTexts::kMoreItems(flaggedNames.size() - listedInMessage, flaggedNames.size()));
        warning.details = flaggedNames.join(QLatin1Char('\n'));
    }
    warning.explanation = shown.join(QLatin1Char('\n'));
    return within.dialogs.showMessage(within.window, warning) == MessageChoice::Alternate;
}

void showRenameFailed(const Within& within, const QString& message, const std::exception_ptr& error)
{
    MessageRequest failed;
    failed.message = message;
    failed.explanation = describeError(error).detail;
    failed.actionButtonCaption = ShellTexts::kMessageOkCaption();
    // The window closes after it: the message stands on its own.
    within.dialogs.showMessage(nullptr, failed);
}

void reportRefused(const Within& within, const QString& heading, const QList<RefusedLine>& lines)
{
    const std::optional<MessageRequest> message = refusalMessage(heading, lines);
    if (!message)
        return;
    within.dialogs.showMessage(within.window, *message);
    // Without a window manager to do it, the window would not be active again, and its menus
    // would not reach it.
    if (within.window)
        within.window->activateWindow();
}

QList<RefusedLine> refusedLines(const RenameRunResult& result)
{
    QList<RefusedLine> lines;
    for (const RefusedRename& item : result.refused)
        lines.push_back(
            {QStringLiteral("%1 \u2192 %2").arg(item.locator.relativePath(), item.repairedName),
             refusalText(item.reason)});
    return lines;
}

QList<RefusedLine> refusedLines(const UndoRunResult& result)
{
    QList<RefusedLine> lines;
    for (const RefusedUndo& item : result.refused)
        lines.push_back({QStringLiteral("%1 \u2192 %2")
                             .arg(item.item.locator.relativePath(), item.item.previousName),
                         refusalText(item.reason)});
    return lines;
}

QList<RefusedLine> refusedLines(const DeletionRunResult& result)
{
    QList<RefusedLine> lines;
    for (const RefusedDeletion& folder : result.refused)
        lines.push_back({folder.path, refusalText(folder.reason)});
    return lines;
}

std::optional<MessageRequest> refusalMessage(const QString& heading,
                                             const QList<RefusedLine>& lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    // One line per reason, in the order the reasons first came; a folder the user may not change
    // gives one line, not one per item.
    QStringList reasons;
    QHash<QString, qsizetype> counts;
    QStringList details;
    for (const RefusedLine& line : lines) {
        if (counts[line.reason]++ == 0)
            reasons.push_back(line.reason);
        details.push_back(QStringLiteral("%1: %2").arg(line.item, line.reason));
    }
    QStringList shown;
    for (const QString& reason : std::as_const(reasons))
        shown.push_back(ShellTexts::kRefusedGroup(counts.value(reason), reason));
    MessageRequest message;
    message.icon = MessageRequest::Icon::Caution;
    message.message = heading;
    message.explanation = shown.join(QLatin1Char('\n'));
    // The names in full, every one of them, however long the list or its names.
    message.details = details.join(QLatin1Char('\n'));
    message.actionButtonCaption = ShellTexts::kMessageOkCaption();
    return message;
}

QString notEnteredSummary(const QList<NotEntered>& notEntered)
{
    return notEntered.isEmpty() ? QString() : ShellTexts::kStatusNotEntered(notEntered.size());
}

QString notEnteredList(const QList<NotEntered>& notEntered)
{
    if (notEntered.isEmpty())
        return {};
    QStringList lines{ShellTexts::kStatusNotEnteredListHeading()};
    for (const NotEntered& folder : notEntered.mid(0, listedInToolTip))
        lines.push_back(QStringLiteral("%1: %2").arg(folder.path, notEnteredText(folder.reason)));
    if (notEntered.size() > listedInToolTip)
        lines.push_back(
            ShellTexts::kMoreItems(notEntered.size() - listedInToolTip, notEntered.size()));
    return lines.join(QLatin1Char('\n'));
}

QString undoMenuPath()
{
    return withoutAccessKey(Texts::kMenuEdit()) + QStringLiteral(" > ") +
           withoutAccessKey(ShellTexts::kMenuEditUndoRename());
}

QString saveUndoReportMenuPath()
{
    return withoutAccessKey(Texts::kMenuFile()) + QStringLiteral(" > ") +
           withoutAccessKey(ShellTexts::kMenuFileSaveUndoReport());
}

QString foldersToDelete(const CorrectionState& state)
{
    if (state.EmptyImagesFolders.isEmpty() || !state.Folder)
        return {};
    const QString root = state.Folder->path() + QLatin1Char('/');
    QStringList lines{ShellTexts::kDeleteRemoves()};
    for (const FolderItem& folder : state.EmptyImagesFolders.mid(0, listedInToolTip)) {
        const QString path = folder.path();
        lines.push_back(path.startsWith(root) ? path.mid(root.size()) : path);
    }
    const qsizetype count = state.EmptyImagesFolders.size();
    if (count > listedInToolTip)
        lines.push_back(ShellTexts::kMoreItems(count - listedInToolTip, count));
    return lines.join(QLatin1Char('\n'));
}

} // namespace CorrectionRuns
