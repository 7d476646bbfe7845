// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app.h"
#include "shell/folder_to_be_corrected_window.h"
#include "shell/main_menu_bar.h"

#include "platform/core/interface_texts.h"
#include "platform/core/localized_string.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/row_list_view.h"
#include "support/app_test_main.h"
#include "support/fake_dialogs.h"
#include "support/tree_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Checks the interface texts at three stages: the Linguist catalogues on disk, the compiled ones
// embedded in the program, and the texts that windows, menus and dialogs show. This list is the
// measure for the catalogues: readCatalogue turns each into a hash by id, whose keys must equal
// the list exactly, so a new text has to be entered here and in all four languages. The order of
// the list does not matter, as it is sorted before comparing. The tests share one started App with
// fake dialogs; the rename warning alone goes through SystemDialogs, to measure the real box.
const QStringList expectedIds{
    u"App.kMenuFile"_s,
    u"App.kMenuFileOpenFolder"_s,
    u"App.kMenuFileClose"_s,
    u"App.kMenuFileQuit"_s,
    u"App.kMenuFileQuitShortcut"_s,
    u"App.kMenuEdit"_s,
    u"App.kMenuEditUndo"_s,
    u"App.kMenuEditCut"_s,
    u"App.kMenuEditCopy"_s,
    u"App.kMenuEditPaste"_s,
    u"App.kMenuEditClear"_s,
    u"App.kMenuEditSelectAll"_s,
    u"App.kDialogTitle"_s,
    u"App.kDialogPromptText"_s,
    u"App.kDialogSelectButtonCaption"_s,
    u"App.kWindowTitle"_s,
    u"App.kWindowRenameFilesHeading"_s,
    u"App.kWindowRenameFilesListHeading"_s,
    u"App.kWindowRenameCaption"_s,
    u"App.kWindowDeleteEmptyImagesFoldersHeading"_s,
    u"App.kWindowDeleteCaption"_s,
    u"App.kWindowEmptyImagesFolders"_s,
    u"App.kWindowEmptyImagesFolders0"_s,
    u"App.kWindowEmptyImagesFolders1"_s,
    u"App.kWindowRenameWarningHeading"_s,
    u"App.kWindowRenameWarningExplanation"_s,
    u"App.kWindowRenameWarningCancelButtonCaption"_s,
    u"App.kWindowRenameWarningRenameButtonCaption"_s,
    u"App.kCharactersTypicallyNeedingConversion"_s,
    u"NameMender.kScanProgress"_s,
    u"NameMender.kErrorHeading"_s,
    u"NameMender.kErrorFolderNotOpened"_s,
    u"NameMender.kMessageOkCaption"_s,
    u"NameMender.kRenameProgress"_s,
    u"NameMender.kDeletionProgress"_s,
    u"NameMender.kUndoProgress"_s,
    u"NameMender.kProgressCancelCaption"_s,
    u"NameMender.kRenameRefusedHeading"_s,
    u"NameMender.kDeletionRefusedHeading"_s,
    u"NameMender.kUndoRefusedHeading"_s,
    u"NameMender.kMoreItems"_s,
    u"NameMender.kErrorDeletionFailed"_s,
    u"NameMender.kMenuEditUndoRename"_s,
    u"NameMender.kMenuFileSaveUndoReport"_s,
    u"NameMender.kSaveUndoReportTitle"_s,
    u"NameMender.kSaveUndoReportFilter"_s,
    u"NameMender.kSaveUndoReportFailed"_s,
    u"NameMender.kMenuFileUndoFromReport"_s,
    u"NameMender.kUndoFromReportTitle"_s,
    u"NameMender.kUndoReportUnreadable"_s,
    u"NameMender.kRowLooksCorrectAlready"_s,
    u"Engine.kJudgementPartlyRepaired"_s,
    u"Engine.kJudgementSymbolForLetter"_s,
    u"Engine.kJudgementCaseBreak"_s,
    u"Engine.kJudgementOutsideExport"_s,
    u"Engine.kJudgementFits"_s,
    u"Engine.kJudgementUncertain"_s,
    u"Engine.kJudgementRawBytes"_s,
    u"NameMender.kErrorNotAFolder"_s,
    u"NameMender.kErrorNoFolderAt"_s,
    u"NameMender.kErrorPrivacyAdvice"_s,
    u"NameMender.kRowPartlyRepaired"_s,
    u"NameMender.kRowUncertain"_s,
    u"NameMender.kRowNameTaken"_s,
    u"NameMender.kRowTicked"_s,
    u"NameMender.kRowNotTicked"_s,
    u"NameMender.kStatusRenamed0"_s,
    u"NameMender.kStatusRenamed1"_s,
    u"NameMender.kStatusRenamed"_s,
    u"NameMender.kStatusDeleted0"_s,
    u"NameMender.kStatusDeleted1"_s,
    u"NameMender.kStatusDeleted"_s,
    u"NameMender.kStatusUndone0"_s,
    u"NameMender.kStatusUndone1"_s,
    u"NameMender.kStatusUndone"_s,
    u"NameMender.kStatusUndoLasts"_s,
    u"NameMender.kStatusStopped"_s,
    u"NameMender.kStatusNotEntered1"_s,
    u"NameMender.kStatusNotEntered"_s,
    u"NameMender.kStatusNotEnteredListHeading"_s,
    u"NameMender.kListFolderHeading"_s,
    u"NameMender.kShowLooksRight1"_s,
    u"NameMender.kShowLooksRight"_s,
    u"NameMender.kFilterPlaceholder"_s,
    u"NameMender.kRenameCount0"_s,
    u"NameMender.kRenameCountOne"_s,
    u"NameMender.kRenameCountAll"_s,
    u"NameMender.kRenameCountAllButOne"_s,
    u"NameMender.kRenameCount"_s,
    u"NameMender.kListEmptyNothingToRepair"_s,
    u"NameMender.kListEmptyAllLookRight"_s,
    u"NameMender.kListEmptyNoMatch"_s,
    u"NameMender.kRenameWarningFlaggedNames"_s,
    u"NameMender.kRenameWarningFolderRepaired"_s,
    u"NameMender.kRefusedGroup1"_s,
    u"NameMender.kRefusedGroup"_s,
    u"NameMender.kDeleteRemoves"_s,
    u"NameMender.kMenuHelp"_s,
    u"NameMender.kMenuHelpAbout"_s,
    u"NameMender.kAboutText"_s,
    u"NameMender.kStatusLineName"_s,
    u"Engine.kRefusedNameTaken"_s,
    u"Engine.kRefusedNoPermission"_s,
    u"Engine.kRefusedNameTooLong"_s,
    u"Engine.kRefusedRenamedSinceScan"_s,
    u"Engine.kRefusedChangedMeanwhile"_s,
    u"Engine.kRefusedInUse"_s,
    u"Engine.kRefusedCannotPromise"_s,
    u"Engine.kRefusedNotFoundAgain"_s,
    u"Engine.kRefusedCrossDevice"_s,
    u"Engine.kNotEnteredOtherFileSystem"_s,
    u"Engine.kNotEnteredNameNotText"_s,
    u"Engine.kNotEnteredLink"_s,
    u"Engine.kNotEnteredWentAway"_s,
    u"Engine.kRefusedNoLongerEmpty"_s,
    u"Engine.kRefusedNoPermissionToDelete"_s,
    u"Engine.kUndoRefusedGone"_s,
    u"Engine.kUndoRefusedRenamedSince"_s,
    u"Engine.kUndoRefusedNameTaken"_s,
    u"Engine.kUndoRefusedChangedSince"_s,
    u"Bundle.NSDocumentsFolderUsageDescription"_s,
    u"Bundle.NSDesktopFolderUsageDescription"_s,
    u"Bundle.NSDownloadsFolderUsageDescription"_s,
    u"Bundle.NSRemovableVolumesUsageDescription"_s,
    u"Bundle.NSNetworkVolumesUsageDescription"_s,
    u"Engine.kUnpackRefusedLeadsOutside"_s,
    u"Engine.kUnpackRefusedAbsolutePath"_s,
    u"Engine.kUnpackRefusedDriveLetter"_s,
    u"Engine.kUnpackRefusedNotText"_s,
    u"Engine.kUnpackRefusedLink"_s,
    u"Engine.kUnpackRefusedNotFileOrFolder"_s,
    u"Engine.kUnpackRefusedSameName"_s,
    u"Engine.kUnpackRefusedInsideFile"_s,
    u"Engine.kUnpackNotReadable"_s,
    u"Engine.kUnpackExpandsTooFar"_s,
    u"Engine.kUnpackNotEnoughSpace"_s,
    u"Engine.kUnpackCancelled"_s,
    u"NameMender.kMenuFileOpenExport"_s,
    u"NameMender.kOpenExportTitle"_s,
    u"NameMender.kOpenExportFilter"_s,
    u"NameMender.kUnpackProgress"_s,
    u"NameMender.kErrorZipNotUnpacked"_s,
    u"NameMender.kUnpackRefusedHeading"_s,
};

struct Message
{
    QString source;
    QString translation;
    // Stays false when a message has no translation element, so that such a message counts as
    // unfinished.
    bool finished = false;
};

// The messages of a Linguist file by id.
QHash<QString, Message> readCatalogue(const QString& path)
{
    QHash<QString, Message> messages;
    QFile file(path);
    // A file that cannot be opened gives an empty hash, which the comparison of ids then reports
    // as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString id;
    Message message;
    // atEnd() is also true after a parse error, so broken XML ends the loop too.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"message") {
            id = xml.attributes().value(u"id"_s).toString();
            // Starts each message empty; otherwise one without a translation would keep the text
            // of the message before it.
            message = Message();
        } else if (xml.isStartElement() && xml.name() == u"source") {
            // readElementText moves on to the closing tag of source, so the loop goes on with what
            // follows. A child element inside the text would be a parse error.
            message.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            // Linguist marks a translation that is not in use or not done with a type attribute,
            // such as "unfinished"; a finished one has none.
            message.finished = xml.attributes().value(u"type"_s).isEmpty();
            message.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Stored only at the closing tag, when both source and translation have been read. A
            // later message with the same id replaces the earlier one.
            messages.insert(id, message);
        }
    }
    // The messages read before the error are still returned; the warning names the place where the
    // reading stopped.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The letter after the "&" of a menu text.
QChar accessKey(const QString& text)
{
    const qsizetype at = text.indexOf(u'&');
    // In "Vælg &alle" the "&" is at 5, which gives "a". Lower case makes "&Fil" and "&fil" the
    // same key. Without an "&", or with one at the very end, the result is a null QChar, which
    // isLetter() turns down.
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void userLanguageComesFromTheSystemLocale();
    void windowMenusAndChooserShowTheUserLanguage();
    void missingIdFallsBackToEnglish();
    void cataloguesAreCompleteAndConsistent_data();
    void cataloguesAreCompleteAndConsistent();
    void renameWarningIsWholeInEveryLanguage_data();
    void renameWarningIsWholeInEveryLanguage();

private:
    FakeDialogs m_dialogs;
};

void TestTranslations::initTestCase()
{
    App::instance().Start(false);
    App::instance().setDialogs(&m_dialogs);
}

void TestTranslations::cleanup()
{
    QList<QPointer<QWidget>> windows;
    // The windows are gathered from a copy of the list and deleted afterwards, so that deleting
    // does not disturb the walk. A QPointer turns null if its window goes along with another one,
    // and deleting null does nothing. Windows that a test keeps on its stack are gone by the time
    // cleanup runs.
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        if (qobject_cast<wFolderToBeCorrectedWindow*>(widget))
            windows.push_back(widget);
    }
    qDeleteAll(windows);
}

void TestTranslations::userLanguageComesFromTheSystemLocale()
{
    // The test runs with LANG=da_DK.UTF-8 and nothing overriding it (on macOS, whose Qt ignores
    // LANG, with NAMEMENDER_LANGUAGE=da).
    QCOMPARE(QLocale().language(), QLocale::Danish);
}

void TestTranslations::windowMenusAndChooserShowTheUserLanguage()
{
    MainMenuBar& bar = MainMenuBar::instance();
    // Menus are taken by position: File first, Edit second. The "&" of the access key is part of
    // the title.
    QCOMPARE(bar.menus()[0]->title(), u"&Fil"_s);
    QCOMPARE(bar.menus()[1]->title(), u"&Rediger"_s);
    QCOMPARE(bar.lookup(u"FileOpenFolder"_s)->text(), u"&\u00C5bn mappe..."_s);
    QCOMPARE(bar.lookup(u"EditSelectAll"_s)->text(), u"V\u00E6lg &alle"_s);
    // Qt reads "Ctrl" as the Command key on macOS, so one expected value serves every platform.
    QCOMPARE(bar.lookup(u"FileQuit"_s)->shortcut(), QKeySequence(u"Ctrl+Q"_s));

    // A window that has been given no folder: it shows the general title and a count of 0. It is
    // never shown on screen, which matters for the search further down.
    wFolderToBeCorrectedWindow unscanned(m_dialogs);
    QCOMPARE(unscanned.windowTitle(), u"Mappe"_s);
    QCOMPARE(unscanned.EmptyImagesFoldersLabel()->text(), u"0 tomme \u00BBimages\u00AB-mapper"_s);

    TreeFixture tree;
    // One empty folder, so that the label below has to use the singular.
    tree.makeFolder("Uge 1/images");
    // The answer must be in place before NewDocument, which asks the chooser during the call.
    m_dialogs.chooserAnswers = {tree.root()};
    App::instance().NewDocument();
    QCOMPARE(m_dialogs.chooserRequests.size(), 1);
    QCOMPARE(m_dialogs.chooserRequests[0].title, u"V\u00E6lg mappe"_s);
    QCOMPARE(m_dialogs.chooserRequests[0].prompt,
             u"V\u00E6lg en mappe med filer eksporteret fra Lessonbay."_s);
    QCOMPARE(m_dialogs.chooserRequests[0].actionButtonCaption, u"V\u00E6lg"_s);

    wFolderToBeCorrectedWindow* window = nullptr;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        // The unscanned window is still alive and also among the top-level widgets; being visible
        // is what sets the new window apart from it.
        if (auto* candidate = qobject_cast<wFolderToBeCorrectedWindow*>(widget);
            candidate && candidate->isVisible())
            window = candidate;
    }
    QVERIFY(window);
    QCOMPARE(window->RenameFilesHeading()->text(), u"Omd\u00F8b filer"_s);
    QCOMPARE(window->DeleteEmptyImagesFoldersHeading()->text(),
             u"Slet tomme \u00BBimages\u00AB-mapper"_s);
    QCOMPARE(window->RenameButton()->text(), u"Omd\u00F8b"_s);
    QCOMPARE(window->DeleteButton()->text(), u"Slet"_s);
    QCOMPARE(window->ListOfFiles()->model()->headerData(0, Qt::Horizontal).toString(),
             u"Original"_s);
    QCOMPARE(window->ListOfFiles()->model()->headerData(1, Qt::Horizontal).toString(),
             u"Nyt navn"_s);
    // With one folder the wording changes, not just the number: "1 tom ...-mappe" against "0 tomme
    // ...-mapper" above.
    QCOMPARE(window->EmptyImagesFoldersLabel()->text(), u"1 tom \u00BBimages\u00AB-mappe"_s);
}

void TestTranslations::missingIdFallsBackToEnglish()
{
    for (const QString& language : {QString(), u"da"_s}) {
        // The id is in no catalogue, so with either language the English text handed in has to
        // come back unchanged.
        QCOMPARE(SystemGetLocalizedString("App.kNotInAnyCatalogue", u"English text", language),
                 u"English text"_s);
    }
    // A language without a catalogue gives the English texts.
    QCOMPARE(Texts::kWindowTitle(u"fi"_s), u"Folder"_s);
    // The counterpart to the Finnish case: a named language with a catalogue is used, although the
    // test itself runs in Danish. For the same reason the Finnish call has to give "Folder" and
    // not "Mappe".
    QCOMPARE(Texts::kWindowTitle(u"de"_s), u"Ordner"_s);
}

void TestTranslations::cataloguesAreCompleteAndConsistent_data()
{
    QTest::addColumn<QString>("language");
    // English has no row, because it has no catalogue of its own: its texts are the source
    // elements of the others.
    for (const char* language : {"da", "nb", "sv", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::cataloguesAreCompleteAndConsistent()
{
    QFETCH(QString, language);
    const QHash<QString, Message> messages =
        readCatalogue(QStringLiteral(NM_TRANSLATIONS_DIR "/namemender_%1.ts").arg(language));
    // A QHash gives its keys in no fixed order, so both lists are sorted. The comparison fails on
    // an id that is missing and on one too many.
    QStringList ids = messages.keys();
    ids.sort();
    QStringList expected = expectedIds;
    expected.sort();
    QCOMPARE(ids, expected);

    QTranslator embedded;
    // The compiled catalogue in the program's resources is compared with the .ts text below, so
    // one that was built from older texts is noticed.
    QVERIFY(embedded.load(u":/i18n/namemender_%1.qm"_s.arg(language)));
    for (const QString& id : std::as_const(expectedIds)) {
        // On a const hash, operator[] does not insert: a missing id would give an empty Message
        // and fail the next check.
        const Message& message = messages[id];
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(id));
        // Texts looked up by id have no context, hence the nullptr. The bytes from toLatin1() last
        // until the end of the statement, long enough for the call.
        QCOMPARE(embedded.translate(nullptr, id.toLatin1().constData()), message.translation);
        // Placeholders go over as they are.
        for (const QString& placeholder : {u"%1"_s, u"%2"_s, u"\t"_s})
            QVERIFY2(message.translation.count(placeholder) == message.source.count(placeholder),
                     qPrintable(id));
    }

    // These are letters, not words, so all four languages must have the same thirteen: six in
    // small and capital form, and ß.
    QCOMPARE(messages[u"App.kCharactersTypicallyNeedingConversion"_s].translation,
             u"\u00E6\u00F8\u00E5\u00E4\u00F6\u00E9\u00DF\u00C6\u00D8\u00C5\u00C4\u00D6\u00C9"_s);
    // The template of two or more folders: one "0", replaced by the count.
    QCOMPARE(messages[u"App.kWindowEmptyImagesFolders"_s].translation.count(u'0'), 1);
    // The text for one folder has its number written in, while the text ending in 0 may not
    // contain the digit that serves as the place of the count in the template.
    QVERIFY(messages[u"App.kWindowEmptyImagesFolders1"_s].translation.contains(u'1'));
    QVERIFY(!messages[u"App.kWindowEmptyImagesFolders0"_s].translation.contains(u'0'));
    // "images" is the name of the folders on disk, so it stays untranslated in every language.
    for (const char* id :
         {"App.kWindowDeleteEmptyImagesFoldersHeading", "App.kWindowEmptyImagesFolders",
          "App.kWindowEmptyImagesFolders0", "App.kWindowEmptyImagesFolders1"})
        QVERIFY2(messages[QLatin1String(id)].translation.contains(u"images"), id);
    QVERIFY(!messages[u"App.kMenuFileQuitShortcut"_s].translation.isEmpty());

    // Every menu text has one access key, and no two in the same menu share it.
    const QList<QStringList> menus{
        {u"App.kMenuFile"_s, u"App.kMenuEdit"_s},
        {u"App.kMenuFileOpenFolder"_s, u"App.kMenuFileClose"_s, u"App.kMenuFileQuit"_s},
        {u"App.kMenuEditUndo"_s, u"App.kMenuEditCut"_s, u"App.kMenuEditCopy"_s,
         u"App.kMenuEditPaste"_s, u"App.kMenuEditClear"_s, u"App.kMenuEditSelectAll"_s}};
    // A set keeps equal keys once, so two texts sharing a letter make it smaller than the menu:
    // three File texts with the keys o, l and l would give 2 against 3. Only the ids listed in
    // these groups are compared, so a new menu text is covered once it is added to its group.
    for (const QStringList& menu : menus) {
        QSet<QChar> keys;
        for (const QString& id : menu) {
            const QString& text = messages[id].translation;
            QVERIFY2(text.count(u'&') == 1, qPrintable(id));
            QVERIFY2(accessKey(text).isLetter(), qPrintable(id));
            keys.insert(accessKey(text));
        }
        QCOMPARE(keys.size(), menu.size());
    }
    // "Undo Rename" stands in the place of Undo, with the same access key.
    const QString undoRename = messages[u"NameMender.kMenuEditUndoRename"_s].translation;
    QCOMPARE(undoRename.count(u'&'), 1);
    // Undo's key was found to be unique among the Edit texts above, so having the same key keeps
    // "Undo Rename" free of clashes as well.
    QCOMPARE(accessKey(undoRename), accessKey(messages[u"App.kMenuEditUndo"_s].translation));
}

void TestTranslations::renameWarningIsWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // English belongs here, unlike in the catalogue test, because its texts have to fit the box
    // too.
    for (const char* language : {"en", "da", "nb", "sv", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The rename warning as the real dialog shows it: the heading on one line, the explanation
// whole, however long its words make it in the language, and the names it is about.
void TestTranslations::renameWarningIsWholeInEveryLanguage()
{
    QFETCH(QString, language);
    // For English the Danish catalogue is read, as its source elements hold the English texts; the
    // lambda below then takes source instead of translation.
    const QHash<QString, Message> messages =
        readCatalogue(QStringLiteral(NM_TRANSLATIONS_DIR "/namemender_%1.ts")
                          .arg(language == u"en"_s ? u"da"_s : language));
    const auto text = [&](const char* id) {
        const Message& message = messages[QLatin1String(id)];
        return language == u"en"_s ? message.source : message.translation;
    };
    // Kept apart from the full text, so that it can be looked for on its own in the label later.
    const QString explanation = text("App.kWindowRenameWarningExplanation");
    MessageRequest warning;
    warning.icon = MessageRequest::Icon::Caution;
    warning.message = text("App.kWindowRenameWarningHeading");
    warning.explanation = explanation + u"\n\n"_s + text("NameMender.kRenameWarningFlaggedNames") +
                          u"\nk\u00F8kken.doc\nSm\u00F8rrebr\u00F8d.pdf"_s;
    // Cancel is the action button here and actionButtonCancels says so; the button that goes on
    // with the renaming is the alternate one.
    warning.actionButtonCaption = text("App.kWindowRenameWarningCancelButtonCaption");
    warning.actionButtonCancels = true;
    warning.alternateButtonCaption = text("App.kWindowRenameWarningRenameButtonCaption");

    bool inspected = false;
    // Queued before showMessage, which does not return while the box is open: the lambda runs
    // inside the box's own event loop. It may take the locals by reference because they outlive
    // that call.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // A failed check returns from the lambda early. The guard closes the box on that way out
        // as well; without it the box would stay open and the test would hang in showMessage.
        const auto close = qScopeGuard([box] { box->close(); });
        // Set before the measuring, so it says that the box was found, not that the checks passed;
        // Qt Test records their failures itself.
        inspected = true;
        // These are the object names that QMessageBox gives its own labels, the only way to get at
        // them from outside.
        auto* heading = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        auto* informative = box->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s);
        QVERIFY(heading && informative);
        QCOMPARE(heading->text(), warning.message);
        // The heading is on one line if the label is at least as wide as the whole text set
        // without a break.
        QVERIFY(heading->width() >= heading->fontMetrics().horizontalAdvance(warning.message));
        // Not one character left out, and tall enough for every line it wraps into.
        QVERIFY2(!informative->text().contains(u'\u2026'), qPrintable(informative->text()));
        // The label holds its text as HTML, so the explanation is looked for in escaped form, in
        // which "&" for instance reads "&amp;".
        QVERIFY(informative->text().contains(explanation.toHtmlEscaped()));
        // heightForWidth gives the height that the wrapped text needs at the label's present
        // width; a lower label would cut off the last lines.
        QVERIFY2(informative->height() >= informative->heightForWidth(informative->width()),
                 qPrintable(u"%1 < %2"_s.arg(informative->height())
                                .arg(informative->heightForWidth(informative->width()))));
        // Read in a few lines, not a narrow column.
        QVERIFY2(informative->width() >= 40 * informative->fontMetrics().averageCharWidth(),
                 qPrintable(QString::number(informative->width())));
        // Multiplied before dividing, since 2 / 3 alone would be 0 in whole numbers: a screen 1920
        // wide allows a box of up to 1280.
        QVERIFY(box->width() <= box->screen()->availableGeometry().width() * 2 / 3);
        // The names must stand in the box itself, not behind a button for details.
        QVERIFY(box->detailedText().isEmpty());
    });
    SystemDialogs dialogs;
    dialogs.showMessage(nullptr, warning);
    // Without this, the test would pass with nothing measured if the timer had never found a box.
    QVERIFY(inspected);
}

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc has to be included after
// it.
NM_APP_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
