// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons macOS shows when NameMender first reaches into a place it guards. Never compiled:
// lupdate takes them from here into translations/*.ts, and cmake/BundleTexts.cmake writes them
// from there into the bundle's Info.plist and its InfoPlist.strings, one for each language.
#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* usageDescriptions[] = {
    //% "NameMender reads and renames the files in the folder you choose in Documents."
    QT_TRID_NOOP("Bundle.NSDocumentsFolderUsageDescription"),
    //% "NameMender reads and renames the files in the folder you choose on the Desktop."
    QT_TRID_NOOP("Bundle.NSDesktopFolderUsageDescription"),
    //% "NameMender reads and renames the files in the folder you choose in Downloads."
    QT_TRID_NOOP("Bundle.NSDownloadsFolderUsageDescription"),
    //% "NameMender reads and renames the files in the folder you choose on a removable disk."
    QT_TRID_NOOP("Bundle.NSRemovableVolumesUsageDescription"),
    //% "NameMender reads and renames the files in the folder you choose on a network volume."
    QT_TRID_NOOP("Bundle.NSNetworkVolumesUsageDescription"),
};

} // namespace
