#include "folder_to_be_corrected_window.h"

#include "correction_list_model.h"
#include "main_menu_bar.h"
#include "shell_texts.h"

#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"
#include "platform/core/interface_texts.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edge_locked_layout.h"
#include "platform/widgets/progress_reporter.h"
#include "platform/widgets/row_list_view.h"
#include "platform/widgets/unhandled_errors.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <utility>

namespace {

using Edge = EdgeLockedLayout::Edge;

QStringList droppedFolders(const QMimeData* data)
{
    QStringList folders;
    if (!data || !data->hasUrls())
        return folders;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir())
            folders.push_back(url.toLocalFile());
    }
    return folders;
}

// Window titles treat "[*]" as the place of the modified mark; a folder's name is shown as it is.
QString literalTitle(QString title)
{
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    QFont font = label->font();
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    label->setFont(font);
    return label;
}

// Counts the work going on in a window for as long as it lives.
struct BusyWhile
{
    explicit BusyWhile(int& counter) : busy(counter) { ++busy; }
    ~BusyWhile() { --busy; }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;
    int& busy;
};

// Runs a renaming, undo or deletion run to its end, or until the user cancels its progress
// dialog; the item at hand is always finished first.
template <typename Run, typename Label>
void runWithProgress(Run& run, QWidget* within, const ProgressReporter::Clock& clock,
                     const Label& label, bool cancellable)
{
    const qint64 total = run.total();
    ProgressReporter progress(
        within, [&label, total](qint64 done) { return label(done, total); },
        ProgressReporter::defaultThresholdMs, clock);
    if (cancellable)
        progress.allowCancel(ShellTexts::kProgressCancelCaption());
    run.run([&progress](qsizetype done, qsizetype) { return progress.step(done); });
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

wFolderToBeCorrectedWindow::wFolderToBeCorrectedWindow(Dialogs& dialogs) : m_dialogs(dialogs)
{
    Layout();
    CreateControls();
    AddMenuHandlers(*this);
    applySizeBounds();
    resizeContentArea(initialContentSize);
}

wFolderToBeCorrectedWindow::~wFolderToBeCorrectedWindow()
{
    // The handlers call into this window; they must not outlive it while it is torn down.
    MenuHandling::removeWindowHandlers(this);
    // The list's model reads the state, which goes before the controls: the list, hidden as the
    // window goes, is not to ask for its rows any more.
    if (RowListView* list = ListOfFiles())
        list->setModel(nullptr);
}

void wFolderToBeCorrectedWindow::Layout()
{
    setObjectName(QStringLiteral("wFolderToBeCorrectedWindow"));
    setWindowTitle(literalTitle(Texts::kWindowTitle()));
    MainMenuBar::instance().showIn(*this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    setAutoFillBackground(false);
}

void wFolderToBeCorrectedWindow::CreateControls()
{
    _CreateControls0();
}

void wFolderToBeCorrectedWindow::_CreateControls0()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("ContentArea"));
    auto* layout = new EdgeLockedLayout(initialContentSize, content);
    setCentralWidget(content);

    const QString headings = Texts::kWindowRenameFilesListHeading();
    m_model = new CorrectionListModel(m_state, headings.split(QLatin1Char('\t')), this);
    auto* list = new RowListView(content);
    list->setObjectName(QStringLiteral("ListOfFiles"));
    list->setModel(m_model);
    list->setColumnShares({0.5, 0.5});
    list->setHeadingIndex(-1);
    list->setHeaderPressedHandler(
        [this](RowListView& view, int column) { return ListOfFiles_HeaderPressed(view, column); });
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [] { MainMenuBar::instance().handling().refresh(); });
    // Space ticks the selected rows, or unticks them when all are ticked.
    list->setToggleRowsHandler([this](const QList<int>& rows) { m_model->toggleTicked(rows); });
    connect(m_model, &CorrectionListModel::tickedChanged, this,
            &wFolderToBeCorrectedWindow::updateRenameButton);
    layout->addWidget(list, {20, 46, 560, 266},
                      Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);

    auto* rename = makeButton(content, "RenameButton", Texts::kWindowRenameCaption());
    // The renaming run handles its own errors; whatever still comes out goes to the message for
    // errors, never into Qt.
    connect(rename, &QPushButton::clicked, this,
            [this, rename] { runGuarded(this, [&] { RenameButton_Action(*rename); }); });
    layout->addWidget(rename, {500, 324, 80, 20}, Edge::Right | Edge::Bottom);

    auto* renameHeading =
        makeLabel(content, "RenameFilesHeading", Texts::kWindowRenameFilesHeading(), true);
    layout->addWidget(renameHeading, {20, 14, 560, 20}, Edge::Left | Edge::Top);

    auto* separator = new QFrame(content);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    // Nothing to do with it from the keyboard.
    separator->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(separator, {20, 356, 560, 4}, Edge::Left | Edge::Right | Edge::Bottom);

    auto* deleteHeading = makeLabel(content, "DeleteEmptyImagesFoldersHeading",
                                    Texts::kWindowDeleteEmptyImagesFoldersHeading(), true);
    layout->addWidget(deleteHeading, {20, 372, 560, 20}, Edge::Left | Edge::Right | Edge::Bottom);

    auto* deleteButton = makeButton(content, "DeleteButton", Texts::kWindowDeleteCaption());
    connect(deleteButton, &QPushButton::clicked, this, [this, deleteButton] {
        runGuarded(this, [&] {
            try {
                DeleteButton_Action(*deleteButton);
            } catch (...) {
                std::throw_with_nested(OperationFailed(ShellTexts::kErrorDeletionFailed()));
            }
        });
    });
    layout->addWidget(deleteButton, {500, 436, 80, 20}, Edge::Right | Edge::Bottom);

    auto* label =
        makeLabel(content, "EmptyImagesFoldersLabel", Texts::kWindowEmptyImagesFolders(), false);
    label->setEnabled(false);
    layout->addWidget(label, {20, 404, 560, 20}, Edge::Left | Edge::Right | Edge::Bottom);

    // The keyboard focus goes from the list to Rename to Delete; labels take none.
    setTabOrder(list, rename);
    setTabOrder(rename, deleteButton);
    list->setFocus();
}

int wFolderToBeCorrectedWindow::menuBarHeight(int width) const
{
    const QWidget* bar = menuWidget();
    if (!bar)
        return 0;
    const int height = bar->heightForWidth(width);
    return height >= 0 ? height : bar->sizeHint().height();
}

void wFolderToBeCorrectedWindow::applySizeBounds()
{
    centralWidget()->setMinimumSize(minimumContentSize);
    centralWidget()->setMaximumSize(maximumContentSize);
    setMaximumSize(maximumContentSize + QSize(0, menuBarHeight(maximumContentSize.width())));
}

void wFolderToBeCorrectedWindow::resizeContentArea(QSize size)
{
    // The window holds nothing but the menu bar, where the window shows one, and the content.
    resize(size + QSize(0, menuBarHeight(size.width())));
}

RowListView* wFolderToBeCorrectedWindow::ListOfFiles() const
{
    return findChild<RowListView*>(QStringLiteral("ListOfFiles"));
}

QPushButton* wFolderToBeCorrectedWindow::RenameButton() const
{
    return findChild<QPushButton*>(QStringLiteral("RenameButton"));
}

QLabel* wFolderToBeCorrectedWindow::RenameFilesHeading() const
{
    return findChild<QLabel*>(QStringLiteral("RenameFilesHeading"));
}

QFrame* wFolderToBeCorrectedWindow::Separator1() const
{
    return findChild<QFrame*>(QStringLiteral("Separator1"));
}

QLabel* wFolderToBeCorrectedWindow::DeleteEmptyImagesFoldersHeading() const
{
    return findChild<QLabel*>(QStringLiteral("DeleteEmptyImagesFoldersHeading"));
}

QPushButton* wFolderToBeCorrectedWindow::DeleteButton() const
{
    return findChild<QPushButton*>(QStringLiteral("DeleteButton"));
}

QLabel* wFolderToBeCorrectedWindow::EmptyImagesFoldersLabel() const
{
    return findChild<QLabel*>(QStringLiteral("EmptyImagesFoldersLabel"));
}

QWidget* wFolderToBeCorrectedWindow::contentArea() const
{
    return centralWidget();
}

bool wFolderToBeCorrectedWindow::ListOfFiles_HeaderPressed(RowListView& list, int column)
{
    Q_UNUSED(column);
    list.setHeadingIndex(-1);
    return true;
}

QString wFolderToBeCorrectedWindow::renameFailedMessage()
{
    // Fixed, in every language.
    return QStringLiteral("Something bad happened, but I don't know what.");
}

void wFolderToBeCorrectedWindow::RenameButton_Action(QPushButton& button)
{
    Q_UNUSED(button);
    bool failed = false;
    {
        BusyWhile busy(m_busy);
        // Everything from the warning to the end of the rescan: an error of any kind ends the
        // action with the fixed message, and the window closes. What was renamed stays renamed.
        try {
            // Only the ticked rows are renamed, so only they are weighed; with every row ticked
            // this is the comparison of the window's two counters.
            const auto ticked = [this](qsizetype index) { return m_model->isTicked(index); };
            if (looksAlreadyRepaired(m_state, ticked)) {
                MessageRequest warning;
                warning.icon = MessageRequest::Icon::Caution;
                // The button that Escape and Return choose is the one that cancels.
                warning.actionButtonCaption = Texts::kWindowRenameWarningCancelButtonCaption();
                warning.actionButtonCancels = true;
                warning.alternateButtonCaption = Texts::kWindowRenameWarningRenameButtonCaption();
                warning.message = Texts::kWindowRenameWarningHeading();
                warning.explanation = Texts::kWindowRenameWarningExplanation();
                if (m_dialogs.showMessage(this, warning) != MessageChoice::Alternate)
                    return;
            }

            RenamingRun run(m_state.rows, [&ticked](qsizetype index, const CorrectionRow&) {
                return ticked(index);
            });
            const QString name = m_state.Folder.value().DisplayName();
            runWithProgress(
                run, this, m_progressClock,
                [&name](qint64 done, qint64 total) {
                    return ShellTexts::kRenameProgress(name, done, total);
                },
                true);
            const RenameRunResult result = run.result();
            // What this run did is what an undo takes back, whatever came before.
            m_lastRename = result.renamed;
            rescan();

            QStringList refused;
            for (const RefusedRename& item : result.refused)
                refused.push_back(QStringLiteral("%1 \u2192 %2: %3")
                                      .arg(item.locator.relativePath(), item.repairedName,
                                           refusalText(item.reason)));
            reportItems(ShellTexts::kRenameRefusedHeading(), refused);
        } catch (...) {
            failed = true;
            showRenameFailed(std::current_exception());
        }
    }
    if (failed)
        close();
}

void wFolderToBeCorrectedWindow::showRenameFailed(const std::exception_ptr& error)
{
    MessageRequest message;
    message.message = renameFailedMessage();
    // The system's reason beneath, where there is one.
    message.explanation = describeError(error).detail;
    message.actionButtonCaption = ShellTexts::kMessageOkCaption();
    m_dialogs.showMessage(nullptr, message);
}

void wFolderToBeCorrectedWindow::UndoRename()
{
    bool failed = false;
    {
        BusyWhile busy(m_busy);
        try {
            // One level: once taken back, there is nothing more to undo.
            const QList<RenamedItem> renamed = std::exchange(m_lastRename, {});
            RenameUndoRun run(renamed);
            const QString name = m_state.Folder.value().DisplayName();
            runWithProgress(
                run, this, m_progressClock,
                [&name](qint64 done, qint64 total) {
                    return ShellTexts::kUndoProgress(name, done, total);
                },
                false);
            const UndoRunResult result = run.result();
            rescan();

            QStringList refused;
            for (const RefusedUndo& item : result.refused)
                refused.push_back(QStringLiteral("%1 \u2192 %2: %3")
                                      .arg(item.item.locator.relativePath(), item.item.previousName,
                                           refusalText(item.reason)));
            reportItems(ShellTexts::kUndoRefusedHeading(), refused);
        } catch (...) {
            failed = true;
            showRenameFailed(std::current_exception());
        }
    }
    if (failed)
        close();
}

bool wFolderToBeCorrectedWindow::_EditUndo_Action()
{
    if (!canUndoRename())
        return false; // for the focused control, where it can undo
    UndoRename();
    return true;
}

void wFolderToBeCorrectedWindow::updateRenameButton()
{
    RenameButton()->setEnabled(renameEnabled(m_state) && m_model->tickedCount() > 0);
}

void wFolderToBeCorrectedWindow::DeleteButton_Action(QPushButton& button)
{
    Q_UNUSED(button);
    BusyWhile busy(m_busy);
    // No error is caught here: it goes on to the message for errors. The folders deleted before it
    // stay deleted.
    DeletionRun run(m_state.EmptyImagesFolders);
    const QString name = m_state.Folder.value().DisplayName();
    runWithProgress(
        run, this, m_progressClock,
        [&name](qint64 done, qint64 total) {
            return ShellTexts::kDeletionProgress(name, done, total);
        },
        false);
    const DeletionRunResult result = run.result();
    rescan();

    QStringList refused;
    for (const RefusedDeletion& folder : result.refused)
        refused.push_back(QStringLiteral("%1: %2").arg(folder.path, refusalText(folder.reason)));
    reportItems(ShellTexts::kDeletionRefusedHeading(), refused);
}

void wFolderToBeCorrectedWindow::rescan()
{
    // A copy: the scan replaces the state that holds the folder.
    const FolderItem folder = m_state.Folder.value();
    Initialise(folder);
}

void wFolderToBeCorrectedWindow::reportItems(const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QStringList shown = lines.mid(0, listedInMessage);
    if (lines.size() > listedInMessage)
        shown.push_back(ShellTexts::kMoreItems(lines.size() - listedInMessage, lines.size()));
    MessageRequest message;
    message.icon = MessageRequest::Icon::Caution;
    message.message = heading;
    message.explanation = shown.join(QLatin1Char('\n'));
    message.actionButtonCaption = ShellTexts::kMessageOkCaption();
    m_dialogs.showMessage(this, message);
    // Without a window manager to do it, the window would not be active again, and its menus
    // would not reach it.
    activateWindow();
}

QAction* wFolderToBeCorrectedWindow::menuItem(const char* name) const
{
    return MainMenuBar::instance().lookup(QLatin1String(name));
}

QAction* wFolderToBeCorrectedWindow::EditMenu() const
{
    return menuItem("EditMenu");
}
QAction* wFolderToBeCorrectedWindow::EditSelectAll() const
{
    return menuItem("EditSelectAll");
}
QAction* wFolderToBeCorrectedWindow::EditSeparator2() const
{
    return menuItem("EditSeparator2");
}
QAction* wFolderToBeCorrectedWindow::EditClear() const
{
    return menuItem("EditClear");
}
QAction* wFolderToBeCorrectedWindow::EditPaste() const
{
    return menuItem("EditPaste");
}
QAction* wFolderToBeCorrectedWindow::EditCopy() const
{
    return menuItem("EditCopy");
}
QAction* wFolderToBeCorrectedWindow::EditCut() const
{
    return menuItem("EditCut");
}
QAction* wFolderToBeCorrectedWindow::EditSeparator1() const
{
    return menuItem("EditSeparator1");
}
QAction* wFolderToBeCorrectedWindow::EditUndo() const
{
    return menuItem("EditUndo");
}
QAction* wFolderToBeCorrectedWindow::FileMenu() const
{
    return menuItem("FileMenu");
}
QAction* wFolderToBeCorrectedWindow::FileQuit() const
{
    return menuItem("FileQuit");
}
QAction* wFolderToBeCorrectedWindow::UntitledSeparator() const
{
    return menuItem("UntitledSeparator");
}
QAction* wFolderToBeCorrectedWindow::FileClose() const
{
    return menuItem("FileClose");
}
QAction* wFolderToBeCorrectedWindow::UntitledSeparator0() const
{
    return menuItem("UntitledSeparator0");
}
QAction* wFolderToBeCorrectedWindow::FileOpenFolder() const
{
    return menuItem("FileOpenFolder");
}

void wFolderToBeCorrectedWindow::AddMenuHandlers(wFolderToBeCorrectedWindow& window)
{
    MenuHandling::addWindowHandler(&window, QStringLiteral("FileClose"),
                                   [&window] { return window._FileClose_Action(); });
    MenuHandling::addWindowHandler(&window, QStringLiteral("EditUndo"),
                                   [&window] { return window._EditUndo_Action(); });
    MenuHandling::setWindowEnableMenuItems(&window, [&window] { window.EnableMenuItems(); });
}

void wFolderToBeCorrectedWindow::EnableMenuItems()
{
    FileClose()->setEnabled(true);
    QAction* undo = EditUndo();
    if (canUndoRename()) {
        undo->setText(ShellTexts::kMenuEditUndoRename());
        undo->setEnabled(true);
    } else {
        undo->setText(Texts::kMenuEditUndo());
    }
}

bool wFolderToBeCorrectedWindow::_FileClose_Action()
{
    close();
    return true;
}

void wFolderToBeCorrectedWindow::Initialise(const FolderItem& folder)
{
    BusyWhile busy(m_busy);

    CorrectionState next;
    next.Folder = folder;
    const QString name = folder.DisplayName();
    {
        ProgressReporter progress(
            this, [&name](qint64 done) { return ShellTexts::kScanProgress(name, done); },
            ProgressReporter::defaultThresholdMs, m_progressClock);
        FolderScanner scanner(next, [&progress](qint64 done) { progress.step(done); });
        try {
            scanner.AddItem(folder, 0);
        } catch (...) {
            m_model->replaceRows([&] { m_state = std::move(next); });
            throw;
        }
    }
    m_model->replaceRows([&] { m_state = std::move(next); });
    RenameButton()->setEnabled(renameEnabled(m_state));
    SetDeleteEmptyImagesControls();
    setWindowTitle(literalTitle(name));
    show();
    activateWindow();
    MainMenuBar::instance().handling().refresh();
}

void wFolderToBeCorrectedWindow::SetDeleteEmptyImagesControls()
{
    const EmptyImagesSection section = emptyImagesSection(m_state);
    EmptyImagesFoldersLabel()->setEnabled(section.labelEnabled);
    EmptyImagesFoldersLabel()->setText(section.labelText);
    DeleteButton()->setEnabled(section.deleteEnabled);
}

void wFolderToBeCorrectedWindow::closeEvent(QCloseEvent* event)
{
    // A scan or run lets the windows paint while it goes on; the window stays until it is done.
    if (m_busy > 0) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void wFolderToBeCorrectedWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFolders(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void wFolderToBeCorrectedWindow::dropEvent(QDropEvent* event)
{
    const QStringList folders = droppedFolders(event->mimeData());
    if (folders.isEmpty())
        return;
    event->acceptProposedAction();
    Q_EMIT foldersDropped(folders);
}
