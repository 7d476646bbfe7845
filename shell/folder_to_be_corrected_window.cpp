// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_to_be_corrected_window.h"

#include "correction_list_model.h"
#include "correction_runs.h"
#include "export_opening.h"
#include "main_menu_bar.h"
#include "shell_texts.h"

#include "engine/folder_scanner.h"
#include "engine/rename_report.h"
#include "engine/rename_use_case.h"
#include "engine/undo_report.h"
#include "platform/core/interface_texts.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edge_locked_layout.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/progress_reporter.h"
#include "platform/widgets/row_list_view.h"
#include "platform/widgets/unhandled_errors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>

#include <utility>

namespace {

using Edge = EdgeLockedLayout::Edge;
using Sizing = EdgeLockedLayout::Sizing;

// The list's place in the content area of the layout's own size.
constexpr QRect listPlace{20, 46, 560, 242};

QStringList droppedFolders(const QMimeData* data)
{
    QStringList folders;
    if (!data || !data->hasUrls())
        return folders;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() &&
            (QFileInfo(url.toLocalFile()).isDir() || isExportZip(url.toLocalFile())))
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
    if (const QScreen* screen = this->screen())
        resizeContentArea(openingContentSize(screen->availableGeometry().size()));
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

    QStringList headings = Texts::kWindowRenameFilesListHeading().split(QLatin1Char('\t'));
    headings.push_back(ShellTexts::kListFolderHeading());
    m_model = new CorrectionListModel(m_state, headings, this);
    auto* list = new RowListView(content);
    list->setObjectName(QStringLiteral("ListOfFiles"));
    list->setAccessibleName(Texts::kWindowRenameFilesHeading());
    list->setModel(m_model);
    list->setColumnShares({0.36, 0.36, 0.28});
    list->setHeadingIndex(-1);
    // The flag and the conflict mark take a place of their own on every row.
    list->reserveIconPlace({0, 1});
    list->setHeaderPressedHandler(
        [this](RowListView& view, int column) { return ListOfFiles_HeaderPressed(view, column); });
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [] { MainMenuBar::instance().handling().refresh(); });
    // Space ticks the selected rows, or unticks them when all are ticked.
    list->setToggleRowsHandler([this](const QList<int>& rows) { m_model->toggleTicked(rows); });
    connect(m_model, &CorrectionListModel::renameCountChanged, this, [this] {
        updateRenameButton();
        updateListExtras();
    });
    layout->addWidget(list, listPlace, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);

    auto* filter = new QLineEdit(content);
    filter->setObjectName(QStringLiteral("FilterField"));
    filter->setPlaceholderText(ShellTexts::kFilterPlaceholder());
    filter->setAccessibleName(ShellTexts::kFilterPlaceholder());
    filter->setClearButtonEnabled(true);
    connect(filter, &QLineEdit::textChanged, m_model, &CorrectionListModel::setFilterText);
    layout->addWidget(filter, {340, 12, 240, 24}, Edge::Right | Edge::Top);
    // Ctrl+F, Command-F on macOS: to the filter, its text chosen for typing over.
    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("FindAction"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, filter, [filter] {
        filter->setFocus(Qt::ShortcutFocusReason);
        filter->selectAll();
    });
    addAction(find);

    auto* showLooksRight = new QCheckBox(content);
    showLooksRight->setObjectName(QStringLiteral("ShowLooksRightBox"));
    showLooksRight->setVisible(false);
    connect(showLooksRight, &QCheckBox::toggled, m_model, &CorrectionListModel::setShowLooksRight);
    layout->addWidget(showLooksRight, {20, 294, 560, 20}, Edge::Left | Edge::Right | Edge::Bottom);

    auto* rename = makeButton(content, "RenameButton", Texts::kWindowRenameCaption());
    // The renaming run handles its own errors; whatever still comes out goes to the message for
    // errors, never into Qt.
    connect(rename, &QPushButton::clicked, this,
            [this, rename] { runGuarded(this, [&] { RenameButton_Action(*rename); }); });
    // A longer translation of the caption makes the button grow to the left.
    layout->addWidget(rename, {500, 324, 80, 20}, Edge::Right | Edge::Bottom,
                      Sizing::AtLeastNatural);

    auto* status = new ElidedLabel(content);
    status->setObjectName(QStringLiteral("StatusLine"));
    status->setAccessibleName(ShellTexts::kStatusLineName());
    layout->addWidget(status, {20, 324, 470, 20}, Edge::Left | Edge::Right | Edge::Bottom);
    layout->keepLeftOf(status, rename, 10);

    auto* renameHeading =
        makeLabel(content, "RenameFilesHeading", Texts::kWindowRenameFilesHeading(), true);
    layout->addWidget(renameHeading, {20, 14, 310, 20}, Edge::Left | Edge::Top);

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
    layout->addWidget(deleteButton, {500, 436, 80, 20}, Edge::Right | Edge::Bottom,
                      Sizing::AtLeastNatural);

    auto* label =
        makeLabel(content, "EmptyImagesFoldersLabel", Texts::kWindowEmptyImagesFolders(), false);
    label->setEnabled(false);
    label->setAccessibleName(Texts::kWindowDeleteEmptyImagesFoldersHeading());
    layout->addWidget(label, {20, 404, 560, 20}, Edge::Left | Edge::Right | Edge::Bottom);

    // The keyboard focus goes from the filter to the list, the box, Rename and Delete; labels take
    // none.
    setTabOrder(filter, list);
    setTabOrder(list, showLooksRight);
    setTabOrder(showLooksRight, rename);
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

QSize wFolderToBeCorrectedWindow::openingContentSize(QSize available) const
{
    // The list grows by what twenty rows need beyond the list of the layout's own size; the
    // width gives the three columns room. The window's frame, the menu bar and the place of the
    // first window (placeBesideOpenWindows) come off the screen's available area, the frame
    // estimated where the window manager has not framed it yet.
    constexpr int shownRows = 20;
    const RowListView* list = ListOfFiles();
    const int rowHeight = std::max(list->sizeHintForRow(0), list->fontMetrics().height() + 6);
    const int listHeight =
        list->header()->sizeHint().height() + shownRows * rowHeight + 2 * list->frameWidth();
    QSize wanted(std::max(initialContentSize.width(), 64 * fontMetrics().averageCharWidth() + 440),
                 initialContentSize.height() + std::max(0, listHeight - listPlace.height()));
    const int frameHeight =
        std::max(frameGeometry().height() - geometry().height(), 2 * fontMetrics().height()) +
        menuBarHeight(wanted.width());
    const QSize room(available.width() - firstPlace.x() -
                         std::max(frameGeometry().width() - geometry().width(), 8),
                     available.height() - firstPlace.y() - frameHeight);
    return wanted.boundedTo(room).expandedTo(minimumContentSize);
}

void wFolderToBeCorrectedWindow::placeBesideOpenWindows()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QPoint place = available.topLeft() + firstPlace;
    const int step = std::max(24, 2 * fontMetrics().height());
    const QWidgetList windows = QApplication::topLevelWidgets();
    // One step down and right from the last window placed that is still open; back to the top
    // where the next step would leave the screen.
    for (const QWidget* other : windows) {
        if (other == this || !other->isVisible() ||
            !qobject_cast<const wFolderToBeCorrectedWindow*>(other))
            continue;
        const QPoint next = other->frameGeometry().topLeft() + QPoint(step, step);
        if (next.y() > place.y())
            place = next;
    }
    if (place.y() + frameGeometry().height() > available.bottom() ||
        place.x() + frameGeometry().width() > available.right())
        place = available.topLeft() + firstPlace;
    move(place);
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

ElidedLabel* wFolderToBeCorrectedWindow::StatusLine() const
{
    return findChild<ElidedLabel*>(QStringLiteral("StatusLine"));
}

QLineEdit* wFolderToBeCorrectedWindow::FilterField() const
{
    return findChild<QLineEdit*>(QStringLiteral("FilterField"));
}

QCheckBox* wFolderToBeCorrectedWindow::ShowLooksRightBox() const
{
    return findChild<QCheckBox*>(QStringLiteral("ShowLooksRightBox"));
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
    // The judgement of each row decides on the warning: a ticked row that looks correct already
    // would be garbled, and in a folder the judgements call repaired already the rows left to
    // rename are most likely correct names too. The typical-character counts are information
    // only; they misread symbols and most accented letters outside Scandinavia.
    runClosingOnFailure([this] {
        const auto chosen = [this](qsizetype index) { return m_model->willBeRenamed(index); };
        // The warning names the rows it is about; a rename of nothing, which only a disabled
        // Rename could start, has none to name and asks nothing.
        const RenameQuestion question = questionBeforeRenaming(m_state.rows, chosen);
        if (!question.rows.isEmpty()) {
            QStringList suspects;
            for (const qsizetype row : question.rows)
                suspects.push_back(m_state.rows.at(row).name);
            const QString suspectsHeading = question.doubt == RenameDoubt::FolderLooksRepaired
                                                ? ShellTexts::kRenameWarningFolderRepaired()
                                                : ShellTexts::kRenameWarningFlaggedNames();
            if (!CorrectionRuns::confirmRenamingFlagged(within(), suspects, suspectsHeading))
                return;
        }
        RenameReport report = startRenameReport(m_state.Folder.value());
        CorrectionRuns::Extent extent;
        const RenameRunResult result =
            CorrectionRuns::rename(within(), m_state.rows, chosen, &extent);
        // What this run did is what an undo takes back, whatever came before.
        m_lastRename = result.renamed;
        m_lastRenameReport.clear();
        rescan();
        collectRenameResult(report, result);
        // The line form, as the command line's --report writes it.
        m_lastRenameReport = renameReportLines(report);
        QStringList status;
        if (extent.stopped())
            status.push_back(ShellTexts::kStatusStopped(extent.done, extent.total));
        status.push_back(
            ShellTexts::kStatusRenamed(result.renamed.size(), CorrectionRuns::undoMenuPath()));
        if (!result.renamed.isEmpty())
            status.push_back(
                ShellTexts::kStatusUndoLasts(CorrectionRuns::saveUndoReportMenuPath()));
        m_runStatus = status.join(QLatin1Char(' '));
        updateStatusLine();
        CorrectionRuns::reportRefused(within(), ShellTexts::kRenameRefusedHeading(),
                                      CorrectionRuns::refusedLines(result));
    });
}

bool wFolderToBeCorrectedWindow::_FileSaveUndoReport_Action()
{
    if (!canSaveUndoReport())
        return false;
    SaveFileRequest request;
    request.title = ShellTexts::kSaveUndoReportTitle();
    request.filter = ShellTexts::kSaveUndoReportFilter();
    const QString folder = m_state.Folder ? m_state.Folder->path() : QString();
    request.suggestedPath = folder + QStringLiteral(".undo.json");
    const std::optional<QString> path = m_dialogs.chooseSaveFile(this, request);
    if (!path)
        return true;
    QSaveFile file(*path);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(m_lastRenameReport) == m_lastRenameReport.size() && file.commit();
    if (!saved) {
        MessageRequest failed;
        failed.icon = MessageRequest::Icon::Stop;
        failed.message = ShellTexts::kSaveUndoReportFailed();
        failed.explanation = QStringLiteral("%1: %2").arg(*path, file.errorString());
        failed.actionButtonCaption = ShellTexts::kMessageOkCaption();
        m_dialogs.showMessage(this, failed);
    }
    return true;
}

bool wFolderToBeCorrectedWindow::_FileUndoFromReport_Action()
{
    if (!m_state.Folder)
        return false;
    OpenFileRequest request;
    request.title = ShellTexts::kUndoFromReportTitle();
    request.filter = ShellTexts::kSaveUndoReportFilter();
    request.initialDirectory = QFileInfo(m_state.Folder->path()).absolutePath();
    const std::optional<QString> path = m_dialogs.chooseOpenFile(this, request);
    if (!path)
        return true;
    QFile file(*path);
    std::variant<UndoReport, QString> read =
        file.open(QIODevice::ReadOnly) ? readUndoReport(file.readAll())
                                       : std::variant<UndoReport, QString>(file.errorString());
    if (const auto* why = std::get_if<QString>(&read)) {
        MessageRequest unreadable;
        unreadable.icon = MessageRequest::Icon::Stop;
        unreadable.message = ShellTexts::kUndoReportUnreadable();
        unreadable.explanation = QStringLiteral("%1: %2").arg(*path, *why);
        unreadable.actionButtonCaption = ShellTexts::kMessageOkCaption();
        m_dialogs.showMessage(this, unreadable);
        return true;
    }
    // In this window's folder, as `namemender-cli undo REPORT FOLDER` does: the report is
    // untrusted, and only what it names that is found there, as the run left it, is taken back.
    const UndoReport report = std::get<UndoReport>(std::move(read));
    runClosingOnFailure([this, &report] {
        UndoPlan plan = planUndo(m_state.Folder.value(), report);
        m_lastRename.clear();
        m_lastRenameReport.clear();
        UndoRunResult result = CorrectionRuns::undo(within(), plan.items);
        result.refused = plan.refused + result.refused;
        rescan();
        m_runStatus = ShellTexts::kStatusUndone(result.restored.size());
        updateStatusLine();
        CorrectionRuns::reportRefused(within(), ShellTexts::kUndoRefusedHeading(),
                                      CorrectionRuns::refusedLines(result));
    });
    return true;
}

bool wFolderToBeCorrectedWindow::_EditUndo_Action()
{
    if (!canUndoRename())
        return false; // for the focused control, where it can undo
    UndoRename();
    return true;
}

void wFolderToBeCorrectedWindow::DeleteButton_Action(QPushButton& button)
{
    Q_UNUSED(button);
    BusyWhile busy(m_busy);
    // No error is caught here: it goes on to the message for errors. The folders deleted before it
    // stay deleted.
    const DeletionRunResult result =
        CorrectionRuns::deleteFolders(within(), m_state.EmptyImagesFolders);
    // What Rename did can still be taken back: the line goes on saying so.
    const QString renameStatus = std::exchange(m_runStatus, {});
    rescan();
    m_runStatus = ShellTexts::kStatusDeleted(result.deleted.size());
    if (canUndoRename())
        m_runStatus += QLatin1Char(' ') + renameStatus;
    updateStatusLine();
    CorrectionRuns::reportRefused(within(), ShellTexts::kDeletionRefusedHeading(),
                                  CorrectionRuns::refusedLines(result));
}

QAction* wFolderToBeCorrectedWindow::menuItem(const char* name) const
{
    return MainMenuBar::instance().lookup(QLatin1String(name));
}

void wFolderToBeCorrectedWindow::updateRenameButton()
{
    RenameButton()->setEnabled(renameEnabled(m_state) && m_model->renameCount() > 0);
}

void wFolderToBeCorrectedWindow::updateListExtras()
{
    const qsizetype looksRight = m_model->looksRightCount();
    QCheckBox* box = ShowLooksRightBox();
    box->setText(ShellTexts::kShowLooksRight(looksRight));
    box->setVisible(looksRight > 0);
    QString empty;
    if (!m_model->filterText().trimmed().isEmpty())
        empty = ShellTexts::kListEmptyNoMatch(m_model->filterText().trimmed());
    else if (m_state.rows.isEmpty())
        empty = ShellTexts::kListEmptyNothingToRepair();
    else
        empty = ShellTexts::kListEmptyAllLookRight();
    // Only while the scan is done: a list being filled is not yet empty of repairs.
    ListOfFiles()->setEmptyText(m_state.scanComplete ? empty : QString());
    updateStatusLine();
}

void wFolderToBeCorrectedWindow::AddMenuHandlers(wFolderToBeCorrectedWindow& window)
{
    MenuHandling::addWindowHandler(&window, QStringLiteral("FileClose"),
                                   [&window] { return window._FileClose_Action(); });
    MenuHandling::addWindowHandler(&window, QStringLiteral("FileSaveUndoReport"),
                                   [&window] { return window._FileSaveUndoReport_Action(); });
    MenuHandling::addWindowHandler(&window, QStringLiteral("FileUndoFromReport"),
                                   [&window] { return window._FileUndoFromReport_Action(); });
    MenuHandling::addWindowHandler(&window, QStringLiteral("EditUndo"),
                                   [&window] { return window._EditUndo_Action(); });
    MenuHandling::setWindowEnableMenuItems(&window, [&window] { window.EnableMenuItems(); });
}

void wFolderToBeCorrectedWindow::EnableMenuItems()
{
    FileClose()->setEnabled(true);
    FileSaveUndoReport()->setEnabled(canSaveUndoReport());
    FileUndoFromReport()->setEnabled(m_state.Folder.has_value());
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
    updateRenameButton();
    SetDeleteEmptyImagesControls();
    m_runStatus.clear();
    updateListExtras();
    setWindowTitle(literalTitle(name));
    if (!isVisible())
        placeBesideOpenWindows();
    show();
    activateWindow();
    MainMenuBar::instance().handling().refresh();
}

void wFolderToBeCorrectedWindow::SetDeleteEmptyImagesControls()
{
    const EmptyImagesSection section = emptyImagesSection(m_state);
    EmptyImagesFoldersLabel()->setEnabled(section.labelEnabled);
    EmptyImagesFoldersLabel()->setText(section.labelText);
    EmptyImagesFoldersLabel()->setToolTip(CorrectionRuns::foldersToDelete(m_state));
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

// The window's side of the runs: what it asks before, what it keeps and tells after.

void wFolderToBeCorrectedWindow::UndoRename()
{
    runClosingOnFailure([this] {
        // One level: once taken back, there is nothing more to undo.
        const QList<RenamedItem> renamed = std::exchange(m_lastRename, {});
        m_lastRenameReport.clear();
        const UndoRunResult result = CorrectionRuns::undo(within(), renamed);
        rescan();
        m_runStatus = ShellTexts::kStatusUndone(result.restored.size());
        updateStatusLine();
        CorrectionRuns::reportRefused(within(), ShellTexts::kUndoRefusedHeading(),
                                      CorrectionRuns::refusedLines(result));
    });
}

void wFolderToBeCorrectedWindow::runClosingOnFailure(const std::function<void()>& work)
{
    bool failed = false;
    {
        BusyWhile busy(m_busy);
        // Everything from the warning to the end of the rescan: an error of any kind ends the
        // action with the fixed message, and the window closes. What was renamed stays renamed.
        try {
            work();
        } catch (...) {
            failed = true;
            CorrectionRuns::showRenameFailed(within(), renameFailedMessage(),
                                             std::current_exception());
        }
    }
    if (failed)
        close();
}

CorrectionRuns::Within wFolderToBeCorrectedWindow::within()
{
    return {this, m_dialogs, m_progressClock, m_state.Folder.value().DisplayName()};
}

void wFolderToBeCorrectedWindow::rescan()
{
    // A copy: the scan replaces the state that holds the folder.
    const FolderItem folder = m_state.Folder.value();
    Initialise(folder);
}

void wFolderToBeCorrectedWindow::updateStatusLine()
{
    QStringList parts;
    if (!m_runStatus.isEmpty())
        parts.push_back(m_runStatus);
    if (const QString count =
            ShellTexts::kRenameCount(m_model->renameCount(), m_model->shownCount());
        !count.isEmpty())
        parts.push_back(count);
    const QString notEntered = CorrectionRuns::notEnteredSummary(m_state.notEntered);
    if (!notEntered.isEmpty())
        parts.push_back(notEntered);
    StatusLine()->setFullText(parts.join(QLatin1Char(' ')));
    StatusLine()->setExtraToolTip(CorrectionRuns::notEnteredList(m_state.notEntered));
}
