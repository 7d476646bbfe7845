// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "commands.h"
#include "console_output.h"
#include "interruption.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

int wrongUsage(const QCommandLineParser& parser, const QString& message)
{
    writeError(message);
    std::fputs(parser.helpText().toUtf8().constData(), stderr);
    return ExitWrongUsage;
}

// The options that take a value, as in "--report FILE" or "--report=FILE".
constexpr QByteArrayView reportOptionName = "--report";

// The positional arguments as the bytes they were given in, by the parser's own rule: every
// argument that is not an option or an option's value, "-" among them, and everything after "--".
// Also the value of --report as its bytes, the last one given, as the parser takes it.
QList<QByteArray> positionalBytes(const QList<QByteArray>& nativeArguments, QByteArray& report)
{
    QList<QByteArray> positional;
    bool onlyPositional = false;
    for (qsizetype i = 1; i < nativeArguments.size(); ++i) {
        const QByteArray& argument = nativeArguments.at(i);
        if (onlyPositional || argument == "-" || !argument.startsWith('-')) {
            positional.push_back(argument);
        } else if (argument == "--") {
            onlyPositional = true;
        } else if (argument == reportOptionName) {
            if (++i < nativeArguments.size())
                report = nativeArguments.at(i);
        } else if (argument.startsWith(reportOptionName.toByteArray() + '=')) {
            report = argument.mid(reportOptionName.size() + 1);
        }
    }
    return positional;
}

} // namespace

int runCommandLine(const QStringList& arguments, const QList<QByteArray>& nativeArguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Repairs the garbled names of a folder exported from Lessonbay, removes its empty\n"
        "\"images\" folders, and takes a rename back.\n\n"
        "Commands:\n"
        "  scan FOLDER             list the items the repair would rename; changes nothing\n"
        "  rename FOLDER           give each listed item the repair of its name, except those\n"
        "                          whose names look correct already (they are reported as\n"
        "                          skipped); when every listed name looks correct, rename\n"
        "                          nothing (exit 3). With --json the report it prints is what\n"
        "                          \"undo\" takes back: keep it.\n"
        "  delete-images FOLDER    delete the empty \"images\" folders\n"
        "  undo REPORT [FOLDER]    give each item that the report (a file, or - for standard\n"
        "                          input) says was renamed its previous name back, in reverse\n"
        "                          order, inside the report's folder or FOLDER (where it was\n"
        "                          moved since); an item renamed again since, or replaced, is\n"
        "                          left alone and reported\n"
        "  unpack ZIP [FOLDER]     unpack the export's zip into a new folder beside it (or in\n"
        "                          FOLDER), named as the zip, each name as it was made; entries\n"
        "                          that would leave that folder are left out and reported; then\n"
        "                          scan it\n\n"
        "SIGINT, SIGTERM, SIGHUP or SIGQUIT stops a run after the item at hand; what it did is\n"
        "reported.\n\n"
        "Exit status: 0 done; 1 the folder is missing, not a folder or cannot be read, the\n"
        "report cannot be read, a run failed part way, or it was interrupted, or standard output\n"
        "did not take the report; 2 wrong usage;\n"
        "3 renaming declined because the names look repaired already; 4 some items were\n"
        "refused."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QStringLiteral("Print the outcome as one JSON object, also when it is a failure."));
    parser.addOption(jsonOption);
    const QCommandLineOption forceOption(
        QStringLiteral("force"),
        QStringLiteral("rename: rename even when every listed name looks correct already (those "
                       "rows are still skipped without --include-correct)."));
    parser.addOption(forceOption);
    const QCommandLineOption includeCorrectOption(
        QStringLiteral("include-correct"),
        QStringLiteral("rename: rename the items whose names look correct already too, which "
                       "garbles them if they are; answers the warning for them."));
    parser.addOption(includeCorrectOption);
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        QStringLiteral("rename, undo: write the run's report to FILE as the run goes, one line "
                       "for each renamed item after a header line, synced to the disk, so that "
                       "\"undo FILE\" takes back even a run that was killed."),
        QStringLiteral("FILE"));
    parser.addOption(reportOption);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("scan, rename, delete-images, undo or unpack"));
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"),
        QStringLiteral(
            "The exported folder (for undo: REPORT [FOLDER]; for unpack: ZIP [FOLDER])."));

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
    QByteArray reportFile;
    QList<QByteArray> native = positionalBytes(nativeArguments, reportFile);
    if (native.size() != positional.size() ||
        (parser.isSet(reportOption) && reportFile.isEmpty())) {
        // Not where the arguments came from argv: take them as text.
        native.clear();
        for (const QString& argument : positional)
            native.push_back(argument.toUtf8());
        reportFile = parser.value(reportOption).toUtf8();
    }
    if (positional.isEmpty())
        return wrongUsage(parser, QStringLiteral("No command given."));
    const QString command = positional.first();
    const bool rename = command == QLatin1String("rename");
    const bool undo = command == QLatin1String("undo");
    const bool unpack = command == QLatin1String("unpack");
    if (!rename && !undo && !unpack && command != QLatin1String("scan") &&
        command != QLatin1String("delete-images"))
        return wrongUsage(parser, QStringLiteral("Unknown command \"%1\".").arg(command));
    if (undo && positional.size() != 2 && positional.size() != 3)
        return wrongUsage(parser,
                          QStringLiteral("\"undo\" takes one report and at most one folder."));
    if (unpack && positional.size() != 2 && positional.size() != 3)
        return wrongUsage(parser,
                          QStringLiteral("\"unpack\" takes one zip and at most one folder."));
    if (!undo && !unpack && positional.size() != 2)
        return wrongUsage(parser, QStringLiteral("\"%1\" takes one folder.").arg(command));
    for (const QCommandLineOption* option : {&forceOption, &includeCorrectOption}) {
        if (parser.isSet(*option) && !rename)
            return wrongUsage(parser, QStringLiteral("--%1 belongs to \"rename\" only.")
                                          .arg(option->names().constFirst()));
    }
    if (parser.isSet(reportOption) && !rename && !undo)
        return wrongUsage(parser,
                          QStringLiteral("--report belongs to \"rename\" and \"undo\" only."));
    if (parser.isSet(reportOption) && reportFile.isEmpty())
        return wrongUsage(parser, QStringLiteral("--report needs a file."));

    CommandOptions options;
    options.json = parser.isSet(jsonOption);
    options.force = parser.isSet(forceOption);
    options.includeCorrect = parser.isSet(includeCorrectOption);
    options.reportFile = reportFile;
    watchForInterruption();
    int status = ExitDone;
    try {
        if (undo)
            status = runUndo(native.at(1), native.value(2), options);
        else if (unpack)
            status = runUnpack(native.at(1), native.value(2), options);
        else if (rename)
            status = runRename(native.at(1), options);
        else if (command == QLatin1String("delete-images"))
            status = runDeleteImages(native.at(1), options);
        else
            status = runScan(native.at(1), options);
    } catch (const std::exception& error) {
        status = failOnUnexpected(error, options);
    }
    // What was printed is the report: a script must not take a cut-off one for the whole.
    if (const auto failure = standardOutputFailure()) {
        writeError(QStringLiteral("standard output: %1; the report was not written whole")
                       .arg(*failure));
        return ExitFolderUnusable;
    }
    return status;
}
