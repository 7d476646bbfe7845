// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void installCatalogue(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installUserLanguage(QCoreApplication& app)
{
    installCatalogue(app, QStringLiteral("namemender"), QStringLiteral(":/i18n"));
    // Qt's own texts, such as those of the folder chooser and the command line's help.
    installCatalogue(app, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
