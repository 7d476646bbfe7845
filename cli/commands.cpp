// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "command_line.h"
#include "console_output.h"
#include "interruption.h"
#include "run_report.h"
#include "scan_report.h"

#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"
#include "engine/rename_report.h"
#include "engine/rename_undo_run.h"
#include "engine/rename_use_case.h"
#include "engine/renaming_run.h"
#include "engine/report_journal.h"
#include "engine/undo_report.h"
#include "platform/core/file_system_error.h"
#include "platform/core/interface_texts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include <sys/stat.h>

namespace {

// A scan's result is the biggest thing a command holds, and the command ends soon after. Freeing
// a hundred thousand names and items one by one takes a good part of what writing them out took,
// while the system takes the whole memory back at once when the process ends; so the result is
// left to it. (Still reachable, so leak checkers do not count it.)
template <typename T> void leaveToTheSystem(T&& value)
{
    using Value = std::decay_t<T>;
    // Held through a pointer that nothing destroys, so that it stays reachable to the end.
    static auto* const kept = new std::vector<std::unique_ptr<Value>>;
    kept->push_back(std::make_unique<Value>(std::forward<T>(value)));
}

// One JSON object on standard output, written as it is made.
template <typename Write> void writeJson(const Write& write)
{
    JsonWriter json(stdout);
    write(json);
    json.flush();
    writeOut("\n");
}

// A failure: its message on standard error and, for a script, the object that says it.
int fail(const ReportedError& error, const CommandOptions& options)
{
    writeError(error.path.isEmpty() ? error.reason
                                    : QStringLiteral("%1: %2").arg(error.path, error.reason));
    if (options.json) {
        RenameReport report;
        report.error = error;
        writeJson([&report](JsonWriter& json) { writeRenameReport(json, report); });
    }
    return ExitFolderUnusable;
}

ReportedError errorOf(const FileSystemError& error)
{
    return {error.path(), error.reason(), error.nativePath()};
}

ReportedError interrupted()
{
    return {QString(), QStringLiteral("interrupted")};
}

ReportedError outOfMemory()
{
    return {QString(), QStringLiteral("out of memory")};
}

constexpr std::size_t spareMemoryBytes = 8 * 1024 * 1024;

// A run whose report could not be printed could not be taken back: it does not start.
std::optional<ReportedError> reportWouldBeLost(const CommandOptions& options)
{
    if (!options.reportFile.isEmpty() || standardOutputTakesWrites())
        return std::nullopt;
    return ReportedError{QStringLiteral("standard output"),
                         QStringLiteral("closed, so the report of the run would be lost; nothing "
                                        "was renamed")};
}

// The folder to work on, or the reason it cannot be.
std::variant<FolderItem, ReportedError> openFolder(const QByteArray& path)
{
    try {
        FolderItem folder = FolderItem::fromNativePath(path);
        if (!folder.Directory())
            return ReportedError{QString::fromUtf8(path), QStringLiteral("Not a folder"), path};
        return folder;
    } catch (const FileSystemError& error) {
        return errorOf(error);
    }
}

// The folder at path scanned (the state's Folder is the folder), or the reason it cannot be.
std::variant<CorrectionState, ReportedError> openAndScan(const QByteArray& path)
{
    const auto opened = openFolder(path);
    if (const auto* error = std::get_if<ReportedError>(&opened))
        return *error;
    try {
        return scanFolder(std::get<FolderItem>(opened));
    } catch (const FileSystemError& error) {
        return errorOf(error);
    }
}

// Each step of a run asks this whether to go on.
bool goOn()
{
    runTestHooks();
    return !interruptionAsked();
}

// Prints a rename or undo report, JSON or text, and gives the exit status it comes to.
int finish(const RenameReport& report, const CommandOptions& options, const char* doneHeading,
           const char* refusedHeading)
{
    if (options.json) {
        writeJson([&report](JsonWriter& json) { writeRenameReport(json, report); });
    } else {
        TextOut text;
        writeRenameText(text, report, doneHeading, refusedHeading);
    }
    if (report.error) {
        const ReportedError& error = *report.error;
        writeError(error.path.isEmpty() ? error.reason
                                        : QStringLiteral("%1: %2").arg(error.path, error.reason));
        return ExitFolderUnusable;
    }
    return report.refused.isEmpty() ? ExitDone : ExitSomeRefused;
}

// Runs a renaming or undo run until its end, an interruption or a failure, then rescans unless it
// was stopped. Fills in report.error, or after.
template <typename Run>
void runThenRescan(Run& run, const FolderItem& folder, RenameReport& report,
                   std::optional<CorrectionState>& after)
{
    // Memory kept aside to report with when the run runs out: what it did is only known once it
    // is printed.
    std::unique_ptr<char[]> spare(new char[spareMemoryBytes]);
    try {
        if (!interruptionAsked()) {
            // Nothing here reads the items while the run works, so a run that can use two
            // threads does.
            const auto progress = [](qsizetype, qsizetype) { return goOn(); };
            if constexpr (requires { run.runOnWorkerThreads(progress); })
                run.runOnWorkerThreads(progress);
            else
                run.run(progress);
        }
        if (interruptionAsked()) {
            report.error = interrupted();
            return;
        }
        // Only printed: the items need not be looked at one by one.
        after = scanFolder(folder.forDisplay());
    } catch (const FileSystemError& error) {
        report.error = errorOf(error);
    } catch (const std::bad_alloc&) {
        spare.reset();
        report.error = outOfMemory();
    } catch (const std::exception& error) {
        report.error = {QString(), QString::fromLocal8Bit(error.what())};
    }
}

// The report file of --report, begun; nothing without the option. Throws FileSystemError.
std::unique_ptr<ReportJournal> startJournal(const CommandOptions& options,
                                            const FolderItem& folder)
{
    if (options.reportFile.isEmpty())
        return nullptr;
    return std::make_unique<ReportJournal>(options.reportFile, folder.path(), folder.nativePath());
}

// Ends the report file, whose failure is the run's where nothing else failed first.
void finishJournal(ReportJournal* journal, RenameReport& report)
{
    if (!journal)
        return;
    try {
        journal->finish();
    } catch (const FileSystemError& error) {
        if (!report.error)
            report.error = errorOf(error);
    }
}

// An item an undo gave its name back, as its own report tells it: where the undo found it, the
// name it had then and the name it has now, so that an undo can be taken back in turn.
RenamedItem undoneAsRenamed(const RenamedItem& item)
{
    return {item.pathBefore, item.newName, item.previousName, item.locator,
            item.nativePathBefore, item.newNativeName, item.previousNativeName};
}

// A report holds a few hundred bytes an item: less than this for some 800,000 items. A
// file beyond it is no report of ours, and reading it would take many times its size in memory.
constexpr qint64 reportSizeLimit = qint64(256) << 20;

std::optional<QByteArray> readWhole(const QByteArray& path, QString& why)
{
    std::FILE* file = path == "-" ? stdin : std::fopen(path.constData(), "rb");
    if (!file) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    QByteArray content;
    char buffer[65536];
    std::size_t got = 0;
    // A file tells its size at once; a pipe only as it is read.
    struct stat status = {};
    bool tooBig = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) &&
                  qint64(status.st_size) > reportSizeLimit;
    while (!tooBig && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        tooBig = content.size() + qint64(got) > reportSizeLimit;
        if (!tooBig)
            content.append(buffer, qsizetype(got));
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    if (file != stdin)
        std::fclose(file);
    if (failed) {
        why = QString::fromLocal8Bit(std::strerror(error));
        return std::nullopt;
    }
    if (tooBig) {
        why = QStringLiteral("Larger than %1 MiB, which no rename report comes near (a few hundred "
                             "bytes an item); not read")
                  .arg(reportSizeLimit >> 20);
        return std::nullopt;
    }
    return content;
}

} // namespace

int failOnUnexpected(const std::exception& error, const CommandOptions& options)
{
    return fail(dynamic_cast<const std::bad_alloc*>(&error)
                    ? outOfMemory()
                    : ReportedError{QString(), QString::fromLocal8Bit(error.what())},
                options);
}

int runScan(const QByteArray& path, const CommandOptions& options)
{
    auto state = openAndScan(path);
    if (const auto* error = std::get_if<ReportedError>(&state))
        return fail(*error, options);
    const auto& scanned = std::get<CorrectionState>(state);
    if (options.json) {
        writeJson([&scanned](JsonWriter& json) { writeScanJson(json, scanned); });
    } else {
        TextOut text;
        writeScanText(text, scanned);
    }
    leaveToTheSystem(std::move(state));
    return ExitDone;
}

int runRename(const QByteArray& path, const CommandOptions& options)
{
    if (const auto lost = reportWouldBeLost(options))
        return fail(*lost, options);
    auto scanned = openAndScan(path);
    if (const auto* error = std::get_if<ReportedError>(&scanned))
        return fail(*error, options);
    const auto& state = std::get<CorrectionState>(scanned);
    const FolderItem& folder = *state.Folder;
    if (interruptionAsked())
        return fail(interrupted(), options);

    RenameReport report = startRenameReport(folder);
    std::unique_ptr<ReportJournal> journal;
    try {
        journal = startJournal(options, folder);
    } catch (const FileSystemError& error) {
        return fail(errorOf(error), options);
    }
    // Rows that look correct already are garbled only at the user's word (--include-correct),
    // which also answers the question before the run. Otherwise, where the run would ask (every
    // row looks correct, or the folder looks repaired already), nothing is renamed, and the
    // warning says why, unless --force answers it.
    const auto chosen = [&state, &options](qsizetype index) {
        return options.includeCorrect || renamedByDefault(state.rows.at(index));
    };
    for (qsizetype index = 0; index < state.rows.size(); ++index) {
        if (!chosen(index))
            report.skipped.push_back(state.rows.at(index));
    }
    const RenameQuestion question = questionBeforeRenaming(state.rows, chosen);
    if (question.asks() && !options.includeCorrect && !options.force) {
        writeError(
            Texts::kWindowRenameWarningHeading() + QLatin1Char(' ') +
            Texts::kWindowRenameWarningExplanation() +
            (question.doubt == RenameDoubt::AllLookCorrect
                 ? QStringLiteral(" (Nothing was renamed; --include-correct renames them all "
                                  "the same.)")
                 : QStringLiteral(" (Nothing was renamed; --force renames the names that "
                                  "look garbled, --include-correct all of them.)")));
        if (options.json) {
            report.skipped.clear();
            report.declined = {Texts::kWindowRenameWarningHeading(),
                               Texts::kWindowRenameWarningExplanation()};
            report.after = &state;
            writeJson([&report](JsonWriter& json) { writeRenameReport(json, report); });
        }
        return ExitDeclinedLooksRepaired;
    }

    RenamingRun run(state.rows,
                    [&chosen](qsizetype index, const CorrectionRow&) { return chosen(index); });
    if (journal)
        run.setWhenRenamed(
            [&journal](const RenamedItem& item, bool done) { journal->append(item, done); });
    std::optional<CorrectionState> after;
    runThenRescan(run, folder, report, after);
    finishJournal(journal.get(), report);
    collectRenameResult(report, run.result());
    report.after = after ? &*after : nullptr;
    if (!report.skipped.isEmpty()) {
        const qsizetype n = report.skipped.size();
        writeError(n == 1 ? QStringLiteral("1 name looks correct already and was left alone; "
                                           "--include-correct renames it")
                          : QStringLiteral("%1 names look correct already and were left alone; "
                                           "--include-correct renames them")
                                .arg(n));
    }
    const int status = finish(report, options, "Renamed", "Could not rename");
    leaveToTheSystem(std::move(report));
    leaveToTheSystem(std::move(run));
    leaveToTheSystem(std::move(after));
    leaveToTheSystem(std::move(scanned));
    return status;
}

int runDeleteImages(const QByteArray& path, const CommandOptions& options)
{
    const auto scanned = openAndScan(path);
    if (const auto* error = std::get_if<ReportedError>(&scanned))
        return fail(*error, options);
    const auto& state = std::get<CorrectionState>(scanned);
    const FolderItem& folder = *state.Folder;
    DeletionRun run(state.EmptyImagesFolders);
    std::optional<CorrectionState> after;
    std::optional<ReportedError> failure;
    try {
        if (!interruptionAsked())
            run.run([](qsizetype, qsizetype) { return goOn(); });
        if (interruptionAsked())
            failure = interrupted();
        else
            after = scanFolder(folder.forDisplay()); // only printed
    } catch (const FileSystemError& error) {
        failure = errorOf(error);
    }
    if (options.json) {
        writeJson([&](JsonWriter& json) { writeDeletionJson(json, run.result(), after, failure); });
    } else {
        TextOut text;
        writeDeletionText(text, run.result(), after);
    }
    if (failure) {
        writeError(failure->path.isEmpty()
                       ? failure->reason
                       : QStringLiteral("%1: %2").arg(failure->path, failure->reason));
        return ExitFolderUnusable;
    }
    return run.result().refused.isEmpty() ? ExitDone : ExitSomeRefused;
}

int runUndo(const QByteArray& reportPath, const QByteArray& folderPath,
            const CommandOptions& options)
{
    if (const auto lost = reportWouldBeLost(options))
        return fail(*lost, options);
    const QString shownReport =
        reportPath == "-" ? QStringLiteral("standard input") : QString::fromUtf8(reportPath);
    QString why;
    const auto text = readWhole(reportPath, why);
    if (!text)
        return fail({shownReport, why}, options);
    const auto read = readUndoReport(*text);
    if (const auto* invalid = std::get_if<QString>(&read))
        return fail({shownReport, QStringLiteral("Not a rename report: %1").arg(*invalid)},
                    options);
    const UndoReport& undoReport = std::get<UndoReport>(read);
    const QByteArray where = folderPath.isEmpty() ? undoReport.folder : folderPath;
    if (where.isEmpty())
        return fail({shownReport, QStringLiteral("The report names no folder; give one")}, options);
    const auto opened = openFolder(where);
    if (const auto* error = std::get_if<ReportedError>(&opened))
        return fail(*error, options);
    const FolderItem& folder = std::get<FolderItem>(opened);

    RenameReport report = startRenameReport(folder);
    UndoPlan plan;
    try {
        plan = planUndo(folder, undoReport, [](qsizetype, qsizetype) { return goOn(); });
    } catch (const FileSystemError& error) {
        return fail(errorOf(error), options);
    }
    // Stopped before anything was renamed: there is nothing to report but that.
    if (plan.stopped)
        return fail(interrupted(), options);
    std::unique_ptr<ReportJournal> journal;
    try {
        journal = startJournal(options, folder);
    } catch (const FileSystemError& error) {
        return fail(errorOf(error), options);
    }
    RenameUndoRun run(std::move(plan.items));
    if (journal) {
        run.setWhenRestored([&journal](const RenamedItem& item, bool done) {
            journal->append(undoneAsRenamed(item), done);
        });
    }
    std::optional<CorrectionState> after;
    runThenRescan(run, folder, report, after);
    finishJournal(journal.get(), report);

    // The undo's own report has the shape of a rename's.
    for (const RenamedItem& item : run.result().restored)
        report.renamed.push_back(undoneAsRenamed(item));
    for (const QList<RefusedUndo>* refused :
         {&std::as_const(plan.refused), &run.result().refused}) {
        for (const RefusedUndo& item : *refused)
            report.refused.push_back({item.item.pathBefore, item.item.nativePathBefore,
                                      refusalText(item.reason), item.item.previousName});
    }
    report.after = after ? &*after : nullptr;
    return finish(report, options, "Gave back the previous name of", "Could not undo");
}
