// SPDX-License-Identifier: GPL-3.0-or-later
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
// Headings of the message when what was given to open is not a folder, or there is nothing.
QString kErrorNotAFolder(const QString& path);
QString kErrorNoFolderAt(const QString& path);
// Beneath the message when macOS refused a folder (Operation not permitted): it asks the user
// once for Documents, Downloads, Desktop and removable volumes, and a refusal holds until changed.
QString kErrorPrivacyAdvice();
QString kMessageOkCaption();

// The progress of a run in the folder: how many of its items are done.
QString kRenameProgress(const QString& folderName, qint64 done, qint64 total);
QString kDeletionProgress(const QString& folderName, qint64 done, qint64 total);
QString kUndoProgress(const QString& folderName, qint64 done, qint64 total);
// The button that stops a run after the item it is at.
QString kProgressCancelCaption();

// The messages after a run about the items it had to leave as they were: the heading, and the
// line that ends a list too long to show in full.
QString kRenameRefusedHeading();
QString kDeletionRefusedHeading();
QString kUndoRefusedHeading();
QString kMoreItems(qsizetype notShown, qsizetype total);
// Heading of the message when the deletion run failed.
QString kErrorDeletionFailed();

// File > Save Undo Report…, its chooser's title and filter, and the message when writing failed.
QString kMenuFileSaveUndoReport();
QString kSaveUndoReportTitle();
QString kSaveUndoReportFilter();
QString kSaveUndoReportFailed();
// File > Undo From Report…, its chooser's title, and the message when the file is no report.
QString kMenuFileUndoFromReport();
QString kUndoFromReportTitle();
QString kUndoReportUnreadable();
// Edit > Undo while the window's last rename run can be taken back.
QString kMenuEditUndoRename();
// Tooltip of a row whose present name looks right and whose repair would garble it.
QString kRowLooksCorrectAlready();
// Tooltip of a row whose name is partly repaired already.
QString kRowPartlyRepaired();
// Tooltip of a row whose evidence is too weak to tell whether its name is garbled.
QString kRowUncertain();
// Tooltip of the mark of a row whose repaired name is taken in its folder: what to do about it.
QString kRowNameTaken(const QString& repairedName);
// What a row's check box says to assistive technology, ticked or not.
QString kRowTicked();
QString kRowNotTicked();

// The line under the list: what the last run did, until the next scan.
QString kStatusRenamed(qsizetype count, const QString& undoMenuPath);
QString kStatusDeleted(qsizetype count);
QString kStatusUndone(qsizetype count);
// After a rename run: the undo lasts while the window is open, and the saved report keeps it.
QString kStatusUndoLasts(const QString& saveMenuPath);
// After a rename run the user stopped.
QString kStatusStopped(qsizetype done, qsizetype total);
// The same line after a scan that left folders out, and the list in its tooltip.
QString kStatusNotEntered(qsizetype count);
QString kStatusNotEnteredListHeading();

// The list's third column: the folder of each row.
QString kListFolderHeading();
// The box under the list that shows the rows whose names look right already.
QString kShowLooksRight(qsizetype count);
// The field above the list that narrows its rows, its placeholder.
QString kFilterPlaceholder();
// The line beside Rename: what Rename will do with the rows shown.
QString kRenameCount(qsizetype toRename, qsizetype shown);
// The sentence in the empty list: nothing listed, every row hidden as right, or none matching.
QString kListEmptyNothingToRepair();
QString kListEmptyAllLookRight();
QString kListEmptyNoMatch(const QString& filter);
// The rename warning's list of the ticked names that look correct already.
QString kRenameWarningFlaggedNames();
QString kRenameWarningFolderRepaired();
// One line of a message about refused items: how many had this reason.
QString kRefusedGroup(qsizetype count, const QString& reason);
// The tooltip of the empty-"images" label: the folders Delete removes.
QString kDeleteRemoves();
// Help > About NameMender, its heading and its text.
QString kMenuHelp();
QString kMenuHelpAbout();
QString kAboutText();
// Accessible name of the line beside Rename.
QString kStatusLineName();

} // namespace ShellTexts
