// Opens the correction window on FOLDER as the application does when it is handed a folder, waits
// until the window is shown with its list filled and painted, and exits. For timing the start of
// the application against the command-line scan of the same tree (bench/window.sh).
#include "shell/app.h"
#include "shell/folder_to_be_corrected_window.h"

#include "platform/widgets/row_list_view.h"

#include <QMetaObject>
#include <QTextStream>
#include <QWindow>

#include <cstdio>

namespace {

wFolderToBeCorrectedWindow* shownWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        if (auto* window = qobject_cast<wFolderToBeCorrectedWindow*>(widget);
            window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    App app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: namemender-window-bench FOLDER\n", stderr);
        return 2;
    }
    app.Start(false);
    int status = 1;
    QMetaObject::invokeMethod(
        &app,
        [&] {
            app.OpenStartUpDocuments({arguments[1]});
            if (wFolderToBeCorrectedWindow* window = shownWindow()) {
                // Filled and painted: the rows the list shows have been asked for and drawn.
                window->repaint();
                window->ListOfFiles()->viewport()->repaint();
                QTextStream(stdout) << window->ListOfFiles()->model()->rowCount() << " rows\n";
                status = 0;
            }
            QCoreApplication::exit(status);
        },
        Qt::QueuedConnection);
    app.exec();
    return status;
}
