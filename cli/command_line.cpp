#include "command_line.h"

#include "run_report.h"
#include "scan_report.h"

#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"
#include "engine/renaming_run.h"
#include "platform/core/file_system_error.h"
#include "platform/core/interface_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void writeError(const QString& message)
{
    const QByteArray line =
        (QStringLiteral("namemender-cli: ") + message + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}

int wrongUsage(const QCommandLineParser& parser, const QString& message)
{
    writeError(message);
    std::fputs(parser.helpText().toUtf8().constData(), stderr);
    return ExitWrongUsage;
}

// The folder to work on, or nothing after the reason was written.
std::optional<FolderItem> openFolder(const QString& path)
{
    try {
        FolderItem folder = FolderItem::fromPath(path);
        if (!folder.Directory()) {
            writeError(QStringLiteral("%1: Not a folder").arg(path));
            return std::nullopt;
        }
        return folder;
    } catch (const FileSystemError& error) {
        // The arguments arrive as text: bytes that are not UTF-8 were lost on the way.
        const QString hint = path.contains(QChar::ReplacementCharacter)
                                 ? QStringLiteral(" (the path is not valid UTF-8 text, which this "
                                                  "tool cannot take as an argument)")
                                 : QString();
        writeError(QStringLiteral("%1: %2%3").arg(error.path(), error.reason(), hint));
        return std::nullopt;
    }
}

// One JSON object on standard output, written as it is made.
template <typename Write> void writeJson(const Write& write)
{
    JsonWriter json(stdout);
    write(json);
    json.flush();
    writeOut("\n");
}

void writeFailure(const FileSystemError& error)
{
    writeError(QStringLiteral("%1: %2").arg(error.path(), error.reason()));
}

// The scan of the folder, or nothing after the failure was written.
std::optional<CorrectionState> scanOrSayWhy(const FolderItem& folder)
{
    try {
        return scanFolder(folder);
    } catch (const FileSystemError& error) {
        writeFailure(error);
        return std::nullopt;
    }
}

int runScan(const FolderItem& folder, bool json)
{
    const auto state = scanOrSayWhy(folder);
    if (!state)
        return ExitFolderUnusable;
    if (json)
        writeJson([&state](JsonWriter& out) { writeScanJson(out, *state); });
    else
        writeOut(scanToText(*state).toUtf8());
    return ExitDone;
}

// Runs a renaming or deletion run on the folder, then rescans it. When the run or the rescan
// fails, what the run did up to there is still reported, then the error.
template <typename Run, typename Report>
int runAndReport(Run& run, const FolderItem& folder, const Report& report)
{
    std::optional<CorrectionState> after;
    std::optional<FileSystemError> failure;
    try {
        run.run();
        after = scanFolder(folder);
    } catch (const FileSystemError& error) {
        failure = error;
    }
    report(run.result(), after);
    if (failure) {
        writeFailure(*failure);
        return ExitFolderUnusable;
    }
    return run.result().refused.isEmpty() ? ExitDone : ExitSomeRefused;
}

int runRename(const FolderItem& folder, bool json, bool force)
{
    const auto state = scanOrSayWhy(folder);
    if (!state)
        return ExitFolderUnusable;
    if (looksAlreadyRepaired(*state) && !force) {
        writeError(Texts::kWindowRenameWarningHeading() + QLatin1Char(' ') +
                   Texts::kWindowRenameWarningExplanation() +
                   QStringLiteral(" (Nothing was renamed; --force renames all the same.)"));
        return ExitDeclinedLooksRepaired;
    }
    RenamingRun run(state->rows);
    return runAndReport(
        run, folder,
        [json](const RenameRunResult& result, const std::optional<CorrectionState>& after) {
            if (json)
                writeJson([&](JsonWriter& out) { writeRenameJson(out, result, after); });
            else
                writeOut(renameToText(result, after).toUtf8());
        });
}

int runDeleteImages(const FolderItem& folder, bool json)
{
    const auto state = scanOrSayWhy(folder);
    if (!state)
        return ExitFolderUnusable;
    DeletionRun run(state->EmptyImagesFolders);
    return runAndReport(
        run, folder,
        [json](const DeletionRunResult& result, const std::optional<CorrectionState>& after) {
            if (json)
                writeJson([&](JsonWriter& out) { writeDeletionJson(out, result, after); });
            else
                writeOut(deletionToText(result, after).toUtf8());
        });
}

} // namespace

int runCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Repairs the garbled names of a folder exported from Lessonbay and removes its empty "
        "\"images\" folders.\n\n"
        "Commands:\n"
        "  scan FOLDER             list the items the repair would rename; changes nothing\n"
        "  rename FOLDER           give every listed item the repair of its name; when the\n"
        "                          names look repaired already, rename nothing (exit 3)\n"
        "  delete-images FOLDER    delete the empty \"images\" folders\n\n"
        "Exit status: 0 done; 1 the folder is missing, not a folder or cannot be read; 2 wrong\n"
        "usage; 3 renaming declined because the names look repaired already; 4 some items were\n"
        "refused."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print the result as one JSON object."));
    parser.addOption(jsonOption);
    const QCommandLineOption forceOption(
        QStringLiteral("force"),
        QStringLiteral("rename: rename even when the names look repaired already."));
    parser.addOption(forceOption);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("scan, rename or delete-images"));
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The exported folder."));

    if (!parser.parse(arguments))
        return wrongUsage(parser, parser.errorText());
    if (parser.isSet(helpOption)) {
        writeOut(parser.helpText().toUtf8());
        return ExitDone;
    }
    if (parser.isSet(versionOption)) {
        writeOut((QCoreApplication::applicationName() + QLatin1Char(' ') +
                  QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                     .toUtf8());
        return ExitDone;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return wrongUsage(parser, QStringLiteral("No command given."));
    const QString command = positional.first();
    const bool rename = command == QLatin1String("rename");
    if (!rename && command != QLatin1String("scan") && command != QLatin1String("delete-images"))
        return wrongUsage(parser, QStringLiteral("Unknown command \"%1\".").arg(command));
    if (positional.size() != 2)
        return wrongUsage(parser, QStringLiteral("\"%1\" takes one folder.").arg(command));
    if (parser.isSet(forceOption) && !rename)
        return wrongUsage(parser, QStringLiteral("--force belongs to \"rename\" only."));

    const auto folder = openFolder(positional.at(1));
    if (!folder)
        return ExitFolderUnusable;
    const bool json = parser.isSet(jsonOption);
    if (rename)
        return runRename(*folder, json, parser.isSet(forceOption));
    if (command == QLatin1String("delete-images"))
        return runDeleteImages(*folder, json);
    return runScan(*folder, json);
}
