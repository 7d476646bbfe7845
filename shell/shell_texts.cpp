// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_texts.h"

#include "platform/core/localized_string.h"

#include <QLocale>

namespace ShellTexts {

QString kScanProgress(const QString& folderName, qint64 itemsScanned)
{
    //% "Scanning “%1”…\n%2 items scanned"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kScanProgress"),
                                    u"Scanning \u201C%1\u201D\u2026\n%2 items scanned", QString())
        .arg(folderName, QLocale().toString(itemsScanned));
}

QString kErrorHeading()
{
    //% "Something went wrong."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorHeading"),
                                    u"Something went wrong.", QString());
}

QString kErrorFolderNotOpened(const QString& folderName)
{
    //% "The folder “%1” could not be opened."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorFolderNotOpened"),
                                    u"The folder \u201C%1\u201D could not be opened.", QString())
        .arg(folderName);
}

QString kErrorNotAFolder(const QString& path)
{
    //% "“%1” is not a folder."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorNotAFolder"),
                                    u"\u201C%1\u201D is not a folder.", QString())
        .arg(path);
}

QString kErrorNoFolderAt(const QString& path)
{
    //% "There is no folder at “%1”."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorNoFolderAt"),
                                    u"There is no folder at \u201C%1\u201D.", QString())
        .arg(path);
}

QString kErrorPrivacyAdvice()
{
    //% "If the folder is in Documents, Downloads or Desktop, or on a removable volume, allow
    // NameMender to reach it in System Settings > Privacy & Security > Files and Folders, then
    // open the folder again."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kErrorPrivacyAdvice"),
        u"If the folder is in Documents, Downloads or Desktop, or on a removable volume, allow "
        u"NameMender to reach it in System Settings > Privacy & Security > Files and Folders, then "
        u"open the folder again.",
        QString());
}

QString kMessageOkCaption()
{
    //% "OK"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMessageOkCaption"), u"OK", QString());
}

QString kRenameProgress(const QString& folderName, qint64 done, qint64 total)
{
    //% "Renaming the items in “%1”…\n%2 of %3 done"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameProgress"),
                                    u"Renaming the items in \u201C%1\u201D\u2026\n%2 of %3 done",
                                    QString())
        .arg(folderName, QLocale().toString(done), QLocale().toString(total));
}

QString kDeletionProgress(const QString& folderName, qint64 done, qint64 total)
{
    //% "Deleting the empty “images” folders in “%1”…\n%2 of %3 done"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kDeletionProgress"),
                                    u"Deleting the empty \u201Cimages\u201D folders in "
                                    u"\u201C%1\u201D\u2026\n%2 of %3 done",
                                    QString())
        .arg(folderName, QLocale().toString(done), QLocale().toString(total));
}

QString kUndoProgress(const QString& folderName, qint64 done, qint64 total)
{
    //% "Taking back the renaming in “%1”…\n%2 of %3 done"
    return SystemGetLocalizedString(
               QT_TRID_NOOP("NameMender.kUndoProgress"),
               u"Taking back the renaming in \u201C%1\u201D\u2026\n%2 of %3 done", QString())
        .arg(folderName, QLocale().toString(done), QLocale().toString(total));
}

QString kProgressCancelCaption()
{
    //% "Cancel"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kProgressCancelCaption"), u"Cancel",
                                    QString());
}

QString kRenameRefusedHeading()
{
    //% "Not every item could be renamed."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameRefusedHeading"),
                                    u"Not every item could be renamed.", QString());
}

QString kDeletionRefusedHeading()
{
    //% "Not every empty “images” folder could be deleted."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kDeletionRefusedHeading"),
                                    u"Not every empty \u201Cimages\u201D folder could be deleted.",
                                    QString());
}

QString kUndoRefusedHeading()
{
    //% "Not every item could get its previous name back."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kUndoRefusedHeading"),
                                    u"Not every item could get its previous name back.", QString());
}

QString kMoreItems(qsizetype notShown, qsizetype total)
{
    //% "…and %1 more, %2 in all."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMoreItems"),
                                    u"\u2026and %1 more, %2 in all.", QString())
        .arg(QLocale().toString(qint64(notShown)), QLocale().toString(qint64(total)));
}

QString kErrorDeletionFailed()
{
    //% "The empty “images” folders could not all be deleted."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kErrorDeletionFailed"),
        u"The empty \u201Cimages\u201D folders could not all be deleted.", QString());
}

QString kMenuFileSaveUndoReport()
{
    //% "Save &Undo Report…"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuFileSaveUndoReport"),
                                    u"Save &Undo Report\u2026", QString());
}

QString kSaveUndoReportTitle()
{
    //% "Save Undo Report"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kSaveUndoReportTitle"),
                                    u"Save Undo Report", QString());
}

QString kSaveUndoReportFilter()
{
    //% "Undo reports (*.json)"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kSaveUndoReportFilter"),
                                    u"Undo reports (*.json)", QString());
}

QString kSaveUndoReportFailed()
{
    //% "The undo report could not be saved."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kSaveUndoReportFailed"),
                                    u"The undo report could not be saved.", QString());
}

QString kMenuFileUndoFromReport()
{
    //% "Undo From &Report…"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuFileUndoFromReport"),
                                    u"Undo From &Report\u2026", QString());
}

QString kUndoFromReportTitle()
{
    //% "Undo From Report"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kUndoFromReportTitle"),
                                    u"Undo From Report", QString());
}

QString kUndoReportUnreadable()
{
    //% "The undo report could not be read."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kUndoReportUnreadable"),
                                    u"The undo report could not be read.", QString());
}

QString kMenuEditUndoRename()
{
    //% "&Undo Rename"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuEditUndoRename"), u"&Undo Rename",
                                    QString());
}

QString kRowLooksCorrectAlready()
{
    //% "This name looks correct already. Renaming it would garble it."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kRowLooksCorrectAlready"),
        u"This name looks correct already. Renaming it would garble it.", QString());
}

QString kRowPartlyRepaired()
{
    //% "Part of this name looks repaired already. Renaming it would garble that part."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kRowPartlyRepaired"),
        u"Part of this name looks repaired already. Renaming it would garble that part.",
        QString());
}

QString kRowUncertain()
{
    //% "This name may be right already. Look at it before you tick it."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kRowUncertain"),
        u"This name may be right already. Look at it before you tick it.", QString());
}

QString kRowNameTaken(const QString& repairedName)
{
    //% "Another item in this folder is already called “%1”. Rename or remove one of them, then
    // scan again."
    return SystemGetLocalizedString(
               QT_TRID_NOOP("NameMender.kRowNameTaken"),
               u"Another item in this folder is already called \u201C%1\u201D. "
               u"Rename or remove one of them, then scan again.",
               QString())
        .arg(repairedName);
}

QString kRowTicked()
{
    //% "Ticked: Rename gives it the new name."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRowTicked"),
                                    u"Ticked: Rename gives it the new name.", QString());
}

QString kRowNotTicked()
{
    //% "Not ticked: Rename leaves it as it is."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRowNotTicked"),
                                    u"Not ticked: Rename leaves it as it is.", QString());
}

QString kStatusRenamed(qsizetype count, const QString& undoMenuPath)
{
    if (count == 0) {
        //% "Nothing was renamed."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusRenamed0"),
                                        u"Nothing was renamed.", QString());
    }
    if (count == 1) {
        //% "1 item renamed. %1 takes it back."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusRenamed1"),
                                        u"1 item renamed. %1 takes it back.", QString())
            .arg(undoMenuPath);
    }
    //% "%1 items renamed. %2 takes it back."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusRenamed"),
                                    u"%1 items renamed. %2 takes it back.", QString())
        .arg(QLocale().toString(qint64(count)), undoMenuPath);
}

QString kStatusDeleted(qsizetype count)
{
    if (count == 0) {
        //% "No folder was deleted."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusDeleted0"),
                                        u"No folder was deleted.", QString());
    }
    if (count == 1) {
        //% "1 empty “images” folder deleted."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusDeleted1"),
                                        u"1 empty \u201Cimages\u201D folder deleted.", QString());
    }
    //% "%1 empty “images” folders deleted."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusDeleted"),
                                    u"%1 empty \u201Cimages\u201D folders deleted.", QString())
        .arg(QLocale().toString(qint64(count)));
}

QString kStatusUndone(qsizetype count)
{
    if (count == 0) {
        //% "No item got its previous name back."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusUndone0"),
                                        u"No item got its previous name back.", QString());
    }
    if (count == 1) {
        //% "1 item has its previous name back."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusUndone1"),
                                        u"1 item has its previous name back.", QString());
    }
    //% "%1 items have their previous names back."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusUndone"),
                                    u"%1 items have their previous names back.", QString())
        .arg(QLocale().toString(qint64(count)));
}

QString kStatusUndoLasts(const QString& saveMenuPath)
{
    //% "Undo lasts while this window is open; %1 keeps it."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusUndoLasts"),
                                    u"Undo lasts while this window is open; %1 keeps it.",
                                    QString())
        .arg(saveMenuPath);
}

QString kStatusStopped(qsizetype done, qsizetype total)
{
    //% "Stopped after %1 of %2 items."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusStopped"),
                                    u"Stopped after %1 of %2 items.", QString())
        .arg(QLocale().toString(qint64(done)), QLocale().toString(qint64(total)));
}

QString kStatusNotEntered(qsizetype count)
{
    if (count == 1) {
        //% "1 item was not looked into."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusNotEntered1"),
                                        u"1 item was not looked into.", QString());
    }
    //% "%1 items were not looked into."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusNotEntered"),
                                    u"%1 items were not looked into.", QString())
        .arg(QLocale().toString(qint64(count)));
}

QString kStatusNotEnteredListHeading()
{
    //% "Not looked into:"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusNotEnteredListHeading"),
                                    u"Not looked into:", QString());
}

QString kListFolderHeading()
{
    //% "Folder"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kListFolderHeading"), u"Folder",
                                    QString());
}

QString kShowLooksRight(qsizetype count)
{
    if (count == 1) {
        //% "Show 1 name that looks right already"
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kShowLooksRight1"),
                                        u"Show 1 name that looks right already", QString());
    }
    //% "Show %1 names that look right already"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kShowLooksRight"),
                                    u"Show %1 names that look right already", QString())
        .arg(QLocale().toString(qint64(count)));
}

QString kFilterPlaceholder()
{
    //% "Filter names and folders"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kFilterPlaceholder"),
                                    u"Filter names and folders", QString());
}

QString kRenameCount(qsizetype toRename, qsizetype shown)
{
    const QLocale locale;
    if (shown == 0)
        return {};
    if (toRename == 0) {
        //% "Nothing will be renamed."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameCount0"),
                                        u"Nothing will be renamed.", QString());
    }
    if (toRename == shown && shown == 1) {
        //% "1 item will be renamed."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameCountOne"),
                                        u"1 item will be renamed.", QString());
    }
    if (toRename == shown) {
        //% "%1 items will be renamed."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameCountAll"),
                                        u"%1 items will be renamed.", QString())
            .arg(locale.toString(qint64(shown)));
    }
    if (shown - toRename == 1) {
        //% "%1 of %2 items will be renamed; 1 is left as it is."
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameCountAllButOne"),
                                        u"%1 of %2 items will be renamed; 1 is left as it is.",
                                        QString())
            .arg(locale.toString(qint64(toRename)), locale.toString(qint64(shown)));
    }
    //% "%1 of %2 items will be renamed; %3 are left as they are."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameCount"),
                                    u"%1 of %2 items will be renamed; %3 are left as they are.",
                                    QString())
        .arg(locale.toString(qint64(toRename)), locale.toString(qint64(shown)),
             locale.toString(qint64(shown - toRename)));
}

QString kListEmptyNothingToRepair()
{
    //% "Nothing in this folder needs repair."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kListEmptyNothingToRepair"),
                                    u"Nothing in this folder needs repair.", QString());
}

QString kListEmptyAllLookRight()
{
    //% "Every name in this folder looks right already."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kListEmptyAllLookRight"),
                                    u"Every name in this folder looks right already.", QString());
}

QString kListEmptyNoMatch(const QString& filter)
{
    //% "No name, new name or folder holds “%1”."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kListEmptyNoMatch"),
                                    u"No name, new name or folder holds \u201C%1\u201D.", QString())
        .arg(filter);
}

QString kRenameWarningFlaggedNames()
{
    //% "These ticked names look correct already:"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameWarningFlaggedNames"),
                                    u"These ticked names look correct already:", QString());
}

QString kRenameWarningFolderRepaired()
{
    //% "This folder looks repaired already; these ticked names may be right as they are:"
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kRenameWarningFolderRepaired"),
        u"This folder looks repaired already; these ticked names may be right as they are:",
        QString());
}

QString kRefusedGroup(qsizetype count, const QString& reason)
{
    if (count == 1) {
        //% "1 item: %1"
        return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRefusedGroup1"), u"1 item: %1",
                                        QString())
            .arg(reason);
    }
    //% "%1 items: %2"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRefusedGroup"), u"%1 items: %2",
                                    QString())
        .arg(QLocale().toString(qint64(count)), reason);
}

QString kDeleteRemoves()
{
    //% "Delete removes these folders:"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kDeleteRemoves"),
                                    u"Delete removes these folders:", QString());
}

QString kMenuHelp()
{
    //% "&Help"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuHelp"), u"&Help", QString());
}

QString kMenuHelpAbout()
{
    //% "&About NameMender"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuHelpAbout"), u"&About NameMender",
                                    QString());
}

QString kAboutText()
{
    //% "Repairs the names of files and folders garbled when an export from Lessonbay was
    // unpacked on a Mac.\n\nFree software under the GNU General Public License, version 3 or
    // later. It comes with no warranty."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kAboutText"),
        u"Repairs the names of files and folders garbled when an export from Lessonbay was "
        u"unpacked on a Mac.\n\nFree software under the GNU General Public License, version 3 or "
        u"later. It comes with no warranty.",
        QString());
}

QString kStatusLineName()
{
    //% "Status"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kStatusLineName"), u"Status",
                                    QString());
}

} // namespace ShellTexts
