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

} // namespace ShellTexts
