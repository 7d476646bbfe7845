#pragma once

#include "engine/correction_state.h"
#include "engine/renaming_run.h"
#include "platform/widgets/progress_reporter.h"

#include <QMainWindow>
#include <QSize>

class CorrectionListModel;
class Dialogs;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class RowListView;

// The correction window of one folder: the list of items whose names the repair would change,
// with the Rename button, and below a separator the section on empty "images" folders with the
// Delete button. Every scan starts afresh from the folder (Initialise). The window shows the one
// menu bar and handles File > Close for itself. Folders dropped on it open in windows of their
// own (foldersDropped).
class wFolderToBeCorrectedWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The size of the content area when the window opens, and its bounds.
    static constexpr QSize initialContentSize{600, 476};
    static constexpr QSize minimumContentSize{64, 64};
    static constexpr QSize maximumContentSize{32000, 32000};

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
    // The area below the menu bar that holds the controls.
    QWidget* contentArea() const;

    // A click on a column heading: handled, so the rows keep the order of the scan.
    bool ListOfFiles_HeaderPressed(RowListView& list, int column);
    // The renaming run and the deletion run.
    void RenameButton_Action(QPushButton& button);
    void DeleteButton_Action(QPushButton& button);

    // The items of the window's menu bar.
    QAction* EditMenu() const;
    QAction* EditSelectAll() const;
    QAction* EditSeparator2() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* EditSeparator1() const;
    QAction* EditUndo() const;
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    QAction* UntitledSeparator() const;
    QAction* FileClose() const;
    QAction* UntitledSeparator0() const;
    QAction* FileOpenFolder() const;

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
    // How many items a message about refused items names before it only counts the rest.
    static constexpr qsizetype listedInMessage = 10;

    // Resizes the window so that its content area has the given size.
    void resizeContentArea(QSize size);

Q_SIGNALS:
    void foldersDropped(const QStringList& paths);

protected:
    // The section on empty "images" folders, from the last scan.
    void SetDeleteEmptyImagesControls();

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
    // One message, modal to the window, with heading and one line per item, the long list cut.
    void reportItems(const QString& heading, const QStringList& lines);
    // Rename is enabled while there are rows and at least one of them is ticked.
    void updateRenameButton();
    // The fixed message of a failed renaming run or undo.
    void showRenameFailed(const std::exception_ptr& error);

    Dialogs& m_dialogs;
    CorrectionListModel* m_model = nullptr;
    ProgressReporter::Clock m_progressClock;
    QList<RenamedItem> m_lastRename;
    // A scan or run is going on: the window is not to close under it.
    int m_busy = 0;
};
