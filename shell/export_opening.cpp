// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_opening.h"

#include "correction_runs.h"
#include "export_texts.h"
#include "shell_texts.h"

#include "engine/export_unpacking.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/unhandled_errors.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

// Recognises a zip file by its suffix and unpacks it behind a progress dialog that can be
// cancelled, handing back the resulting folder. The engine's callback drives the dialog, and the
// dialog's answer goes back through it to the unpacking. Cancelling yields nothing, while another
// failure becomes OperationFailed with its reason nested. Entries left out are told before the
// folder is returned.
bool isExportZip(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.suffix().compare(u"zip", Qt::CaseInsensitive) == 0;
}

std::optional<FolderItem> unpackExportZip(const QString& zipPath, Dialogs& dialogs, QWidget* within,
                                          const ProgressReporter::Clock& clock)
{
    const QString zipName = QFileInfo(zipPath).fileName();
    ProgressReporter progress(
        within, [&zipName](qint64) { return ShellTexts::kUnpackProgress(zipName); },
        ProgressReporter::defaultThresholdMs, clock);
    progress.allowCancel(ShellTexts::kProgressCancelCaption());
    bool totalKnown = false;
    UnpackResult result;
    try {
        result = unpackExport(QFile::encodeName(zipPath), {},
                              [&progress, &totalKnown](qint64 done, qint64 total) {
                                  // The total comes only with the callback, so the first call sets
                                  // it and later ones just step.
                                  if (!totalKnown) {
                                      progress.setTotal(total);
                                      totalKnown = true;
                                  }
                                  return progress.step(done);
                              });
    } catch (const UnpackError& error) {
        if (error.failure() == UnpackFailure::Cancelled)
            return std::nullopt;
        // The reason in the user's language, beneath the heading that names the zip.
        try {
            // Thrown only to be caught at once: throw_with_nested nests the exception being
            // handled, which here must be the one carrying error.text(), not the UnpackError.
            throw std::runtime_error(error.text().toStdString());
        } catch (...) {
            std::throw_with_nested(OperationFailed(ShellTexts::kErrorZipNotUnpacked(zipName)));
        }
    } catch (...) {
        std::throw_with_nested(OperationFailed(ShellTexts::kErrorZipNotUnpacked(zipName)));
    }
    QList<CorrectionRuns::RefusedLine> refused;
    for (const RefusedEntry& entry : result.refused)
        refused.push_back({entry.path, refusalText(entry.reason)});
    // With nothing refused, refusalMessage gives no message and no dialog appears.
    if (const auto message =
            CorrectionRuns::refusalMessage(ShellTexts::kUnpackRefusedHeading(zipName), refused))
        dialogs.showMessage(within, *message);
    return FolderItem::fromNativePath(result.folder);
}
