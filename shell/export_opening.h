// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/folder_item.h"
#include "platform/widgets/progress_reporter.h"

#include <QString>

#include <optional>

class Dialogs;
class QWidget;

// A file that is the export's zip, as the user hands it over: a file whose name ends in ".zip".
bool isExportZip(const QString& path);

// Unpacks the export's zip at zipPath into a new folder beside it (engine/export_unpacking.h),
// with a progress dialog and Cancel once it lasts longer than half a second; a message tells the
// entries it left out and why. The new folder, or nothing when the user cancelled (what was
// unpacked is then removed). Throws OperationFailed, the reason nested in it. clock, where given,
// tells the progress how long the work has lasted (for tests).
std::optional<FolderItem> unpackExportZip(const QString& zipPath, Dialogs& dialogs,
                                          QWidget* within = nullptr,
                                          const ProgressReporter::Clock& clock = {});
