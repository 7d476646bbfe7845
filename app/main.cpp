#include "shell/app.h"

#include <QMetaObject>

int main(int argc, char* argv[])
{
    App app(argc, argv);
    app.Start();
#if defined(Q_OS_MACOS)
    // The Finder hands folders over as file-open events.
    const QStringList documents;
#else
    // The folders on the command line are the documents (the desktop file's "namemender %F").
    const QStringList documents = app.arguments().mid(1);
#endif
    // Documents are raised once the event loop runs.
    QMetaObject::invokeMethod(
        &app, [&app, documents] { app.OpenStartUpDocuments(documents); }, Qt::QueuedConnection);
    return app.exec();
}
