// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/correction_list_model.h"
#include "shell/correction_runs.h"
#include "shell/folder_to_be_corrected_window.h"
#include "shell/main_menu_bar.h"
#include "shell/shell_texts.h"

#include "engine/folder_scanner.h"
#include "engine/undo_report.h"
#include "platform/core/file_system_error.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/row_list_view.h"
#include "platform/widgets/unhandled_errors.h"
#include "support/fake_dialogs.h"
#include "support/open_windows.h"
#include "support/tree_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QFrame>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Tests the correction window from the outside: a test builds a real folder tree on disk, opens a
// window on it, presses the window's buttons or menu items and then compares the list, the status
// line and the tree with what is expected. Message and file dialogs are replaced by one
// FakeDialogs object, which hands out answers queued beforehand and records the requests. A few
// tests work on the list model alone, through JudgedList or hand-made rows. Windows live on the
// heap and destroy themselves on closing, and cleanup removes those still open, so tests share no
// window.
QStringList columnTexts(const wFolderToBeCorrectedWindow& window, int column)
{
    QStringList texts;
    // The model holds just the rows that are shown now. A name waiting behind the box or ruled out
    // by the filter is missing here, so a test that looks for it must call showLooksRight or clear
    // the filter first.
    const QAbstractItemModel* model = window.ListOfFiles()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.push_back(model->index(row, column).data().toString());
    return texts;
}

// The names in a folder of the tree, sorted.
QStringList entriesOf(const TreeFixture& tree, const QByteArray& relative = {})
{
    // Hidden and System are asked for so that dot files and broken links would show up as well. An
    // unexpected leftover in the folder then makes a comparison fail instead of going unseen.
    QStringList names =
        QDir(tree.path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The sort goes by character code and not by the rules of a language, so plain.txt comes
    // before Årsplan and k¯kken.doc (U+00AF) before køkken.doc (U+00F8). Expected lists have to be
    // written in that order.
    names.sort();
    return names;
}

// A window whose counters a test can set, as if the scan had counted so.
class CountedWindow : public wFolderToBeCorrectedWindow
{
public:
    using wFolderToBeCorrectedWindow::wFolderToBeCorrectedWindow;
    // Writes into the state the window already has, so call it after Initialise: a scan does its
    // own counting. The status line is not refreshed here, as the tests that use this look at the
    // warning and not at the line.
    void setCounters(qint32 toBeCorrected, qint32 alreadyCorrected)
    {
        m_state.NumberOfCharactersToBeCorrected = toBeCorrected;
        m_state.NumberOfCharactersAlreadyCorrected = alreadyCorrected;
    }
    // As if the scan had left these folders out.
    void setNotEntered(const QList<NotEntered>& notEntered)
    {
        m_state.notEntered = notEntered;
        // No scan follows that would rebuild the line, so it is rebuilt here. Without this the
        // tests would read the text made for the previous list.
        updateStatusLine();
    }
};

// Presses a button the way a user could, that is, only if it is enabled. QPushButton::click does
// nothing on a disabled button, so without the check a run that did not start would surface much
// later as a puzzling difference in the tree.
void click(QPushButton* button)
{
    // By default a failing QVERIFY leaves just the function it stands in. The failure is recorded
    // and the click skipped, but the calling test goes on with its next line.
    QVERIFY(button->isEnabled());
    button->click();
}

// A scanned tree's state with a few rows judged by hand, and a model over it: a garbled folder
// with a garbled file and an uncertain one in it (both uncertain rows are set so by hand), a row whose new name is taken, one more
// uncertain, one partly repaired, and one name that looks right already.
struct JudgedList
{
    TreeFixture tree;
    // The scan and the hand-made judgements write here, and the model reads its rows from here.
    // Tests may count the rows directly to include those the model hides.
    CorrectionState state;
    // Declared after state because it is built over it. Members are constructed in order of
    // declaration and destroyed in reverse, so the rows are there for as long as the model is.
    CorrectionListModel model{state, {u"Original"_s, u"New Name"_s, u"Folder"_s}, nullptr};

    JudgedList()
    {
        // The escapes are UTF-8 bytes: this is ≈rsplan/k¯kken.doc. Repaired, the folder becomes
        // Årsplan and the file køkken.doc, which gives two rows that Rename would change.
        tree.makeFile("\xE2\x89\x88rsplan/k\xC2\xAF"
                      "kken.doc");
        tree.makeFile("\xE2\x89\x88rsplan/\xC3\xB8l.doc");
        // Has the same name as the file in the folder, but here its repaired name køkken.doc is
        // taken by the next file. It is therefore listed and left unticked, while its namesake in
        // ≈rsplan stays ticked.
        tree.makeFile("k\xC2\xAF"
                      "kken.doc");
        tree.makeFile("k\xC3\xB8kken.doc");
        tree.makeFile("Caf\xC2\xAF.doc");
        tree.makeFile("Bj\xC2\xAFrn.jpg");
        // Scan and hand-made flags go into the same replaceRows call, so the model takes up rows
        // that are already judged. The result is seven rows: ≈rsplan and the k¯kken.doc in it are
        // ticked, four others are shown unticked, and køkken.doc waits behind the box.
        model.replaceRows([this] {
            state.Folder = FolderItem::fromPath(tree.root());
            FolderScanner(state).AddItem(*state.Folder, 0);
            for (CorrectionRow& row : state.rows) {
                if (row.name == u"Caf\u00AF.doc"_s || row.name == u"\u00F8l.doc"_s) {
                    // looksCorrect alone would put the row behind the box. With the ground
                    // Uncertain it stays in the list, unticked, for the user to look at, which is
                    // why looksRightCount is 1 for this tree and not 3.
                    row.looksCorrect = true;
                    row.flagGround = FlagGround::Uncertain;
                } else if (row.name == u"Bj\u00AFrn.jpg"_s) {
                    // Partly repaired rows are also shown and left unticked, since a second repair
                    // would spoil the part that is right.
                    row.partlyRepaired = true;
                }
            }
        });
    }

    // The counterpart of columnTexts for a model without a window. It too reads just the rows
    // shown under the current box setting and filter.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(model.index(row, column).data().toString());
        return texts;
    }
};

// Lets the list show the rows whose names look right already, as the box under it does.
void showLooksRight(wFolderToBeCorrectedWindow& window)
{
    // Checking works even while the box itself is hidden because nothing looks right, and a second
    // call changes nothing. Tests can therefore call this without first finding out how the scan
    // judged the names.
    window.ShowLooksRightBox()->setChecked(true);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and the slot of the same name then runs once for each row of it, with init before and
// cleanup after each run.
class TestCorrectionWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tests of unreadable folders need the rights of an ordinary user.
    void initTestCase() { giveUpRoot(); }
    // Assigning a fresh object drops the recorded requests, the queued answers and the
    // whileMessageShown hook. The hook matters: a test sets it to a lambda that refers to the
    // test's own local variables, which are gone when the next test starts.
    void init() { m_dialogs = FakeDialogs(); }
    void cleanup();

    void controlsKeepTheirLockedEdges_data();
    void controlsKeepTheirLockedEdges();
    void newWindowBeforeItsScan();
    void tabGoesListRenameDelete();
    void sizeStaysWithinBounds();
    void windowsOpenWithinTheScreen();
    void scanSetsListButtonsAndLabel_data();
    void scanSetsListButtonsAndLabel();
    void identicalRowsTellTheirFoldersApart();
    void titleIsTheFolderNameAsItIs_data();
    void titleIsTheFolderNameAsItIs();
    void failedScanLeavesTheWindowUnshown();
    void headingClickChangesNothing();
    void columnsShareTheWidth();
    void editMenuActsOnTheList();
    void closeClosesOnlyThatWindow();
    void droppedFoldersAreHandedOn();

    void renameWarnsWhenTheNamesLookRepaired_data();
    void renameWarnsWhenTheNamesLookRepaired();
    void renameRenamesEveryRowThenRescans();
    void refusalsAreReportedAfterTheRescan_data();
    void refusalsAreReportedAfterTheRescan();
    void failedRenameShowsTheFixedMessageAndClosesOnlyThatWindow();
    void cancelStopsAfterTheCurrentItemThenRescans();
    void deleteRemovesTheFoldersThenRescans();
    void refusedDeletionIsReported();
    void failedDeletionGoesToTheErrorMessage();

    void undoTakesBackTheLastRenameRun();
    void saveUndoReportWritesWhatUndoTakesBack();
    void undoReportsWhatCannotBeTakenBack();
    void savedReportIsUndoneAfterTheWindowClosed();
    void rowsAreTickedAndSpaceToggles();
    void untickedRowsAreNotRenamed();
    void warningFollowsTheTickedRows_data();
    void warningFollowsTheTickedRows();
    void renameWarnsInAFolderJudgedRepaired();
    void flagsAndConflictsAreMarkedWithTheirReasons();
    void flagTooltipIsTheJudgementsReason_data();
    void flagTooltipIsTheJudgementsReason();
    void rescanKeepsTheTicksOfItemsStillListed();
    void listShowsWhatRenameWillDo_data();
    void listShowsWhatRenameWillDo();
    void folderColumnFollowsTheFolderTick();
    void emptyListSaysWhy_data();
    void emptyListSaysWhy();
    void statusLineTellsWhatWasNotLookedInto();
    void buttonsGrowLeftToTheirCaption_data();
    void buttonsGrowLeftToTheirCaption();
    void rowsHaveOneHeightAndNamesStartAlike();

private:
    // Opens a window on path and makes it the active one, as for the menus.
    wFolderToBeCorrectedWindow* openActive(const QString& path);
    void tick(wFolderToBeCorrectedWindow& window, const QString& name, bool ticked);

    wFolderToBeCorrectedWindow* openOn(const QString& path);

    // Handed to the windows the tests make. Answers must be queued before the action that asks for
    // them, and the recorded messages are read after it.
    FakeDialogs m_dialogs;
};

// Makes a window on the heap, lets Initialise scan the folder and show the window, and waits until
// it is on screen, so that geometry and focus can be tested. The window is not owned by the
// caller: it goes when it is closed or in cleanup.
wFolderToBeCorrectedWindow* TestCorrectionWindow::openOn(const QString& path)
{
    auto* window = new wFolderToBeCorrectedWindow(m_dialogs);
    window->Initialise(FolderItem::fromPath(path));
    // A warning and not a QVERIFY: that macro returns without a value, which a function returning
    // a pointer does not allow. A window that is not exposed shows up in the checks that follow.
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

// For tests that go through the menu bar, whose items act on the active window. With openOn alone,
// another window or none at all might be active when an item is triggered.
wFolderToBeCorrectedWindow* TestCorrectionWindow::openActive(const QString& path)
{
    wFolderToBeCorrectedWindow* window = openOn(path);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window not active");
    return window;
}

// Sets the tick through the model under the check state role, the role a check box in a view uses.
// The row must be shown: a name behind the box or ruled out by the filter is not found and fails
// the test.
void TestCorrectionWindow::tick(wFolderToBeCorrectedWindow& window, const QString& name,
                                bool ticked)
{
    // indexOf takes the first match. With two rows of the same name, as k¯kken.doc in two folders,
    // the upper one is ticked and the other is out of reach of this helper.
    const int row = int(columnTexts(window, 0).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    QAbstractItemModel* model = window.ListOfFiles()->model();
    QVERIFY(model->setData(model->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked,
                           Qt::CheckStateRole));
}

void TestCorrectionWindow::cleanup()
{
    // Guarded pointers, in case deleting one window takes another with it: the second pointer then
    // reads as null, and deleting null does nothing. Collecting first also keeps the deletions out
    // of the walk over the widget list.
    QList<QPointer<QWidget>> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        if (qobject_cast<wFolderToBeCorrectedWindow*>(widget))
            windows.push_back(widget);
    }
    qDeleteAll(windows);
    // A window that was closed is deleted through a posted event, which waits for the event loop.
    // Sending those events now keeps a dying window from still being counted or activated in the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCorrectionWindow::controlsKeepTheirLockedEdges_data()
{
    QTest::addColumn<QSize>("contentSize");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");

    const QSize initial(600, 476);
    // The list keeps 20 at the left and right and gives up 234 of the height: 600 - 40 = 560 and
    // 476 - 234 = 242. The same sums hold at 900x700, where they give 860 and 466.
    QTest::newRow("600x476 ListOfFiles") << initial << u"ListOfFiles"_s << QRect(20, 46, 560, 242);
    QTest::newRow("600x476 ShowLooksRightBox")
        << initial << u"ShowLooksRightBox"_s << QRect(20, 294, 560, 20);
    // Fixed in size and tied to the right edge: 600 - 260 = 340, and 900 - 260 = 640 in the grown
    // window. The top heading is 310 wide and ends at 330, so the two do not meet at the initial
    // size.
    QTest::newRow("600x476 FilterField") << initial << u"FilterField"_s << QRect(340, 12, 240, 24);
    // Measured from the right and the bottom: x is 600 - 100 and y is 476 - 152. At 900x700 this
    // becomes 800 and 548.
    QTest::newRow("600x476 RenameButton")
        << initial << u"RenameButton"_s << QRect(500, 324, 80, 20);
    QTest::newRow("600x476 RenameFilesHeading")
        << initial << u"RenameFilesHeading"_s << QRect(20, 14, 310, 20);
    QTest::newRow("600x476 Separator1") << initial << u"Separator1"_s << QRect(20, 356, 560, 4);
    QTest::newRow("600x476 DeleteEmptyImagesFoldersHeading")
        << initial << u"DeleteEmptyImagesFoldersHeading"_s << QRect(20, 372, 560, 20);
    // Sits 40 above the bottom edge, counted to its top: 476 - 40 = 436. Being 20 high, it leaves
    // 20 free below it.
    QTest::newRow("600x476 DeleteButton")
        << initial << u"DeleteButton"_s << QRect(500, 436, 80, 20);
    QTest::newRow("600x476 EmptyImagesFoldersLabel")
        << initial << u"EmptyImagesFoldersLabel"_s << QRect(20, 404, 560, 20);

    // Grown: the list in both directions; the buttons keep 20 to the right and their distance to
    // the bottom; the lower section stretches in width and moves down; the top heading stays.
    const QSize grown(900, 700);
    QTest::newRow("900x700 ListOfFiles") << grown << u"ListOfFiles"_s << QRect(20, 46, 860, 466);
    QTest::newRow("900x700 ShowLooksRightBox")
        << grown << u"ShowLooksRightBox"_s << QRect(20, 518, 860, 20);
    QTest::newRow("900x700 FilterField") << grown << u"FilterField"_s << QRect(640, 12, 240, 24);
    QTest::newRow("900x700 RenameButton") << grown << u"RenameButton"_s << QRect(800, 548, 80, 20);
    QTest::newRow("900x700 RenameFilesHeading")
        << grown << u"RenameFilesHeading"_s << QRect(20, 14, 310, 20);
    QTest::newRow("900x700 Separator1") << grown << u"Separator1"_s << QRect(20, 580, 860, 4);
    QTest::newRow("900x700 DeleteEmptyImagesFoldersHeading")
        << grown << u"DeleteEmptyImagesFoldersHeading"_s << QRect(20, 596, 860, 20);
    QTest::newRow("900x700 DeleteButton") << grown << u"DeleteButton"_s << QRect(800, 660, 80, 20);
    QTest::newRow("900x700 EmptyImagesFoldersLabel")
        << grown << u"EmptyImagesFoldersLabel"_s << QRect(20, 628, 860, 20);

    // At the smallest size the controls keep their rules even where that moves them out of
    // sight; nothing gets a negative size.
    const QSize smallest(64, 64);
    // The width is still 64 - 40 = 24, but 64 - 234 would be a height of -170, so it is held at 0.
    QTest::newRow("64x64 ListOfFiles") << smallest << u"ListOfFiles"_s << QRect(20, 46, 24, 0);
    // The distances to the right and bottom edges win over staying visible: 64 - 100 = -36 and 64
    // - 152 = -88. The button leaves the area and keeps its full 80 by 20.
    QTest::newRow("64x64 RenameButton") << smallest << u"RenameButton"_s << QRect(-36, -88, 80, 20);
    QTest::newRow("64x64 RenameFilesHeading")
        << smallest << u"RenameFilesHeading"_s << QRect(20, 14, 310, 20);
    QTest::newRow("64x64 Separator1") << smallest << u"Separator1"_s << QRect(20, -56, 24, 4);
    QTest::newRow("64x64 DeleteEmptyImagesFoldersHeading")
        << smallest << u"DeleteEmptyImagesFoldersHeading"_s << QRect(20, -40, 24, 20);
    QTest::newRow("64x64 DeleteButton") << smallest << u"DeleteButton"_s << QRect(-36, 24, 80, 20);
    QTest::newRow("64x64 EmptyImagesFoldersLabel")
        << smallest << u"EmptyImagesFoldersLabel"_s << QRect(20, -8, 24, 20);
}

// Resizes the content area to the size of the data row, finds the control by its object name and
// compares its rectangle. Renaming a control's object name in the window therefore breaks this
// test.
void TestCorrectionWindow::controlsKeepTheirLockedEdges()
{
    QFETCH(QSize, contentSize);
    QFETCH(QString, control);
    QFETCH(QRect, expected);

    TreeFixture tree;
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    window->resizeContentArea(contentSize);
    // Checked first, because the expected rectangles mean nothing if the window system or a size
    // limit gave the area another size.
    QCOMPARE(window->contentArea()->size(), contentSize);
    auto* widget = window->contentArea()->findChild<QWidget*>(control);
    QVERIFY(widget);
    // geometry() counts from the parent widget. If the control sat in some container of its own,
    // its numbers would not be comparable with the table.
    QCOMPARE(widget->parentWidget(), window->contentArea());
    QCOMPARE(widget->geometry(), expected);
}

void TestCorrectionWindow::newWindowBeforeItsScan()
{
    // On the stack although it carries WA_DeleteOnClose: that works because the window is neither
    // shown nor closed here. Closing it would make Qt delete an object that was not made with new.
    wFolderToBeCorrectedWindow window(m_dialogs);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowTitle(), u"Folder"_s);
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));

    RowListView* list = window.ListOfFiles();
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(list->model()->columnCount(), 3);
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), u"Original"_s);
    QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), u"New Name"_s);
    QCOMPARE(list->model()->headerData(2, Qt::Horizontal).toString(), u"Folder"_s);
    // isHidden and not isVisible, since nothing in a window that was not shown yet is visible.
    // isHidden is true only for a widget that was itself hidden.
    QVERIFY(!list->header()->isHidden());
    // -1 means that no heading is chosen. headingClickChangesNothing checks that it stays so when
    // headings are clicked.
    QCOMPARE(list->HeadingIndex(), -1);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(list->uniformRowHeights());

    QCOMPARE(window.RenameButton()->text(), u"Rename"_s);
    QCOMPARE(window.DeleteButton()->text(), u"Delete"_s);
    // Before a scan both buttons are enabled; it is the scan that disables the one with nothing to
    // do. failedScanLeavesTheWindowUnshown relies on this to tell that a failed scan did not touch
    // the window.
    QVERIFY(window.RenameButton()->isEnabled());
    QVERIFY(window.DeleteButton()->isEnabled());
    // Neither button may react to Return as the default button of the window: both change files on
    // disk and should be pressed on purpose.
    QVERIFY(!window.RenameButton()->isDefault() && !window.RenameButton()->autoDefault());
    QVERIFY(!window.DeleteButton()->isDefault() && !window.DeleteButton()->autoDefault());
    QCOMPARE(window.RenameFilesHeading()->text(), u"Rename Files"_s);
    QCOMPARE(window.DeleteEmptyImagesFoldersHeading()->text(),
             u"Delete Empty \u201Cimages\u201D Folders"_s);
    QVERIFY(window.RenameFilesHeading()->font().bold());
    QVERIFY(window.DeleteEmptyImagesFoldersHeading()->font().bold());
    QVERIFY(!window.EmptyImagesFoldersLabel()->font().bold());
    QCOMPARE(window.EmptyImagesFoldersLabel()->text(), u"0 empty \u201Cimages\u201C folders"_s);
    QVERIFY(!window.EmptyImagesFoldersLabel()->isEnabled());
    QCOMPARE(window.Separator1()->frameShape(), QFrame::HLine);

    // The casts bring the four different widget classes to one type, which the braced list needs.
    // Without focus these widgets are passed over by Tab.
    for (QWidget* label : {static_cast<QWidget*>(window.RenameFilesHeading()),
                           static_cast<QWidget*>(window.DeleteEmptyImagesFoldersHeading()),
                           static_cast<QWidget*>(window.EmptyImagesFoldersLabel()),
                           static_cast<QWidget*>(window.Separator1())})
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestCorrectionWindow::tabGoesListRenameDelete()
{
    TreeFixture tree;
    // This file and the empty images folder are there to enable Rename and Delete. Tab skips a
    // disabled button, so in an empty tree the order below would be a different one.
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFolder("images");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->ListOfFiles()->setFocus();
    // Focus may arrive a little later through the event loop, so this tries again until it does or
    // the time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), window->ListOfFiles());
    // The box of names that look right is hidden: nothing looks right here.
    const QList<QWidget*> order{window->RenameButton(), window->DeleteButton(),
                                static_cast<QWidget*>(window->FilterField()),
                                window->ListOfFiles()};
    // Four presses lead once round: list, Rename, Delete, filter and back to the list. Each key
    // goes to the widget that has the focus at that moment, as it would from a real keyboard.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Find's shortcut (Ctrl+F, Command-F on macOS) goes to the filter from anywhere in it.
    QTest::keySequence(window->ListOfFiles(), QKeySequence::Find);
    QCOMPARE(QApplication::focusWidget(), window->FilterField());
}

void TestCorrectionWindow::sizeStaysWithinBounds()
{
    TreeFixture tree;
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // Far below what is allowed, so the window stops at its minimum. The limit is set on the
    // content area, 64 by 64, and the window around it has to respect it.
    window->resize(10, 10);
    QCOMPARE(window->contentArea()->size(), QSize(64, 64));
    QCOMPARE(window->contentArea()->minimumSize(), QSize(64, 64));
    QCOMPARE(window->contentArea()->maximumSize(), QSize(32000, 32000));
    QCOMPARE(window->maximumWidth(), 32000);
}

void TestCorrectionWindow::windowsOpenWithinTheScreen()
{
    TreeFixture tree;
    wFolderToBeCorrectedWindow* first = openOn(tree.root());
    wFolderToBeCorrectedWindow* second = openOn(tree.root());
    // The available part of the screen leaves out panels, docks and the like. A window is compared
    // with it together with its frame, so the title bar has to be within reach too.
    const QRect screen = first->screen()->availableGeometry();
    // Two windows, because a second one may be placed apart from the first, and a shift must not
    // push it over the edge.
    for (const wFolderToBeCorrectedWindow* window : {first, second})
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())));
    // About twenty rows, where the screen has room for them.
    QVERIFY(first->ListOfFiles()->viewport()->height() >=
            std::min(18 * first->ListOfFiles()->fontMetrics().height(), screen.height() / 2));
    // A small screen: the opening size shrinks to it.
    const QSize small = first->openingContentSize({640, 480});
    // Asked directly for a 640 by 480 area, since the test cannot change the real screen. Both
    // sides have to fit, not just the one that is shorter.
    QVERIFY(small.width() <= 640 && small.height() <= 480);
}

void TestCorrectionWindow::scanSetsListButtonsAndLabel_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QByteArrayList>("folders");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("renameEnabled");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("deleteEnabled");

    // The label has three forms: this sentence for zero, a singular for one and a plural with the
    // number from two upwards. The rows below cover them all, up to a number of two digits.
    const QString none = u"No empty \u201Cimages\u201C folders"_s;
    QTest::newRow("empty folder") << QByteArrayList{} << QByteArrayList{} << 0 << false << none
                                  << false;
    QTest::newRow("plain names") << QByteArrayList{"notes.txt", "Week 1/plan.pdf"}
                                 << QByteArrayList{} << 0 << false << none << false;
    // One path gives two rows, as the folder ≈rsplan and the file in it are both repaired. Rename
    // is enabled by the rows and Delete by the images folders, independently of each other.
    QTest::newRow("garbled folder and file") << QByteArrayList{"\xE2\x89\x88rsplan/k\xC2\xAF"
                                                               "kken.doc"}
                                             << QByteArrayList{} << 2 << true << none << false;
    QTest::newRow("one empty images folder")
        << QByteArrayList{} << QByteArrayList{"Week 1/images"} << 0 << false
        << u"1 empty \u201Cimages\u201C folder"_s << true;
    QTest::newRow("two empty images folders")
        << QByteArrayList{} << QByteArrayList{"a/images", "b/images"} << 0 << false
        << u"2 empty \u201Cimages\u201C folders"_s << true;
    QByteArrayList ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back("week " + QByteArray::number(i) + "/images");
    QTest::newRow("ten empty images folders") << QByteArrayList{} << ten << 0 << false
                                              << u"10 empty \u201Cimages\u201C folders"_s << true;
}

void TestCorrectionWindow::scanSetsListButtonsAndLabel()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QByteArrayList, folders);
    QFETCH(int, rows);
    QFETCH(bool, renameEnabled);
    QFETCH(QString, label);
    QFETCH(bool, deleteEnabled);

    TreeFixture tree;
    for (const QByteArray& file : std::as_const(files))
        tree.makeFile(file);
    for (const QByteArray& folder : std::as_const(folders))
        tree.makeFolder(folder);
    wFolderToBeCorrectedWindow* window = openOn(tree.root());

    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), FolderItem::fromPath(tree.root()).DisplayName());
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), rows);
    QCOMPARE(window->RenameButton()->isEnabled(), renameEnabled);
    QCOMPARE(window->EmptyImagesFoldersLabel()->text(), label);
    QCOMPARE(window->EmptyImagesFoldersLabel()->isEnabled(), deleteEnabled);
    // The button and its label follow the same condition, so the data row has one column for both.
    QCOMPARE(window->DeleteButton()->isEnabled(), deleteEnabled);

    // A rescan starts from nothing: after the tree has gone empty, nothing of the first stays.
    QDir(tree.root()).removeRecursively();
    // Removing the tree took the root folder as well. It is made again, empty, so that the second
    // scan has a folder to look at.
    QDir().mkpath(tree.root());
    // Initialise may be called again on an open window; the runs use the same path for their
    // rescan. What the first scan found has to be replaced, not added to.
    window->Initialise(FolderItem::fromPath(tree.root()));
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 0);
    QVERIFY(!window->RenameButton()->isEnabled());
    QVERIFY(!window->DeleteButton()->isEnabled());
    QCOMPARE(window->state().NumberOfCharactersToBeCorrected, 0);
}

void TestCorrectionWindow::identicalRowsTellTheirFoldersApart()
{
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFile("Week 2/k\xC2\xAF"
                  "kken.doc");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());

    // Both rows read k¯kken.doc and køkken.doc, so the first two columns cannot tell them apart.
    // That is what the third column is for.
    QCOMPARE(columnTexts(*window, 0), QStringList(2, u"k\u00AFkken.doc"_s));
    QCOMPARE(columnTexts(*window, 1), QStringList(2, u"k\u00F8kken.doc"_s));
    // The folder column: empty for the chosen folder itself, its full text in the tooltip.
    QStringList folders = columnTexts(*window, 2);
    // Sorted because the order of the two rows does not matter here. The empty text of the chosen
    // folder then comes first.
    folders.sort();
    QCOMPARE(folders, (QStringList{QString(), u"Week 2"_s}));
    const QAbstractItemModel* model = window->ListOfFiles()->model();
    for (int row = 0; row < 2; ++row)
        QCOMPARE(model->index(row, 2).data(Qt::ToolTipRole), model->index(row, 2).data());
}

void TestCorrectionWindow::titleIsTheFolderNameAsItIs_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("garbled") << QByteArray("\xE2\x89\x88rsplan");
    // "[*]" is where Qt puts a window's modified mark; in a folder's name it is text.
    QTest::newRow("modified mark") << QByteArray("Week [*] 1");
}

void TestCorrectionWindow::titleIsTheFolderNameAsItIs()
{
    QFETCH(QByteArray, name);
    TreeFixture tree;
    tree.makeFolder(name);
    wFolderToBeCorrectedWindow* window = openOn(tree.path(name));
    // Asks the platform window and not the widget, because Qt replaces the modified mark on the
    // way there. The widget's own windowTitle would return the text as it was set and could not
    // show that part of a name had been lost.
    QCOMPARE(window->windowHandle()->title(), QString::fromUtf8(name));
}

void TestCorrectionWindow::failedScanLeavesTheWindowUnshown()
{
    TreeFixture tree;
    tree.makeFile("not a folder.txt");
    wFolderToBeCorrectedWindow window(m_dialogs);
    // The chosen path is a file, so the scan fails at its start. The error has to reach the
    // caller, which must be able to tell that there is no window to show.
    QVERIFY_THROWS_EXCEPTION(
        FileSystemError, window.Initialise(FolderItem::fromPath(tree.path("not a folder.txt"))));
    QVERIFY(!window.isVisible());
    // Title, button and label are what newWindowBeforeItsScan finds in a fresh window, so the
    // failed scan left no half-filled state behind.
    QCOMPARE(window.windowTitle(), u"Folder"_s);
    QVERIFY(window.RenameButton()->isEnabled());
    QCOMPARE(window.EmptyImagesFoldersLabel()->text(), u"0 empty \u201Cimages\u201C folders"_s);
}

void TestCorrectionWindow::headingClickChangesNothing()
{
    TreeFixture tree;
    // Sorted on the current name, the repaired names stand in another order.
    tree.makeFile("a \xC2\xAF.txt");     // a ¯ -> a ø
    tree.makeFile("b \xC3\x8A.txt");     // b Ê -> b æ
    tree.makeFile("c \xE2\x89\x88.txt"); // c ≈ -> c Å
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // With the box checked, the three names are listed however the scan judges them. The count
    // below would otherwise depend on the judgement.
    showLooksRight(*window);
    RowListView* list = window->ListOfFiles();
    const QStringList before = columnTexts(*window, 0);
    QCOMPARE(before.size(), 3);

    QHeaderView* heading = list->header();
    // Column 1 is clicked both first and after column 0. A heading that sorted would react to the
    // first click, or turn the order round on a later one.
    for (int column : {1, 0, 1}) {
        // The position already takes scrolling into account and is the left edge of the section in
        // the viewport, where the click is sent. The five pixels put the click inside the section.
        const QPoint inside(heading->sectionViewportPosition(column) + 5, heading->height() / 2);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, inside);
        QCOMPARE(columnTexts(*window, 0), before);
        QCOMPARE(list->HeadingIndex(), -1);
        QVERIFY(!heading->isSortIndicatorShown());
    }
}

void TestCorrectionWindow::columnsShareTheWidth()
{
    TreeFixture tree;
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    RowListView* list = window->ListOfFiles();
    QHeaderView* heading = list->header();
    // Called after the opening and again after a resize, so it reads the viewport's width anew
    // each time. A failing check leaves just this lambda, and the test goes on.
    const auto shares = [&] {
        const int width = list->viewport()->width();
        // The first two columns get 36 percent each and the folder column the rest. In a viewport
        // 500 wide that is 180, 180 and 140. One pixel of difference is allowed for rounding.
        QVERIFY(qAbs(heading->sectionSize(0) - width * 0.36) <= 1);
        QVERIFY(qAbs(heading->sectionSize(1) - width * 0.36) <= 1);
        // This sum has to be exact, with no tolerance. There is no horizontal scroll bar, so a
        // pixel too many would be cut off and a pixel too few would leave a gap.
        QCOMPARE(heading->sectionSize(0) + heading->sectionSize(1) + heading->sectionSize(2),
                 width);
    };
    shares();
    window->resizeContentArea({900, 700});
    shares();
    QVERIFY(heading->sectionResizeMode(0) == QHeaderView::Interactive);

    // A border the user moved keeps its share as the window grows.
    heading->resizeSection(0, list->viewport()->width() / 4);
    window->resizeContentArea({1200, 700});
    // Compared with a quarter of the new width, not with the old pixels. If the viewport grew from
    // 860 to 1160, the section would go from 215 to 290.
    QVERIFY(qAbs(heading->sectionSize(0) - list->viewport()->width() / 4) <= 1);
}

void TestCorrectionWindow::editMenuActsOnTheList()
{
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFile("\xE2\x89\x88rsplan.pdf");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    RowListView* list = window->ListOfFiles();
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    MenuHandling& menus = MainMenuBar::instance().handling();
    // The items are brought up to date after the window is active and the list has the focus,
    // since that is the situation the checks below describe.
    menus.refresh();

    QVERIFY(window->EditSelectAll()->isEnabled());
    QVERIFY(!window->EditCopy()->isEnabled()); // nothing selected
    // None of these has a meaning for a list that is not edited, and Undo has no run to take back
    // yet.
    for (QAction* item :
         {window->EditUndo(), window->EditCut(), window->EditPaste(), window->EditClear()})
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));

    window->EditSelectAll()->trigger();
    QCOMPARE(list->selectionModel()->selectedRows().size(), 2);
    QVERIFY(window->EditCopy()->isEnabled());
    // Emptied before each copy, so that text left by an earlier one cannot make the check pass.
    QApplication::clipboard()->clear();
    window->EditCopy()->trigger();
    // The expected text is built from the columns as shown. Cells are joined by tabs and rows by a
    // line break, with none after the last row; the empty folder cell leaves a tab at the end of
    // each row.
    const QStringList names = columnTexts(*window, 0);
    const QStringList repaired = columnTexts(*window, 1);
    // The third column is the folder: empty for the chosen folder itself.
    QCOMPARE(QApplication::clipboard()->text(),
             names[0] + u'\t' + repaired[0] + u"\t\n"_s + names[1] + u'\t' + repaired[1] + u'\t');

    // The keyboard's Copy takes the selected rows as well, not just the current cell.
    list->selectionModel()->select(list->model()->index(1, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QApplication::clipboard()->clear();
    // Qt's ControlModifier stands for the Command key on macOS, so one line covers the usual Copy
    // key on each platform.
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), names[1] + u'\t' + repaired[1] + u'\t');
}

void TestCorrectionWindow::closeClosesOnlyThatWindow()
{
    TreeFixture first;
    TreeFixture second;
    first.makeFile("k\xC2\xAF"
                   "kken.doc");
    // Guarded pointers, because both windows delete themselves when closed. isNull then tells that
    // a window is really gone and not just hidden.
    QPointer<wFolderToBeCorrectedWindow> kept = openOn(first.root());
    QPointer<wFolderToBeCorrectedWindow> closed = openOn(second.root());
    closed->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(closed));

    MainMenuBar::instance().handling().refresh();
    QVERIFY(closed->FileClose()->isEnabled());
    // The item as the menu bar holds it, found by its name: the active window takes it.
    MainMenuBar::instance().lookup(u"FileClose"_s)->trigger();
    // Closing only schedules the deletion, so the pointer becomes null once the event loop has
    // run. QTRY_VERIFY keeps the loop going until then.
    QTRY_VERIFY(closed.isNull());
    QVERIFY(kept);
    QVERIFY(kept->isVisible());
    QCOMPARE(kept->ListOfFiles()->model()->rowCount(), 1);
    QCOMPARE(openWindows(), QList<wFolderToBeCorrectedWindow*>{kept.data()});

    kept->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(kept));
    kept->FileClose()->trigger();
    QTRY_VERIFY(kept.isNull());
    // With the last window gone there is no window to close. The item stays in the menu bar, so it
    // has to be disabled and must not keep pointing at the window that was deleted.
    MainMenuBar::instance().handling().refresh();
    QVERIFY(!MainMenuBar::instance().lookup(u"FileClose"_s)->isEnabled());
}

void TestCorrectionWindow::droppedFoldersAreHandedOn()
{
    TreeFixture tree;
    tree.makeFolder("Week 1");
    tree.makeFolder("Week 2");
    tree.makeFile("notes.txt");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    QSignalSpy dropped(window, &wFolderToBeCorrectedWindow::foldersDropped);

    QMimeData data;
    // The file stands between the two folders on purpose: it has to be dropped from the list, and
    // the folders have to keep their order.
    data.setUrls({QUrl::fromLocalFile(tree.path("Week 1")),
                  QUrl::fromLocalFile(tree.path("notes.txt")),
                  QUrl::fromLocalFile(tree.path("Week 2"))});
    // The events are sent to the window itself, so the point over the list is converted into the
    // window's coordinates.
    const QPointF inside = window->ListOfFiles()->mapTo(window, QPoint(10, 10));
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &drop);
    // One signal for the whole drop, carrying a list, and not one signal for each folder.
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.at(0).at(0).toStringList(),
             (QStringList{tree.path("Week 1"), tree.path("Week 2")}));

    // Files alone are not taken.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(tree.path("notes.txt"))});
    QDragEnterEvent refused(inside.toPoint(), Qt::CopyAction, &files, Qt::LeftButton, {});
    // Set to refused beforehand, so the last check rests on the window leaving it alone and not on
    // how a new event starts out.
    refused.setAccepted(false);
    QApplication::sendEvent(window, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestCorrectionWindow::renameWarnsWhenTheNamesLookRepaired_data()
{
    QTest::addColumn<bool>("tickFlagged");
    QTest::addColumn<bool>("countsLookRepaired");
    // Mind the meaning of the buttons: in this warning the action button is Cancel and the
    // alternate one is Rename. Action as an answer therefore stops the run, and Alternate lets it
    // go on.
    QTest::addColumn<MessageChoice>("answer");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("renamed");

    QTest::newRow("flagged row unticked: no warning")
        << false << false << MessageChoice::Action << false << true;
    // The counts are information only: without a flagged row ticked they do not warn.
    QTest::newRow("counts say repaired, no flagged row ticked: no warning")
        << false << true << MessageChoice::Action << false << true;
    QTest::newRow("flagged row ticked, Cancel")
        << true << false << MessageChoice::Action << true << false;
    QTest::newRow("flagged row ticked, Rename")
        << true << false << MessageChoice::Alternate << true << true;
    // The warning has no cancel button of its own; were one chosen, it would not rename either.
    QTest::newRow("flagged row ticked, anything else")
        << true << false << MessageChoice::Cancel << true << false;
}

void TestCorrectionWindow::renameWarnsWhenTheNamesLookRepaired()
{
    QFETCH(bool, tickFlagged);
    QFETCH(bool, countsLookRepaired);
    QFETCH(MessageChoice, answer);
    QFETCH(bool, warned);
    QFETCH(bool, renamed);

    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    // CafÈ.doc in a subfolder is garbled and becomes Café.doc. Together with k¯kken.doc it gives
    // the run two ticked rows at different depths that need no warning.
    tree.makeFile("sub/Caf\xC3\x88.doc");
    // Correct already: flagged, and unticked until the user ticks it.
    tree.makeFile("sub/\xC3\xB8l.doc");
    auto* window = new CountedWindow(m_dialogs);
    window->Initialise(FolderItem::fromPath(tree.root()));
    // More characters already right than still to be corrected. The numbers look like a repaired
    // folder, yet they must not bring up the warning.
    if (countsLookRepaired)
        window->setCounters(3, 4);
    // øl.doc waits behind the box, so the box has to be checked before the row can be found and
    // ticked.
    if (tickFlagged) {
        showLooksRight(*window);
        tick(*window, u"\u00F8l.doc"_s, true);
    }
    const QStringList rowsBefore = columnTexts(*window, 0);
    const qint32 toBeCorrected = window->state().NumberOfCharactersToBeCorrected;
    // Queued also for the rows where no warning is expected. The answer then stays unused, and the
    // number of messages shows that nothing was asked.
    m_dialogs.messageAnswers = {answer};

    click(window->RenameButton());
    QCOMPARE(m_dialogs.messages.size(), warned ? 1 : 0);
    if (warned) {
        const FakeDialogs::ShownMessage& shown = m_dialogs.messages.first();
        QCOMPARE(shown.within.data(), window);
        const MessageRequest& warning = shown.request;
        QCOMPARE(warning.icon, MessageRequest::Icon::Caution);
        QCOMPARE(warning.title, QString());
        QCOMPARE(warning.message, u"Rename?"_s);
        // The explanation whole, then the names it is about.
        QCOMPARE(warning.explanation,
                 u"It looks as if the file names are already corrected. If you rename again, the "
                 u"name might be wrong. Check the file list to make sure, you want to rename.\n\n"
                 u"These ticked names look correct already:\n\u00F8l.doc"_s);
        // The button that would be pressed without much thought is the one that cancels, so a
        // hasty answer renames nothing.
        QCOMPARE(warning.actionButtonCaption, u"Cancel"_s);
        QVERIFY(warning.actionButtonCancels);
        QCOMPARE(warning.alternateButtonCaption, u"Rename"_s);
        QCOMPARE(warning.cancelButtonCaption, QString());
    }

    QCOMPARE(entriesOf(tree), renamed ? (QStringList{u"k\u00F8kken.doc"_s, u"sub"_s})
                                      : (QStringList{u"k\u00AFkken.doc"_s, u"sub"_s}));
    // A correct name the user insists on is renamed all the same, and garbled: øl.doc becomes
    // ¿l.doc. Unticked, it keeps its name whatever happens to the others.
    const QString ol = renamed && tickFlagged ? u"\u00BFl.doc"_s : u"\u00F8l.doc"_s;
    QCOMPARE(entriesOf(tree, "sub"),
             (QStringList{renamed ? u"Caf\u00E9.doc"_s : u"Caf\u00C8.doc"_s, ol}));
    if (!renamed) {
        // Everything as it was, without a rescan.
        QCOMPARE(columnTexts(*window, 0), rowsBefore);
        QCOMPARE(window->state().NumberOfCharactersToBeCorrected, toBeCorrected);
        QVERIFY(window->isVisible());
    }
}

void TestCorrectionWindow::renameRenamesEveryRowThenRescans()
{
    TreeFixture tree;
    // A garbled folder, a garbled folder inside it and a file inside that, and a correct name.
    tree.makeFile("\xE2\x89\x88rsplan/\xE2\x88\x86r\xC2\xAF/k\xC2\xAF"
                  "kken.doc",
                  "kitchen");
    tree.makeFile("plain.txt", "plain");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // The two folders and the file make three rows. plain.txt has nothing to repair and is not
    // listed.
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 3);

    click(window->RenameButton());
    QVERIFY(m_dialogs.messages.isEmpty());
    // All three parts of the path have changed after a single run. Renaming a folder changes the
    // path of what lies in it, so the order of the renames must not make the run lose the inner
    // items.
    QFile moved(tree.path("\xC3\x85rsplan/\xC3\x86r\xC3\xB8/k\xC3\xB8kken.doc"));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), "kitchen");
    QCOMPARE(entriesOf(tree), (QStringList{u"plain.txt"_s, u"\u00C5rsplan"_s}));

    // The rescan finds the repaired names, each with what a second repair would make of it. They
    // look correct now: the list says so in a sentence and hides them behind the box.
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 0);
    QCOMPARE(window->ListOfFiles()->emptyText(),
             u"Every name in this folder looks right already."_s);
    // Two and not three: the repair leaves Å as it is, so Årsplan has no new name and is no row.
    // Ærø and køkken.doc would change again, to ®r¿ and k¿kken.doc.
    QCOMPARE(window->ShowLooksRightBox()->text(), u"Show 2 names that look right already"_s);
    showLooksRight(*window);
    // Shown, they are unticked, so Rename waits; ticked by the user, it warns.
    QCOMPARE(columnTexts(*window, 0), (QStringList{u"k\u00F8kken.doc"_s, u"\u00C6r\u00F8"_s}));
    // The file is listed before the folder it lies in. These are the names a second repair would
    // give, which is why the rows are not ticked by default.
    QCOMPARE(columnTexts(*window, 1), (QStringList{u"k\u00BFkken.doc"_s, u"\u00AEr\u00BF"_s}));
    QVERIFY(!window->RenameButton()->isEnabled());
    tick(*window, u"k\u00F8kken.doc"_s, true);
    click(window->RenameButton());
    // No answer was queued for this warning, and the file must still have its name afterwards.
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages[0].request.message, u"Rename?"_s);
    QVERIFY(QFile::exists(tree.path("\xC3\x85rsplan/\xC3\x86r\xC3\xB8/k\xC3\xB8kken.doc")));
}

void TestCorrectionWindow::refusalsAreReportedAfterTheRescan_data()
{
    QTest::addColumn<int>("refusals");
    // One, ten and twelve items: the singular, a longer list, and one longer still. The message
    // must not grow with them, since the items go into the details.
    QTest::newRow("one") << 1;
    QTest::newRow("as many as are listed") << 10;
    QTest::newRow("more than are listed") << 12;
}

void TestCorrectionWindow::refusalsAreReportedAfterTheRescan()
{
    QFETCH(int, refusals);
    TreeFixture tree;
    // "Å" stays under the repair, so "Årsplan N.txt" is not renamed and blocks "≈rsplan N.txt".
    for (int i = 0; i < refusals; ++i) {
        // Counting from 10 keeps the numbers at two digits, up to 21, so their order as text is
        // also their order as numbers and the first line of the details is known.
        const QByteArray number = QByteArray::number(i + 10);
        // The pair differs in content, so a replaced file would be noticed even though a file of
        // that name still exists.
        tree.makeFile("\xE2\x89\x88rsplan " + number + ".txt", "garbled " + number);
        tree.makeFile("\xC3\x85rsplan " + number + ".txt", "blocker " + number);
    }
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // Marked as taken, they start unticked; ticked all the same, the run refuses them.
    for (int i = 0; i < refusals; ++i)
        tick(*window, u"\u2248rsplan %1.txt"_s.arg(i + 10), true);

    int rowsWhileShown = -1;
    // The hook runs while the message is up, which is the one moment that can tell whether the
    // rescan came before it. Counting the rows after the click would give the same number either
    // way.
    m_dialogs.whileMessageShown = [&](const MessageRequest&) {
        rowsWhileShown = window->ListOfFiles()->model()->rowCount();
    };
    click(window->RenameButton());
    QCOMPARE(m_dialogs.messages.size(), 1);
    // Shown after the rescan: the refused items are listed again; the repaired one looks right
    // now and waits behind the box.
    QCOMPARE(rowsWhileShown, refusals);
    QCOMPARE(m_dialogs.messages[0].within.data(), window);
    // Bound to the window as its parent, so the message belongs to the window whose run it reports
    // on.
    const MessageRequest& message = m_dialogs.messages[0].request;
    QCOMPARE(message.icon, MessageRequest::Icon::Caution);
    QCOMPARE(message.message, u"Not every item could be renamed."_s);
    QCOMPARE(message.actionButtonCaption, u"OK"_s);
    // One line for the one reason, however many items had it; every item in the details.
    QCOMPARE(message.explanation, (refusals == 1 ? u"1 item: "_s : u"%1 items: "_s.arg(refusals)) +
                                      u"Another item in its folder already has the new name."_s);
    const QStringList details = message.details.split(u'\n');
    // Here each refused item has its line, twelve lines for twelve items, while the explanation
    // stays at one line for the reason they share.
    QCOMPARE(details.size(), refusals);
    QCOMPARE(details[0], u"\u2248rsplan 10.txt \u2192 \u00C5rsplan 10.txt: Another item in its "
                         u"folder already has the new name."_s);

    // Nothing was replaced, and the item that could be renamed was.
    for (int i = 0; i < refusals; ++i) {
        const QByteArray number = QByteArray::number(i + 10);
        QFile blocker(tree.path("\xC3\x85rsplan " + number + ".txt"));
        QVERIFY(blocker.open(QIODevice::ReadOnly));
        QCOMPARE(blocker.readAll(), "blocker " + number);
        QVERIFY(tree.exists("\xE2\x89\x88rsplan " + number + ".txt"));
    }
    // A refusal does not end the run: the remaining item was renamed in spite of the others.
    QVERIFY(tree.exists("k\xC3\xB8kken.doc"));
}

void TestCorrectionWindow::failedRenameShowsTheFixedMessageAndClosesOnlyThatWindow()
{
    TreeFixture other;
    other.makeFile("\xE2\x89\x88rsplan.doc");
    // A second window on another tree. The failure in the first must neither close it nor change
    // its list.
    QPointer<wFolderToBeCorrectedWindow> kept = openOn(other.root());

    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFile("Week 2/plan.doc");
    QPointer<wFolderToBeCorrectedWindow> failing = openOn(tree.root());
    // The rescan after the run cannot read the folder any more.
    tree.lockFolder("Week 2");

    // The rename itself succeeds, as k¯kken.doc lies in the root. The error comes from the scan
    // that follows, which meets the locked folder; that works only without root's rights, hence
    // initTestCase.
    click(failing->RenameButton());
    QCOMPARE(m_dialogs.messages.size(), 1);
    const MessageRequest& message = m_dialogs.messages[0].request;
    QCOMPARE(message.message, u"Something bad happened, but I don't know what."_s);
    QVERIFY2(message.explanation.contains(tree.path("Week 2")), qPrintable(message.explanation));
    // Shown without a window to belong to, because the window it is about is being closed. A
    // message tied to it would disappear with it.
    QVERIFY(m_dialogs.messages[0].within.isNull());
    QTRY_VERIFY(failing.isNull());
    // The rename made before the failure stays.
    QVERIFY(tree.exists("k\xC3\xB8kken.doc"));
    QVERIFY(kept);
    QVERIFY(kept->isVisible());
    QCOMPARE(kept->ListOfFiles()->model()->rowCount(), 1);
    QCOMPARE(openWindows(), QList<wFolderToBeCorrectedWindow*>{kept.data()});
}

void TestCorrectionWindow::cancelStopsAfterTheCurrentItemThenRescans()
{
    TreeFixture tree;
    for (const char* name : {"a \xC2\xAF.txt", "b \xC2\xAF.txt", "c \xC2\xAF.txt"})
        tree.makeFile(name);
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // Every piece of work has lasted long: the progress dialog comes at the first item.
    window->setProgressClock([] { return qint64(1000); });

    bool cancelled = false;
    // Has to be set up before the click, because the click does not return until the run is over.
    // The timer fires when the run lets events through for its progress dialog, and so acts in the
    // middle of it.
    QTimer::singleShot(0, window, [&] {
        auto* dialog = window->findChild<QProgressDialog*>(u"ProgressDialog"_s);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), u"Cancel"_s);
        QVERIFY(dialog->labelText().contains(u"1 of 3"_s));
        // The run knows its total: a bar that fills, not a busy one.
        auto* bar = dialog->findChild<QProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->maximum(), 3);
        // One item of three is done when the dialog is first seen. Cancelling here lets that item
        // stand and keeps the run from starting the second.
        QCOMPARE(bar->value(), 1);
        cancel->click();
        cancelled = true;
    });
    click(window->RenameButton());
    // A failing check inside the timer's lambda leaves only the lambda. This line also catches the
    // case that the timer did not fire during the run at all.
    QVERIFY(cancelled);
    QCOMPARE(entriesOf(tree),
             (QStringList{u"a \u00F8.txt"_s, u"b \u00AF.txt"_s, u"c \u00AF.txt"_s}));
    // The rescan ran: the two left are listed, and the renamed one with its second repair.
    QCOMPARE(columnTexts(*window, 0),
             (QStringList{u"a \u00F8.txt"_s, u"b \u00AF.txt"_s, u"c \u00AF.txt"_s}));
    QVERIFY(m_dialogs.messages.isEmpty());
    // The dialog belongs to the run and has to be gone with it, or it would go on blocking the
    // application's windows.
    QVERIFY(!window->findChild<QProgressDialog*>());
    // The line says that it stopped, not only what it did.
    QVERIFY2(window->StatusLine()->fullText().startsWith(
                 u"Stopped after 1 of 3 items. 1 item renamed."_s),
             qPrintable(window->StatusLine()->fullText()));
}

void TestCorrectionWindow::deleteRemovesTheFoldersThenRescans()
{
    TreeFixture tree;
    tree.makeFolder("a/images");
    // Capital letters on purpose: the name is compared without regard to case, and the folder
    // counts.
    tree.makeFolder("b/IMAGES");
    // Only the inner one is empty; once it has gone, the outer one is.
    tree.makeFolder("c/images/images");
    // An images folder with something in it does not count, so the total is three: a/images,
    // b/IMAGES and the inner c/images/images.
    tree.makeFile("d/images/photo.jpg");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    QCOMPARE(window->EmptyImagesFoldersLabel()->text(), u"3 empty \u201Cimages\u201C folders"_s);
    // Its tooltip names the folders that Delete removes.
    QStringList toolTip = window->EmptyImagesFoldersLabel()->toolTip().split(u'\n');
    QCOMPARE(toolTip.takeFirst(), u"Delete removes these folders:"_s);
    // The heading line is taken off first and the rest sorted, so the test does not depend on the
    // order in which the folders were found.
    toolTip.sort();
    QCOMPARE(toolTip, (QStringList{u"a/images"_s, u"b/IMAGES"_s, u"c/images/images"_s}));

    // Changed since the scan: it is left alone.
    tree.makeFile("a/images/late.jpg");
    // Delete looks at the folders again and does not trust the scan: a/images has a file by now
    // and has to survive, although the tooltip still named it.
    click(window->DeleteButton());
    QVERIFY(tree.exists("a/images/late.jpg"));
    QVERIFY(!tree.exists("b/IMAGES"));
    QVERIFY(!tree.exists("c/images/images"));
    QVERIFY(tree.exists("d/images/photo.jpg"));
    // The rescan finds c/images empty now that its inner folder is gone. Nested folders therefore
    // take one press for each level.
    QCOMPARE(window->EmptyImagesFoldersLabel()->text(), u"1 empty \u201Cimages\u201C folder"_s);
    QVERIFY(window->DeleteButton()->isEnabled());
    QCOMPARE(window->StatusLine()->fullText(), u"2 empty \u201Cimages\u201D folders deleted."_s);

    click(window->DeleteButton());
    QCOMPARE(window->StatusLine()->fullText(), u"1 empty \u201Cimages\u201D folder deleted."_s);
    QVERIFY(!tree.exists("c/images"));
    QVERIFY(tree.exists("c"));
    QCOMPARE(window->EmptyImagesFoldersLabel()->text(), u"No empty \u201Cimages\u201C folders"_s);
    QVERIFY(!window->EmptyImagesFoldersLabel()->isEnabled());
    QVERIFY(!window->DeleteButton()->isEnabled());
    QVERIFY(window->EmptyImagesFoldersLabel()->toolTip().isEmpty());
    // The folder that was no longer empty was left out without a message. Only what could not be
    // deleted is reported, as refusedDeletionIsReported shows.
    QVERIFY(m_dialogs.messages.isEmpty());

    // After a rename, Delete's line keeps saying how the rename is taken back.
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFolder("e/images");
    // The new file and folder were made behind the window's back. Without a rescan both buttons
    // would still be disabled.
    window->Initialise(FolderItem::fromPath(tree.root()));
    click(window->RenameButton());
    click(window->DeleteButton());
    // Delete rescans and writes its own sentence, but the rename can still be undone. Its sentence
    // is kept after the new one, so the hint is not lost.
    QCOMPARE(window->StatusLine()->fullText(),
             u"1 empty \u201Cimages\u201D folder deleted. 1 item renamed. Edit > Undo Rename "
             u"takes it back. Undo lasts while this window is open; File > Save Undo "
             u"Report\u2026 keeps it."_s);
}

void TestCorrectionWindow::refusedDeletionIsReported()
{
    TreeFixture tree;
    tree.makeFolder("Week 1/images");
    tree.makeFolder("Week 2/images");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // Its entries cannot be removed, but it can still be read.
    QVERIFY(chmod(tree.nativePath("Week 1").constData(), 0555) == 0);
    click(window->DeleteButton());
    // Given back as soon as the button has done its work, so that the folder can be removed again
    // together with the tree.
    chmod(tree.nativePath("Week 1").constData(), 0755);

    QVERIFY(tree.exists("Week 1/images"));
    // One folder that refuses does not keep the other from being deleted.
    QVERIFY(!tree.exists("Week 2/images"));
    QCOMPARE(m_dialogs.messages.size(), 1);
    const MessageRequest& message = m_dialogs.messages[0].request;
    QCOMPARE(message.message, u"Not every empty \u201Cimages\u201D folder could be deleted."_s);
    QCOMPARE(message.explanation, u"1 item: You do not have permission to delete it."_s);
    QCOMPARE(message.details, u"Week 1/images: You do not have permission to delete it."_s);
    // The folder that stayed is counted again by the rescan, so the user can try once more.
    QCOMPARE(window->EmptyImagesFoldersLabel()->text(), u"1 empty \u201Cimages\u201C folder"_s);
}

void TestCorrectionWindow::failedDeletionGoesToTheErrorMessage()
{
    QList<ErrorReport> reports;
    // The reporter is one for the whole program, not one for each window. It stores into a local
    // list here, so it has to be taken out again before the test ends.
    setUnhandledErrorReporter(
        [&reports](QWidget*, const ErrorReport& report) { reports.push_back(report); });
    TreeFixture tree;
    tree.makeFolder("Week 1/images");
    tree.makeFile("Week 2/plan.doc");
    QPointer<wFolderToBeCorrectedWindow> window = openOn(tree.root());
    tree.lockFolder("Week 2");

    click(window->DeleteButton());
    // Taken out before the first check that could leave the test. After that the lambda would
    // refer to a list that no longer exists.
    setUnhandledErrorReporter({});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].heading,
             u"The empty \u201Cimages\u201D folders could not all be deleted."_s);
    QVERIFY2(reports[0].detail.contains(tree.path("Week 2")), qPrintable(reports[0].detail));
    // The folder deleted before the failure stays deleted; the window stays.
    QVERIFY(!tree.exists("Week 1/images"));
    // Unlike a failed rename, which closes its window, a failure after deleting leaves the window
    // open. The report goes to the error reporter and not to the window's own dialogs, as the last
    // check confirms.
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(m_dialogs.messages.isEmpty());
}

void TestCorrectionWindow::undoTakesBackTheLastRenameRun()
{
    TreeFixture tree;
    tree.makeFile("\xE2\x89\x88rsplan/\xE2\x88\x86r\xC2\xAF/k\xC2\xAF"
                  "kken.doc",
                  "kitchen");
    tree.makeFile("\xE2\x89\x88rsplan/Caf\xC3\x88.doc", "cafe");
    tree.makeFile("plain.txt", "plain");
    // Paths together with the contents of the files, so the comparison after Undo also notices
    // files that have changed places.
    const QStringList before = tree.contents();
    wFolderToBeCorrectedWindow* window = openActive(tree.root());
    // Four rows: the two folders and the two garbled files. plain.txt is not among them, so the
    // status line has to speak of 4 items.
    const QStringList rowsBefore = columnTexts(*window, 0);
    MenuHandling& menus = MainMenuBar::instance().handling();

    // Nothing to take back before a run.
    menus.refresh();
    QVERIFY(!window->EditUndo()->isEnabled());
    QCOMPARE(window->EditUndo()->text(), u"&Undo"_s);

    click(window->RenameButton());
    QVERIFY(tree.contents() != before);
    // Said in the window, without a dialog to dismiss.
    QCOMPARE(window->StatusLine()->fullText(),
             u"%1 items renamed. Edit > Undo Rename takes it back. Undo lasts while this window is "
             u"open; File > Save Undo Report\u2026 keeps it."_s.arg(rowsBefore.size()));
    // Both the item's text and whether it is enabled depend on the run just made, so the menu is
    // refreshed before it is looked at.
    menus.refresh();
    QVERIFY(window->EditUndo()->isEnabled());
    QCOMPARE(window->EditUndo()->text(), u"&Undo Rename"_s);

    // Through the menu bar's item, as the user would (a key click would not reach the shared menu
    // bar of macOS under the offscreen platform).
    MainMenuBar::instance().lookup(u"EditUndo"_s)->trigger();
    QCOMPARE(tree.contents(), before);
    QCOMPARE(columnTexts(*window, 0), rowsBefore); // rescanned
    QVERIFY(m_dialogs.messages.isEmpty());
    // The text holds %1 twice and arg fills in both: four items got their names back, and after
    // the rescan the same four are ticked to be renamed again.
    QCOMPARE(window->StatusLine()->fullText(),
             u"%1 items have their previous names back. %1 items will be renamed."_s.arg(
                 rowsBefore.size()));
    menus.refresh();
    QVERIFY(!window->EditUndo()->isEnabled());
    QCOMPARE(window->EditUndo()->text(), u"&Undo"_s);

    // A second undo does nothing more.
    window->EditUndo()->trigger();
    // Triggering a disabled action does nothing, so the action's own function is called as well.
    // It has to refuse by itself and return false.
    QVERIFY(!window->_EditUndo_Action());
    QCOMPARE(tree.contents(), before);
}

void TestCorrectionWindow::saveUndoReportWritesWhatUndoTakesBack()
{
    TreeFixture tree;
    tree.makeFile("\xE2\x89\x88rsplan/k\xC2\xAF"
                  "kken.doc",
                  "kitchen");
    // Unticked, so the run leaves it alone and the report must not mention it. Two items remain,
    // the folder and the file in it.
    tree.makeFile("b\xC3\xB8r.doc", "correct already: unticked");
    wFolderToBeCorrectedWindow* window = openActive(tree.root());
    MenuHandling& menus = MainMenuBar::instance().handling();
    menus.refresh();
    QVERIFY(!window->FileSaveUndoReport()->isEnabled()); // no run yet

    click(window->RenameButton());
    menus.refresh();
    QVERIFY(window->FileSaveUndoReport()->isEnabled());
    const QString path = tree.path("report.json");
    // Two answers for two calls: an empty one, as when the user cancels, and then the path.
    // Cancelling must not use up the report, or the second call would have nothing to write.
    m_dialogs.saveAnswers = {std::nullopt, path};
    window->FileSaveUndoReport()->trigger(); // cancelled: nothing written
    QVERIFY(!QFile::exists(path));
    window->FileSaveUndoReport()->trigger();
    QCOMPARE(m_dialogs.saveRequests.size(), 2);
    QCOMPARE(m_dialogs.saveRequests[0].title, u"Save Undo Report"_s);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    // The line form of the command line's --report: a header, then a line for each renamed item.
    const QByteArrayList lines = json.split('\n');
    // A header, two items and an empty piece after the final line break. The file has to end with
    // a line break for this count to come out.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last(), QByteArray());
    const QJsonObject header = QJsonDocument::fromJson(lines.first()).object();
    // The canonical path has links resolved. The folder for temporary files may itself be reached
    // through a link, and then the plain path would differ.
    QCOMPARE(header[u"folder"_s].toString(), QFileInfo(tree.root()).canonicalFilePath());
    for (qsizetype i = 1; i < 3; ++i)
        QVERIFY(QJsonDocument::fromJson(lines.at(i)).object().contains(u"previousName"_s));
    // What the command line's undo reads: every item found where the run left it.
    const auto read = readUndoReport(json);
    QVERIFY(std::holds_alternative<UndoReport>(read));
    // Checks the saved report against the tree as it is now, without renaming anything. Both items
    // are found under their new names, so the plan holds two and refuses none.
    const UndoPlan plan = planUndo(window->state().Folder.value(), std::get<UndoReport>(read));
    QCOMPARE(plan.items.size(), 2);
    QVERIFY(plan.refused.isEmpty());

    // Once the run is taken back there is nothing left to save.
    window->EditUndo()->trigger();
    menus.refresh();
    QVERIFY(!window->FileSaveUndoReport()->isEnabled());
}

void TestCorrectionWindow::undoReportsWhatCannotBeTakenBack()
{
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc",
                  "kitchen");
    tree.makeFile("Caf\xC3\x88.doc", "cafe");
    tree.makeFile("\xE2\x89\x88rsplan.doc", "plan");
    wFolderToBeCorrectedWindow* window = openActive(tree.root());
    click(window->RenameButton());
    // Café.doc is the new name from the run. With the file gone, its entry in the undo has nothing
    // left to rename.
    QVERIFY(QFile::remove(tree.path("Caf\xC3\xA9.doc")));
    // Its previous name is taken by a newcomer, which stays.
    tree.makeFile("\xE2\x89\x88rsplan.doc", "newcomer");

    MainMenuBar::instance().handling().refresh();
    QVERIFY(window->EditUndo()->isEnabled());
    window->EditUndo()->trigger();
    // Three files with three outcomes: k¯kken.doc has its old name back, Årsplan.doc keeps the new
    // one because the old is taken, and the newcomer is untouched. Entries are written as path,
    // colon and content.
    QCOMPARE(tree.contents(),
             (QStringList{u"k\u00AFkken.doc: kitchen"_s, u"\u00C5rsplan.doc: plan"_s,
                          u"\u2248rsplan.doc: newcomer"_s}));
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages[0].within.data(), window);
    const MessageRequest& message = m_dialogs.messages[0].request;
    QCOMPARE(message.icon, MessageRequest::Icon::Caution);
    QCOMPARE(message.message, u"Not every item could get its previous name back."_s);
    QCOMPARE(message.explanation.split(u'\n'),
             (QStringList{u"1 item: Another item in its folder now has its previous name."_s,
                          u"1 item: It is no longer there."_s}));
    // The lines are sorted before comparing, as the test does not lay down the order in which
    // items are undone. The order of the reasons above is compared as it stands.
    QStringList lines = message.details.split(u'\n');
    lines.sort();
    QCOMPARE(lines, (QStringList{
                        u"Caf\u00E9.doc \u2192 Caf\u00C8.doc: It is no longer there."_s,
                        u"\u00C5rsplan.doc \u2192 \u2248rsplan.doc: Another item in its folder now "
                        u"has its previous name."_s}));
    // The undo is used up even though two items could not be taken back. A second attempt is not
    // offered.
    QVERIFY(!window->canUndoRename());
}

void TestCorrectionWindow::savedReportIsUndoneAfterTheWindowClosed()
{
    TreeFixture tree;
    tree.makeFile("\xE2\x89\x88rsplan/k\xC2\xAF"
                  "kken.doc",
                  "kitchen");
    tree.makeFile("Caf\xC3\x88.doc", "cafe");
    const QStringList before = tree.contents();
    // A tree of its own, so the report does not lie in the folder whose contents are compared
    // before and after.
    TreeFixture reports;
    const QString path = reports.path("report.json");
    {
        QPointer<wFolderToBeCorrectedWindow> window = openActive(tree.root());
        click(window->RenameButton());
        m_dialogs.saveAnswers = {path};
        MainMenuBar::instance().handling().refresh();
        window->FileSaveUndoReport()->trigger();
        window->close();
        // Finishes the deletion that closing has scheduled. From here on no window remembers the
        // run, and the report is the only record of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }
    QVERIFY(tree.contents() != before);
    // A file that is no report says so and changes nothing.
    reports.makeFile("other.json", "{\"renamed\": 3}");
    wFolderToBeCorrectedWindow* window = openActive(tree.root());
    // Two answers, used in turn: first a file that is valid JSON but no report, then the real one.
    m_dialogs.openAnswers = {reports.path("other.json"), path};
    MainMenuBar::instance().handling().refresh();
    QVERIFY(window->FileUndoFromReport()->isEnabled());
    window->FileUndoFromReport()->trigger();
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages[0].request.message, u"The undo report could not be read."_s);
    QVERIFY(tree.contents() != before);

    // The saved report takes the run back, in the window opened anew.
    window->FileUndoFromReport()->trigger();
    QCOMPARE(m_dialogs.openRequests.size(), 2);
    QCOMPARE(m_dialogs.openRequests[0].title, u"Undo From Report"_s);
    QCOMPARE(tree.contents(), before);
    // Still the one message from the unreadable file, so the successful undo spoke through the
    // status line alone.
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(window->StatusLine()->fullText(),
             u"3 items have their previous names back. 3 items will be renamed."_s);

    // Once more: no item is where the run left it; nothing changes, and that is told.
    m_dialogs.openAnswers = {path};
    window->FileUndoFromReport()->trigger();
    QCOMPARE(tree.contents(), before);
    QCOMPARE(m_dialogs.messages.size(), 2);
    QCOMPARE(m_dialogs.messages[1].request.message,
             u"Not every item could get its previous name back."_s);
    // One line for each of the three items of the report: the folder, the file in it and CafÈ.doc.
    // They have their old names, so the names the run gave them are no longer there.
    QCOMPARE(m_dialogs.messages[1].request.details.split(u'\n').size(), 3);
}

void TestCorrectionWindow::rowsAreTickedAndSpaceToggles()
{
    TreeFixture tree;
    for (const char* name : {"a \xC2\xAF", "b \xC2\xAF", "c \xC2\xAF"})
        tree.makeFile(name);
    wFolderToBeCorrectedWindow* window = openActive(tree.root());
    RowListView* list = window->ListOfFiles();
    QAbstractItemModel* model = list->model();
    // Reads the ticks of the shown rows from top to bottom, so one comparison covers a change to
    // the intended row and to its neighbours.
    const auto ticks = [&] {
        QList<bool> ticked;
        for (int row = 0; row < model->rowCount(); ++row)
            ticked << (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return ticked;
    };
    QCOMPARE(ticks(), (QList<bool>{true, true, true}));
    QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));

    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // The current cell is in the second column, which has no check box. Space has to toggle the
    // tick of the row all the same.
    list->setCurrentIndex(model->index(1, 1));
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(ticks(), (QList<bool>{true, false, true}));

    // Select All, then Space: not all of them ticked, so it ticks them all; again, it unticks.
    MainMenuBar::instance().handling().refresh();
    // The ticks are true, false, true at this point. Space must not flip them one by one, which
    // would give false, true, false, but bring them all to one state.
    window->EditSelectAll()->trigger();
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(ticks(), (QList<bool>{true, true, true}));
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(ticks(), (QList<bool>{false, false, false}));
    // With nothing ticked there is nothing to rename.
    QVERIFY(!window->RenameButton()->isEnabled());
    tick(*window, u"c \u00AF"_s, true);
    QVERIFY(window->RenameButton()->isEnabled());

    // A rescan keeps the user's ticks, and Rename waits for one.
    tick(*window, u"c \u00AF"_s, false);
    window->Initialise(FolderItem::fromPath(tree.root()));
    // All three ticks were taken off by the user, and a rescan must not put the defaults back.
    // Otherwise Rename would start something that had just been ruled out.
    QCOMPARE(ticks(), (QList<bool>{false, false, false}));
    QVERIFY(!window->RenameButton()->isEnabled());
}

void TestCorrectionWindow::untickedRowsAreNotRenamed()
{
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc",
                  "kitchen");
    tree.makeFile("\xE2\x89\x88rsplan/Caf\xC3\x88.doc", "cafe");
    wFolderToBeCorrectedWindow* window = openActive(tree.root());
    // An unticked folder keeps its name; what is inside it is renamed when ticked.
    tick(*window, u"\u2248rsplan"_s, false);
    click(window->RenameButton());
    // The folder is still ≈rsplan while the file in it has become Café.doc. A row's tick speaks
    // for the item itself and not for what lies below it.
    QCOMPARE(tree.contents(), (QStringList{u"k\u00F8kken.doc: kitchen"_s, u"\u2248rsplan"_s,
                                           u"\u2248rsplan/Caf\u00E9.doc: cafe"_s}));

    // Undo takes back what the run renamed, and only that.
    MainMenuBar::instance().handling().refresh();
    window->EditUndo()->trigger();
    QCOMPARE(tree.contents(), (QStringList{u"k\u00AFkken.doc: kitchen"_s, u"\u2248rsplan"_s,
                                           u"\u2248rsplan/Caf\u00C8.doc: cafe"_s}));
}

void TestCorrectionWindow::warningFollowsTheTickedRows_data()
{
    QTest::addColumn<QStringList>("toggled");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QStringList>("entries");
    // Two correct names beside one garbled one: the correct ones start unticked.
    QTest::newRow("as the scan ticked them")
        << QStringList{} << false
        << QStringList{u"k\u00F8kken 2.doc"_s, u"k\u00F8kken.doc"_s, u"\u00F8l.doc"_s};
    QTest::newRow("a correct name ticked")
        << QStringList{u"\u00F8l.doc"_s} << true
        << QStringList{u"k\u00AFkken.doc"_s, u"k\u00F8kken 2.doc"_s, u"\u00F8l.doc"_s};
    // Taking the tick off the garbled row does not remove the reason to warn. What counts is that
    // a name that looks correct is ticked.
    QTest::newRow("a correct name ticked, the garbled one unticked")
        << QStringList{u"\u00F8l.doc"_s, u"k\u00AFkken.doc"_s} << true
        << QStringList{u"k\u00AFkken.doc"_s, u"k\u00F8kken 2.doc"_s, u"\u00F8l.doc"_s};
}

void TestCorrectionWindow::warningFollowsTheTickedRows()
{
    QFETCH(QStringList, toggled);
    QFETCH(bool, warned);
    QFETCH(QStringList, entries);
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFile("k\xC3\xB8kken 2.doc");
    tree.makeFile("\xC3\xB8l.doc");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    showLooksRight(*window); // the correct names may be among those that look right
    const QAbstractItemModel* model = window->ListOfFiles()->model();
    for (const QString& name : std::as_const(toggled)) {
        const int row = int(columnTexts(*window, 0).indexOf(name));
        // Turns the tick over, whatever the scan had set: øl.doc gets one, and k¯kken.doc loses
        // its own. The table lists changes and not final states.
        tick(*window, name, model->index(row, 0).data(Qt::CheckStateRole) != Qt::Checked);
    }
    m_dialogs.messageAnswers = {MessageChoice::Action}; // Cancel, should it warn
    click(window->RenameButton());
    QCOMPARE(m_dialogs.messages.size(), warned ? 1 : 0);
    if (warned)
        QCOMPARE(m_dialogs.messages[0].request.message, u"Rename?"_s);
    // After a warning nothing is renamed, because the queued answer cancels the whole run,
    // including the garbled name that was ticked from the start.
    QStringList names = entriesOf(tree);
    names.sort();
    entries.sort();
    QCOMPARE(names, entries);
}

void TestCorrectionWindow::renameWarnsInAFolderJudgedRepaired()
{
    // Eight names that look right beside one that reads as garbled: the folder looks repaired,
    // so the one ticked row is renamed only after the warning, which names it.
    TreeFixture tree;
    // The literal with the d is split in two because a hex escape takes all the hex digits that
    // follow. Unsplit, the d would be read as part of the escape before it.
    for (const char* name : {"b\xC3\xB8r.doc", "s\xC3\xB8.doc", "gr\xC3\xB8" "d.doc",
                             "h\xC3\xA5r.doc", "m\xC3\xB8lle.doc", "Caf\xC3\xA9.doc",
                             "G\xC3\xB6teborg.doc", "D\xC3\xBCsseldorf.doc"})
        tree.makeFile(name);
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    m_dialogs.messageAnswers = {MessageChoice::Action}; // Cancel
    click(window->RenameButton());
    QCOMPARE(m_dialogs.messages.size(), 1);
    // Only the end of the explanation is compared. It names the ticked garbled file and none of
    // the eight others, which are not ticked.
    QVERIFY2(m_dialogs.messages[0].request.explanation.endsWith(
                 u"This folder looks repaired already; these ticked names may be right as they "
                 u"are:\nk\u00AFkken.doc"_s),
             qPrintable(m_dialogs.messages[0].request.explanation));
    QVERIFY(tree.exists("k\xC2\xAF"
                        "kken.doc"));
}

void TestCorrectionWindow::flagsAndConflictsAreMarkedWithTheirReasons()
{
    TreeFixture tree;
    // The garbled name's repair is taken by the correct one beside it.
    tree.makeFile("k\xC3\xB8kken.doc");
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    showLooksRight(*window);
    const QAbstractItemModel* model = window->ListOfFiles()->model();
    const QStringList names = columnTexts(*window, 0);
    const QModelIndex correct = model->index(int(names.indexOf(u"k\u00F8kken.doc"_s)), 0);
    const QModelIndex garbled = model->index(int(names.indexOf(u"k\u00AFkken.doc"_s)), 0);
    // A name that is not listed gives row -1 and with it an invalid index. Its data would be
    // empty, and some of the checks below would then pass for the wrong reason.
    QVERIFY(correct.isValid() && garbled.isValid());

    // The correct name: flagged, unticked, and saying why in plain words first, then the
    // judgement's reason, to the eye and to a screen reader alike.
    QVERIFY(!correct.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(correct.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    const QString why = u"This name looks correct already. Renaming it would garble it.\n"
                        u"\u00BF stands where a letter belongs in the new name"_s;
    QCOMPARE(correct.data(Qt::ToolTipRole).toString(), why);
    // The accessible text stays the bare name. The state and the reason go into the description,
    // so a screen reader does not lose the name among them.
    QCOMPARE(correct.data(Qt::AccessibleTextRole).toString(), u"k\u00F8kken.doc"_s);
    QCOMPARE(correct.data(Qt::AccessibleDescriptionRole).toString(),
             u"Not ticked: Rename leaves it as it is. "_s + why);
    QVERIFY(correct.siblingAtColumn(1).data(Qt::DecorationRole).isNull());

    // The garbled one: no flag, but its new name is taken: unticked, and the mark says what to do.
    QCOMPARE(garbled.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(garbled.data(Qt::DecorationRole).isNull());
    // No value at all, not an empty text: there is nothing to say about the old name.
    QCOMPARE(garbled.data(Qt::ToolTipRole), QVariant());
    // The mark for a taken name sits in the New Name column, as that is the name in conflict. The
    // flag for a name that looks correct sits in the first column.
    const QModelIndex taken = garbled.siblingAtColumn(1);
    QVERIFY(!taken.data(Qt::DecorationRole).value<QIcon>().isNull());
    const QString toDo = u"Another item in this folder is already called \u201Ck\u00F8kken.doc"
                         u"\u201D. Rename or remove one of them, then scan again."_s;
    QCOMPARE(taken.data(Qt::ToolTipRole).toString(), toDo);
    QCOMPARE(taken.data(Qt::AccessibleDescriptionRole).toString(), toDo);

    // Nothing is ticked, so Rename waits: no run repeats the same refusal.
    QVERIFY(!window->RenameButton()->isEnabled());
    QCOMPARE(window->StatusLine()->fullText(), u"Nothing will be renamed."_s);
}

void TestCorrectionWindow::flagTooltipIsTheJudgementsReason_data()
{
    // The first two columns set the row's flags, and judged says whether the engine's judgement
    // with its reason is filled in too. Without one, the tooltip has just its general sentence.
    QTest::addColumn<bool>("looksCorrect");
    QTest::addColumn<bool>("partlyRepaired");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("the engine's reason")
        << true << false << true
        << u"This name looks correct already. Renaming it would garble it.\n"
           u"\u00BF stands where a letter belongs in the new name"_s;
    QTest::newRow("looks correct, no reason given")
        << true << false << false
        << u"This name looks correct already. Renaming it would garble it."_s;
    QTest::newRow("partly repaired, no reason given")
        << false << true << false
        << u"Part of this name looks repaired already. Renaming it would garble that part."_s;
}

void TestCorrectionWindow::flagTooltipIsTheJudgementsReason()
{
    QFETCH(bool, looksCorrect);
    QFETCH(bool, partlyRepaired);
    QFETCH(bool, judged);
    QFETCH(QString, toolTip);
    CorrectionState state;
    CorrectionListModel model(state, {u"Original"_s, u"New Name"_s}, nullptr);
    // A row that looks correct on the ground of its own name goes behind the box. Without this
    // there would be no row 0 to look at in the first case.
    model.setShowLooksRight(true);
    model.replaceRows([&] {
        CorrectionRow row;
        // Half repaired: the ø is right already, while the ¯ still stands for one. The repair
        // mends the second and turns the first into ¿.
        row.name = u"Sm\u00F8rrebr\u00AFd"_s;
        row.repairedName = u"Sm\u00BFrrebr\u00F8d"_s;
        row.looksCorrect = looksCorrect;
        row.partlyRepaired = partlyRepaired;
        if (judged) {
            // 2 is the position of ¿ in the new name, counted from zero: S is 0, m is 1 and ¿ is
            // 2.
            row.judgement = {NameVerdict::LooksCorrect, NameFlaw::SymbolForLetter, 2}; // at ¿
            row.flagGround = FlagGround::OwnNames;
        }
        state.rows = {row};
    });
    const QModelIndex cell = model.index(0, 0);
    QVERIFY(!cell.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), toolTip);
    // Only the end is compared, because the description first says that the row is not ticked.
    QVERIFY(cell.data(Qt::AccessibleDescriptionRole).toString().endsWith(toolTip));
    // Flagged in one way or the other, the row starts unticked and does not count among those to
    // be renamed.
    QCOMPARE(model.renameCount(), 0);
}

void TestCorrectionWindow::rescanKeepsTheTicksOfItemsStillListed()
{
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    tree.makeFile("\xC3\xB8l.doc"); // correct already
    tree.makeFile("Caf\xC3\x88.doc");
    auto* window = new CountedWindow(m_dialogs);
    window->Initialise(FolderItem::fromPath(tree.root()));
    showLooksRight(*window); // øl.doc looks right, and waits behind the box
    // False can mean unticked or not listed. The checks for true therefore tell more: they show
    // that the row is there as well.
    const auto tickOf = [&](const QString& name) {
        const int row = int(columnTexts(*window, 0).indexOf(name));
        return row >= 0 && window->ListOfFiles()->model()->index(row, 0).data(Qt::CheckStateRole) ==
                               Qt::Checked;
    };
    QVERIFY(tickOf(u"k\u00AFkken.doc"_s));
    QVERIFY(!tickOf(u"\u00F8l.doc"_s));
    // Both ticks are set against the scan's default, so a rescan that simply went back to the
    // defaults would be caught in both directions.
    tick(*window, u"k\u00AFkken.doc"_s, false);
    tick(*window, u"\u00F8l.doc"_s, true);

    // A new item, and one renamed by hand since: they take the default.
    tree.makeFile("ny \xC2\xAF.doc");
    QVERIFY(QFile::rename(tree.path("Caf\xC3\x88.doc"), tree.path("Caf\xC3\x88 2.doc")));
    // The window has not seen the rename on disk yet, so the old name is still listed and can be
    // unticked. After the rescan the new name starts ticked: the choice does not pass to an item
    // with another name.
    tick(*window, u"Caf\u00C8.doc"_s, false);
    window->Initialise(FolderItem::fromPath(tree.root()));
    QVERIFY(!tickOf(u"k\u00AFkken.doc"_s));
    QVERIFY(tickOf(u"\u00F8l.doc"_s));
    QVERIFY(tickOf(u"ny \u00AF.doc"_s));
    QVERIFY(tickOf(u"Caf\u00C8 2.doc"_s));
    QVERIFY(window->RenameButton()->isEnabled());

    // Only flagged rows, unticked: Rename waits for the user's word.
    TreeFixture correct;
    correct.makeFile("\xC3\xB8l.doc");
    window->Initialise(FolderItem::fromPath(correct.root()));
    // The box is still checked from before, so the single row is shown and counted. It is not
    // ticked, and so Rename has nothing to do.
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 1);
    QVERIFY(!window->RenameButton()->isEnabled());
}

void TestCorrectionWindow::listShowsWhatRenameWillDo_data()
{
    QTest::addColumn<bool>("showLooksRight");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<qsizetype>("toRename");
    QTest::addColumn<QString>("countLine");

    // Two of these names are the same text, one for the file at the top and one for the file in
    // the folder. In the expected lists they stand for two rows, and both have to be found.
    const QString folder = u"\u2248rsplan"_s, inFolder = u"k\u00AFkken.doc"_s;
    const QString taken = u"k\u00AFkken.doc"_s, uncertain = u"Caf\u00AF.doc"_s;
    const QString partly = u"Bj\u00AFrn.jpg"_s, alsoUncertain = u"\u00F8l.doc"_s;
    // What is renamed and what needs a look; the names that look right wait behind the box.
    QTest::newRow("as it opens") << false << QString()
                                 << QStringList{partly,   uncertain,     taken,
                                                inFolder, alsoUncertain, folder}
                                 << qsizetype(2)
                                 << u"2 of 6 items will be renamed; 4 are left as they are."_s;
    QTest::newRow("with the names that look right")
        << true << QString()
        << QStringList{partly,        uncertain, taken, inFolder, u"k\u00F8kken.doc"_s,
                       alsoUncertain, folder}
        << qsizetype(2) << u"2 of 7 items will be renamed; 5 are left as they are."_s;
    // The filter looks at the name, the new name and the folder, in any case; the count follows.
    QTest::newRow("filtered on a name")
        << false << u"KKEN"_s << QStringList{taken, inFolder} << qsizetype(1)
        << u"1 of 2 items will be renamed; 1 is left as it is."_s;
    // ≈rsplan matches through its new name, and the two files in it through their folder column,
    // which already shows Årsplan. Of these three, øl.doc is left as it is.
    QTest::newRow("filtered on a new name and folder")
        << false << u"\u00C5rsplan"_s << QStringList{inFolder, alsoUncertain, folder}
        << qsizetype(2) << u"2 of 3 items will be renamed; 1 is left as it is."_s;
    // The folder column holds the folder's name after the run, the first column its name now.
    QTest::newRow("filtered to a row that is renamed")
        << false << u"\u2248"_s << QStringList{folder} << qsizetype(1)
        << u"1 item will be renamed."_s;
    // The space in front is not searched for: Caf¯.doc has none before its name and is found. With
    // the only row unticked, the line does not speak of one item of one but says that nothing is
    // renamed.
    QTest::newRow("filtered to a row left as it is")
        << false << u" caf"_s << QStringList{uncertain} << qsizetype(0)
        << u"Nothing will be renamed."_s;
    // With no row shown there is nothing to count, and the line is empty.
    QTest::newRow("filtered to nothing")
        << true << u"zzz"_s << QStringList{} << qsizetype(0) << QString();
}

void TestCorrectionWindow::listShowsWhatRenameWillDo()
{
    QFETCH(bool, showLooksRight);
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QFETCH(qsizetype, toRename);
    QFETCH(QString, countLine);
    JudgedList list;
    // Counts køkken.doc even though it is hidden, and is checked before the filter is set. This is
    // the number the box under the list needs for its text.
    QCOMPARE(list.model.looksRightCount(), 1);
    list.model.setShowLooksRight(showLooksRight);
    list.model.setFilterText(filter);

    QStringList names = list.column(0);
    names.sort();
    shown.sort();
    QCOMPARE(names, shown);
    QCOMPARE(list.model.renameCount(), toRename);
    QCOMPARE(ShellTexts::kRenameCount(list.model.renameCount(), list.model.shownCount()),
             countLine);
    // Only the rows that are shown and ticked are renamed.
    qsizetype willBeRenamed = 0;
    // Goes through the rows of the state, not those of the model, so hidden and filtered rows are
    // asked too. They have to answer no; a run that took them would rename something the user
    // cannot see.
    for (qsizetype row = 0; row < list.state.rows.size(); ++row)
        willBeRenamed += list.model.willBeRenamed(row);
    QCOMPARE(willBeRenamed, toRename);
}

void TestCorrectionWindow::folderColumnFollowsTheFolderTick()
{
    JudgedList list;
    // Looks for a row by its current name and takes the first match, then reads the folder column
    // of that row.
    const auto folderOf = [&](const QString& name) {
        const int row = int(list.column(0).indexOf(name));
        return list.model.index(row, 2).data().toString();
    };
    // Below the chosen folder, as the folder will be named after the run.
    QCOMPARE(folderOf(u"k\u00AFkken.doc"_s), QString()); // the one at the top comes first
    const int folderRow = int(list.column(0).indexOf(u"\u2248rsplan"_s));
    // Found through the New Name column instead of the first one. The check that follows makes
    // sure that both kinds of rows are there before the folder's tick is changed.
    const int fileRow = int(list.column(1).indexOf(u"k\u00F8kken.doc"_s, 0));
    QVERIFY(folderRow >= 0 && fileRow >= 0);
    QStringList folders = list.column(2);
    QVERIFY(folders.contains(u"\u00C5rsplan"_s));
    // One tick changes the text of other rows: the files in the folder go from Årsplan to ≈rsplan,
    // because the folder will now keep its name.
    QVERIFY(list.model.setData(list.model.index(folderRow, 0), Qt::Unchecked, Qt::CheckStateRole));
    folders = list.column(2);
    QVERIFY(!folders.contains(u"\u00C5rsplan"_s));
    QVERIFY(folders.contains(u"\u2248rsplan"_s));
}

void TestCorrectionWindow::emptyListSaysWhy_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("sentence");
    // Three different reasons for an empty list: nothing to repair, nothing left but names that
    // look right, and a filter that matches nothing. Each has its own sentence, so the user knows
    // whether the box or the filter would bring rows back.
    QTest::newRow("nothing to repair")
        << QByteArrayList{"plain.txt"} << QString() << u"Nothing in this folder needs repair."_s;
    QTest::newRow("repaired already") << QByteArrayList{"k\xC3\xB8kken.doc"} << QString()
                                      << u"Every name in this folder looks right already."_s;
    QTest::newRow("nothing matches")
        << QByteArrayList{"k\xC2\xAF"
                          "kken.doc"}
        << u"plan"_s << u"No name, new name or folder holds \u201Cplan\u201D."_s;
}

void TestCorrectionWindow::emptyListSaysWhy()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QString, filter);
    QFETCH(QString, sentence);
    TreeFixture tree;
    for (const QByteArray& file : std::as_const(files))
        tree.makeFile(file);
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // Set after the scan, as a user would type it. An empty text leaves the list as the scan made
    // it.
    window->FilterField()->setText(filter);
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 0);
    QCOMPARE(window->ListOfFiles()->emptyText(), sentence);
    // In the last case the garbled file is still ticked but filtered out. Rename is disabled for
    // it too, as it takes only rows that are shown.
    QVERIFY(!window->RenameButton()->isEnabled());
}

void TestCorrectionWindow::statusLineTellsWhatWasNotLookedInto()
{
    TreeFixture tree;
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    auto* window = new CountedWindow(m_dialogs);
    window->Initialise(FolderItem::fromPath(tree.root()));
    QCOMPARE(window->StatusLine()->fullText(), u"1 item will be renamed."_s);

    // The reasons are set by hand, since another file system cannot easily be set up in a test
    // folder.
    window->setNotEntered({{u"Backup"_s, NotEnteredReason::OtherFileSystem},
                           {u"Uge 1/Link"_s, NotEnteredReason::Link},
                           {u"Uge 2/\uFFFD"_s, NotEnteredReason::NameNotText}});
    QCOMPARE(window->StatusLine()->fullText(),
             u"1 item will be renamed. 3 items were not looked into."_s);
    const QStringList toolTip = window->StatusLine()->toolTip().split(u'\n');
    // A heading and one line for each of the three folders.
    QCOMPARE(toolTip.size(), 4);
    QCOMPARE(toolTip[0], u"Not looked into:"_s);
    QCOMPARE(toolTip[1], u"Backup: "_s + notEnteredText(NotEnteredReason::OtherFileSystem));
    QCOMPARE(toolTip[2], u"Uge 1/Link: "_s + notEnteredText(NotEnteredReason::Link));

    window->setNotEntered({{u"Backup"_s, NotEnteredReason::OtherFileSystem}});
    QCOMPARE(window->StatusLine()->fullText(),
             u"1 item will be renamed. 1 item was not looked into."_s);
    // A long list names the first and counts the rest.
    QList<NotEntered> many;
    // 25 entries come to 22 lines: the heading, the first twenty names and one line for the
    // remaining five.
    for (int i = 0; i < 25; ++i)
        many.push_back({u"Mount %1"_s.arg(i), NotEnteredReason::OtherFileSystem});
    const QStringList lines = CorrectionRuns::notEnteredList(many).split(u'\n');
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines.last(), u"\u2026and 5 more, 25 in all."_s);

    // After a run it tells both; the rescan starts afresh.
    window->setNotEntered({});
    click(window->RenameButton());
    QCOMPARE(window->StatusLine()->fullText(),
             u"1 item renamed. Edit > Undo Rename takes it back. Undo lasts while this window is "
             u"open; File > Save Undo Report\u2026 keeps it."_s);
    // The rescan after the run entered all the folders, so the tooltip must not keep the list of
    // an earlier scan.
    QVERIFY(!window->StatusLine()->toolTip().contains(u"Not looked into:"_s));
}

void TestCorrectionWindow::buttonsGrowLeftToTheirCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << u"Rename"_s;
    QTest::newRow("German") << u"Umbenennen"_s;
    QTest::newRow("longer still") << u"Alle markierten Objekte umbenennen"_s;
}

void TestCorrectionWindow::buttonsGrowLeftToTheirCaption()
{
    QFETCH(QString, caption);
    TreeFixture tree;
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    // The expected right edge of 580 belongs to the initial width of 600, less 20. Another window
    // size would shift it.
    window->resizeContentArea(wFolderToBeCorrectedWindow::initialContentSize);
    for (QPushButton* button : {window->RenameButton(), window->DeleteButton()}) {
        button->setText(caption);
        // A new caption only marks the layout as out of date. Activating it works out the geometry
        // now, without waiting for the event loop.
        window->contentArea()->layout()->activate();
        // Never cut: at least its natural width, 80 at the least, and still 20 from the right.
        QCOMPARE(button->width(), std::max(80, button->sizeHint().width()));
        // QRect::right() is the last pixel inside, one less than left plus width. A button 80 wide
        // at 500 has its right at 579, so 1 is added to get the edge at 580.
        QCOMPARE(button->geometry().right() + 1, 580);
    }
    // The line under the list ends before the Rename button.
    QVERIFY(window->StatusLine()->geometry().right() < window->RenameButton()->geometry().left());
    // The line gives way at its right end as the button grows, while its left end stays in line
    // with the list.
    QCOMPARE(window->StatusLine()->geometry().left(), 20);
}

void TestCorrectionWindow::rowsHaveOneHeightAndNamesStartAlike()
{
    TreeFixture tree;
    // Sorted first: a row without a flag; a flagged one after it.
    tree.makeFile("a k\xC2\xAFkken.doc");
    tree.makeFile("b k\xC3\xB8kken.doc");
    tree.makeFile("c k\xC2\xAFkken.doc");
    wFolderToBeCorrectedWindow* window = openOn(tree.root());
    showLooksRight(*window);
    RowListView* list = window->ListOfFiles();
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 3);
    QVERIFY(model->index(0, 0).data(Qt::DecorationRole).isNull());
    QVERIFY(!model->index(1, 0).data(Qt::DecorationRole).isNull());

    auto* delegate = qobject_cast<RowListDelegate*>(list->itemDelegate());
    QVERIFY(delegate);
    // Set up by hand like the options a view passes to its delegate, so that the delegate can be
    // asked for its layout directly. The icon size of 16 is the room the flag needs.
    QStyleOptionViewItem base;
    base.initFrom(list);
    base.decorationSize = QSize(16, 16);
    base.features = QStyleOptionViewItem::HasDisplay;
    // Asks the style where it would put the text of a cell, with the delegate's option and the
    // cell's real rectangle. That measures the position without comparing painted pixels.
    const auto textLeft = [&](int row, int column) {
        const QModelIndex index = model->index(row, column);
        QStyleOptionViewItem option = delegate->cellOption(base, index);
        option.rect = list->visualRect(index);
        return list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list).left();
    };
    auto* heading = qobject_cast<AlignedHeadingView*>(list->header());
    QVERIFY(heading);
    list->viewport()->repaint();
    for (int column : {0, 1, 2}) {
        // Row 0 has no flag and row 1 has one. Equal positions mean that the room for the flag is
        // kept free in rows without it, so names do not jump to the side.
        QCOMPARE(textLeft(0, column), textLeft(1, column));
        // The heading's text starts where the names below it do.
        QCOMPARE(heading->sectionViewportPosition(column) + heading->textLeft(column),
                 textLeft(0, column));
        QCOMPARE(textLeft(2, column), textLeft(1, column));
    }
    const int height = list->visualRect(model->index(0, 0)).height();
    // Uniform row heights let the view take one row's height for the others. If a flag made its
    // row higher, the list would measure wrongly whenever the first row had none.
    QCOMPARE(delegate->sizeHint(base, model->index(1, 0)).height(),
             delegate->sizeHint(base, model->index(0, 0)).height());
    QCOMPARE(list->visualRect(model->index(1, 0)).height(), height);
    // Room for the check box and the flag, not squeezed to the text's height.
    QVERIFY(height >= 16);
}

// Makes the main function with a QApplication, which widgets need, and runs the slots. The class
// with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included after it.
QTEST_MAIN(TestCorrectionWindow)
#include "tst_correction_window.moc"
