// SPDX-License-Identifier: GPL-3.0-or-later
// The export's zip handed to the application: unpacked beside itself, then opened in a window.
#include "shell/app.h"
#include "shell/export_opening.h"
#include "shell/folder_to_be_corrected_window.h"
#include "shell/main_menu_bar.h"

#include "support/app_test_main.h"
#include "support/fake_dialogs.h"
#include "support/open_windows.h"
#include "support/zip_fixture.h"

#include <QDir>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

// Hands a zip of an export to the application and checks what comes of it: the windows opened, the
// messages told and the files left on disk. Each test builds Export.zip in m_dir, sends it through
// App or straight to unpackExportZip, and reads the outcome from openWindows, m_dialogs and the
// folder unpacked() names. The tests share these paths and the one App, so init gives fresh
// dialogs and cleanup takes away windows and the unpacked folder before the next test or data row.
class TestOpenExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app().Start(false); }
    void init();
    void cleanup();

    void zipOpensItsUnpackedFolder_data();
    void zipOpensItsUnpackedFolder();
    void leftOutEntriesAreToldInAMessage();
    void damagedZipGivesAMessageAndNoWindow();
    void cancelInTheProgressRemovesWhatWasUnpacked();

private:
    // The sample export as Lessonbay sends it: Windows-1252 names, made on Windows.
    QString makeExportZip(const QByteArray& extraEntry = {})
    {
        // Links in the temporary path are resolved, since the tests compare this path as text with
        // those of the open folders.
        const QString zip = QFileInfo(m_dir.path()).canonicalFilePath() + u"/Export.zip"_s;
        {
            // The inner block ends the fixture's life before markMadeOnWindows takes up the same
            // file.
            ZipFixture fixture(QFile::encodeName(zip));
            // The literal is split because a hex escape takes in every hex digit after it:
            // unsplit, the "d" of "d.pdf" would belong to \xf8. The same holds for \xdf before
            // "e.pptx".
            fixture.addFile("\xc5rsplan/Sm\xf8rrebr\xf8"
                            "d.pdf",
                            "pdf");
            fixture.addFolder("\xc5rsplan/images/");
            fixture.addFolder("Tysk/images/");
            fixture.addFile("Tysk/Stra\xdf"
                            "e.pptx",
                            "pptx");
            if (!extraEntry.isEmpty())
                fixture.addFile(extraEntry, "extra");
        }
        ZipFixture::markMadeOnWindows(QFile::encodeName(zip));
        return zip;
    }
    QString unpacked() const { return QFileInfo(m_dir.path()).canonicalFilePath() + u"/Export"_s; }
    App& app() { return App::instance(); }

    QTemporaryDir m_dir;
    FakeDialogs m_dialogs;
};

void TestOpenExport::init()
{
    QVERIFY(m_dir.isValid());
    m_dialogs = FakeDialogs();
    app().setDialogs(&m_dialogs);
}

void TestOpenExport::cleanup()
{
    qDeleteAll(openWindows());
    // Outside an event loop, objects given to deleteLater stay alive until their DeferredDelete
    // events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app().setDialogs(nullptr);
    QDir(unpacked()).removeRecursively();
}

void TestOpenExport::zipOpensItsUnpackedFolder_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("command line") << u"command line"_s;
    QTest::newRow("File > Open Export") << u"menu"_s;
    QTest::newRow("dropped on a window") << u"drop"_s;
}

void TestOpenExport::zipOpensItsUnpackedFolder()
{
    QFETCH(QString, road);
    const QString zip = makeExportZip();
    // An empty folder that gives the drop road a window to drop on.
    QTemporaryDir other;
    if (road == u"command line") {
        app().OpenStartUpDocuments({zip});
    } else if (road == u"menu") {
        m_dialogs.openAnswers = {zip};
        QAction* openExport = MainMenuBar::instance().lookup(u"FileOpenExport"_s);
        // trigger() does nothing on a disabled action, so the state is refreshed and checked
        // first.
        MainMenuBar::instance().handling().refresh();
        QVERIFY(openExport->isEnabled());
        openExport->trigger();
        QCOMPARE(m_dialogs.openRequests.size(), 1);
        QVERIFY(m_dialogs.openRequests.front().filter.contains(u"*.zip"_s));
    } else {
        app().OpenStartUpDocuments({other.path()});
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(zip)});
        wFolderToBeCorrectedWindow* window = openWindows().constFirst();
        // The events are sent straight to the window, without a real drag; data stays on the stack
        // until both are handled.
        QDragEnterEvent enter(QPoint(50, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
    }
    // Waits with the event loop running, as the window may come only after the road's call has
    // returned.
    QTRY_VERIFY2(openFolders().contains(unpacked()), qPrintable(openFolders().join(u", "_s)));
    QVERIFY(m_dialogs.messages.isEmpty());
    QVERIFY(QFileInfo::exists(unpacked() + u"/Årsplan/Smørrebrød.pdf"_s));
    QVERIFY(QFileInfo::exists(unpacked() + u"/Tysk/Straße.pptx"_s));
    for (const wFolderToBeCorrectedWindow* window : openWindows()) {
        // The drop road also has the window of the other folder, which is passed over. The two
        // empty folders are Årsplan/images and Tysk/images.
        if (window->state().Folder->path() == unpacked())
            QCOMPARE(window->state().EmptyImagesFolders.size(), 2);
    }
}

void TestOpenExport::leftOutEntriesAreToldInAMessage()
{
    const QString zip = makeExportZip("..\\..\\outside.txt");
    app().OpenStartUpDocuments({zip});
    // The entry left out does not stop the rest: the folder still opens.
    QCOMPARE(openWindows().size(), 1);
    QCOMPARE(m_dialogs.messages.size(), 1);
    const MessageRequest& message = m_dialogs.messages.front().request;
    QCOMPARE(message.message, u"Some entries of “Export.zip” were left out."_s);
    // The entries of one reason are told together, each with its reason in the details.
    QCOMPARE(message.explanation, u"1 item: Its path leads out of the folder (\u201C..\u201D)."_s);
    QVERIFY2(message.details.startsWith(u"../../outside.txt: "_s), qPrintable(message.details));
}

void TestOpenExport::damagedZipGivesAMessageAndNoWindow()
{
    const QString zip = makeExportZip();
    const QByteArray whole = ZipFixture::read(QFile::encodeName(zip));
    // A zip keeps its central directory at the end, so cutting off the second half takes away the
    // list of entries.
    ZipFixture::write(QFile::encodeName(zip), whole.first(whole.size() / 2));
    app().OpenStartUpDocuments({zip});
    QVERIFY(openWindows().isEmpty());
    QCOMPARE(m_dialogs.messages.size(), 1);
    QCOMPARE(m_dialogs.messages.front().request.message,
             u"The zip “Export.zip” could not be unpacked."_s);
    QVERIFY(!QFileInfo::exists(unpacked()));
}

void TestOpenExport::cancelInTheProgressRemovesWhatWasUnpacked()
{
    const QString zip = makeExportZip();
    bool cancelled = false;
    // Set before the call below, which blocks: the timer fires when the unpacking lets events
    // through.
    QTimer::singleShot(0, this, [&] {
        QProgressDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == u"ProgressDialog"_s && widget->isVisible())
                dialog = qobject_cast<QProgressDialog*>(widget);
        }
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), u"Unpacking “Export.zip”…"_s);
        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel);
        cancel->click();
        // A failed QVERIFY leaves only the lambda, so this flag tells the test that the click was
        // reached.
        cancelled = true;
    });
    // Every piece of work has lasted long: the progress dialog comes at once.
    const auto unpacked = unpackExportZip(zip, m_dialogs, nullptr, [] { return qint64(1000); });
    QVERIFY(cancelled);
    // A cancel gives no result and, unlike a damaged zip, no message.
    QVERIFY(!unpacked);
    QVERIFY(m_dialogs.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(this->unpacked()));
}

NM_APP_TEST_MAIN(TestOpenExport)
#include "tst_open_export.moc"
