// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "standard_edit.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// Menu items act through handlers registered by item name (the item's object name), the way a
// desktop framework does it: choosing an item runs the active window's handler for it, and when
// there is none, or it does not handle the choice, the application's. Edit items without a handler
// act on the focused control (standard_edit.h); the quit item quits.
//
// Before a menu opens and before a key is tried as a shortcut, the enabled states are brought up
// to date: every command item is disabled, the Edit items are enabled by what the focused control
// can do, the quit item is enabled, then the application's EnableMenuItems handler runs, then that
// of the active window.
class MenuHandling : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool()>;
    using EnableMenuItems = std::function<void()>;

    explicit MenuHandling(QObject* parent = nullptr);

    // Takes every item of menu into the dispatch.
    void watch(QMenu* menu);
    void setEditCommand(QAction* item, EditCommand command);
    void setQuitItem(QAction* item);

    void addApplicationHandler(const QString& itemName, Handler handler);
    void setApplicationEnableMenuItems(EnableMenuItems handler);
    // A window's handlers go with the window.
    static void addWindowHandler(QWidget* window, const QString& itemName, Handler handler);
    static void setWindowEnableMenuItems(QWidget* window, EnableMenuItems handler);
    static void removeWindowHandlers(QWidget* window);

    void refresh();
    // What choosing the item does; its triggered signal comes here.
    void dispatch(QAction* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> m_items;
    QHash<QAction*, EditCommand> m_editCommands;
    QPointer<QAction> m_quitItem;
    QHash<QString, Handler> m_applicationHandlers;
    EnableMenuItems m_applicationEnableMenuItems;
};
