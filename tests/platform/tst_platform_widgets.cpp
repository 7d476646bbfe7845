// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/file_system_error.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/edge_locked_layout.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/progress_reporter.h"
#include "platform/widgets/shortcut_text.h"
#include "platform/widgets/unhandled_errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>
#include <limits>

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
    void progressBarFillsOnlyWhenTheTotalIsKnown_data();
    void progressBarFillsOnlyWhenTheTotalIsKnown();
    void longNamesAreShortenedInTheMiddle_data();
    void longNamesAreShortenedInTheMiddle();
    void messageStaysWithinTwoThirdsOfTheScreen();
    void rightLockedControlGrowsLeftToItsNaturalWidth_data();
    void rightLockedControlGrowsLeftToItsNaturalWidth();
    void elidedLabelShowsTheFullTextInItsTooltip();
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

void TestPlatformWidgets::progressBarFillsOnlyWhenTheTotalIsKnown_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("a scan: busy") << qint64(0) << 0 << -1;
    QTest::newRow("a run of 41,613 items") << qint64(41613) << 41613 << 13631;
    // A bar counts in int; a larger total is shown in proportion.
    QTest::newRow("beyond an int") << qint64(4) * std::numeric_limits<int>::max()
                                   << std::numeric_limits<int>::max() - 1 << int(13631 / 4);
}

void TestPlatformWidgets::progressBarFillsOnlyWhenTheTotalIsKnown()
{
    QFETCH(qint64, total);
    QFETCH(int, maximum);
    QFETCH(int, value);
    ProgressReporter progress(
        nullptr, [](qint64 done) { return QString::number(done); }, 0, [] { return qint64(1); });
    progress.setTotal(total);
    progress.step(13631);
    auto* bar = progress.dialog()->findChild<QProgressBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QVERIFY(std::abs(bar->maximum() - maximum) <= 1);
    if (total > 0)
        QVERIFY(std::abs(bar->value() - value) <= 1);
}

void TestPlatformWidgets::longNamesAreShortenedInTheMiddle_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short names, few lines") << 20 << 3 << false;
    QTest::newRow("a 250-character name") << 250 << 1 << true;
    QTest::newRow("more lines than fit") << 20 << 40 << true;
}

void TestPlatformWidgets::longNamesAreShortenedInTheMiddle()
{
    QFETCH(int, nameLength);
    QFETCH(int, lines);
    QFETCH(bool, shortened);
    const QString name = u"Uge 1 "_s + QString(nameLength - 15, u'x') + u" end.docx"_s;
    QStringList explanation;
    for (int i = 0; i < lines; ++i)
        explanation.push_back(name + u": Another item in its folder already has the new name."_s);
    MessageRequest request;
    request.message = u"Not every item could be renamed."_s;
    request.explanation = explanation.join(u'\n');

    const QFontMetrics metrics(QApplication::font());
    const int width = 100 * metrics.averageCharWidth();
    const FittedTexts fitted = fitMessageTexts(request, metrics, width, 10);
    const QStringList shownLines = fitted.explanation.split(u'\n');
    QVERIFY(shownLines.size() <= 10);
    for (const QString& line : shownLines)
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
    QCOMPARE(fitted.message, request.message);
    if (shortened) {
        // The middle goes; the start and the end of the line stay readable.
        if (nameLength > 100) {
            QVERIFY(shownLines[0].startsWith(u"Uge 1 "_s));
            QVERIFY(shownLines[0].contains(u'\u2026'));
            QVERIFY(shownLines[0].endsWith(u"new name."_s));
        }
        // The whole story is in the details.
        QVERIFY(fitted.details.contains(request.explanation));
    } else {
        QCOMPARE(fitted.explanation, request.explanation);
        QVERIFY(fitted.details.isEmpty());
    }
}

void TestPlatformWidgets::messageStaysWithinTwoThirdsOfTheScreen()
{
    const QString name = QString(250, u'\u00F8');
    MessageRequest request;
    request.message = u"\u201C/exports/"_s + name + u"\u201D is not a folder."_s;
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines.push_back(
            u"%1 %2: Another item in its folder already has the new name."_s.arg(i).arg(name));
    request.explanation = lines.join(u'\n');
    request.actionButtonCaption = u"OK"_s;
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();

    bool inspected = false;
    whenModal<QMessageBox>([&](QMessageBox& box) {
        inspected = true;
        QVERIFY2(box.width() <= screen.width() * 2 / 3,
                 qPrintable(u"%1 of %2"_s.arg(box.width()).arg(screen.width())));
        QVERIFY2(box.height() <= screen.height() * 2 / 3,
                 qPrintable(u"%1 of %2"_s.arg(box.height()).arg(screen.height())));
        QVERIFY(box.detailedText().contains(lines.last()));
        QVERIFY(box.text().contains(u'\u2026'));
        box.findChild<QPushButton*>(u"ActionButton"_s)->click();
    });
    SystemDialogs dialogs;
    dialogs.showMessage(nullptr, request);
    QVERIFY(inspected);
}

void TestPlatformWidgets::rightLockedControlGrowsLeftToItsNaturalWidth_data()
{
    using Edge = EdgeLockedLayout::Edge;
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("natural");
    QTest::addColumn<QRect>("expected");
    const int right = int(Edge::Right | Edge::Bottom);
    QTest::newRow("narrower than designed: 80") << right << 60 << QRect(500, 324, 80, 20);
    QTest::newRow("\"Umbenennen\": grows to the left") << right << 96 << QRect(484, 324, 96, 20);
    QTest::newRow("locked left: grows to the right")
        << int(Edge::Left | Edge::Top) << 96 << QRect(500, 324, 96, 20);
}

void TestPlatformWidgets::rightLockedControlGrowsLeftToItsNaturalWidth()
{
    QFETCH(int, edges);
    QFETCH(int, natural);
    QFETCH(QRect, expected);
    const QSize design(600, 476);
    const auto locked = EdgeLockedLayout::Edges::fromInt(edges);
    QCOMPARE(EdgeLockedLayout::place({500, 324, 80, 20}, locked, design, design, natural),
             expected);
    // The same in a larger area: it keeps its distance to the edge it is locked to.
    const QRect larger =
        EdgeLockedLayout::place({500, 324, 80, 20}, locked, design, QSize(900, 600), natural);
    QCOMPARE(larger.width(), expected.width());

    // A real button with a caption longer than 80 pixels, and a line kept short of it.
    QWidget area;
    auto* layout = new EdgeLockedLayout(design, &area);
    auto* button = new QPushButton(u"Alle markierten Objekte umbenennen"_s);
    auto* line = new QLabel(u"13 items renamed."_s);
    layout->addWidget(button, {500, 324, 80, 20}, locked, EdgeLockedLayout::Sizing::AtLeastNatural);
    layout->addWidget(line, {20, 324, 470, 20}, EdgeLockedLayout::Edge::Left);
    layout->keepLeftOf(line, button, 10);
    area.resize(design);
    layout->activate();
    QCOMPARE(button->width(), button->sizeHint().width());
    if (locked.testFlag(EdgeLockedLayout::Edge::Right)) {
        QCOMPARE(button->geometry().right(), 579);
        QCOMPARE(line->geometry().right(), button->geometry().left() - 11);
    }
}

void TestPlatformWidgets::elidedLabelShowsTheFullTextInItsTooltip()
{
    ElidedLabel label;
    label.resize(120, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const QString full = u"13.631 Objekte umbenannt. Bearbeiten > Umbenennen widerrufen nimmt es "
                         u"zur\u00FCck."_s;
    label.setFullText(full);
    QVERIFY(label.text().endsWith(u'\u2026'));
    QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= 120);
    QCOMPARE(label.toolTip(), full);
    QCOMPARE(label.accessibleName(), full);
    label.setExtraToolTip(u"Not looked into:\nBackup"_s);
    QCOMPARE(label.toolTip(), full + u"\n\nNot looked into:\nBackup"_s);
    label.resize(2000, 20);
    QCOMPARE(label.text(), full);
    QCOMPARE(label.toolTip(), u"Not looked into:\nBackup"_s);
}

QTEST_MAIN(TestPlatformWidgets)
#include "tst_platform_widgets.moc"
