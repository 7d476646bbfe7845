// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_texts.h"

#include "platform/core/localized_string.h"

namespace ShellTexts {

// Looks up the wording for opening an export's zip, each text by its own id with the English text
// passed along. Where a zip's name belongs in the text, it replaces %1 only after the lookup, so a
// translation can place the name where its grammar needs it.
QString kMenuFileOpenExport()
{
    //% "Open &Export…"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kMenuFileOpenExport"),
                                    u"Open &Export\u2026", QString());
}

QString kOpenExportTitle()
{
    //% "Open Export"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kOpenExportTitle"), u"Open Export",
                                    QString());
}

// Qt's file dialogs take the pattern from the brackets, so a translation must keep "(*.zip)"
// unchanged.
QString kOpenExportFilter()
{
    //% "Zip archives (*.zip)"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kOpenExportFilter"),
                                    u"Zip archives (*.zip)", QString());
}

QString kUnpackProgress(const QString& zipName)
{
    //% "Unpacking “%1”…"
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kUnpackProgress"),
                                    u"Unpacking \u201C%1\u201D\u2026", QString())
        .arg(zipName);
}

// Names only the zip; unpackExportZip nests the reason beneath this text, so it needs no second
// placeholder.
QString kErrorZipNotUnpacked(const QString& zipName)
{
    //% "The zip “%1” could not be unpacked."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kErrorZipNotUnpacked"),
                                    u"The zip \u201C%1\u201D could not be unpacked.", QString())
        .arg(zipName);
}

QString kUnpackRefusedHeading(const QString& zipName)
{
    //% "Some entries of “%1” were left out."
    return SystemGetLocalizedString(QT_TRID_NOOP("NameMender.kUnpackRefusedHeading"),
                                    u"Some entries of \u201C%1\u201D were left out.", QString())
        .arg(zipName);
}

} // namespace ShellTexts
