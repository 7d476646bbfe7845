// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_handling.h"

#include "unhandled_errors.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace {

// A window's own handlers, kept on the window so that they go with it.
class WindowMenuHandlers : public QObject
{
public:
    explicit WindowMenuHandlers(QObject* window) : QObject(window)
    {
        setObjectName(objectNameOfKind());
    }
    static QString objectNameOfKind() { return QStringLiteral("WindowMenuHandlers"); }

    QHash<QString, MenuHandling::Handler> handlers;
    MenuHandling::EnableMenuItems enableMenuItems;
};

WindowMenuHandlers* handlersOf(QWidget* window, bool create)
{
    if (!window)
        return nullptr;
    auto* handlers = dynamic_cast<WindowMenuHandlers*>(window->findChild<QObject*>(
        WindowMenuHandlers::objectNameOfKind(), Qt::FindDirectChildrenOnly));
    if (!handlers && create)
        handlers = new WindowMenuHandlers(window);
    return handlers;
}

QWidget* activeWindow()
{
    return QApplication::activeWindow();
}

} // namespace

MenuHandling::MenuHandling(QObject* parent) : QObject(parent)
{
    if (qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &MenuHandling::refresh);
    }
}

void MenuHandling::watch(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &MenuHandling::refresh);
    const QList<QAction*> actions = menu->actions();
    for (QAction* item : actions) {
        if (item->isSeparator())
            continue;
        if (item->menu()) {
            watch(item->menu());
            continue;
        }
        m_items.push_back(item);
        connect(item, &QAction::triggered, this, [this, item] { dispatch(item); });
    }
    refresh();
}

void MenuHandling::setEditCommand(QAction* item, EditCommand command)
{
    m_editCommands.insert(item, command);
}

void MenuHandling::setQuitItem(QAction* item)
{
    m_quitItem = item;
}

void MenuHandling::addApplicationHandler(const QString& itemName, Handler handler)
{
    m_applicationHandlers.insert(itemName, std::move(handler));
}

void MenuHandling::setApplicationEnableMenuItems(EnableMenuItems handler)
{
    m_applicationEnableMenuItems = std::move(handler);
}

void MenuHandling::addWindowHandler(QWidget* window, const QString& itemName, Handler handler)
{
    handlersOf(window, true)->handlers.insert(itemName, std::move(handler));
}

void MenuHandling::setWindowEnableMenuItems(QWidget* window, EnableMenuItems handler)
{
    handlersOf(window, true)->enableMenuItems = std::move(handler);
}

void MenuHandling::removeWindowHandlers(QWidget* window)
{
    delete handlersOf(window, false);
}

void MenuHandling::refresh()
{
    QWidget* const focus = QApplication::focusWidget();
    for (const QPointer<QAction>& item : std::as_const(m_items)) {
        if (!item)
            continue;
        if (item == m_quitItem)
            item->setEnabled(true);
        else if (const auto command = m_editCommands.constFind(item.data());
                 command != m_editCommands.cend())
            item->setEnabled(canPerformEdit(focus, *command));
        else
            item->setEnabled(false);
    }
    QWidget* const window = activeWindow();
    runGuarded(window, [&] {
        if (m_applicationEnableMenuItems)
            m_applicationEnableMenuItems();
        if (WindowMenuHandlers* handlers = handlersOf(window, false);
            handlers && handlers->enableMenuItems)
            handlers->enableMenuItems();
    });
}

void MenuHandling::dispatch(QAction* item)
{
    const QString name = item->objectName();
    // The window is taken before the handler runs: a handler may close it.
    QPointer<QWidget> window = activeWindow();
    runGuarded(window.data(), [&] {
        if (WindowMenuHandlers* handlers = handlersOf(window, false)) {
            if (const auto handler = handlers->handlers.value(name); handler && handler())
                return;
        }
        if (const auto handler = m_applicationHandlers.value(name); handler && handler())
            return;
        if (const auto command = m_editCommands.constFind(item); command != m_editCommands.cend())
            performEdit(QApplication::focusWidget(), *command);
        else if (item == m_quitItem)
            QCoreApplication::quit();
    });
    refresh();
}

bool MenuHandling::eventFilter(QObject* watched, QEvent* event)
{
    // A key is about to be tried against the shortcuts: the enabled states must be current.
    if (event->type() == QEvent::ShortcutOverride)
        refresh();
    return QObject::eventFilter(watched, event);
}
