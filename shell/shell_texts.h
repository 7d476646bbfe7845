#pragma once

#include <QString>

// The application's own texts beside the interface texts of App (interface_texts.h): the
// progress of a long scan and the message about an error. Looked up like those, by key, in the
// user's language, with the English text as the fallback.
namespace ShellTexts {

// "Scanning “Folder”…" and the number of items scanned so far.
QString kScanProgress(const QString& folderName, qint64 itemsScanned);
// Heading of the message about an error when nothing more is known of what failed.
QString kErrorHeading();
// Heading of the message when a folder could not be opened in a window.
QString kErrorFolderNotOpened(const QString& folderName);
QString kMessageOkCaption();

} // namespace ShellTexts
