// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/interface_texts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestInterfaceTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishTextsAreExact_data();
    void englishTextsAreExact();
};

void TestInterfaceTexts::englishTextsAreExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("kMenuFile") << Texts::kMenuFile() << u"&File"_s;
    QTest::newRow("kMenuFileOpenFolder") << Texts::kMenuFileOpenFolder() << u"&Open Folder..."_s;
    QTest::newRow("kMenuFileClose") << Texts::kMenuFileClose() << u"&Close"_s;
    QTest::newRow("kMenuFileQuit") << Texts::kMenuFileQuit() << u"&Quit"_s;
    QTest::newRow("kMenuFileQuitShortcut") << Texts::kMenuFileQuitShortcut() << u"Cmd+Q"_s;
    QTest::newRow("kMenuEdit") << Texts::kMenuEdit() << u"&Edit"_s;
    QTest::newRow("kMenuEditUndo") << Texts::kMenuEditUndo() << u"&Undo"_s;
    QTest::newRow("kMenuEditCut") << Texts::kMenuEditCut() << u"Cu&t"_s;
    QTest::newRow("kMenuEditCopy") << Texts::kMenuEditCopy() << u"&Copy"_s;
    QTest::newRow("kMenuEditPaste") << Texts::kMenuEditPaste() << u"&Paste"_s;
    QTest::newRow("kMenuEditClear") << Texts::kMenuEditClear() << u"&Delete"_s;
    QTest::newRow("kMenuEditSelectAll") << Texts::kMenuEditSelectAll() << u"Select &All"_s;
    QTest::newRow("kDialogTitle") << Texts::kDialogTitle() << u"Select Folder"_s;
    QTest::newRow("kDialogPromptText")
        << Texts::kDialogPromptText() << u"Select folder with files exported from Lessonbay."_s;
    QTest::newRow("kDialogSelectButtonCaption")
        << Texts::kDialogSelectButtonCaption() << u"Select"_s;
    QTest::newRow("kWindowTitle") << Texts::kWindowTitle() << u"Folder"_s;
    QTest::newRow("kWindowRenameFilesHeading")
        << Texts::kWindowRenameFilesHeading() << u"Rename Files"_s;
    QTest::newRow("kWindowRenameFilesListHeading")
        << Texts::kWindowRenameFilesListHeading() << u"Original\tNew Name"_s;
    QTest::newRow("kWindowRenameCaption") << Texts::kWindowRenameCaption() << u"Rename"_s;
    QTest::newRow("kWindowDeleteEmptyImagesFoldersHeading")
        << Texts::kWindowDeleteEmptyImagesFoldersHeading()
        << u"Delete Empty \u201Cimages\u201D Folders"_s;
    QTest::newRow("kWindowDeleteCaption") << Texts::kWindowDeleteCaption() << u"Delete"_s;
    QTest::newRow("kWindowEmptyImagesFolders")
        << Texts::kWindowEmptyImagesFolders() << u"0 empty \u201Cimages\u201C folders"_s;
    QTest::newRow("kWindowEmptyImagesFolders0")
        << Texts::kWindowEmptyImagesFolders0() << u"No empty \u201Cimages\u201C folders"_s;
    QTest::newRow("kWindowEmptyImagesFolders1")
        << Texts::kWindowEmptyImagesFolders1() << u"1 empty \u201Cimages\u201C folder"_s;
    QTest::newRow("kWindowRenameWarningHeading")
        << Texts::kWindowRenameWarningHeading() << u"Rename?"_s;
    QTest::newRow("kWindowRenameWarningExplanation")
        << Texts::kWindowRenameWarningExplanation()
        << u"It looks as if the file names are already corrected. If you rename again, the name "
           u"might be wrong. Check the file list to make sure, you want to rename."_s;
    QTest::newRow("kWindowRenameWarningCancelButtonCaption")
        << Texts::kWindowRenameWarningCancelButtonCaption() << u"Cancel"_s;
    QTest::newRow("kWindowRenameWarningRenameButtonCaption")
        << Texts::kWindowRenameWarningRenameButtonCaption() << u"Rename"_s;
    QTest::newRow("kCharactersTypicallyNeedingConversion")
        << Texts::kCharactersTypicallyNeedingConversion()
        << u"\u00E6\u00F8\u00E5\u00E4\u00F6\u00E9\u00DF\u00C6\u00D8\u00C5\u00C4\u00D6\u00C9"_s;
}

// Byte for byte, typographic quotation marks included; escapes above keep the expectations apart
// from the way the texts are written in the code.
void TestInterfaceTexts::englishTextsAreExact()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text.toUtf8(), expected.toUtf8());
}

QTEST_GUILESS_MAIN(TestInterfaceTexts)
#include "tst_interface_texts.moc"
