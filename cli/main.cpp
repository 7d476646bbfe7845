// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "console_output.h"

#include "engine/name_repair.h"

#include "translations/user_language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    keepStandardStreamsOpen();
    // A build without a complete repair table would list nothing; say so rather than run.
    if (const QString problem = repairTableProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "namemender-cli: cannot repair names: %s\n", qUtf8Printable(problem));
        return 1;
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("namemender-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAMEMENDER_VERSION));
    installUserLanguage(app);
    QList<QByteArray> nativeArguments;
    for (int i = 0; i < argc; ++i)
        nativeArguments.push_back(QByteArray(argv[i]));
    return runCommandLine(QCoreApplication::arguments(), nativeArguments);
}
