#include "platform/core/file_system_error.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/progress_reporter.h"
#include "platform/widgets/shortcut_text.h"
#include "platform/widgets/unhandled_errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Runs inspect on the modal dialog once it is up.
template <typename Dialog, typename Inspect> void whenModal(Inspect inspect)
{
    QTimer::singleShot(0, qApp, [inspect] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no modal dialog of the expected kind");
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        QPointer<Dialog> open = dialog;
        inspect(*dialog);
        // A failed check leaves the dialog up; the test is not to hang on it.
        if (open && open->isVisible())
            open->close();
    });
}

} // namespace

class TestPlatformWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortcutTexts_data();
    void shortcutTexts();
    void progressShowsOnlyWhenWorkLastsLong();
    void errorsAreDescribedWithWhatFailed();
    void guardedWorkReportsItsErrorAndGoesOn();
    void folderChooserShowsItsTextsAndReturnsTheFolder_data();
    void folderChooserShowsItsTextsAndReturnsTheFolder();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxIsModalToItsWindow();
    void cancellableProgressStopsWhenCancelled();
};

void TestPlatformWidgets::shortcutTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("expected");
    QTest::newRow("Cmd+O") << u"Cmd+O"_s << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Cmd+A") << u"Cmd+A"_s << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("Quit: Cmd- then Cmd+Q") << u"Cmd-Cmd+Q"_s << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Cmd-Q") << u"Cmd-Q"_s << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("lower case") << u"Cmd+w"_s << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("empty") << QString() << QKeySequence();
    QTest::newRow("no key") << u"Cmd+"_s << QKeySequence();
    QTest::newRow("not a key") << u"Cmd+Nothing"_s << QKeySequence();
}

void TestPlatformWidgets::shortcutTexts()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, expected);
    QCOMPARE(shortcutFromText(text), expected);
}

void TestPlatformWidgets::progressShowsOnlyWhenWorkLastsLong()
{
    qint64 now = 0;
    QPointer<QProgressDialog> shown;
    {
        ProgressReporter progress(
            nullptr, [](qint64 done) { return u"%1 items scanned"_s.arg(done); }, 500,
            [&now] { return now; });
        now = 499;
        progress.step(1024);
        QVERIFY(!progress.dialog());
        now = 500;
        progress.step(2048);
        shown = progress.dialog();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->labelText(), u"2048 items scanned"_s);
        progress.step(3072);
        QCOMPARE(shown->labelText(), u"3072 items scanned"_s);
    }
    // The dialog goes with the work.
    QVERIFY(shown.isNull());
}

void TestPlatformWidgets::errorsAreDescribedWithWhatFailed()
{
    try {
        try {
            throw FileSystemError(u"/exports/Week 1"_s, u"Permission denied"_s);
        } catch (...) {
            std::throw_with_nested(OperationFailed(u"The folder could not be opened."_s));
        }
    } catch (...) {
        const ErrorReport report = describeError(std::current_exception());
        QCOMPARE(report.heading, u"The folder could not be opened."_s);
        QVERIFY(report.detail.contains(u"/exports/Week 1"_s));
        QVERIFY(report.detail.contains(u"Permission denied"_s));
    }
    const ErrorReport plain = describeError(std::make_exception_ptr(std::runtime_error("broken")));
    QVERIFY(plain.heading.isEmpty());
    QCOMPARE(plain.detail, u"broken"_s);
    const ErrorReport unknown = describeError(std::make_exception_ptr(42));
    QVERIFY(unknown.heading.isEmpty() && unknown.detail.isEmpty());
}

void TestPlatformWidgets::guardedWorkReportsItsErrorAndGoesOn()
{
    QList<ErrorReport> reports;
    setUnhandledErrorReporter(
        [&reports](QWidget*, const ErrorReport& report) { reports.push_back(report); });
    QVERIFY(runGuarded(nullptr, [] {}));
    QVERIFY(reports.isEmpty());
    QVERIFY(!runGuarded(nullptr, [] { throw FileSystemError(u"/x"_s, u"No such file"_s); }));
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].detail.contains(u"No such file"_s));
    // A reporter that fails itself takes nothing down either.
    setUnhandledErrorReporter([](QWidget*, const ErrorReport&) { throw std::bad_alloc(); });
    QVERIFY(!runGuarded(nullptr, [] { throw std::runtime_error("again"); }));
    setUnhandledErrorReporter({});
}

void TestPlatformWidgets::folderChooserShowsItsTextsAndReturnsTheFolder_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestPlatformWidgets::folderChooserShowsItsTextsAndReturnsTheFolder()
{
    QFETCH(bool, choose);
    QTemporaryDir documents;
    QVERIFY(QDir(documents.path()).mkdir(u"Export"_s));
    const QString chosen = documents.path() + u"/Export"_s;

    bool inspected = false;
    whenModal<QFileDialog>([&](QFileDialog& dialog) {
        inspected = true;
        QCOMPARE(dialog.windowTitle(), u"Select Folder"_s);
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(!dialog.parentWidget());
        QCOMPARE(dialog.fileMode(), QFileDialog::Directory);
        QCOMPARE(dialog.labelText(QFileDialog::Accept), u"Select"_s);
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(documents.path()).canonicalPath());
        auto* prompt = dialog.findChild<QLabel*>(u"FolderChooserPrompt"_s);
        QVERIFY(prompt && prompt->isVisible());
        QCOMPARE(prompt->text(), u"Select folder with files exported from Lessonbay."_s);
        if (choose) {
            dialog.setDirectory(chosen);
            QMetaObject::invokeMethod(&dialog, "accept");
        } else {
            dialog.reject();
        }
    });
    SystemDialogs dialogs;
    const std::optional<QString> answer = dialogs.chooseFolder(
        {u"Select Folder"_s, u"Select folder with files exported from Lessonbay."_s, u"Select"_s,
         documents.path()});
    QVERIFY(inspected);
    if (choose)
        QCOMPARE(QDir(answer.value_or(QString())).canonicalPath(), QDir(chosen).canonicalPath());
    else
        QVERIFY(!answer);
}

void TestPlatformWidgets::messageBoxButtons_data()
{
    QTest::addColumn<QString>("press"); // a button's object name, or "Escape"
    QTest::addColumn<MessageChoice>("expected");
    QTest::newRow("Escape chooses the cancelling action button")
        << u"Escape"_s << MessageChoice::Action;
    QTest::newRow("action button") << u"ActionButton"_s << MessageChoice::Action;
    QTest::newRow("alternate button") << u"AlternateButton"_s << MessageChoice::Alternate;
}

void TestPlatformWidgets::messageBoxButtons()
{
    QFETCH(QString, press);
    QFETCH(MessageChoice, expected);
    MessageRequest request;
    request.icon = MessageRequest::Icon::Caution;
    request.message = u"Rename?"_s;
    // Names in a message are text, never markup.
    request.explanation = u"<b>Week 1</b>\nIt looks as if the file names are already corrected."_s;
    request.actionButtonCaption = u"Cancel"_s;
    request.actionButtonCancels = true;
    request.alternateButtonCaption = u"Rename"_s;

    bool inspected = false;
    whenModal<QMessageBox>([&](QMessageBox& box) {
        inspected = true;
        QCOMPARE(box.text(), request.message);
        auto* explanation = box.findChild<QLabel*>(u"qt_msgbox_informativelabel"_s);
        QVERIFY(explanation);
        QTextDocument shown;
        shown.setHtml(explanation->text());
        QCOMPARE(shown.toPlainText(), request.explanation);
        QCOMPARE(box.icon(), QMessageBox::Warning);
        QCOMPARE(box.buttons().size(), 2);
        auto* action = box.findChild<QPushButton*>(u"ActionButton"_s);
        QVERIFY(action);
        QCOMPARE(action->text(), u"Cancel"_s);
        QCOMPARE(box.defaultButton(), action);
        QCOMPARE(box.findChild<QPushButton*>(u"AlternateButton"_s)->text(), u"Rename"_s);
        if (press == u"Escape"_s)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.findChild<QPushButton*>(press)->click();
    });
    SystemDialogs dialogs;
    QCOMPARE(dialogs.showMessage(nullptr, request), expected);
    QVERIFY(inspected);
}

void TestPlatformWidgets::messageBoxIsModalToItsWindow()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageRequest request;
    request.message = u"Rename?"_s;
    request.actionButtonCaption = u"Cancel"_s;
    request.actionButtonCancels = true;
    request.alternateButtonCaption = u"Rename"_s;

    bool inspected = false;
    whenModal<QMessageBox>([&](QMessageBox& box) {
        inspected = true;
        // Modal to the window alone: a sheet on macOS.
        QCOMPARE(box.windowModality(), Qt::WindowModal);
        QCOMPARE(box.parentWidget(), &window);
        QCOMPARE(box.windowTitle(), QString());
        // Return chooses the button that cancels.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    SystemDialogs dialogs;
    QCOMPARE(dialogs.showMessage(&window, request), MessageChoice::Action);
    QVERIFY(inspected);
}

void TestPlatformWidgets::cancellableProgressStopsWhenCancelled()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qint64 now = 0;
    ProgressReporter progress(
        &window, [](qint64 done) { return QString::number(done); }, 500, [&now] { return now; });
    progress.allowCancel(u"Cancel"_s);
    QVERIFY(progress.step(1));
    QVERIFY(!progress.dialog());

    now = 600;
    bool clicked = false;
    QTimer::singleShot(0, &window, [&] {
        QVERIFY(progress.dialog());
        // Nothing else takes input while the work goes on.
        QCOMPARE(progress.dialog()->windowModality(), Qt::ApplicationModal);
        auto* cancel = progress.dialog()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), u"Cancel"_s);
        cancel->click();
        clicked = true;
    });
    // The click is taken while the dialog lets events through; from then on the work is to stop.
    const bool goOn = progress.step(2);
    QVERIFY(clicked);
    QVERIFY(!goOn);
    QVERIFY(progress.cancelled());
    QVERIFY(!progress.step(3));
}

QTEST_MAIN(TestPlatformWidgets)
#include "tst_platform_widgets.moc"
