#include "command_line.h"

#include "translations/user_language.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("namemender-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAMEMENDER_VERSION));
    installUserLanguage(app);
    return runCommandLine(QCoreApplication::arguments());
}
