// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_runs.h"

#include "engine/correction_state.h"
#include "engine/renaming_run.h"
#include "platform/widgets/progress_reporter.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>

#include <functional>

class CorrectionListModel;
class Dialogs;
class ElidedLabel;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RowListView;

// The correction window of one folder: the list of items whose names the repair would change,
// with a filter field above it, under it the box that shows the names that look right already,
// the Rename button and, beside it, a line that tells what Rename will do, what the last run did
// and what the scan did not look into; below a separator the section on empty "images" folders
// with the Delete button. Every scan starts afresh from the folder (Initialise). The window shows
// the one menu bar and handles File > Close for itself. Folders dropped on it open in windows of
// their own (foldersDropped).
class wFolderToBeCorrectedWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The size of the content area when the window opens, and its bounds.
    static constexpr QSize initialContentSize{600, 476};
    static constexpr QSize minimumContentSize{64, 64};
    static constexpr QSize maximumContentSize{32000, 32000};
    // Where the first window opens, from the top left of the screen's available area; the next
    // ones open a step down and right from the last.
    static constexpr QPoint firstPlace{48, 32};

    explicit wFolderToBeCorrectedWindow(Dialogs& dialogs);
    ~wFolderToBeCorrectedWindow() override;

    // The controls.
    RowListView* ListOfFiles() const;
    QPushButton* RenameButton() const;
    QLabel* RenameFilesHeading() const;
    QFrame* Separator1() const;
    QLabel* DeleteEmptyImagesFoldersHeading() const;
    QPushButton* DeleteButton() const;
    QLabel* EmptyImagesFoldersLabel() const;
    // The line under the list, from its left edge to the Rename button.
    ElidedLabel* StatusLine() const;
    // The field that narrows the list's rows (Edit > Find's shortcut), and the box that shows the
    // rows whose names look right already.
    QLineEdit* FilterField() const;
    QCheckBox* ShowLooksRightBox() const;
    // The area below the menu bar that holds the controls.
    QWidget* contentArea() const;

    // A click on a column heading: handled, so the rows keep the order of the scan.
    bool ListOfFiles_HeaderPressed(RowListView& list, int column);
    // The renaming run and the deletion run.
    void RenameButton_Action(QPushButton& button);
    void DeleteButton_Action(QPushButton& button);

    // The items of the window's menu bar.
    QAction* EditMenu() const { return menuItem("EditMenu"); }
    QAction* EditSelectAll() const { return menuItem("EditSelectAll"); }
    QAction* EditSeparator2() const { return menuItem("EditSeparator2"); }
    QAction* EditClear() const { return menuItem("EditClear"); }
    QAction* EditPaste() const { return menuItem("EditPaste"); }
    QAction* EditCopy() const { return menuItem("EditCopy"); }
    QAction* EditCut() const { return menuItem("EditCut"); }
    QAction* EditSeparator1() const { return menuItem("EditSeparator1"); }
    QAction* EditUndo() const { return menuItem("EditUndo"); }
    QAction* FileMenu() const { return menuItem("FileMenu"); }
    QAction* FileQuit() const { return menuItem("FileQuit"); }
    QAction* UntitledSeparator() const { return menuItem("UntitledSeparator"); }
    QAction* FileClose() const { return menuItem("FileClose"); }
    QAction* UntitledSeparator0() const { return menuItem("UntitledSeparator0"); }
    QAction* FileOpenFolder() const { return menuItem("FileOpenFolder"); }
    QAction* FileSaveUndoReport() const { return menuItem("FileSaveUndoReport"); }
    QAction* FileUndoFromReport() const { return menuItem("FileUndoFromReport"); }

    void AddMenuHandlers(wFolderToBeCorrectedWindow& window);
    void EnableMenuItems();
    bool _FileClose_Action();
    // Edit > Undo: takes back the window's last rename run, when there is one to take back.
    bool _EditUndo_Action();

    // The last rename run can be taken back: what it renamed, kept in memory only, until an undo,
    // the next rename run or the window's end.
    bool canUndoRename() const { return !m_lastRename.isEmpty(); }
    // Gives every item that the last rename run renamed its previous name back, then rescans.
    // Errors end it like those of the renaming run.
    void UndoRename();
    // File > Save Undo Report…: writes the last rename run's report, which `namemender-cli undo`
    // takes back, to a file the user chooses. The only file the application ever writes.
    bool canSaveUndoReport() const { return !m_lastRenameReport.isEmpty(); }
    bool _FileSaveUndoReport_Action();
    // File > Undo From Report…: takes back the run that a saved report (or the command line's
    // rename --json) tells, in this window's folder, as the command line's undo does; then
    // rescans. Errors end it like those of the renaming run.
    bool _FileUndoFromReport_Action();

    // Scans folder from scratch into the window, then titles and shows the window. An error of
    // the scan passes to the caller; the rows found up to there stay, unsorted, and the buttons,
    // the title and the visibility stay as they were.
    void Initialise(const FolderItem& folder);

    const CorrectionState& state() const { return m_state; }
    Dialogs& dialogs() const { return m_dialogs; }

    // What long work of the window measures its time by, to decide on a progress dialog; tests
    // give their own. None: the real time.
    void setProgressClock(ProgressReporter::Clock clock) { m_progressClock = std::move(clock); }

    // The fixed message of a renaming run that failed.
    static QString renameFailedMessage();

    // Resizes the window so that its content area has the given size.
    void resizeContentArea(QSize size);
    // The size of the content area when the window opens on a screen of that available size: room
    // for about twenty rows and the whole "images" section, never more than the screen holds.
    QSize openingContentSize(QSize available) const;

Q_SIGNALS:
    void foldersDropped(const QStringList& paths);

protected:
    // The section on empty "images" folders, from the last scan.
    void SetDeleteEmptyImagesControls();
    // The line under the list: what the last run did, and what the last scan did not look into.
    void updateStatusLine();

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    CorrectionState m_state;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void applySizeBounds();
    int menuBarHeight(int width) const;
    QAction* menuItem(const char* name) const;
    // A scan of the window's folder afresh, after a run has changed it.
    void rescan();
    // Where the runs show their progress and messages.
    CorrectionRuns::Within within();
    // Rename is enabled while there are rows and at least one of them is ticked.
    void updateRenameButton();
    // The list's sentence for its empty area, the box's text and the line under the list, after
    // the rows or their ticks changed.
    void updateListExtras();
    // Places a window that opens beside the windows open already, a step down and right.
    void placeBesideOpenWindows();
    // Runs a renaming run or undo; an error of any kind ends it with the fixed message, and the
    // window closes.
    void runClosingOnFailure(const std::function<void()>& work);

    // Counts the work going on in the window for as long as it lives.
    struct BusyWhile
    {
        explicit BusyWhile(int& counter) : busy(counter) { ++busy; }
        ~BusyWhile() { --busy; }
        BusyWhile(const BusyWhile&) = delete;
        BusyWhile& operator=(const BusyWhile&) = delete;
        int& busy;
    };

    Dialogs& m_dialogs;
    CorrectionListModel* m_model = nullptr;
    ProgressReporter::Clock m_progressClock;
    QList<RenamedItem> m_lastRename;
    // The last rename run's report, as the command line prints it; until an undo.
    QByteArray m_lastRenameReport;
    // What the last run did, until the next scan.
    QString m_runStatus;
    // A scan or run is going on: the window is not to close under it.
    int m_busy = 0;
};
