// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app.h"
#include "shell/folder_to_be_corrected_window.h"
#include "shell/main_menu_bar.h"

#include "platform/core/file_system_error.h"
#include "platform/widgets/row_list_view.h"
#include "support/app_test_main.h"
#include "support/fake_dialogs.h"
#include "support/open_windows.h"
#include "support/tree_fixture.h"

#include <QAction>
#include <QFileOpenEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Finds the action by its object name, the same names as in the table of menuBarAsTabled. Callers
// use the result without a null check, so the name has to exist in the menu bar.
QAction* item(const char* name)
{
    return MainMenuBar::instance().lookup(QLatin1String(name));
}

// An object whose handler of an event fails.
class FailingReceiver : public QObject
{
protected:
    // Throws for QEvent::User alone and leaves every other event to QObject. Since sendEvent
    // delivers synchronously, the exception travels up through the application's notify on its way
    // to the sender.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw FileSystemError(u"/exports/Week 1"_s, u"Input/output error"_s);
        return QObject::event(event);
    }
};

} // namespace

// Qt Test runs the slots in the order of their declaration, all against the one App instance. What
// a test leaves behind would therefore reach the next one: init() renews the dialogs and cleanup()
// removes the windows.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuBarAsTabled_data();
    void menuBarAsTabled();
    void applicationHasItsIcon();
    void withoutWindowOnlyOpenFolderAndQuitAreEnabled();
    void startWithoutDocumentShowsTheChooser();
    void startUpOpensOnceRunningWithoutActivation_data();
    void startUpOpensOnceRunningWithoutActivation();
    void chosenFolderOpensInAWindow();
    void handedOverFoldersOpenAWindowEach_data();
    void handedOverFoldersOpenAWindowEach();
    void fileOpenEventOpensAWindow();
    void openFolderWhileWindowsAreOpenAddsOne();
    void failedFolderGivesAMessageAndNoWindow_data();
    void failedFolderGivesAMessageAndNoWindow();
    void droppedFoldersOpenAWindowEach();
    void lastWindowClosedLeavesNothingOpen();
    void errorOfAnEventHandlerIsShownAndTheApplicationGoesOn();
    void undoFollowsTheActiveWindow();

private:
    App& app() { return App::instance(); }

    // Stands in for the user's home directory and is deleted along with the test object, so it
    // outlasts every test that reads the environment pointing to it.
    QTemporaryDir m_home;
    // Filled after the environment has been redirected; the chooser tests compare their start
    // directory with it.
    QString m_documents;
    // App is given a pointer to this member, not a copy, so requests recorded during a call can be
    // read here right after it.
    FakeDialogs m_dialogs;
};

void TestApp::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + u"/.config"_s));
    // macOS may take Documents from the user's record rather than HOME: whichever the system
    // gives is where the chooser is to start.
    qputenv("CFFIXED_USER_HOME", QFile::encodeName(m_home.path()));
    // Has to follow the qputenv calls: asked earlier, Qt would answer with the Documents folder of
    // the real user.
    m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The temporary home starts out empty, so the folder must be made before a chooser can start
    // in it.
    QVERIFY(QDir().mkpath(m_documents));
    // Runs once for the whole class. The tests then call the opening of the start-up documents
    // themselves, each with its own folders.
    app().Start(false);
}

void TestApp::init()
{
    // Assigning a fresh object drops the recorded requests, the prepared answers and the
    // whileChooserShown callback of the previous test, while the address handed to App stays the
    // same.
    m_dialogs = FakeDialogs();
    app().setDialogs(&m_dialogs);
}

void TestApp::cleanup()
{
    // Guarded pointers, because deleting one window may take another widget of the list with it;
    // such an entry turns null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    // This list includes hidden widgets, so windows that were never shown or are already closed
    // are removed too.
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        if (qobject_cast<wFolderToBeCorrectedWindow*>(widget))
            windows.push_back(widget);
    }
    qDeleteAll(windows);
    // Carries out pending deleteLater() calls now, without waiting for an event loop, so that no
    // widget of this test dies in the middle of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Comes last, so the fake dialogs are still in place while windows are being destroyed.
    // Afterwards App holds no pointer to a member that goes away with the test object.
    app().setDialogs(nullptr);
}

void TestApp::menuBarAsTabled_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // empty for a separator
    QTest::addColumn<QKeySequence>("shortcut");

    const auto row = [](const char* menu, int position, const char* name, const char* caption,
                        QKeySequence shortcut) {
        QTest::newRow(name) << QString::fromLatin1(menu) << position << QString::fromLatin1(name)
                            << QString::fromUtf8(caption) << shortcut;
    };
    // Command is Qt's Ctrl; "Cmd-" followed by "Cmd+Q" is Command-Q.
    row("FileMenu", 0, "FileOpenFolder", "&Open Folder...", QKeySequence(u"Ctrl+O"_s));
    row("FileMenu", 1, "FileOpenExport", "Open &Export\u2026", QKeySequence(u"Ctrl+Shift+O"_s));
    // An empty key sequence expects the action to have no shortcut at all, so one added by
    // accident fails the row.
    row("FileMenu", 2, "FileSaveUndoReport", "Save &Undo Report\u2026", {});
    row("FileMenu", 3, "FileUndoFromReport", "Undo From &Report\u2026", {});
    // Separators take up a position like any other action: this one at 4 puts FileClose at 5. The
    // File rows run from 0 to 7, matching the eight actions counted in menuBarAsTabled.
    row("FileMenu", 4, "UntitledSeparator0", "", {});
    row("FileMenu", 5, "FileClose", "&Close", QKeySequence(u"Ctrl+W"_s));
    row("FileMenu", 6, "UntitledSeparator", "", {});
    row("FileMenu", 7, "FileQuit", "&Quit", QKeySequence(u"Ctrl+Q"_s));
    row("EditMenu", 0, "EditUndo", "&Undo", QKeySequence(u"Ctrl+Z"_s));
    row("EditMenu", 1, "EditSeparator1", "", {});
    row("EditMenu", 2, "EditCut", "Cu&t", QKeySequence(u"Ctrl+X"_s));
    row("EditMenu", 3, "EditCopy", "&Copy", QKeySequence(u"Ctrl+C"_s));
    row("EditMenu", 4, "EditPaste", "&Paste", QKeySequence(u"Ctrl+V"_s));
    row("EditMenu", 5, "EditClear", "&Delete", {});
    row("EditMenu", 6, "EditSeparator2", "", {});
    row("EditMenu", 7, "EditSelectAll", "Select &All", QKeySequence(u"Ctrl+A"_s));
    row("HelpMenu", 0, "HelpAbout", "&About NameMender", {});
}

void TestApp::menuBarAsTabled()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);

    // The sizes are checked in every row along with the tabled item. An item added to a menu thus
    // fails the test even if all tabled positions still match; a new one needs a row and a higher
    // count here.
    const QList<QMenu*> menus = MainMenuBar::instance().menus();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->objectName(), u"FileMenu"_s);
    QCOMPARE(menus[0]->title(), u"&File"_s);
    QCOMPARE(menus[1]->objectName(), u"EditMenu"_s);
    QCOMPARE(menus[1]->title(), u"&Edit"_s);
    QCOMPARE(menus[0]->actions().size(), 8);
    QCOMPARE(menus[1]->actions().size(), 8);
    QCOMPARE(menus[2]->objectName(), u"HelpMenu"_s);
    QCOMPARE(menus[2]->title(), u"&Help"_s);
    QCOMPARE(menus[2]->actions().size(), 1);

    QMenu* owner = menu == u"FileMenu"_s ? menus[0] : menu == u"EditMenu"_s ? menus[1] : menus[2];
    // at() requires a valid index. The size checks above return from the test on failure, so
    // positions up to 7, or 0 in the Help menu, are in range here.
    QAction* action = owner->actions().at(position);
    QCOMPARE(action->objectName(), name);
    // Position and name must lead to the very same object, not merely to two actions that look
    // alike.
    QCOMPARE(action, MainMenuBar::instance().lookup(name));
    QVERIFY(action->isVisible());
    QCOMPARE(action->isSeparator(), caption.isEmpty());
    if (!caption.isEmpty())
        QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    // Comparing two truth values checks both directions: FileQuit must have the role, and any
    // other item must not. For FileClose it is false against false, which passes.
    QCOMPARE(action->menuRole() == QAction::QuitRole, name == u"FileQuit"_s);
    // On macOS Qt moves About into the application menu.
    QCOMPARE(action->menuRole() == QAction::AboutRole, name == u"HelpAbout"_s);
}

void TestApp::applicationHasItsIcon()
{
    QVERIFY(!QApplication::windowIcon().isNull());
}

void TestApp::withoutWindowOnlyOpenFolderAndQuitAreEnabled()
{
    QVERIFY(openWindows().isEmpty());
    // The enabled states are worked out on refresh; what the items show before it may stem from
    // windows that an earlier test had open.
    MainMenuBar::instance().handling().refresh();
    QVERIFY(app().FileOpenFolder()->isEnabled());
    QVERIFY(item("FileQuit")->isEnabled());
    // The name is passed as the message, because a bare failure inside the loop would not tell
    // which item was enabled.
    for (const char* name : {"FileClose", "EditUndo", "EditCut", "EditCopy", "EditPaste",
                             "EditClear", "EditSelectAll"})
        QVERIFY2(!item(name)->isEnabled(), name);
}

void TestApp::startWithoutDocumentShowsTheChooser()
{
    // The spy must exist before the call, as the signal is expected by the time
    // OpenStartUpDocuments returns.
    QSignalSpy idle(&app(), &App::becameIdle);
    // Nothing answers: the user cancels.
    app().OpenStartUpDocuments({});
    QCOMPARE(m_dialogs.chooserRequests.size(), 1);
    const FolderChooserRequest& chooser = m_dialogs.chooserRequests.constFirst();
    QCOMPARE(chooser.title, u"Select Folder"_s);
    QCOMPARE(chooser.prompt, u"Select folder with files exported from Lessonbay."_s);
    QCOMPARE(chooser.actionButtonCaption, u"Select"_s);
    QCOMPARE(chooser.initialDirectory, m_documents);
    QVERIFY(openWindows().isEmpty());
    QVERIFY(m_dialogs.messages.isEmpty());
    // Where no menu bar stays without windows, this is when the application ends.
    QCOMPARE(idle.size(), 1);
    QVERIFY(app().nothingOpen());
    MainMenuBar::instance().handling().refresh();
    QVERIFY(app().FileOpenFolder()->isEnabled());
}

void TestApp::startUpOpensOnceRunningWithoutActivation_data()
{
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("no folder: the chooser") << false;
    QTest::newRow("a folder: its window") << true;
}

// Started from Terminal or with open -g, a macOS application may never become active; the start-up
// does not wait for it for ever.
void TestApp::startUpOpensOnceRunningWithoutActivation()
{
    QFETCH(bool, withFolder);
    TreeFixture tree;
    app().OpenStartUpDocumentsOnceRunning(withFolder ? QStringList{tree.root()} : QStringList{});
    // The opening comes later from the event loop, hence the retrying comparison. Chooser requests
    // and windows are added up so that one condition serves both rows: 1 + 0 without a folder, 0 +
    // 1 with one. The next line tells which of them it was.
    QTRY_COMPARE(m_dialogs.chooserRequests.size() + openWindows().size(), 1);
    QCOMPARE(openWindows().size(), withFolder ? 1 : 0);
}

void TestApp::chosenFolderOpensInAWindow()
{
    TreeFixture tree;
    // The bytes C2 AF are U+00AF, the macron, in UTF-8. Renaming a file of this name gives
    // "køkken.doc" in undoFollowsTheActiveWindow; here it supplies the single row expected in the
    // list.
    tree.makeFile("k\xC2\xAF"
                  "kken.doc");
    m_dialogs.chooserAnswers = {tree.root()};
    QSignalSpy idle(&app(), &App::becameIdle);
    app().OpenStartUpDocuments({});
    QCOMPARE(openFolders(), QStringList{tree.root()});
    wFolderToBeCorrectedWindow* window = openWindows().constFirst();
    QCOMPARE(window->windowTitle(), QFileInfo(tree.root()).fileName());
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 1);
    // A window opened, so the application never ran out of things to do, although a chooser was
    // shown on the way.
    QCOMPARE(idle.size(), 0);
    QVERIFY(!app().nothingOpen());
}

void TestApp::handedOverFoldersOpenAWindowEach_data()
{
    QTest::addColumn<bool>("sameFolderTwice");
    QTest::newRow("two folders") << false;
    QTest::newRow("one folder twice") << true;
}

void TestApp::handedOverFoldersOpenAWindowEach()
{
    QFETCH(bool, sameFolderTwice);
    TreeFixture first;
    TreeFixture second;
    const QStringList folders{first.root(), sameFolderTwice ? first.root() : second.root()};
    app().OpenStartUpDocuments(folders);
    QVERIFY(m_dialogs.chooserRequests.isEmpty());
    QStringList expected = folders;
    // The fixtures' paths come in no particular order, so the expected list is sorted before
    // comparing. A folder given twice stays in it twice.
    expected.sort();
    QCOMPARE(openFolders(), expected);
    const QList<wFolderToBeCorrectedWindow*> windows = openWindows();
    // Compares addresses, not contents: two windows on the same folder must each have a state of
    // their own.
    QVERIFY(&windows[0]->state() != &windows[1]->state());
}

void TestApp::fileOpenEventOpensAWindow()
{
    TreeFixture tree;
    QFileOpenEvent event(tree.root());
    // Sent straight to App, the way macOS has folders opened from outside arrive. Delivery is
    // synchronous, so the window can be checked at once.
    QCoreApplication::sendEvent(&app(), &event);
    QCOMPARE(openFolders(), QStringList{tree.root()});
    // A folder came, so the start-up asks for none.
    app().OpenStartUpDocuments({});
    QVERIFY(m_dialogs.chooserRequests.isEmpty());
}

void TestApp::openFolderWhileWindowsAreOpenAddsOne()
{
    TreeFixture first;
    TreeFixture elsewhere;
    TreeFixture second;
    first.makeFile("k\xC2\xAF"
                   "kken.doc");
    app().OpenStartUpDocuments({first.root()});
    wFolderToBeCorrectedWindow* window = openWindows().constFirst();
    // A key click only finds its shortcut in an active window, and activation is asynchronous, so
    // the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The answers are used up one per chooser: the first request gets elsewhere, the second gets
    // second.
    m_dialogs.chooserAnswers = {elsewhere.root(), second.root()};
    MainMenuBar::instance().handling().refresh();
    QVERIFY(app().FileOpenFolder()->isEnabled());
#if defined(Q_OS_MACOS)
    // The shared menu bar of macOS has no working shortcuts under the offscreen platform.
    item("FileOpenFolder")->trigger();
#else
    // Through its shortcut, as the user would: the one key click of the menus' tests.
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
#endif
    QCOMPARE(m_dialogs.chooserRequests.size(), 1);
    QCOMPARE(openWindows().size(), 2);

    app().FileOpenFolder()->trigger();
    QCOMPARE(m_dialogs.chooserRequests.size(), 2);
    // The chooser starts in Documents every time, whatever was chosen before.
    QCOMPARE(m_dialogs.chooserRequests[1].initialDirectory, m_documents);
    QStringList expected{first.root(), elsewhere.root(), second.root()};
    expected.sort();
    QCOMPARE(openFolders(), expected);
    // Opening further folders leaves the first window with its own single file.
    QCOMPARE(window->ListOfFiles()->model()->rowCount(), 1);
}

void TestApp::failedFolderGivesAMessageAndNoWindow_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QByteArray>("what");
    // Three roads with two kinds of bad path make six rows, tagged for instance "menu, gone".
    for (const char* road : {"handed over", "chosen", "menu"}) {
        QTest::addRow("%s, a file", road) << QString::fromLatin1(road) << QByteArray("notes.txt");
        QTest::addRow("%s, gone", road) << QString::fromLatin1(road) << QByteArray("gone");
    }
}

void TestApp::failedFolderGivesAMessageAndNoWindow()
{
    QFETCH(QString, road);
    QFETCH(QByteArray, what);
    TreeFixture tree;
    tree.makeFile("notes.txt");
    TreeFixture other;
    // For "gone" nothing was created at this path; for "notes.txt" there is a file where a folder
    // is wanted.
    const QString path = tree.path(what);

    // Stays null on the first two roads, where no window is expected. On the menu road it points
    // to the window opened beforehand, so below it also selects the expected count, 0 or 1.
    QPointer<wFolderToBeCorrectedWindow> untouched;
    if (road == u"handed over"_s) {
        app().OpenStartUpDocuments({path});
    } else if (road == u"chosen"_s) {
        m_dialogs.chooserAnswers = {path};
        app().OpenStartUpDocuments({});
    } else {
        app().OpenStartUpDocuments({other.root()});
        untouched = openWindows().constFirst();
        m_dialogs.chooserAnswers = {path};
        app().FileOpenFolder()->trigger();
    }

    QCOMPARE(m_dialogs.messages.size(), 1);
    const MessageRequest& message = m_dialogs.messages.constFirst().request;
    QCOMPARE(message.icon, MessageRequest::Icon::Stop);
    // What is there instead, with the path in full, the same way for a file and for nothing.
    QCOMPARE(message.message, what == "gone" ? u"There is no folder at \u201C%1\u201D."_s.arg(path)
                                             : u"\u201C%1\u201D is not a folder."_s.arg(path));
    QVERIFY2(message.explanation.isEmpty(), qPrintable(message.explanation));
    QCOMPARE(message.actionButtonCaption, u"OK"_s);
    QCOMPARE(openWindows().size(), untouched ? 1 : 0);
    // No hidden window is left behind.
    const QWidgetList all = QApplication::topLevelWidgets();
    // The top-level widgets include hidden ones, which a check of the open windows alone might
    // miss. The predicate's cast yields null, counted as false, for any other kind of widget.
    QCOMPARE(std::count_if(all.cbegin(), all.cend(),
                           [](const QWidget* widget) {
                               return qobject_cast<const wFolderToBeCorrectedWindow*>(widget);
                           }),
             untouched ? 1 : 0);
}

void TestApp::droppedFoldersOpenAWindowEach()
{
    TreeFixture tree;
    tree.makeFolder("Week 1");
    tree.makeFolder("Week 2");
    app().OpenStartUpDocuments({tree.root()});
    wFolderToBeCorrectedWindow* window = openWindows().constFirst();

    // Both events keep only a pointer to this object, so it has to outlive them.
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(tree.path("Week 1")), QUrl::fromLocalFile(tree.path("Week 2"))});
    QSignalSpy dropped(window, &wFolderToBeCorrectedWindow::foldersDropped);
    // A real drag enters a widget before it drops there, and the test keeps that order.
    QDragEnterEvent enter(QPoint(50, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(50, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    QCOMPARE(dropped.size(), 1);
    // One signal carries both folders, but their windows may follow later from the event loop, so
    // this waits until the first window and the two new ones make 3.
    QTRY_COMPARE(openWindows().size(), 3);
    // No sorting is needed: the root is a prefix of the other two paths and so comes first, and
    // "Week 1" precedes "Week 2".
    QCOMPARE(openFolders(), (QStringList{tree.root(), tree.path("Week 1"), tree.path("Week 2")}));
}

void TestApp::lastWindowClosedLeavesNothingOpen()
{
    TreeFixture first;
    TreeFixture second;
    app().OpenStartUpDocuments({first.root(), second.root()});
    QSignalSpy idle(&app(), &App::becameIdle);
    // A closed window is deleted from the event loop. The guarded pointers turn null at that
    // moment, which the retrying checks wait for.
    QList<QPointer<wFolderToBeCorrectedWindow>> windows;
    for (wFolderToBeCorrectedWindow* window : openWindows())
        windows.push_back(window);

    windows[0]->close();
    QTRY_VERIFY(windows[0].isNull());
    // The second window is still open, so closing the first must not report the application as
    // idle.
    QCOMPARE(idle.size(), 0);
    windows[1]->close();
    QTRY_VERIFY(windows[1].isNull());
    QCOMPARE(idle.size(), 1);

    // While the chooser is up nothing is idle, even with no window.
    m_dialogs.whileChooserShown = [this] { QVERIFY(!app().nothingOpen()); };
    app().NewDocument();
    // No answer was prepared, so the chooser was cancelled and no window came of it.
    QVERIFY(app().nothingOpen());
}

void TestApp::errorOfAnEventHandlerIsShownAndTheApplicationGoesOn()
{
    TreeFixture tree;
    app().OpenStartUpDocuments({tree.root()});
    FailingReceiver receiver;
    QEvent failing(QEvent::User);
    // The event lives on the stack, which suits sendEvent, as it does not take ownership the way
    // postEvent does. Reaching the next line already shows that the exception was caught on the
    // way.
    QCoreApplication::sendEvent(&receiver, &failing);
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages[0].request.message, u"Something went wrong."_s);
    QVERIFY(m_dialogs.messages[0].request.explanation.contains(u"/exports/Week 1"_s));
    QVERIFY(m_dialogs.messages[0].request.explanation.contains(u"Input/output error"_s));
    QCOMPARE(openWindows().size(), 1);
}

// Each window takes back its own last rename run; the menu item tells whether the active one has
// one.
void TestApp::undoFollowsTheActiveWindow()
{
    TreeFixture renamed;
    renamed.makeFile("k\xC2\xAF"
                     "kken.doc");
    TreeFixture untouched;
    untouched.makeFile("Caf\xC3\x88.doc");
    app().OpenStartUpDocuments({renamed.root()});
    // value(0) gives null for an empty list, which the check below reports, where operator[] would
    // be invalid.
    QPointer<wFolderToBeCorrectedWindow> first = openWindows().value(0);
    QVERIFY(first);
    // click() runs the connected handler before it returns, so the renamed file can be looked for
    // immediately.
    first->RenameButton()->click();
    QVERIFY(renamed.exists("k\xC3\xB8kken.doc"));
    app().OpenStartUpDocuments({untouched.root()});
    QPointer<wFolderToBeCorrectedWindow> second;
    // The order of openWindows() is not relied upon; the new window is whichever one is not the
    // first.
    for (wFolderToBeCorrectedWindow* window : openWindows()) {
        if (window != first)
            second = window;
    }
    QVERIFY(second);

    MenuHandling& menus = MainMenuBar::instance().handling();
    QAction* undo = item("EditUndo");
    second->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(second));
    // Refreshed only once the window is really active, since the Undo item's caption and state
    // depend on the active window. The second window has renamed nothing, so the item is plain and
    // disabled although the first has a run to take back.
    menus.refresh();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), u"&Undo"_s);

    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first));
    menus.refresh();
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), u"&Undo Rename"_s);

    // Closing the window forgets what it could take back.
    first->close();
    QTRY_VERIFY(first.isNull());
    second->close();
    QTRY_VERIFY(second.isNull());
    menus.refresh();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), u"&Undo"_s);
    // Closing the window drops the chance to undo but not the rename itself: the file keeps its
    // corrected name on disk.
    QVERIFY(renamed.exists("k\xC3\xB8kken.doc"));
}

NM_APP_TEST_MAIN(TestApp)
#include "tst_app.moc"
