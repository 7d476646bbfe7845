#include "shell/app.h"

int main(int argc, char* argv[])
{
    App app(argc, argv);
    app.Start();
    // The folders on the command line are the documents (the desktop file's "namemender %F");
    // the Finder hands its folders over as file-open events, and may add a process serial number.
    QStringList documents = app.arguments().mid(1);
    documents.removeIf([](const QString& argument) { return argument.startsWith(u"-psn_"); });
    app.OpenStartUpDocumentsOnceRunning(documents);
    return app.exec();
}
