// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts of opening the export's zip, looked up like the rest of shell_texts.h.
namespace ShellTexts {

QString kMenuFileOpenExport();
QString kOpenExportTitle();
QString kOpenExportFilter();
// "Unpacking “Export.zip”…"
QString kUnpackProgress(const QString& zipName);
QString kErrorZipNotUnpacked(const QString& zipName);
QString kUnpackRefusedHeading(const QString& zipName);

} // namespace ShellTexts
