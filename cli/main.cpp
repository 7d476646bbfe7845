#include "command_line.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("namemender-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NAMEMENDER_VERSION));
    return runCommandLine(QCoreApplication::arguments());
}
