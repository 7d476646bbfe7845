// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include "export_opening.h"
#include "export_texts.h"
#include "folder_to_be_corrected_window.h"
#include "main_menu_bar.h"
#include "shell_texts.h"

#include "platform/core/file_system_error.h"
#include "platform/core/interface_texts.h"
#include "platform/widgets/unhandled_errors.h"
#include "translations/user_language.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>

namespace {

#if defined(Q_OS_MACOS)
// How long the start-up waits for the application to become active before it opens its windows.
constexpr auto startUpActivationWait = std::chrono::milliseconds(1500);
#endif

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

bool anyCorrectionWindowOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return qobject_cast<const wFolderToBeCorrectedWindow*>(window) && window->isVisible();
    });
}

// The folder at path, or an error whose heading says what is there instead: a file, or nothing.
// Both name the path in full, as the user gave it.
FolderItem folderAt(const QString& path)
{
    const QString shown = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    std::optional<FolderItem> item;
    try {
        item = FolderItem::fromPath(path);
    } catch (const FileSystemError& error) {
        if (error.errorNumber() == ENOENT || error.errorNumber() == ENOTDIR)
            throw OperationFailed(ShellTexts::kErrorNoFolderAt(shown));
        std::throw_with_nested(OperationFailed(ShellTexts::kErrorFolderNotOpened(shown)));
    }
    if (!item->Directory())
        throw OperationFailed(ShellTexts::kErrorNotAFolder(shown));
    return *item;
}

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("NameMender"));
    setApplicationDisplayName(QStringLiteral("NameMender"));
    setApplicationVersion(QStringLiteral(NAMEMENDER_VERSION));
    setDesktopFileName(QStringLiteral("namemender"));
    // The rule for quitting is the application's own (checkIdle).
    setQuitOnLastWindowClosed(false);
}

App::~App()
{
    // Nothing of the application's own is to run while Qt takes the rest down.
    MainMenuBar::release();
    setUnhandledErrorReporter({});
}

App& App::instance()
{
    return *static_cast<App*>(QCoreApplication::instance());
}

void App::Start(bool quitWhenIdle)
{
    installUserLanguage(*this);
    // Two renderings of the icon's drawing, so that it is sharp on screens at twice the density.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/namemender-256.png"), QSize(256, 256));
    icon.addFile(QStringLiteral(":/icons/namemender-512.png"), QSize(512, 512));
    setWindowIcon(icon);
    setUnhandledErrorReporter(
        [this](QWidget* within, const ErrorReport& report) { showError(within, report); });
    MenuHandling& menus = MainMenuBar::instance().handling();
    menus.addApplicationHandler(QStringLiteral("FileOpenFolder"),
                                [] { return App::instance()._FileOpenFolder_Action(); });
    menus.addApplicationHandler(QStringLiteral("HelpAbout"),
                                [] { return App::instance()._HelpAbout_Action(); });
    menus.addApplicationHandler(QStringLiteral("FileOpenExport"),
                                [] { return App::instance()._FileOpenExport_Action(); });
    menus.setApplicationEnableMenuItems([] { App::instance().EnableMenuItems(); });
    menus.refresh();
    if (quitWhenIdle)
        connect(this, &App::becameIdle, this, &QCoreApplication::quit, Qt::QueuedConnection);
}

void App::OpenStartUpDocuments(const QStringList& paths)
{
    for (const QString& path : paths)
        openDocumentAt(path);
    if (paths.isEmpty() && !m_documentCame)
        runGuarded(nullptr, [this] { NewDocument(); });
    m_documentCame = false;
    checkIdle();
}

void App::OpenStartUpDocumentsOnceRunning(const QStringList& paths)
{
#if defined(Q_OS_MACOS)
    // The Finder's documents come as file-open events before the application becomes active;
    // only then is it known whether a document came. Started from Terminal or with open -g, the
    // application may never become active under macOS's cooperative activation: after a short
    // wait the chooser or the windows come all the same.
    auto connection = std::make_shared<QMetaObject::Connection>();
    const auto openOnce = [this, paths, connection] {
        if (!*connection)
            return;
        disconnect(*connection);
        *connection = {};
        OpenStartUpDocuments(paths);
    };
    *connection = connect(this, &QGuiApplication::applicationStateChanged, this,
                          [openOnce](Qt::ApplicationState state) {
                              if (state == Qt::ApplicationActive)
                                  openOnce();
                          });
    QTimer::singleShot(startUpActivationWait, this, openOnce);
    if (applicationState() == Qt::ApplicationActive)
        QMetaObject::invokeMethod(this, openOnce, Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(
        this, [this, paths] { OpenStartUpDocuments(paths); }, Qt::QueuedConnection);
#endif
}

void App::EnableMenuItems()
{
    FileOpenFolder()->setEnabled(true);
    MainMenuBar::instance().lookup(QStringLiteral("HelpAbout"))->setEnabled(true);
    MainMenuBar::instance().lookup(QStringLiteral("FileOpenExport"))->setEnabled(true);
    // Plain Undo, unless the active correction window has a rename run to take back.
    MainMenuBar::instance().lookup(QStringLiteral("EditUndo"))->setText(Texts::kMenuEditUndo());
}

void App::NewDocument()
{
    CorrectExportedFolder(std::nullopt);
}

void App::OpenDocument(const FolderItem& item)
{
    CorrectExportedFolder(item);
}

bool App::_FileOpenFolder_Action()
{
    App::instance().CorrectExportedFolder(std::nullopt);
    checkIdle();
    return true;
}

bool App::_HelpAbout_Action()
{
    MessageRequest about;
    about.title = ShellTexts::kMenuHelpAbout().remove(QLatin1Char('&'));
    about.message = QStringLiteral("NameMender %1").arg(applicationVersion());
    about.explanation = ShellTexts::kAboutText();
    about.actionButtonCaption = ShellTexts::kMessageOkCaption();
    dialogs().showMessage(activeWindow(), about);
    return true;
}

bool App::_FileOpenExport_Action()
{
    ++m_busy;
    OpenFileRequest chooser;
    chooser.title = ShellTexts::kOpenExportTitle();
    chooser.initialDirectory = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    chooser.filter = ShellTexts::kOpenExportFilter();
    const std::optional<QString> chosen = dialogs().chooseOpenFile(nullptr, chooser);
    --m_busy;
    if (chosen)
        OpenExport(*chosen);
    checkIdle();
    return true;
}

void App::OpenExport(const QString& zipPath)
{
    ++m_busy;
    struct NoLongerBusy
    {
        int& busy;
        ~NoLongerBusy() { --busy; }
    } noLongerBusy{m_busy};
    if (const std::optional<FolderItem> unpacked = unpackExportZip(zipPath, dialogs()))
        CorrectExportedFolder(*unpacked);
}

void App::CorrectExportedFolder(const std::optional<FolderItem>& given)
{
    // While a chooser is up or a window is being opened, the application is not idle.
    ++m_busy;
    struct NoLongerBusy
    {
        int& busy;
        ~NoLongerBusy() { --busy; }
    } noLongerBusy{m_busy};

    std::optional<FolderItem> folder = given;
    if (!folder) {
        FolderChooserRequest chooser;
        chooser.actionButtonCaption = Texts::kDialogSelectButtonCaption();
        chooser.title = Texts::kDialogTitle();
        chooser.prompt = Texts::kDialogPromptText();
        chooser.initialDirectory = documentsFolder();
        const std::optional<QString> chosen = dialogs().chooseFolder(chooser);
        if (!chosen)
            return;
        folder = folderAt(*chosen);
    }

    auto* window = new wFolderToBeCorrectedWindow(dialogs());
    connect(window, &wFolderToBeCorrectedWindow::foldersDropped, this, &App::openDroppedFolders,
            Qt::QueuedConnection);
    try {
        window->Initialise(*folder);
    } catch (...) {
        // No window is left behind, hidden, by a scan that failed.
        delete window;
        std::throw_with_nested(OperationFailed(ShellTexts::kErrorFolderNotOpened(folder->path())));
    }
    connect(window, &QObject::destroyed, this, &App::checkIdle);
}

QAction* App::FileOpenFolder() const
{
    return MainMenuBar::instance().lookup(QStringLiteral("FileOpenFolder"));
}

Dialogs& App::dialogs() const
{
    return m_dialogs ? *m_dialogs : const_cast<SystemDialogs&>(m_systemDialogs);
}

void App::setDialogs(Dialogs* dialogs)
{
    m_dialogs = dialogs;
}

bool App::nothingOpen() const
{
    return m_busy == 0 && !anyCorrectionWindowOpen();
}

bool App::notify(QObject* receiver, QEvent* event)
{
    // The last line of defence: handlers guard themselves, but nothing is to end the application.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnhandledError(nullptr, std::current_exception());
        return false;
    }
}

bool App::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        // macOS hands over the folders dropped on the application's icon, one event per folder.
        m_documentCame = true;
        openDocumentAt(static_cast<QFileOpenEvent*>(event)->file());
        checkIdle();
        return true;
    }
    return QApplication::event(event);
}

void App::openDocumentAt(const QString& path)
{
    if (isExportZip(path))
        runGuarded(nullptr, [&] { OpenExport(path); });
    else
        runGuarded(nullptr, [&] { OpenDocument(folderAt(path)); });
}

void App::openDroppedFolders(const QStringList& paths)
{
    for (const QString& path : paths)
        openDocumentAt(path);
}

void App::showError(QWidget* within, const ErrorReport& report)
{
    MessageRequest message;
    message.icon = MessageRequest::Icon::Stop;
    message.message = report.heading.isEmpty() ? ShellTexts::kErrorHeading() : report.heading;
    message.explanation = report.detail;
#if defined(Q_OS_MACOS)
    // The system's privacy protection refuses with EPERM: say where the user lets NameMender in.
    if (report.errorNumber == EPERM)
        message.explanation += QStringLiteral("\n\n") + ShellTexts::kErrorPrivacyAdvice();
#endif
    message.actionButtonCaption = ShellTexts::kMessageOkCaption();
    dialogs().showMessage(within, message);
}

void App::checkIdle()
{
    if (nothingOpen())
        Q_EMIT becameIdle();
}
