// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_menu_bar.h"

#include "export_texts.h"
#include "shell_texts.h"

#include "platform/core/interface_texts.h"
#include "platform/widgets/shortcut_text.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds one set of File, Edit and Help menus and shares it among all windows. The constructor
// fills the menus and has the MenuHandling object watch them; on macOS they then go into one
// parentless bar, elsewhere showIn gives each window a bar of its own over the same menus. Items
// carry object names, by which lookup finds them. The instance sits in a QPointer, which turns
// null by itself when the object is deleted.
QPointer<MainMenuBar>& theInstance()
{
    static QPointer<MainMenuBar> instance;
    return instance;
}

// The menu has no parent, so the destructor of MainMenuBar must delete it. Its action carries the
// name too, because lookup compares the action's name.
QMenu* makeMenu(const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setVisible(true);
    return menu;
}

// shortcut: the shortcut text; nullptr leaves the shortcut as Qt creates it.
QAction* addItem(QMenu* menu, const char* name, const QString& caption, const char* shortcut)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    // Keeps Qt on macOS from moving an item into the application menu because of its caption; Quit
    // and About set their own roles afterwards.
    item->setMenuRole(QAction::NoRole);
    item->setVisible(true);
    if (shortcut)
        item->setShortcut(shortcutFromText(QString::fromLatin1(shortcut)));
    menu->addAction(item);
    return item;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    auto* separator = new QAction(menu);
    separator->setObjectName(QLatin1String(name));
    separator->setSeparator(true);
    separator->setVisible(true);
    menu->addAction(separator);
    return separator;
}

} // namespace

// Needs a running QApplication, since the menus are widgets. A call after release() builds a new
// bar.
MainMenuBar& MainMenuBar::instance()
{
    QPointer<MainMenuBar>& instance = theInstance();
    if (!instance)
        instance = new MainMenuBar(QCoreApplication::instance());
    return *instance;
}

void MainMenuBar::release()
{
    // Deleting null does nothing, so this also works when the bar was never built or is gone
    // already.
    delete theInstance().data();
}

// m_handling has to exist before the body runs, because Untitled0 and Untitled1 register items
// with it.
MainMenuBar::MainMenuBar(QObject* parent) : QObject(parent), m_handling(new MenuHandling(this))
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Untitled0();
    Untitled1();
    helpMenu();
    m_handling->watch(m_fileMenu);
    m_handling->watch(m_editMenu);
    m_handling->watch(m_helpMenu);
#if defined(Q_OS_MACOS)
    // A menu bar without a parent is the application's menu bar, shown with or without windows.
    m_applicationBar = new QMenuBar(nullptr);
    m_applicationBar->addMenu(m_fileMenu);
    m_applicationBar->addMenu(m_editMenu);
    m_applicationBar->addMenu(m_helpMenu);
#endif
}

MainMenuBar::~MainMenuBar()
{
    // The bar does not own the menus added to it, so each is deleted separately. m_handling, a
    // child of this object, goes only after them, in the QObject destructor.
    delete m_applicationBar;
    delete m_fileMenu;
    delete m_editMenu;
    delete m_helpMenu;
}

void MainMenuBar::Untitled0()
{
    m_fileMenu = makeMenu("FileMenu", Texts::kMenuFile());
    addItem(m_fileMenu, "FileOpenFolder", Texts::kMenuFileOpenFolder(), "Cmd+O");
    addItem(m_fileMenu, "FileOpenExport", ShellTexts::kMenuFileOpenExport(), nullptr)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)); // Command on macOS
    addItem(m_fileMenu, "FileSaveUndoReport", ShellTexts::kMenuFileSaveUndoReport(), nullptr);
    addItem(m_fileMenu, "FileUndoFromReport", ShellTexts::kMenuFileUndoFromReport(), nullptr);
    addSeparator(m_fileMenu, "UntitledSeparator0");
    addItem(m_fileMenu, "FileClose", Texts::kMenuFileClose(), "Cmd+W");
    addSeparator(m_fileMenu, "UntitledSeparator");
    QAction* quit = addItem(m_fileMenu, "FileQuit", Texts::kMenuFileQuit(), nullptr);
    // On macOS Qt moves the item into the application menu, where Quit belongs.
    quit->setMenuRole(QAction::QuitRole);
    // The text holds just the key: "Q" becomes "Cmd-Q". With an empty text no shortcut is set
    // here.
    if (const QString shortcut = Texts::kMenuFileQuitShortcut(); !shortcut.isEmpty())
        quit->setShortcut(shortcutFromText(QStringLiteral("Cmd-") + shortcut));
    m_handling->setQuitItem(quit);
}

void MainMenuBar::Untitled1()
{
    m_editMenu = makeMenu("EditMenu", Texts::kMenuEdit());
    const auto edit = [this](const char* name, const QString& caption, const char* shortcut,
                             EditCommand command) {
        m_handling->setEditCommand(addItem(m_editMenu, name, caption, shortcut), command);
    };
    edit("EditUndo", Texts::kMenuEditUndo(), "Cmd+Z", EditCommand::Undo);
    addSeparator(m_editMenu, "EditSeparator1");
    edit("EditCut", Texts::kMenuEditCut(), "Cmd+X", EditCommand::Cut);
    edit("EditCopy", Texts::kMenuEditCopy(), "Cmd+C", EditCommand::Copy);
    edit("EditPaste", Texts::kMenuEditPaste(), "Cmd+V", EditCommand::Paste);
    edit("EditClear", Texts::kMenuEditClear(), "", EditCommand::Clear);
    addSeparator(m_editMenu, "EditSeparator2");
    edit("EditSelectAll", Texts::kMenuEditSelectAll(), "Cmd+A", EditCommand::SelectAll);
}

void MainMenuBar::helpMenu()
{
    m_helpMenu = makeMenu("HelpMenu", ShellTexts::kMenuHelp());
    addItem(m_helpMenu, "HelpAbout", ShellTexts::kMenuHelpAbout(), nullptr)
        ->setMenuRole(QAction::AboutRole);
}

// Goes through File, Edit and Help in that order, each menu's own action before its items, and
// returns the first exact match. Separators are found as well, but submenus are not searched.
QAction* MainMenuBar::lookup(const QString& name) const
{
    for (QMenu* menu : menus()) {
        if (menu->menuAction()->objectName() == name)
            return menu->menuAction();
        const QList<QAction*> items = menu->actions();
        for (QAction* item : items) {
            if (item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}

void MainMenuBar::showIn(QMainWindow& window)
{
#if defined(Q_OS_MACOS)
    Q_UNUSED(window);
#else
    // The bar belongs to the window and goes with it, while the menus live on. As all bars show
    // the same actions, enabling or disabling an item in one window changes it in every window.
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    for (QMenu* menu : menus())
        bar->addMenu(menu);
    window.setMenuBar(bar);
#endif
}
