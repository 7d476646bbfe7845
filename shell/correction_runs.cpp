// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction_runs.h"

#include "shell_texts.h"

#include "platform/core/interface_texts.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/unhandled_errors.h"

#include <QWidget>

namespace CorrectionRuns {

namespace {

// Runs a renaming, undo or deletion run to its end, or until the user cancels its progress
// dialog; the item at hand is always finished first. The runs know their totals, so the bar fills.
template <typename Run, typename Label>
void runWithProgress(Run& run, const Within& within, const Label& label, bool cancellable)
{
    const qint64 total = run.total();
    ProgressReporter progress(
        within.window, [&label, total](qint64 done) { return label(done, total); },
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
                       const std::function<bool(qsizetype index)>& chosen)
{
    RenamingRun run(rows,
                    [&chosen](qsizetype index, const CorrectionRow&) { return chosen(index); });
    runWithProgress(
        run, within,
        [&within](qint64 done, qint64 total) {
            return ShellTexts::kRenameProgress(within.folderName, done, total);
        },
        true);
    return run.result();
}

UndoRunResult undo(const Within& within, const QList<RenamedItem>& renamed)
{
    RenameUndoRun run(renamed);
    runWithProgress(
        run, within,
        [&within](qint64 done, qint64 total) {
            return ShellTexts::kUndoProgress(within.folderName, done, total);
        },
        false);
    return run.result();
}

DeletionRunResult deleteFolders(const Within& within, const QList<FolderItem>& folders)
{
    DeletionRun run(folders);
    runWithProgress(
        run, within,
        [&within](qint64 done, qint64 total) {
            return ShellTexts::kDeletionProgress(within.folderName, done, total);
        },
        false);
    return run.result();
}

bool confirmRenamingFlagged(const Within& within)
{
    MessageRequest warning;
    warning.icon = MessageRequest::Icon::Caution;
    // The button that Escape and Return choose is the one that cancels.
    warning.actionButtonCaption = Texts::kWindowRenameWarningCancelButtonCaption();
    warning.actionButtonCancels = true;
    warning.alternateButtonCaption = Texts::kWindowRenameWarningRenameButtonCaption();
    warning.message = Texts::kWindowRenameWarningHeading();
    warning.explanation = Texts::kWindowRenameWarningExplanation();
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

void reportRefused(const Within& within, const QString& heading, const QStringList& lines)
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

QStringList refusedLines(const RenameRunResult& result)
{
    QStringList lines;
    for (const RefusedRename& item : result.refused)
        lines.push_back(
            QStringLiteral("%1 \u2192 %2: %3")
                .arg(item.locator.relativePath(), item.repairedName, refusalText(item.reason)));
    return lines;
}

QStringList refusedLines(const UndoRunResult& result)
{
    QStringList lines;
    for (const RefusedUndo& item : result.refused)
        lines.push_back(QStringLiteral("%1 \u2192 %2: %3")
                            .arg(item.item.locator.relativePath(), item.item.previousName,
                                 refusalText(item.reason)));
    return lines;
}

QStringList refusedLines(const DeletionRunResult& result)
{
    QStringList lines;
    for (const RefusedDeletion& folder : result.refused)
        lines.push_back(QStringLiteral("%1: %2").arg(folder.path, refusalText(folder.reason)));
    return lines;
}

std::optional<MessageRequest> refusalMessage(const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    QStringList shown = lines.mid(0, listedInMessage);
    if (lines.size() > listedInMessage)
        shown.push_back(ShellTexts::kMoreItems(lines.size() - listedInMessage, lines.size()));
    MessageRequest message;
    message.icon = MessageRequest::Icon::Caution;
    message.message = heading;
    message.explanation = shown.join(QLatin1Char('\n'));
    // The names in full, every one of them, however long the list or its names.
    message.details = lines.join(QLatin1Char('\n'));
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

} // namespace CorrectionRuns
