// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/folder_to_be_corrected_window.h"

#include <QApplication>
#include <QList>
#include <QStringList>

// The correction windows on screen, in no particular order.
inline QList<wFolderToBeCorrectedWindow*> openWindows()
{
    QList<wFolderToBeCorrectedWindow*> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        if (auto* window = qobject_cast<wFolderToBeCorrectedWindow*>(widget);
            window && window->isVisible())
            windows.push_back(window);
    }
    return windows;
}

// The folders of the correction windows on screen, sorted.
inline QStringList openFolders()
{
    QStringList folders;
    for (const wFolderToBeCorrectedWindow* window : openWindows())
        folders.push_back(window->state().Folder->path());
    folders.sort();
    return folders;
}
