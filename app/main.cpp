// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_repair.h"
#include "shell/app.h"

#include <QMessageBox>

#include <cstdio>

int main(int argc, char* argv[])
{
    App app(argc, argv);
    // A build without a complete repair table would list nothing; say so rather than run.
    if (const QString problem = repairTableProblem(); !problem.isEmpty()) {
        const QString message = QStringLiteral("NameMender cannot repair names: ") + problem;
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        QMessageBox::critical(nullptr, QStringLiteral("NameMender"), message);
        return 1;
    }
    app.Start();
    // The folders on the command line are the documents (the desktop file's "namemender %F");
    // the Finder hands its folders over as file-open events, and may add a process serial number.
    QStringList documents = app.arguments().mid(1);
    documents.removeIf([](const QString& argument) { return argument.startsWith(u"-psn_"); });
    app.OpenStartUpDocumentsOnceRunning(documents);
    return app.exec();
}
