// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/folder_item.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/unhandled_errors.h"

#include <QApplication>
#include <QStringList>

#include <optional>

class QAction;

// The application. Every road by which a folder comes in ends in CorrectExportedFolder: the start
// without a document (NewDocument), a folder handed over (OpenDocument: the command line, a
// file-open event of macOS, a folder dropped on a window) and File > Open Folder. The export's zip,
// handed over by the same roads or chosen with File > Open Export, is unpacked into a new folder
// first (OpenExport). Each folder gets
// a window of its own; the application keeps no reference to its windows and remembers no folder.
//
// No error goes on into Qt's event loop: an error of a handler is shown in a message that names
// what failed, and the application and its other windows carry on. Where there is no global menu
// bar (all but macOS), the application quits once no window and no chooser is open.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;

    // The application object.
    static App& instance();

    // Where there is no global menu bar, the application ends when no window and no chooser is
    // left open; on macOS it keeps running with its menu bar.
    static constexpr bool quitsWhenIdleByDefault()
    {
#if defined(Q_OS_MACOS)
        return false;
#else
        return true;
#endif
    }

    // Start-up after the construction: the user's language, the menu bar and the menu handler of
    // Open Folder, the message for unhandled errors, the rule for quitting.
    void Start(bool quitWhenIdle = quitsWhenIdleByDefault());
    // Raises OpenDocument for each path given (the command line), or NewDocument when no
    // document came at all.
    void OpenStartUpDocuments(const QStringList& paths);
    // The same, once the event loop runs and, on macOS, the Finder has handed over its folders.
    void OpenStartUpDocumentsOnceRunning(const QStringList& paths);

    // The menus are being brought up to date.
    void EnableMenuItems();
    // Asked for a new document: the folder chooser.
    void NewDocument();
    // Asked to open item, as it came.
    void OpenDocument(const FolderItem& item);
    // File > Open Folder.
    bool _FileOpenFolder_Action();
    // Help > About NameMender: the version and the licence.
    bool _HelpAbout_Action();
    // File > Open Export: the export's zip, chosen, unpacked and opened (OpenExport).
    bool _FileOpenExport_Action();
    // Unpacks the export's zip at zipPath into a new folder beside it and opens a window on that.
    void OpenExport(const QString& zipPath);
    // Runs the folder chooser when folder is none, then opens a new window on the folder.
    void CorrectExportedFolder(const std::optional<FolderItem>& folder);

    // The Open Folder item of the menu bar.
    QAction* FileOpenFolder() const;

    Dialogs& dialogs() const;
    // Tests answer the dialogs; none restores the real ones.
    void setDialogs(Dialogs* dialogs);

    // No correction window and no folder chooser is open.
    bool nothingOpen() const;

    bool notify(QObject* receiver, QEvent* event) override;

Q_SIGNALS:
    // Emitted when the last window has gone and no chooser is open.
    void becameIdle();

protected:
    bool event(QEvent* event) override;

private:
    void openDocumentAt(const QString& path);
    void openDroppedFolders(const QStringList& paths);
    void showError(QWidget* within, const ErrorReport& report);
    void checkIdle();

    SystemDialogs m_systemDialogs;
    Dialogs* m_dialogs = nullptr;
    int m_busy = 0;
    bool m_documentCame = false;
};
