#include "shell_texts.h"

#include "platform/core/localized_string.h"

#include <QLocale>

namespace ShellTexts {

QString kScanProgress(const QString& folderName, qint64 itemsScanned)
{
    //% "Scanning “%1”…\n%2 items scanned"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kScanProgress"),
                                    u"Scanning \u201C%1\u201D\u2026\n%2 items scanned", QString())
        .arg(folderName, QLocale().toString(itemsScanned));
}

QString kErrorHeading()
{
    //% "Something went wrong."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorHeading"),
                                    u"Something went wrong.", QString());
}

QString kErrorFolderNotOpened(const QString& folderName)
{
    //% "The folder “%1” could not be opened."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorFolderNotOpened"),
                                    u"The folder \u201C%1\u201D could not be opened.", QString())
        .arg(folderName);
}

QString kMessageOkCaption()
{
    //% "OK"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMessageOkCaption"), u"OK", QString());
}

QString kRenameProgress(const QString& folderName, qint64 done, qint64 total)
{
    //% "Renaming the items in “%1”…\n%2 of %3 done"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameProgress"),
                                    u"Renaming the items in \u201C%1\u201D\u2026\n%2 of %3 done",
                                    QString())
        .arg(folderName, QLocale().toString(done), QLocale().toString(total));
}

QString kDeletionProgress(const QString& folderName, qint64 done, qint64 total)
{
    //% "Deleting the empty “images” folders in “%1”…\n%2 of %3 done"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kDeletionProgress"),
                                    u"Deleting the empty \u201Cimages\u201D folders in "
                                    u"\u201C%1\u201D\u2026\n%2 of %3 done",
                                    QString())
        .arg(folderName, QLocale().toString(done), QLocale().toString(total));
}

QString kUndoProgress(const QString& folderName, qint64 done, qint64 total)
{
    //% "Taking back the renaming in “%1”…\n%2 of %3 done"
    return SystemGetLocalizedString(
               QT_TRID_NOOP("NameMender.kUndoProgress"),
               u"Taking back the renaming in \u201C%1\u201D\u2026\n%2 of %3 done", QString())
        .arg(folderName, QLocale().toString(done), QLocale().toString(total));
}

QString kProgressCancelCaption()
{
    //% "Cancel"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kProgressCancelCaption"), u"Cancel",
                                    QString());
}

QString kRenameRefusedHeading()
{
    //% "Not every item could be renamed."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kRenameRefusedHeading"),
                                    u"Not every item could be renamed.", QString());
}

QString kDeletionRefusedHeading()
{
    //% "Not every empty “images” folder could be deleted."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kDeletionRefusedHeading"),
                                    u"Not every empty \u201Cimages\u201D folder could be deleted.",
                                    QString());
}

QString kUndoRefusedHeading()
{
    //% "Not every item could get its previous name back."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kUndoRefusedHeading"),
                                    u"Not every item could get its previous name back.", QString());
}

QString kMoreItems(qsizetype notShown, qsizetype total)
{
    //% "…and %1 more, %2 in all."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMoreItems"),
                                    u"\u2026and %1 more, %2 in all.", QString())
        .arg(QLocale().toString(qint64(notShown)), QLocale().toString(qint64(total)));
}

QString kErrorDeletionFailed()
{
    //% "The empty “images” folders could not all be deleted."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kErrorDeletionFailed"),
        u"The empty \u201Cimages\u201D folders could not all be deleted.", QString());
}

QString kMenuEditUndoRename()
{
    //% "&Undo Rename"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuEditUndoRename"), u"&Undo Rename",
                                    QString());
}

QString kRowLooksCorrectAlready()
{
    //% "This name looks correct already. Renaming it would garble it."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("NameMender.kRowLooksCorrectAlready"),
        u"This name looks correct already. Renaming it would garble it.", QString());
}

} // namespace ShellTexts
