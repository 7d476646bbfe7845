// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the correction window on FOLDER as the application does when it is handed a folder, waits
// until the window is shown with its list filled and painted, and exits. For timing the start of
// the application against the command-line scan of the same tree (bench/window.sh). --scroll
// then pages through the list; --filter types a filter text letter by letter, and then clears it.
#include "shell/app.h"
#include "shell/folder_to_be_corrected_window.h"

#include "platform/widgets/row_list_view.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollBar>
#include <QTextStream>
#include <QWindow>

#include <cstdio>

namespace {

// Pages through the whole list, painting each page, and tells how long a page took.
void timeScrolling(RowListView& list)
{
    QScrollBar& bar = *list.verticalScrollBar();
    const int pages = 200;
    const int step = std::max(1, (bar.maximum() - bar.minimum()) / pages);
    QElapsedTimer timer;
    timer.start();
    int painted = 0;
    for (int value = bar.minimum(); value <= bar.maximum(); value += step, ++painted) {
        bar.setValue(value);
        list.viewport()->repaint();
    }
    QTextStream(stdout) << "scrolling: " << double(timer.nsecsElapsed()) / 1e6 / painted
                        << " ms per page over " << painted << " pages\n";
}

// Types a filter into the field above the list a letter at a time, the list painted after each,
// then clears it, and tells how long a letter took: each one chooses the shown rows afresh.
void timeFiltering(wFolderToBeCorrectedWindow& window)
{
    const QString text = QStringLiteral("k\u00F8kken");
    QElapsedTimer timer;
    timer.start();
    int typed = 0;
    for (qsizetype length = 1; length <= text.size(); ++length, ++typed) {
        window.FilterField()->setText(text.left(length));
        window.ListOfFiles()->viewport()->repaint();
    }
    const qsizetype matching = window.ListOfFiles()->model()->rowCount();
    window.FilterField()->clear();
    window.ListOfFiles()->viewport()->repaint();
    ++typed;
    QTextStream(stdout) << "filtering: " << double(timer.nsecsElapsed()) / 1e6 / typed
                        << " ms per letter over " << typed << " changes (" << matching
                        << " rows match)\n";
}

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
    const bool scroll = arguments.size() == 3 && arguments[1] == u"--scroll";
    const bool filter = arguments.size() == 3 && arguments[1] == u"--filter";
    if (arguments.size() != 2 && !scroll && !filter) {
        std::fputs("usage: namemender-window-bench [--scroll | --filter] FOLDER\n", stderr);
        return 2;
    }
    const QString folder = arguments.constLast();
    app.Start(false);
    int status = 1;
    QMetaObject::invokeMethod(
        &app,
        [&] {
            app.OpenStartUpDocuments({folder});
            if (wFolderToBeCorrectedWindow* window = shownWindow()) {
                // Shown on the screen, filled and painted: the rows the list shows have been
                // asked for and drawn.
                QElapsedTimer waited;
                waited.start();
                while (!window->windowHandle()->isExposed() && waited.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
                window->repaint();
                window->ListOfFiles()->viewport()->repaint();
                QTextStream(stdout) << window->ListOfFiles()->model()->rowCount() << " rows\n";
                if (scroll)
                    timeScrolling(*window->ListOfFiles());
                if (filter)
                    timeFiltering(*window);
                status = 0;
            }
            QCoreApplication::exit(status);
        },
        Qt::QueuedConnection);
    app.exec();
    return status;
}
