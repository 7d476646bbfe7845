// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/menu_handling.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

// The one menu bar, with the File, Edit and Help menus. Its items only declare captions and
// shortcuts; what an item does is up to the handlers registered for it by its name. On macOS it is
// the application's menu bar, also while no window is open; elsewhere every window shows it in a
// bar of its own. Captions and shortcuts are fixed when it is built.
class MainMenuBar : public QObject
{
    Q_OBJECT

public:
    // Built on first use; goes when the application ends.
    static MainMenuBar& instance();
    // Lets the instance go, when the application ends.
    static void release();
    ~MainMenuBar() override;

    // The menu or item of that name anywhere in the bar; none when there is no such item.
    QAction* lookup(const QString& name) const;
    QList<QMenu*> menus() const { return {m_fileMenu, m_editMenu, m_helpMenu}; }

    MenuHandling& handling() { return *m_handling; }

    // Lets window show the bar; on macOS the application's bar serves every window.
    void showIn(QMainWindow& window);

private:
    explicit MainMenuBar(QObject* parent);
    // The File menu, then the Edit menu.
    void Untitled0();
    void Untitled1();
    // The Help menu, whose About item Qt moves into the application menu on macOS.
    void helpMenu();

    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    MenuHandling* m_handling = nullptr;
    QMenuBar* m_applicationBar = nullptr;
};
