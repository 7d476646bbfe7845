// SPDX-License-Identifier: GPL-3.0-or-later
// namemender-cli unpack: the export's zip into a new folder, then that folder's scan.
#include "commands.h"

#include "command_line.h"
#include "console_output.h"
#include "interruption.h"
#include "scan_report.h"

#include "engine/export_unpacking.h"
#include "engine/folder_scanner.h"
#include "engine/json_writer.h"
#include "engine/rename_report.h"
#include "platform/core/file_system_error.h"

#include <optional>

namespace {

void writeUnpackJson(JsonWriter& json, const UnpackResult* result, const CorrectionState* after,
                     const std::optional<ReportedError>& error)
{
    json.beginObject();
    if (result) {
        json.key("folder");
        json.value(QString::fromUtf8(result->folder));
        json.key("files");
        json.value(qint64(result->files));
        json.key("folders");
        json.value(qint64(result->folders));
        writePathsWithReasons(json, "refused", result->refused,
                              [](auto reason) { return refusalText(reason); });
    }
    writeOutcomeMembers(json, error ? &*error : nullptr, after);
    json.endObject();
}

void writeUnpackText(TextOut& text, const UnpackResult& result, const CorrectionState* after)
{
    text += QStringLiteral("Unpacked into %1 (files: %2, folders: %3)\n")
                .arg(lineSafe(QString::fromUtf8(result.folder)))
                .arg(result.files)
                .arg(result.folders);
    if (!result.refused.isEmpty()) {
        text += QStringLiteral("Left out %1 entries of the zip:\n").arg(result.refused.size());
        for (const RefusedEntry& entry : result.refused)
            text +=
                QStringLiteral("  %1: %2\n").arg(lineSafe(entry.path), refusalText(entry.reason));
    }
    if (after) {
        text += u"Now:\n";
        writeScanText(text, *after);
    }
}

} // namespace

int runUnpack(const QByteArray& zip, const QByteArray& place, const CommandOptions& options)
{
    std::optional<UnpackResult> result;
    std::optional<CorrectionState> after;
    std::optional<ReportedError> error;
    try {
        result = unpackExport(zip, place, [](qint64, qint64) {
            runTestHooks();
            return !interruptionAsked();
        });
        after = scanFolder(FolderItem::fromNativePath(result->folder));
    } catch (const UnpackError& failure) {
        error = ReportedError{QString::fromUtf8(zip), failure.text(), zip};
    } catch (const FileSystemError& failure) {
        error = ReportedError{failure.path(), failure.reason(), failure.nativePath()};
    }
    if (options.json) {
        JsonWriter json(stdout);
        writeUnpackJson(json, result ? &*result : nullptr, after ? &*after : nullptr, error);
        json.flush();
        writeOut("\n");
    } else if (result) {
        TextOut text;
        writeUnpackText(text, *result, after ? &*after : nullptr);
    }
    if (error) {
        writeError(QStringLiteral("%1: %2").arg(error->path, error->reason));
        return ExitFolderUnusable;
    }
    return result->refused.isEmpty() ? ExitDone : ExitSomeRefused;
}
