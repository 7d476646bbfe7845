#include "command_line.h"

#include "scan_report.h"

#include "engine/folder_scanner.h"
#include "platform/core/file_system_error.h"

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
    const QByteArray line = (QStringLiteral("namemender-cli: ") + message + QLatin1Char('\n')).toUtf8();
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
        writeError(QStringLiteral("%1: %2").arg(error.path(), error.reason()));
        return std::nullopt;
    }
}

int runScan(const FolderItem& folder, bool json)
{
    try {
        const CorrectionState state = scanFolder(folder);
        if (json) {
            JsonWriter writer(stdout);
            writeScanJson(writer, state);
            writer.flush();
            writeOut("\n");
        }
        else
            writeOut(scanToText(state).toUtf8());
        return ExitDone;
    } catch (const FileSystemError& error) {
        writeError(QStringLiteral("%1: %2").arg(error.path(), error.reason()));
        return ExitFolderUnusable;
    }
}

} // namespace

int runCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Repairs the garbled names of a folder exported from Lessonbay and removes its empty "
        "\"images\" folders.\n\n"
        "Commands:\n"
        "  scan FOLDER    list the items the repair would rename; changes nothing"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print the result as one JSON object."));
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("scan"));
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
    if (command != QLatin1String("scan"))
        return wrongUsage(parser, QStringLiteral("Unknown command \"%1\".").arg(command));
    if (positional.size() != 2)
        return wrongUsage(parser, QStringLiteral("\"%1\" takes one folder.").arg(command));

    const auto folder = openFolder(positional.at(1));
    if (!folder)
        return ExitFolderUnusable;
    return runScan(*folder, parser.isSet(jsonOption));
}
