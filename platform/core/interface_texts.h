// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The interface texts, each looked up by its key ("App." and its name) in a language, with its
// English text as the fallback. The empty language is the user's language.
namespace Texts {

QString kMenuFile(const QString& language = QString());
QString kMenuFileOpenFolder(const QString& language = QString());
QString kMenuFileClose(const QString& language = QString());
QString kMenuFileQuit(const QString& language = QString());
QString kMenuFileQuitShortcut(const QString& language = QString());
QString kMenuEdit(const QString& language = QString());
QString kMenuEditUndo(const QString& language = QString());
QString kMenuEditCut(const QString& language = QString());
QString kMenuEditCopy(const QString& language = QString());
QString kMenuEditPaste(const QString& language = QString());
QString kMenuEditClear(const QString& language = QString());
QString kMenuEditSelectAll(const QString& language = QString());
QString kDialogTitle(const QString& language = QString());
QString kDialogPromptText(const QString& language = QString());
QString kDialogSelectButtonCaption(const QString& language = QString());
QString kWindowTitle(const QString& language = QString());
QString kWindowRenameFilesHeading(const QString& language = QString());
QString kWindowRenameFilesListHeading(const QString& language = QString());
QString kWindowRenameCaption(const QString& language = QString());
QString kWindowDeleteEmptyImagesFoldersHeading(const QString& language = QString());
QString kWindowDeleteCaption(const QString& language = QString());
QString kWindowEmptyImagesFolders(const QString& language = QString());
QString kWindowEmptyImagesFolders0(const QString& language = QString());
QString kWindowEmptyImagesFolders1(const QString& language = QString());
QString kWindowRenameWarningHeading(const QString& language = QString());
QString kWindowRenameWarningExplanation(const QString& language = QString());
QString kWindowRenameWarningCancelButtonCaption(const QString& language = QString());
QString kWindowRenameWarningRenameButtonCaption(const QString& language = QString());
QString kCharactersTypicallyNeedingConversion(const QString& language = QString());

} // namespace Texts
