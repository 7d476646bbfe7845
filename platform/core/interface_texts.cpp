// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_texts.h"

#include "localized_string.h"

namespace Texts {

QString kMenuFile(const QString& language)
{
    //% "&File"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuFile"), u"&File", language);
}

QString kMenuFileOpenFolder(const QString& language)
{
    //% "&Open Folder..."
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuFileOpenFolder"), u"&Open Folder...",
                                    language);
}

QString kMenuFileClose(const QString& language)
{
    //% "&Close"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuFileClose"), u"&Close", language);
}

QString kMenuFileQuit(const QString& language)
{
    //% "&Quit"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuFileQuit"), u"&Quit", language);
}

QString kMenuFileQuitShortcut(const QString& language)
{
    //% "Cmd+Q"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuFileQuitShortcut"), u"Cmd+Q", language);
}

QString kMenuEdit(const QString& language)
{
    //% "&Edit"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEdit"), u"&Edit", language);
}

QString kMenuEditUndo(const QString& language)
{
    //% "&Undo"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEditUndo"), u"&Undo", language);
}

QString kMenuEditCut(const QString& language)
{
    //% "Cu&t"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEditCut"), u"Cu&t", language);
}

QString kMenuEditCopy(const QString& language)
{
    //% "&Copy"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEditCopy"), u"&Copy", language);
}

QString kMenuEditPaste(const QString& language)
{
    //% "&Paste"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEditPaste"), u"&Paste", language);
}

QString kMenuEditClear(const QString& language)
{
    //% "&Delete"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEditClear"), u"&Delete", language);
}

QString kMenuEditSelectAll(const QString& language)
{
    //% "Select &All"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kMenuEditSelectAll"), u"Select &All",
                                    language);
}

QString kDialogTitle(const QString& language)
{
    //% "Select Folder"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kDialogTitle"), u"Select Folder", language);
}

QString kDialogPromptText(const QString& language)
{
    //% "Select folder with files exported from Lessonbay."
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kDialogPromptText"),
                                    u"Select folder with files exported from Lessonbay.", language);
}

QString kDialogSelectButtonCaption(const QString& language)
{
    //% "Select"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kDialogSelectButtonCaption"), u"Select",
                                    language);
}

QString kWindowTitle(const QString& language)
{
    //% "Folder"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowTitle"), u"Folder", language);
}

QString kWindowRenameFilesHeading(const QString& language)
{
    //% "Rename Files"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowRenameFilesHeading"), u"Rename Files",
                                    language);
}

QString kWindowRenameFilesListHeading(const QString& language)
{
    //% "Original\tNew Name"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowRenameFilesListHeading"),
                                    u"Original\tNew Name", language);
}

QString kWindowRenameCaption(const QString& language)
{
    //% "Rename"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowRenameCaption"), u"Rename", language);
}

QString kWindowDeleteEmptyImagesFoldersHeading(const QString& language)
{
    //% "Delete Empty “images” Folders"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowDeleteEmptyImagesFoldersHeading"),
                                    u"Delete Empty “images” Folders", language);
}

QString kWindowDeleteCaption(const QString& language)
{
    //% "Delete"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowDeleteCaption"), u"Delete", language);
}

QString kWindowEmptyImagesFolders(const QString& language)
{
    //% "0 empty “images“ folders"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowEmptyImagesFolders"),
                                    u"0 empty “images“ folders", language);
}

QString kWindowEmptyImagesFolders0(const QString& language)
{
    //% "No empty “images“ folders"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowEmptyImagesFolders0"),
                                    u"No empty “images“ folders", language);
}

QString kWindowEmptyImagesFolders1(const QString& language)
{
    //% "1 empty “images“ folder"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowEmptyImagesFolders1"),
                                    u"1 empty “images“ folder", language);
}

QString kWindowRenameWarningHeading(const QString& language)
{
    //% "Rename?"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowRenameWarningHeading"), u"Rename?",
                                    language);
}

QString kWindowRenameWarningExplanation(const QString& language)
{
    //% "It looks as if the file names are already corrected. If you rename again, the name might be
    // wrong. Check the file list to make sure, you want to rename."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("App.kWindowRenameWarningExplanation"),
        u"It looks as if the file names are already corrected. If you rename again, the name might "
        u"be wrong. Check the file list to make sure, you want to rename.",
        language);
}

QString kWindowRenameWarningCancelButtonCaption(const QString& language)
{
    //% "Cancel"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowRenameWarningCancelButtonCaption"),
                                    u"Cancel", language);
}

QString kWindowRenameWarningRenameButtonCaption(const QString& language)
{
    //% "Rename"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kWindowRenameWarningRenameButtonCaption"),
                                    u"Rename", language);
}

QString kCharactersTypicallyNeedingConversion(const QString& language)
{
    //% "æøåäöéßÆØÅÄÖÉ"
    return SystemGetLocalizedString(QT_TRID_NOOP("App.kCharactersTypicallyNeedingConversion"),
                                    u"æøåäöéßÆØÅÄÖÉ", language);
}

} // namespace Texts
